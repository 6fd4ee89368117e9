#include "ImageRowWriter.h"

#include "BmpRowWriter.h"
#include "PngRowWriter.h"

namespace arvenna {

std::optional<ImageFormat> ImageFormatOf(const QString& path)
{
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return ImageFormat::Png;
    if (path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        return ImageFormat::Bmp;
    return std::nullopt;
}

std::unique_ptr<ImageRowWriter> MakeImageRowWriter(ImageFormat format, int pngCompression)
{
    if (format == ImageFormat::Png)
        return std::make_unique<PngRowWriter>(pngCompression);
    return std::make_unique<BmpRowWriter>();
}

}  // namespace arvenna
