#pragma once

#include "ImageRowWriter.h"
#include "ParallelDeflate.h"

#include <memory>

namespace arvenna {

// A PNG of 8-bit RGB, or of 8-bit palette indices when the caller names every
// colour, compressed on several threads: the writer turns each band into
// unfiltered scan lines while the bands before it are deflated, and writes the
// compressed bands in order as IDAT chunks of one zlib stream.
//
// libpng and libspng compress on the thread that writes, one row after the
// other; this writer only frames the chunks itself and leaves the deflating
// to ISA-L and zlib.
// ISA-L's level 2: as fast as its level 1 on map pictures and a little smaller.
constexpr DeflateMethod PaletteDeflate{DeflateMethod::Library::Isal, 2};

class PngBandWriter final : public ImageRowWriter {
public:
    // `rgbLevel`: zlib's level for pictures in full colour.
    PngBandWriter(int rgbLevel, int threads);
    ~PngBandWriter() override;

    std::size_t paletteLimit() const override { return 256; }
    bool begin(const QString& path, QSize size, const std::vector<QRgb>& palette) override;
    bool writeBand(int rows) override;
    bool finish() override;

private:
    // Unfiltered scan lines of the band buffer's first `rows` rows.
    bool scanLines(int rows, std::vector<std::uint8_t>& lines);
    // Writes the oldest compressed band as an IDAT chunk.
    bool writeNextPiece();
    bool writeChunk(const char* type, const std::uint8_t* data, std::size_t size);

    int rgbLevel_;
    int threads_;
    QSize size_;
    int rowsQueued_ = 0;
    std::vector<QRgb> palette_;  // empty for a picture of RGB pixels
    // Palette index of each 0xRRGGBB colour, made for the first band in full
    // colour of a palette picture.
    std::unique_ptr<std::uint8_t[], void (*)(void*)> indexOf_;
    std::unique_ptr<ParallelDeflate> deflate_;
    std::vector<std::vector<std::uint8_t>> spareLines_;
    std::uint32_t adler_ = 1;  // of the scan lines written so far
};

}  // namespace arvenna
