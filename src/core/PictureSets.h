#pragma once

#include "DirectionSuffix.h"
#include "Tile.h"

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace arvenna {

constexpr int OverlayVariants = 2 * NeighbourMaskCount;  // [major][neighbour mask], flat

// Index of the relief or river picture for (major, neighbour mask).
constexpr int OverlayIndex(int major, int neighbourMask)
{
    return neighbourMask + NeighbourMaskCount * major;
}

// The mouths of rivers: [major][direction of the sea], the directions in
// "NWSE" order.
constexpr int MouthVariants = 2 * 4;

// Index of the river mouth picture for (major, index of the sea's direction 0..3).
constexpr int MouthIndex(int major, int seaDirection)
{
    return seaDirection + 4 * major;
}

// The layout of the picture sets, shared by the pictures themselves and by the
// plan of the files they come from.
template <typename T> struct PictureSetsOf {
    std::array<T, LandTerrainCount> landPictures;
    std::array<T, SpecialTerrainCount> specialPictures;
    std::array<T, LandTerrainCount> forestPictures;
    std::array<T, LandTerrainCount> forestPatterns;
    std::array<T, OverlayVariants> reliefPictures;  // [0..15] hills, [16..31] mountains
    std::array<T, OverlayVariants> reliefPatterns;
    std::array<T, OverlayVariants> riverPictures;  // [0..15] minor, [16..31] major
    std::array<T, OverlayVariants> riverPatterns;
    // Drawn over the river of a river's last cell beside the sea. Optional:
    // a folder without them shows the river running into the sea's edge.
    std::array<T, MouthVariants> mouthPictures;
    std::array<T, MouthVariants> mouthPatterns;
};

// Calls visit(a, b) for the matching entries of two sets, in the order in
// which start-up loads them. Stops early when visit returns false.
template <typename A, typename B, typename Visit>
bool ForEachPicture(PictureSetsOf<A>& a, const PictureSetsOf<B>& b, Visit visit)
{
    for (int i = 0; i < LandTerrainCount; ++i) {
        if (!visit(a.landPictures[i], b.landPictures[i]) || !visit(a.forestPictures[i], b.forestPictures[i])
            || !visit(a.forestPatterns[i], b.forestPatterns[i]))
            return false;
    }
    for (int i = 0; i < SpecialTerrainCount; ++i) {
        if (!visit(a.specialPictures[i], b.specialPictures[i]))
            return false;
    }
    for (int i = 0; i < OverlayVariants; ++i) {
        if (!visit(a.reliefPictures[i], b.reliefPictures[i]) || !visit(a.reliefPatterns[i], b.reliefPatterns[i]))
            return false;
    }
    for (int i = 0; i < OverlayVariants; ++i) {
        if (!visit(a.riverPictures[i], b.riverPictures[i]) || !visit(a.riverPatterns[i], b.riverPatterns[i]))
            return false;
    }
    for (int i = 0; i < MouthVariants; ++i) {
        if (!visit(a.mouthPictures[i], b.mouthPictures[i]) || !visit(a.mouthPatterns[i], b.mouthPatterns[i]))
            return false;
    }
    return true;
}

// Every picture that cells and the palette are drawn from, decoded once at
// start-up into RGB32 and kept for the whole run.
using PictureSets = PictureSetsOf<QImage>;

// The file name (inside the program's folder) that each picture is loaded from.
using PictureFilePlan = PictureSetsOf<QString>;

// Base names of the picture files, in index order.
extern const std::array<QString, LandTerrainCount> LandBaseNames;
extern const std::array<QString, SpecialTerrainCount> SpecialBaseNames;
extern const std::array<QString, 2> ReliefBaseNames;  // hills, mountains
extern const std::array<QString, 2> RiverBaseNames;   // minor, major

// Chooses the file of every picture by the naming scheme and its fallbacks;
// `exists` tells whether a file name is present in the program's folder.
// A picture that must exist is named even when its file is missing, so that
// loading reports it; an optional picture that is missing gets no name.
PictureFilePlan PlanPictureFiles(const std::function<bool(const QString&)>& exists);

struct PictureLoadFailure {
    QString path;
    QString reason;
};

// Decodes a picture file into the format that drawing works on (RGB32).
std::optional<QImage> LoadPicture(const QString& path, QString* reason = nullptr);

// Plans and loads every picture from `folder` (which ends in a separator).
std::optional<PictureLoadFailure> LoadPictureSets(const QString& folder, PictureSets& sets);

}  // namespace arvenna
