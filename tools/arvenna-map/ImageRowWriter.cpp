/*
 * Gives the row writers their shared file handling and picks a writer by format. openFile opens
 * the file with a large full buffer; closeFile flushes, checks and closes it. Any failure leaves
 * the system's error text in error_, and the destructor closes a file left open.
 */
#include "ImageRowWriter.h"

#include "BmpRowWriter.h"
#include "PngRowWriter.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace arvenna {

ImageRowWriter::~ImageRowWriter()
{
    // Runs before the members are destroyed, so fileBuffer_ still exists while fclose flushes into
    // the file.
    if (file_)
        std::fclose(file_);
}

bool ImageRowWriter::openFile(const QString& path)
{
    file_ = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file_)
        return systemError();
    fileBuffer_.resize(FileBufferSize);
    std::setvbuf(file_, fileBuffer_.data(), _IOFBF, fileBuffer_.size());
    return true;
}

bool ImageRowWriter::closeFile()
{
    // A write error may surface only when the buffer is flushed, so flush and the error flag are
    // checked before closing. file_ is cleared even on failure, so the destructor never closes it
    // twice.
    const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
    const int closeResult = std::fclose(file_);
    file_ = nullptr;
    if (!written || closeResult != 0)
        return systemError();
    return true;
}

bool ImageRowWriter::systemError()
{
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

std::optional<ImageFormat> ImageFormatOf(const QString& path)
{
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return ImageFormat::Png;
    if (path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        return ImageFormat::Bmp;
    return std::nullopt;
}

std::unique_ptr<ImageRowWriter> MakeImageRowWriter(ImageFormat format)
{
    if (format == ImageFormat::Png)
        return std::make_unique<PngRowWriter>(DefaultPngCompression);
    return std::make_unique<BmpRowWriter>();
}

}  // namespace arvenna
