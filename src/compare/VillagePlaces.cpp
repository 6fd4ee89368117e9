/*
 * Reduces village lists to the entries a map shows, and compares the entries that lie off the
 * maps. ShownVillages keeps, for each place, its last nonzero entry, in list order.
 * CompareVillagesOffMap builds a place-to-tribe map from each list's shown entries, then records
 * the places whose tribes differ, sorted into reading order.
 */
#include "VillagePlaces.h"

#include <QRect>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace arvenna {

namespace {

// Packs a place into one key: y in the high 16 bits, x in the low 16, each cut to 16 bits, so (3,
// 2) gives 0x00020003.
std::uint32_t PlaceKey(const Village& village)
{
    return (std::uint32_t(std::uint16_t(village.y)) << 16) | std::uint16_t(village.x);
}

// Reading order of places, rows first.
bool ReadingOrder(QPoint a, QPoint b)
{
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

}  // namespace

VillageList ShownVillages(const VillageList& villages)
{
    // First pass: for each place, the position of its last nonzero entry; a later entry overwrites
    // an earlier one's position.
    std::unordered_map<std::uint32_t, std::size_t> last;
    for (std::size_t position = 0; position < villages.size(); ++position) {
        if (villages[position].tribe != 0)
            last[PlaceKey(villages[position])] = position;
    }
    VillageList shown;
    shown.reserve(last.size());
    for (std::size_t position = 0; position < villages.size(); ++position) {
        const Village& village = villages[position];
        // Second pass keeps an entry only at that last position: entries for (5, 5) at positions 1
        // and 4 leave only position 4, and list order holds.
        if (village.tribe != 0 && last.at(PlaceKey(village)) == position)
            shown.push_back(village);
    }
    return shown;
}

std::vector<OffMapVillageChange> CompareVillagesOffMap(const VillageList& a, QSize sizeA, const VillageList& b,
                                                       QSize sizeB)
{
    const QRect mapA(QPoint(0, 0), sizeA);
    const QRect mapB(QPoint(0, 0), sizeB);
    auto byPlace = [&](const VillageList& villages) {
        // Keyed as (y, x), so the map's own order is reading order; only entries off both maps are
        // kept.
        std::map<std::pair<int, int>, std::uint8_t> places;
        for (const Village& village : ShownVillages(villages)) {
            const QPoint place(village.x, village.y);
            if (!mapA.contains(place) && !mapB.contains(place))
                places[{village.y, village.x}] = village.tribe;
        }
        return places;
    };
    const auto placesA = byPlace(a);
    const auto placesB = byPlace(b);
    std::vector<OffMapVillageChange> changes;
    auto note = [&](std::pair<int, int> key, std::uint8_t tribeA, std::uint8_t tribeB) {
        if (tribeA == tribeB)
            return;
        // A village on one side only is a Village change; villages on both sides with different
        // tribes are a Tribe change.
        const CellChanges kind = (tribeA == 0 || tribeB == 0) ? ChangeKind::Village : ChangeKind::Tribe;
        changes.push_back({QPoint(key.second, key.first), tribeA, tribeB, kind});
    };
    for (const auto& [key, tribe] : placesA) {
        const auto found = placesB.find(key);
        note(key, tribe, found == placesB.end() ? std::uint8_t{0} : found->second);
    }
    // Places only in b; places in both were already noted by the first loop.
    for (const auto& [key, tribe] : placesB) {
        if (!placesA.contains(key))
            note(key, 0, tribe);
    }
    // The second loop appends after the first, so the two ordered runs must be sorted together.
    std::sort(changes.begin(), changes.end(), [](const auto& x, const auto& y) { return ReadingOrder(x.place, y.place); });
    return changes;
}

}  // namespace arvenna
