#include "ToolMap.h"

#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"

#include <QFile>
#include <QFileInfo>

namespace arvenna {

namespace {

QString MapFileProblemText(MapFileProblem problem)
{
    switch (problem) {
    case MapFileProblem::Truncated:
        return QStringLiteral("the file ends before the header or the terrain layer it promises");
    case MapFileProblem::BadSize:
        return QStringLiteral("the header names a width or height below 1");
    case MapFileProblem::None:
        break;
    }
    return {};
}

}  // namespace

ToolLoadResult LoadMapForTool(const QString& mapPath, const TerrainCatalog& catalog)
{
    QFile mapFile(mapPath);
    if (QFileInfo(mapPath).isDir())
        return ToolLoadError{mapPath, QStringLiteral("is a folder, not a map file")};
    if (!mapFile.open(QIODevice::ReadOnly))
        return ToolLoadError{mapPath, mapFile.errorString()};
    DecodedMap decoded = DecodeMapFile(mapFile.readAll());
    if (!decoded.ok())
        return ToolLoadError{mapPath, MapFileProblemText(decoded.problem)};

    ToolMap map;
    VillageList villages;
    const QString villagePath = VillageFilePath(mapPath);
    QFile villageFile(villagePath);
    map.villageFileFound = villageFile.exists();
    if (map.villageFileFound) {
        if (!villageFile.open(QIODevice::ReadOnly))
            return ToolLoadError{villagePath, villageFile.errorString()};
        const QByteArray bytes = villageFile.readAll();
        DecodedVillageFile decoded = DecodeVillageFile(bytes, catalog);
        villages = std::move(decoded.villages);
        for (const int line : decoded.droppedLines)
            map.droppedLines.push_back({line});
    }
    map.document.replaceMap(std::move(decoded.grid), std::move(villages), mapPath, false, false);
    return map;
}

}  // namespace arvenna
