/*
 * Writes an uncompressed 24-bit BMP one row at a time: begin sizes and writes both headers,
 * writeBand turns each 32-bit band row into blue, green and red bytes, and finish closes the file.
 * begin must succeed before any band is written, because it sets the width and the row buffer that
 * writeRow uses.
 */
#include "BmpRowWriter.h"

#include <QCoreApplication>
#include <QtEndian>

#include <array>
#include <cstdio>
#include <limits>

namespace arvenna {

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr int BytesPerPixel = 3;
constexpr int PixelsPerMetre = 2835;  // 72 dots per inch

template <typename T> unsigned char* Put(unsigned char* at, T value)
{
    qToLittleEndian(value, at);
    return at + sizeof(T);
}

}  // namespace

bool BmpRowWriter::begin(const QString& path, QSize size, const std::vector<QRgb>&)
{
    width_ = size.width();
    // Each BMP row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to
    // 16.
    const std::uint64_t rowBytes = (std::uint64_t(width_) * BytesPerPixel + 3) & ~std::uint64_t{3};
    const std::uint64_t pixelBytes = rowBytes * std::uint64_t(size.height());
    const std::uint64_t fileBytes = FileHeaderSize + InfoHeaderSize + pixelBytes;
    // The header keeps the file size in 32 bits, so a larger file cannot be described.
    if (fileBytes > std::numeric_limits<std::uint32_t>::max()) {
        error_ = QCoreApplication::translate("MapImage",
                                             "the picture is too large for a BMP file (4 GB at most); write a PNG");
        return false;
    }
    if (!openFile(path))
        return false;
    // Zero-filled once, so the padding bytes after the pixels stay zero in every row.
    row_.assign(rowBytes, 0);

    std::array<unsigned char, FileHeaderSize + InfoHeaderSize> header{};
    unsigned char* at = header.data();
    *at++ = 'B';
    *at++ = 'M';
    at = Put<std::uint32_t>(at, std::uint32_t(fileBytes));
    at = Put<std::uint32_t>(at, 0);  // reserved
    at = Put<std::uint32_t>(at, FileHeaderSize + InfoHeaderSize);
    at = Put<std::uint32_t>(at, InfoHeaderSize);
    at = Put<std::int32_t>(at, width_);
    // A negative height marks the rows as stored from the top down.
    at = Put<std::int32_t>(at, -size.height());  // top row first
    at = Put<std::uint16_t>(at, 1);              // planes
    at = Put<std::uint16_t>(at, BytesPerPixel * 8);
    at = Put<std::uint32_t>(at, 0);  // no compression
    at = Put<std::uint32_t>(at, std::uint32_t(pixelBytes));
    at = Put<std::int32_t>(at, PixelsPerMetre);
    // The last two header fields, colours used and colours important, are left as the zeros the
    // header was filled with.
    at = Put<std::int32_t>(at, PixelsPerMetre);
    // Colours used and important: none, as for every true-colour picture.
    if (std::fwrite(header.data(), 1, header.size(), file_) != header.size())
        return systemError();
    return true;
}

bool BmpRowWriter::writeRow(const std::uint32_t* pixels)
{
    unsigned char* out = row_.data();
    for (int x = 0; x < width_; ++x) {
        // The bytes are taken from a 0xAARRGGBB value, lowest first; alpha is dropped.
        const std::uint32_t p = pixels[x];
        out[0] = static_cast<unsigned char>(p);        // blue
        out[1] = static_cast<unsigned char>(p >> 8);   // green
        out[2] = static_cast<unsigned char>(p >> 16);  // red
        out += BytesPerPixel;
    }
    if (std::fwrite(row_.data(), 1, row_.size(), file_) != row_.size())
        return systemError();
    return true;
}

bool BmpRowWriter::writeBand(int rows)
{
    for (int y = 0; y < rows; ++y) {
        // Each scan line of band_ is read as 32-bit pixels, so the band must hold 32 bits per
        // pixel.
        if (!writeRow(reinterpret_cast<const std::uint32_t*>(band_.constScanLine(y))))
            return false;
    }
    return true;
}

bool BmpRowWriter::finish()
{
    // Flush and close errors surface here, because rows may still sit in the stdio buffer.
    return closeFile();
}

}  // namespace arvenna
