#pragma once

#include "core/MapGrid.h"
#include "core/PictureSets.h"
#include "core/TerrainCatalog.h"
#include "core/VillageList.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace arvenna::testing {

class MapFolder;

// A map whose cells take random fields, undrawable special terrain included,
// with a village on about every fifth cell.
MapGrid RandomToolMap(int width, int height, unsigned seed, VillageList& villages);

// Writes a map file and, unless `withVillageFile` is false, its village file.
QString WriteMap(const MapFolder& folder, const QString& name, const MapGrid& grid, const VillageList& villages,
                 const TerrainCatalog& catalog, bool withVillageFile = true);

// The catalog and pictures of the built program folder, loaded once.
struct ProgramArt {
    TerrainCatalog catalog;
    PictureSets pictures;
};
const ProgramArt& BuiltProgramArt();

// The cells of the map as the editor's view draws them, in one picture.
QImage EditorView(const MapGrid& grid, const QRect& cells, double tileSize);

// The command's exit status and what it wrote.
struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};
ToolRun RunTool(const QStringList& arguments);

}  // namespace arvenna::testing
