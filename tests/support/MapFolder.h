#pragma once

#include "core/TerrainCatalog.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace arvenna::testing {

// A tribe table whose names show the rules of the village file: mixed case,
// and a blank inside one name.
TerrainCatalog TribeCatalog();

// A temporary folder for map and village files.
class MapFolder {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir dir_;
};

}  // namespace arvenna::testing
