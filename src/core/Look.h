#pragma once

#include "PaletteEntry.h"
#include "Tile.h"

#include <vector>

namespace arvenna {

// What Map > Replace finds, and what it puts in its place: a ground, an
// overlay (forest, minor or major river, hills, mountains), the villages of
// one tribe (PaletteEntry::Village with the tribe), or, as what is put,
// nothing: the overlay or the village is taken away.
struct Look {
    PaletteEntry entry = PaletteEntry::Ocean;
    int tribe = 0;  // 1..8 with PaletteEntry::Village

    friend bool operator==(const Look&, const Look&) = default;
};
constexpr PaletteEntry NoLookEntry = static_cast<PaletteEntry>(-1);
constexpr Look NoLook{NoLookEntry, 0};

enum class LookClass { Ground, Overlay, Village, Nothing };
LookClass ClassOf(Look look);

// Whether the cell shows `look`. Special terrains without a picture show as
// ocean, and count as ocean here.
bool HasLook(const Tile& cell, Look look);

// A ground is replaced by another ground, an overlay by another overlay or by
// nothing, a tribe's villages by another tribe's or by nothing.
bool CanReplace(Look from, Look to);

// Every look Replace can find: the palette's entries in order, then the
// villages of each tribe.
std::vector<Look> FindableLooks();

// The cell of a ground entry, as a new cell of that ground.
Tile GroundTile(PaletteEntry entry);

}  // namespace arvenna
