#pragma once

#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace arvenna {

// Writes a picture to a file row by row from the top, so that no picture of
// the whole map is ever held. Rows come as RGB32 pixels (0xffRRGGBB).
class ImageRowWriter {
public:
    virtual ~ImageRowWriter() = default;

    // Creates the file for a picture of `size`; false with errorString() set
    // when it cannot.
    virtual bool begin(const QString& path, QSize size) = 0;
    virtual bool writeRow(const std::uint32_t* pixels) = 0;
    // Completes and closes the file.
    virtual bool finish() = 0;

    QString errorString() const { return error_; }

protected:
    QString error_;
};

// The buffer between the writers and their file.
constexpr std::size_t FileBufferSize = std::size_t{1} << 20;

enum class ImageFormat { Png, Bmp };

// The format an output file's extension names, case ignored; none for any other.
std::optional<ImageFormat> ImageFormatOf(const QString& path);

// zlib level 3, the last of its fast levels: maps repeat a few cell
// pictures, which the fast levels find nearly as well as the slow ones.
constexpr int DefaultPngCompression = 3;

std::unique_ptr<ImageRowWriter> MakeImageRowWriter(ImageFormat format, int pngCompression = DefaultPngCompression);

}  // namespace arvenna
