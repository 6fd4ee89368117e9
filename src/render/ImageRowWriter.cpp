/*
 * Holds the shared file and buffer handling for image writers that take a picture band by band,
 * and picks the BMP or PNG writer for a format. Subclasses open through openFile, write through
 * the stdio file, and close through closeFile. Every failure is turned into an error message by
 * systemError.
 */
#include "ImageRowWriter.h"

#include "BmpRowWriter.h"
#include "PngBandWriter.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace arvenna {

ImageRowWriter::~ImageRowWriter()
{
    // This closes a file that was left open because finish was never reached.
    if (file_)
        std::fclose(file_);
}

bool ImageRowWriter::openFile(const QString& path)
{
    file_ = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file_)
        return systemError();
    // The buffer must outlive the file, and setvbuf has to come before any write.
    fileBuffer_.resize(FileBufferSize);
    std::setvbuf(file_, fileBuffer_.data(), _IOFBF, fileBuffer_.size());
    return true;
}

bool ImageRowWriter::closeFile()
{
    // Flushing first lets a failed write be reported even when fclose itself succeeds.
    const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
    const int closeResult = std::fclose(file_);
    // Cleared so that the destructor does not close the file again.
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

QImage& ImageRowWriter::bandBuffer(QSize size, QImage::Format format)
{
    // A band that is at least as large and has the same format is reused; otherwise a new one is
    // allocated.
    if (band_.width() < size.width() || band_.height() < size.height() || band_.format() != format)
        band_ = QImage(size, format);
    return band_;
}

std::unique_ptr<ImageRowWriter> MakeImageRowWriter(ImageFormat format, int threads)
{
    if (format == ImageFormat::Png)
        return std::make_unique<PngBandWriter>(DefaultPngCompression, threads);
    return std::make_unique<BmpRowWriter>();
}

int ProcessorThreads()
{
    // hardware_concurrency may return 0 when the count is unknown, so at least 1 is returned.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

}  // namespace arvenna
