#pragma once

#include "ToolMap.h"
#include "generate/Fairness.h"

#include <QJsonObject>
#include <QString>

#include <array>

namespace arvenna {

// What a map holds, counted cell by cell and village by village.
struct MapCensus {
    int width = 0;
    int height = 0;
    // Cells by ground: land terrains 0..7 (open or forested), then arctic, ocean, sea lane.
    std::array<long long, LandTerrainCount + SpecialTerrainCount> grounds{};
    long long undrawable = 0;  // special terrain without a picture
    long long forests = 0;
    long long hills = 0;
    long long mountains = 0;
    long long minorRivers = 0;
    long long majorRivers = 0;
    std::array<long long, TribeCount + 1> villages{};  // village entries by tribe 1..8
    HomeLands homeLand{};                              // the land nearest each tribe's villages
};

MapCensus TakeCensus(const ToolMap& map);

// The census as lines of text and as one JSON object, naming terrains and
// tribes by the configuration file.
QString CensusText(const QString& file, const MapCensus& census, const TerrainCatalog& names);
QJsonObject CensusJson(const QString& file, const MapCensus& census, const TerrainCatalog& names);

}  // namespace arvenna
