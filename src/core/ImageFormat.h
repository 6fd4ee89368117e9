#pragma once

#include <QString>

#include <optional>

namespace arvenna {

// The formats a picture of the map is written in.
enum class ImageFormat { Png, Bmp };

// The format an output file's extension names, case ignored; none for any other.
std::optional<ImageFormat> ImageFormatOf(const QString& path);

// The extension of a format's files, with its dot: ".png".
QString ImageFormatExtension(ImageFormat format);

}  // namespace arvenna
