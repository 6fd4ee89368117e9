#pragma once

#include "core/TerrainCatalog.h"
#include "core/VillageList.h"

#include <QByteArray>
#include <QString>

namespace arvenna {

// The village file lies beside the map file: the map file's path with "p"
// appended, so "west.mp" keeps its villages in "west.mpp".
QString VillageFilePath(const QString& mapPath);

// The village file for a list: one section per tribe in table order, each
// headed by "@" and the tribe's name in capitals, listing that tribe's
// villages as "x,y" in list order and closed by "@STOP" and an empty line.
// Lines end in CR LF.
QByteArray EncodeVillageFile(const VillageList& villages, const TerrainCatalog& catalog);

// The villages a village file lists, in file order. A ";" starts a comment;
// a section runs from a header that names a tribe exactly to a line that is
// exactly "@STOP" (or the end of the file), and every line in it with a ","
// is a village. A village whose coordinates do not fit 16 bits is dropped.
VillageList DecodeVillageFile(const QByteArray& bytes, const TerrainCatalog& catalog);

}  // namespace arvenna
