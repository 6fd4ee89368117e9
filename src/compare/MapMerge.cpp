#include "MapMerge.h"

#include "ChangeKind.h"
#include "VillagePlaces.h"

#include "core/VillageRules.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace arvenna {

namespace {

enum Side { Base, Ours, Theirs, SideCount };

// The three tribes of one place (0: no village there) and what the merge
// made of it.
struct Place {
    std::uint8_t tribes[SideCount] = {0, 0, 0};
    std::uint8_t merged = 0;
    bool conflict = false;
};

std::uint32_t PlaceKey(int x, int y)
{
    return (std::uint32_t(std::uint16_t(y)) << 16) | std::uint16_t(x);
}

QPoint PlaceOf(std::uint32_t key)
{
    return {std::int16_t(key & 0xffffu), std::int16_t(key >> 16)};
}

// The three-way rule for one value: a change on one side wins, the same
// change on both sides is no conflict; otherwise OURS's value, and a conflict.
template <typename T>
T MergeValue(const T& base, const T& ours, const T& theirs, bool& conflict)
{
    conflict = false;
    if (ours == theirs || base == theirs)
        return ours;
    if (base == ours)
        return theirs;
    conflict = true;
    return ours;
}

// The villages of three lists by place, merged place by place.
class VillageMerge {
public:
    VillageMerge(const VillageList& base, const VillageList& ours, const VillageList& theirs)
        : shown_{ShownVillages(base), ShownVillages(ours), ShownVillages(theirs)}
    {
        for (int side = 0; side < SideCount; ++side) {
            for (const Village& village : shown_[side])
                places_[PlaceKey(village.x, village.y)].tribes[side] = village.tribe;
        }
        for (auto& [key, place] : places_)
            place.merged = MergeValue(place.tribes[Base], place.tribes[Ours], place.tribes[Theirs], place.conflict);
    }

    std::unordered_map<std::uint32_t, Place>& places() { return places_; }

    // The places whose villages THEIRS added and the merge kept, when with
    // them the map holds more than 84 villages and more than either side
    // does on its own: the limit is then broken by the merge alone.
    std::vector<std::uint32_t> addedPastTheLimit() const
    {
        std::size_t merged = 0;
        for (const auto& [key, place] : places_)
            merged += place.merged != 0;
        const std::size_t sides = std::max(shown_[Ours].size(), shown_[Theirs].size());
        std::vector<std::uint32_t> added;
        if (merged <= std::size_t{MaxPlacedVillages} || merged <= sides)
            return added;
        for (const auto& [key, place] : places_) {
            if (!place.conflict && place.tribes[Ours] == 0 && place.merged != 0)
                added.push_back(key);
        }
        return added;
    }

    // OURS's villages that stay, in OURS's order, then THEIRS's new ones.
    VillageList mergedList() const
    {
        VillageList villages;
        for (const Village& village : shown_[Ours]) {
            const Place& place = places_.at(PlaceKey(village.x, village.y));
            if (place.merged != 0)
                villages.push_back({place.merged, village.x, village.y});
        }
        for (const Village& village : shown_[Theirs]) {
            const Place& place = places_.at(PlaceKey(village.x, village.y));
            if (place.tribes[Ours] == 0 && place.merged != 0)
                villages.push_back({place.merged, village.x, village.y});
        }
        return villages;
    }

private:
    VillageList shown_[SideCount];
    std::unordered_map<std::uint32_t, Place> places_;
};

void SortByReadingOrder(std::vector<MergeConflict>& conflicts)
{
    std::sort(conflicts.begin(), conflicts.end(), [](const MergeConflict& a, const MergeConflict& b) {
        return a.place.y() != b.place.y() ? a.place.y() < b.place.y() : a.place.x() < b.place.x();
    });
}

MergeConflict OffMapConflict(ConflictReason reason, QPoint where, const Place& place)
{
    MergeConflict conflict{reason, where, {}, {}, {}, false};
    conflict.base.tribe = place.tribes[Base];
    conflict.ours.tribe = place.tribes[Ours];
    conflict.theirs.tribe = place.tribes[Theirs];
    return conflict;
}

}  // namespace

