#pragma once

#include "core/CellBlock.h"
#include "core/PictureSets.h"
#include "core/TerrainCatalog.h"

#include <QMimeData>
#include <QPointer>

namespace arvenna {

// Copied cells on the clipboard: in the editor's own format for another
// editor, and as a PNG picture of the cells as the editor draws them for
// image programs. The picture is drawn only when a program asks for it, so
// that copying a whole map stays quick; once `owner` (which keeps the
// pictures) is gone, only the cells are offered.
class CellsMimeData : public QMimeData {
    Q_OBJECT
public:
    CellsMimeData(QByteArray cells, const PictureSets& pictures, const TribeTable& tribes, QObject* owner);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QByteArray picture() const;

    QByteArray cells_;
    const PictureSets& pictures_;
    const TribeTable& tribes_;
    QPointer<QObject> owner_;
    mutable QByteArray picture_;  // drawn on the first request
};

}  // namespace arvenna
