#pragma once

#include "ImageRowWriter.h"

#include <vector>

namespace arvenna {

// A BMP of 24-bit pixels, rows stored from the top (a negative height), so
// that rows go to the file in the order they are drawn.
class BmpRowWriter final : public ImageRowWriter {
public:
    // Keeps no palette: 24-bit rows as every reader expects them.
    bool begin(const QString& path, QSize size, const std::vector<QRgb>& palette) override;
    bool writeBand(int rows) override;
    bool finish() override;

private:
    bool writeRow(const std::uint32_t* pixels);

    int width_ = 0;
    std::vector<unsigned char> row_;  // one row in the file's layout, padded to 4 bytes
};

}  // namespace arvenna