MergedVillages MergeVillageLists(const VillageList& base, const VillageList& ours, const VillageList& theirs)
{
    VillageMerge merge(base, ours, theirs);
    MergedVillages result;
    for (const auto& [key, place] : merge.places()) {
        if (place.conflict)
            result.conflicts.push_back(OffMapConflict(ConflictReason::Village, PlaceOf(key), place));
    }
    for (const std::uint32_t key : merge.addedPastTheLimit()) {
        Place& place = merge.places()[key];
        place.merged = place.tribes[Ours];
        place.conflict = true;
        result.conflicts.push_back(OffMapConflict(ConflictReason::VillageLimit, PlaceOf(key), place));
    }
    result.villages = merge.mergedList();
    SortByReadingOrder(result.conflicts);
    return result;
}

MergedMap MergeMaps(const MapVersion& base, const MapVersion& ours, const MapVersion& theirs)
{
    MergedMap result;
    result.grid = ours.grid;
    const int width = ours.grid.width();
    auto conflictAt = [&](ConflictReason reason, int x, int y) {
        result.conflicts.push_back(
            {reason, QPoint(x, y), base.grid.at(x, y), ours.grid.at(x, y), theirs.grid.at(x, y), true});
    };

    // The cells' looks: ground, forest, relief and river as one value.
    std::vector<std::uint32_t> conflictCells;
    for (int y = 0; y < ours.grid.height(); ++y) {
        const Tile* b = base.grid[y];
        const Tile* o = ours.grid[y];
        const Tile* t = theirs.grid[y];
        Tile* merged = result.grid[y];
        for (int x = 0; x < width; ++x) {
            if (o[x] == t[x])
                continue;
            bool conflict = false;
            const Tile look = MergeValue(LookOf(b[x]), LookOf(o[x]), LookOf(t[x]), conflict);
            if (conflict) {
                conflictAt(ConflictReason::Cell, x, y);
                conflictCells.push_back(PlaceKey(x, y));
            } else {
                merged[x] = look;
                merged[x].tribe = o[x].tribe;
            }
        }
    }

    VillageMerge villages(base.villages, ours.villages, theirs.villages);
    auto& places = villages.places();
    // A cell in conflict keeps OURS's value whole, its village too.
    for (const std::uint32_t key : conflictCells) {
        if (const auto found = places.find(key); found != places.end()) {
            found->second.merged = found->second.tribes[Ours];
            found->second.conflict = true;
        }
    }
    auto keepOurs = [&](std::uint32_t key, Place& place, ConflictReason reason) {
        const QPoint where = PlaceOf(key);
        place.merged = place.tribes[Ours];
        place.conflict = true;
        if (!result.grid.contains(where.x(), where.y())) {
            result.conflicts.push_back(OffMapConflict(reason, where, place));
            return;
        }
        result.grid.at(where.x(), where.y()) = ours.grid.at(where.x(), where.y());
        conflictAt(reason, where.x(), where.y());
    };
    for (auto& [key, place] : places) {
        if (place.conflict && !std::binary_search(conflictCells.begin(), conflictCells.end(), key)) {
            place.conflict = false;
            keepOurs(key, place, ConflictReason::Village);
        }
    }
    // A village that only the merge puts on arctic, ocean or sea lane: one
    // side's village with the other side's ground.
    for (auto& [key, place] : places) {
        const QPoint where = PlaceOf(key);
        if (place.conflict || place.merged == 0 || !result.grid.contains(where.x(), where.y()))
            continue;
        Tile cell = result.grid.at(where.x(), where.y());
        cell.tribe = place.merged;
        if (CanHoldVillage(cell) || cell == ours.grid.at(where.x(), where.y())
            || cell == theirs.grid.at(where.x(), where.y()))
            continue;
        keepOurs(key, place, ConflictReason::VillageTerrain);
    }
    for (const std::uint32_t key : villages.addedPastTheLimit())
        keepOurs(key, places[key], ConflictReason::VillageLimit);

    for (const auto& [key, place] : places) {
        const QPoint where = PlaceOf(key);
        if (result.grid.contains(where.x(), where.y()))
            result.grid.at(where.x(), where.y()).tribe = place.merged;
    }
    result.villages = villages.mergedList();
    SortByReadingOrder(result.conflicts);
    return result;
}

}  // namespace arvenna
