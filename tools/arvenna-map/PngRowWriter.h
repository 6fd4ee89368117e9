#pragma once

#include "ImageRowWriter.h"

#include <string>

#include <png.h>

namespace arvenna {

// A PNG of 8-bit RGB through libpng, one row at a time.
class PngRowWriter final : public ImageRowWriter {
public:
    explicit PngRowWriter(int compressionLevel);
    ~PngRowWriter() override;

    bool begin(const QString& path, QSize size) override;
    bool writeRow(const std::uint32_t* pixels) override;
    bool finish() override;

private:
    static void OnError(png_structp png, png_const_charp message);
    bool failed();

    int compressionLevel_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::string libraryError_;
};

}  // namespace arvenna
