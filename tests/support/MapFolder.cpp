/*
 * Supports tests of the map and village files with a fixed tribe-name table and a temporary folder
 * whose files can be written, read back and probed by name.
 */
#include "MapFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace arvenna::testing {

TerrainCatalog TribeCatalog()
{
    TerrainCatalog catalog;
    const char* names[] = {"Velka", "Oru", "Tam Sen", "Ishar", "Dunmo", "Kael", "Brin", "hethra"};
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        catalog.tribes[tribe].name = names[tribe - 1];
    return catalog;
}

void MapFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    // ASSERT_TRUE returns from write itself, so a failed open records a fatal failure and skips
    // the write.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    file.write(bytes);
}

QByteArray MapFolder::read(const QString& name) const
{
    QFile file(path(name));
    // A missing or unreadable file reads as empty bytes, without a test failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool MapFolder::exists(const QString& name) const
{
    return QFileInfo::exists(path(name));
}

}  // namespace arvenna::testing
