#pragma once

#include "core/ImageFormat.h"

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace arvenna {

// Writes a picture to a file band of rows by band from the top, so that no
// picture of the whole map is ever held. Rows come as RGB32 pixels (0xffRRGGBB).
class ImageRowWriter {
public:
    virtual ~ImageRowWriter();  // closes a file left open

    // The most colours the writer can keep in a palette; 0 when it keeps none.
    virtual std::size_t paletteLimit() const { return 0; }

    // Creates the file for a picture of `size`; false with errorString() set
    // when it cannot. `palette` is empty, or holds every colour the picture
    // will use, no more than paletteLimit().
    virtual bool begin(const QString& path, QSize size, const std::vector<QRgb>& palette) = 0;

    // Where the next band is drawn, at least `size`: RGB32, or Indexed8 (the
    // palette's indices) for a writer begun with a palette. Null when there
    // is no memory for it. Valid until writeBand().
    QImage& bandBuffer(QSize size, QImage::Format format);
    // Writes the first `rows` rows of the band buffer below the rows so far.
    virtual bool writeBand(int rows) = 0;
    // Completes and closes the file.
    virtual bool finish() = 0;

    QString errorString() const { return error_; }

protected:
    // Creates the file with a large buffer: the rows of a big map make gigabytes.
    bool openFile(const QString& path);
    // Flushes and closes the file; false when any write to it failed.
    bool closeFile();
    // Takes the system's reason for the last failure; returns false.
    bool systemError();

    std::FILE* file_ = nullptr;
    QString error_;
    QImage band_;  // what bandBuffer() hands out

private:
    std::vector<char> fileBuffer_;
};

// The buffer between the writers and their file.
constexpr std::size_t FileBufferSize = std::size_t{1} << 20;

// zlib level 3 for PNGs in full colour, the last of its fast levels: maps
// repeat a few cell pictures, which the fast levels find nearly as well as
// the slow ones.
constexpr int DefaultPngCompression = 3;

// The writer for a format; a PNG is compressed on `threads` threads.
std::unique_ptr<ImageRowWriter> MakeImageRowWriter(ImageFormat format, int threads);

// Every core of the machine.
int ProcessorThreads();

}  // namespace arvenna
