#pragma once

#include "ImageRowWriter.h"

#include <cstdio>
#include <vector>

namespace arvenna {

// A BMP of 24-bit pixels, rows stored from the top (a negative height), so
// that rows go to the file in the order they are drawn.
class BmpRowWriter final : public ImageRowWriter {
public:
    ~BmpRowWriter() override;

    bool begin(const QString& path, QSize size) override;
    bool writeRow(const std::uint32_t* pixels) override;
    bool finish() override;

private:
    bool failed();

    std::FILE* file_ = nullptr;
    std::vector<char> fileBuffer_;  // large writes: the rows of a big map make gigabytes
    int width_ = 0;
    std::vector<unsigned char> row_;  // one row in the file's layout, padded to 4 bytes
};

}  // namespace arvenna
