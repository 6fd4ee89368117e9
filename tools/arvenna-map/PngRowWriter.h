#pragma once

#include "ImageRowWriter.h"

#include <cstdio>
#include <string>
#include <vector>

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
    void close();

    int compressionLevel_;
    std::FILE* file_ = nullptr;
    std::vector<char> fileBuffer_;  // large writes: the rows of a big map make gigabytes
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::string libraryError_;
};

}  // namespace arvenna
