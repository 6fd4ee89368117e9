#include "PngRowWriter.h"

namespace arvenna {

// libpng reports errors by a long jump back into the function that set it up:
// the functions that call libpng hold no objects with destructors.

PngRowWriter::PngRowWriter(int compressionLevel) : compressionLevel_(compressionLevel) {}

PngRowWriter::~PngRowWriter()
{
    // Before the base closes the file that libpng writes to.
    if (png_)
        png_destroy_write_struct(&png_, &info_);
}

void PngRowWriter::OnError(png_structp png, png_const_charp message)
{
    static_cast<PngRowWriter*>(png_get_error_ptr(png))->libraryError_ = message;
    png_longjmp(png, 1);
}

bool PngRowWriter::failed()
{
    error_ = QString::fromStdString(libraryError_);
    return false;
}

bool PngRowWriter::begin(const QString& path, QSize size)
{
    if (!openFile(path))
        return false;
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, &PngRowWriter::OnError, nullptr);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!info_) {
        error_ = QStringLiteral("out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png_)))
        return failed();
    png_init_io(png_, file_);
    png_set_IHDR(png_, info_, png_uint_32(size.width()), png_uint_32(size.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png_, compressionLevel_);
    // Unfiltered rows keep the repeats of a cell picture byte for byte, which
    // deflate finds: smaller and faster than any filter on maps.
    png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png_, info_);
    // Rows come as B, G, R, X in memory: drop the X and swap to R, G, B.
    png_set_filler(png_, 0, PNG_FILLER_AFTER);
    png_set_bgr(png_);
    return true;
}

bool PngRowWriter::writeRow(const std::uint32_t* pixels)
{
    if (setjmp(png_jmpbuf(png_)))
        return failed();
    png_write_row(png_, reinterpret_cast<png_const_bytep>(pixels));
    return true;
}

bool PngRowWriter::finish()
{
    if (setjmp(png_jmpbuf(png_)))
        return failed();
    png_write_end(png_, nullptr);
    png_destroy_write_struct(&png_, &info_);
    return closeFile();
}

}  // namespace arvenna
