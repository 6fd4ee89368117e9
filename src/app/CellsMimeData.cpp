/*
 * Serves copied cells to the clipboard: the cell bytes always, and a PNG only while the owner
 * lives. The PNG is made on the first request by decoding the bytes back into a cell block. It is
 * drawn with the pictures and tribe table held by reference, then kept in picture_ for later
 * requests.
 */
#include "CellsMimeData.h"

#include "files/CellClipboard.h"
#include "view/CellBlockPicture.h"

#include <QBuffer>

#include <new>

namespace arvenna {

namespace {

const QString PngType = QStringLiteral("image/png");

}  // namespace

CellsMimeData::CellsMimeData(QByteArray cells, const PictureSets& pictures, const TribeTable& tribes, QObject* owner)
    : cells_(std::move(cells)), pictures_(pictures), tribes_(tribes), owner_(owner)
{}

QStringList CellsMimeData::formats() const
{
    QStringList types{CellsMimeType};
    if (owner_)
        types << PngType;
    return types;
}

bool CellsMimeData::hasFormat(const QString& mimeType) const
{
    return formats().contains(mimeType);
}

QVariant CellsMimeData::retrieveData(const QString& mimeType, QMetaType) const
{
    if (mimeType == CellsMimeType)
        return cells_;
    if (mimeType == PngType && owner_)
        return picture();
    return {};
}

QByteArray CellsMimeData::picture() const
{
    if (!picture_.isEmpty())
        return picture_;
    // Another program asks for it: without the memory for it, it gets none.
    try {
        const std::optional<CellBlock> block = DecodeCellBlock(cells_);
        // Bytes that do not decode give an empty answer and nothing is kept, so a later request
        // tries again.
        if (!block)
            return {};
        MapRenderer renderer(pictures_, tribes_);
        const QImage image = CellBlockPicture(*block, renderer, PictureTileSize(block->size));
        QBuffer buffer(&picture_);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    } catch (const std::bad_alloc&) {
        // No partial PNG is left behind; an empty picture_ makes the next request draw again.
        picture_.clear();
    }
    return picture_;
}

}  // namespace arvenna
