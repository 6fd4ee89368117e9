#pragma once

#include "core/PictureSets.h"
#include "core/TerrainCatalog.h"

#include <QImage>

#include <array>

namespace arvenna::testing {

// Pictures made in memory, so that drawing can be checked without the art.
struct TestPictures {
    PictureSets sets;
    std::array<Tribe, TribeCount + 1> tribes;
};

// Every picture filled with pseudo-random bits (masks too), so that any
// difference in how pictures are combined shows in the pixels.
TestPictures NoisyPictures(unsigned seed = 1);

// Opaque grounds of one colour each; every overlay covers the columns from
// its own start to the right edge in one colour and leaves the rest of the
// cell alone: forest from x = 4, relief from 8, river from 16, village from 24.
TestPictures BandedPictures();

// The colours of BandedPictures.
constexpr QRgb BandedGroundColour(int groundIndex)
{
    return 0xff000000u | (0x10u * (groundIndex + 1));
}
constexpr QRgb BandedForestColour = 0xff00ff00u;
constexpr QRgb BandedReliefColour = 0xff804000u;
constexpr QRgb BandedRiverColour = 0xff0000ffu;
constexpr QRgb BandedVillageColour = 0xffff0000u;

}  // namespace arvenna::testing
