/*
 * Builds the status bar's village count against MaxPlacedVillages and a per-tribe tooltip from the
 * village list.
 */
#include "VillageCount.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace arvenna {

QString VillageCountText(const VillageList& villages)
{
    return QCoreApplication::translate("VillageCount", "Villages: %1/%2").arg(villages.size()).arg(MaxPlacedVillages);
}

QString VillageCountTip(const VillageList& villages, const TerrainCatalog& names)
{
    // Slot 0 stays unused; a village whose tribe lies outside 1..TribeCount counts in the total
    // but in no tooltip line.
    std::array<int, TribeCount + 1> counts{};
    for (const Village& village : villages) {
        if (village.tribe >= 1 && village.tribe <= TribeCount)
            ++counts[village.tribe];
    }
    QStringList lines;
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        lines << QStringLiteral("%1: %2").arg(TribeNameOrNumber(names, tribe)).arg(counts[tribe]);
    return lines.join(u'\n');
}

}  // namespace arvenna
