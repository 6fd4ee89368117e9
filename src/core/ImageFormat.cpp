/*
 * Maps a path's extension to a picture format and back.
 */
#include "ImageFormat.h"

namespace arvenna {

std::optional<ImageFormat> ImageFormatOf(const QString& path)
{
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Bmp}) {
        if (path.endsWith(ImageFormatExtension(format), Qt::CaseInsensitive))
            return format;
    }
    return std::nullopt;
}

QString ImageFormatExtension(ImageFormat format)
{
    // Every format other than Png gives ".bmp".
    return format == ImageFormat::Png ? QStringLiteral(".png") : QStringLiteral(".bmp");
}

}  // namespace arvenna
