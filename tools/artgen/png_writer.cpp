/*
 * Encodes an RgbaImage as a PNG through libpng. writePng packs colours and alpha into one
 * interleaved RGBA byte buffer, builds a table of row pointers into it, opens the file, and hands
 * both to encode. encode runs libpng under a setjmp error handler and reports success as a bool.
 * On any failed step the file is closed and deleted before std::runtime_error is thrown.
 */
#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

struct FileCloser {
    // The fclose result goes unchecked; writePng flushes first and checks that instead.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors by jumping back to its setjmp point; nothing here
// that needs a destructor is created between that point and the jump.
bool encode(std::FILE* file, const RgbaImage& image, png_bytep* rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // If png is null, info is never created, so this one check covers both allocations.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Any later libpng failure longjmps back here with a nonzero result.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Level 9 is zlib's highest: the smallest file, at some cost in speed.
    png_set_compression_level(png, 9);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void writePng(const std::filesystem::path& path, const RgbaImage& image)
{
    // Four bytes per pixel, in R G B A order. The loop assumes colours and alpha each hold width x
    // height entries.
    std::vector<png_byte> rgba(static_cast<std::size_t>(image.width) * image.height * 4);
    for (std::size_t i = 0; i < image.colours.size(); ++i) {
        rgba[i * 4] = image.colours[i].r;
        rgba[i * 4 + 1] = image.colours[i].g;
        rgba[i * 4 + 2] = image.colours[i].b;
        rgba[i * 4 + 3] = image.alpha[i];
    }
    // Each row pointer addresses width x 4 bytes of rgba, which must stay alive until encode
    // returns.
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<std::size_t>(y)] = rgba.data() + static_cast<std::size_t>(y) * image.width * 4;

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.string().c_str(), "wb"));
    if (!file)
        throw std::runtime_error(path.string() + ": cannot create the file");
    const bool written = encode(file.get(), image, rows.data()) && std::fflush(file.get()) == 0;
    // The handle is closed before the removal below, so the file is no longer open when it is
    // deleted.
    file.reset();
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw std::runtime_error(path.string() + ": cannot write the PNG file");
    }
}

}  // namespace artgen
