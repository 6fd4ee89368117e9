#include "PngBandWriter.h"

#include <QCoreApplication>
#include <QtEndian>

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>

namespace arvenna {

namespace {

constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t ColourTypeRgb = 2;
constexpr std::uint8_t ColourTypePalette = 3;
constexpr std::uint8_t NoFilter = 0;
constexpr std::size_t ColourCount = std::size_t{1} << 24;

}  // namespace

PngBandWriter::PngBandWriter(int rgbLevel, int threads)
    : rgbLevel_(rgbLevel), threads_(std::max(1, threads)), indexOf_(nullptr, std::free)
{}

// Stops the compressing threads before the base closes the file.
PngBandWriter::~PngBandWriter() = default;

bool PngBandWriter::begin(const QString& path, QSize size, const std::vector<QRgb>& palette)
{
    size_ = size;
    palette_ = palette;
    if (!openFile(path))
        return false;
    if (std::fwrite(Signature.data(), 1, Signature.size(), file_) != Signature.size())
        return systemError();

    std::array<std::uint8_t, 13> header{};
    qToBigEndian<std::uint32_t>(std::uint32_t(size.width()), header.data());
    qToBigEndian<std::uint32_t>(std::uint32_t(size.height()), header.data() + 4);
    header[8] = 8;  // bits per sample or index
    header[9] = palette_.empty() ? ColourTypeRgb : ColourTypePalette;
    // header[10..12]: deflate, adaptive filtering (every line unfiltered here), no interlace
    if (!writeChunk("IHDR", header.data(), header.size()))
        return false;
    if (!palette_.empty()) {
        std::vector<std::uint8_t> entries;
        for (const QRgb colour : palette_)
            entries.insert(entries.end(),
                           {std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)), std::uint8_t(qBlue(colour))});
        if (!writeChunk("PLTE", entries.data(), entries.size()))
            return false;
    }
    // Palette indices deflate several times faster with ISA-L than with zlib,
    // into files a little larger than zlib's, yet a third smaller than the
    // same picture in full colour. Full colour stays with zlib, whose files
    // ISA-L's fast levels would make a fifth to four fifths larger.
    const DeflateMethod method =
        !palette_.empty() ? PaletteDeflate : DeflateMethod{DeflateMethod::Library::Zlib, rgbLevel_};
    const std::vector<std::uint8_t> zlibHeader = ZlibHeader(method);
    if (!writeChunk("IDAT", zlibHeader.data(), zlibHeader.size()))
        return false;
    // A failure here must come back as a value: the caller then removes the
    // file begun above.
    try {
        deflate_ = std::make_unique<ParallelDeflate>(method, threads_);
    } catch (const std::system_error& error) {
        error_ = QCoreApplication::translate("MapImage", "cannot start the compressing threads: ")
                 + QString::fromLocal8Bit(error.what());
        return false;
    } catch (const std::bad_alloc&) {
        error_ = QCoreApplication::translate("MapImage", "out of memory");
        return false;
    }
    return true;
}

bool PngBandWriter::scanLines(int rows, std::vector<std::uint8_t>& lines)
{
    const int width = size_.width();
    const bool indices = band_.format() == QImage::Format_Indexed8;
    if (!indices && !palette_.empty() && !indexOf_) {
        // Full-colour bands of a palette picture: a table from colour to
        // index, zeroed by the system page by page, so that only the pages
        // the palette's colours fall on are ever touched.
        indexOf_.reset(static_cast<std::uint8_t*>(std::calloc(ColourCount, 1)));
        if (!indexOf_)
            return false;
        for (std::size_t i = 0; i < palette_.size(); ++i)
            indexOf_[palette_[i] & 0xffffffu] = std::uint8_t(i);
    }
    const std::size_t lineBytes = 1 + std::size_t(width) * (palette_.empty() ? 3 : 1);
    try {
        lines.resize(lineBytes * std::size_t(rows));
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::uint8_t* out = lines.data();
    for (int y = 0; y < rows; ++y) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(band_.constScanLine(y));
        *out++ = NoFilter;
        if (indices) {
            std::memcpy(out, band_.constScanLine(y), std::size_t(width));
            out += width;
        } else if (indexOf_) {
            const std::uint8_t* indexOf = indexOf_.get();
            for (int x = 0; x < width; ++x)
                out[x] = indexOf[pixels[x] & 0xffffffu];
            out += width;
        } else {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = pixels[x];
                out[0] = std::uint8_t(p >> 16);
                out[1] = std::uint8_t(p >> 8);
                out[2] = std::uint8_t(p);
                out += 3;
            }
        }
    }
    return true;
}

bool PngBandWriter::writeBand(int rows)
{
    std::vector<std::uint8_t> lines;
    if (!spareLines_.empty()) {
        lines = std::move(spareLines_.back());
        spareLines_.pop_back();
    }
    if (!scanLines(rows, lines)) {
        error_ = QCoreApplication::translate("MapImage", "out of memory");
        return false;
    }
    rowsQueued_ += rows;
    deflate_->submit(std::move(lines), rowsQueued_ >= size_.height());
    // Every thread busy and one band waiting: write before drawing more.
    while (deflate_->pending() > threads_) {
        if (!writeNextPiece())
            return false;
    }
    return true;
}

bool PngBandWriter::writeNextPiece()
{
    ParallelDeflate::Piece piece = deflate_->take();
    if (piece.failed) {
        error_ = QCoreApplication::translate("MapImage", "out of memory");
        return false;
    }
    adler_ = CombineAdler32(adler_, piece.adler, piece.raw.size());
    spareLines_.push_back(std::move(piece.raw));
    const bool written = writeChunk("IDAT", piece.compressed.data(), piece.compressed.size());
    deflate_->recycle(std::move(piece.compressed));
    return written;
}

bool PngBandWriter::finish()
{
    while (deflate_->pending() > 0) {
        if (!writeNextPiece())
            return false;
    }
    std::array<std::uint8_t, 4> sum{};
    qToBigEndian<std::uint32_t>(std::uint32_t(adler_), sum.data());
    if (!writeChunk("IDAT", sum.data(), sum.size()) || !writeChunk("IEND", nullptr, 0))
        return false;
    deflate_.reset();
    return closeFile();
}

bool PngBandWriter::writeChunk(const char* type, const std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, 8> head{};
    qToBigEndian<std::uint32_t>(std::uint32_t(size), head.data());
    std::memcpy(head.data() + 4, type, 4);
    uLong crc = crc32(0, head.data() + 4, 4);
    if (size > 0)
        crc = crc32(crc, data, uInt(size));
    std::array<std::uint8_t, 4> tail{};
    qToBigEndian<std::uint32_t>(std::uint32_t(crc), tail.data());
    if (std::fwrite(head.data(), 1, head.size(), file_) != head.size()
        || (size > 0 && std::fwrite(data, 1, size, file_) != size)
        || std::fwrite(tail.data(), 1, tail.size(), file_) != tail.size())
        return systemError();
    return true;
}

}  // namespace arvenna
