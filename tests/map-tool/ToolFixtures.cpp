/*
 * Provides the shared fixtures for the map tool tests: random maps, writing a map with its village
 * file, program art loaded once, an editor-style rendering of cells, and a run of the command line
 * in-process that keeps its output. RunTool and BuiltProgramArt both read from the built program
 * folder, so tests see the same catalog the tool loads.
 */
#include "ToolFixtures.h"

#include "Commands.h"
#include "core/LoadTerrainCatalog.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"
#include "support/MapFolder.h"
#include "support/ProgramFolder.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"

#include <gtest/gtest.h>

#include <random>

namespace arvenna::testing {

// The same seed gives the same grid and villages; villages are added to the list passed in, and it
// is never cleared.
MapGrid RandomToolMap(int width, int height, unsigned seed, VillageList& villages)
{
    std::mt19937 random(seed);
    MapGrid grid(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Tile& t = grid.at(x, y);
            t.kind = static_cast<std::uint8_t>(random() % 3);
            // Special terrain draws from four values, and the other kinds draw from eight.
            t.terrain = static_cast<std::uint8_t>(t.kind == SpecialTerrain ? random() % 4 : random() % 8);
            t.hills = random() % 2;
            t.river = random() % 3 == 0;
            t.major = static_cast<std::uint8_t>(random() % 2);
            // One chance in five per cell; the tribe ranges from 1 to TribeCount.
            if (random() % 5 == 0)
                villages.push_back(
                    {static_cast<std::uint8_t>(1 + random() % TribeCount), std::int16_t(x), std::int16_t(y)});
        }
    }
    return grid;
}

QString WriteMap(const MapFolder& folder, const QString& name, const MapGrid& grid, const VillageList& villages,
                 const TerrainCatalog& catalog, bool withVillageFile)
{
    folder.write(name, EncodeMapFile(grid));
    if (withVillageFile)
        folder.write(VillageFilePath(name), EncodeVillageFile(villages, catalog));
    return folder.path(name);
}

const ProgramArt& BuiltProgramArt()
{
    // A function-local static, so the folder is loaded only on the first call and every later call
    // returns the same art.
    static const ProgramArt art = [] {
        ProgramArt loaded;
        const QString folder = BuiltProgramFolder();
        // A load that returns a value is recorded as a failure in whichever test first asks for
        // the art.
        EXPECT_FALSE(LoadTerrainCatalog(folder, loaded.catalog).has_value());
        EXPECT_FALSE(LoadPictureSets(folder, loaded.pictures).has_value());
        return loaded;
    }();
    return art;
}

QImage EditorView(const MapGrid& grid, const QRect& cells, double tileSize)
{
    const ProgramArt& art = BuiltProgramArt();
    MapRenderer renderer(art.pictures, art.catalog.tribes);
    // The picture is sized to the pixel area covered by the requested cells.
    const QRect pixels = PixelsOfCells(cells, tileSize);
    QImage view(pixels.size(), QImage::Format_RGB32);
    renderer.render(grid, tileSize, pixels, view, 0xff000000u);
    return view;
}

ToolRun RunTool(const QStringList& arguments)
{
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    // Output and error go to QTextStreams over the two strings, so tests read what the command
    // printed.
    ToolContext context{BuiltProgramFolder(), out, err, false, {}};
    run.status = RunCommandLine(arguments, context);
    // The streams buffer, so they are flushed before the strings are returned.
    out.flush();
    err.flush();
    return run;
}

}  // namespace arvenna::testing
