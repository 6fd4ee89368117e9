#pragma once

#include "core/MapDocument.h"
#include "core/MapReshape.h"
#include "core/Platform.h"
#include "core/TerrainCatalog.h"

#include <QStringList>

namespace arvenna {

// One line for each tribe with villages in `counts` ("Tribe: 2"), and one
// for those of no tribe, in table order.
QStringList TribeCountLines(const TribeCounts& counts, const TribeTable& tribes);

// The question asked before a reshape removes villages: how many of each
// tribe (named from `tribes`) would end off the map; none when none would.
struct VillageLossQuestion {
    QString text;
    QString title;
};
std::optional<VillageLossQuestion> VillageLoss(const VillageList& villages, QSize from, const MapReshape& reshape,
                                               const TribeTable& tribes);

// Map > Resize and Offset once their dialogs are answered: when villages
// would end off the map, one question names how many of each tribe, and
// Cancel keeps the map; then the map is reshaped as one undo step of `kind`
// (named by it), or kept with a message when the memory runs out. True when
// the map changed.
bool ReshapeMap(MapDocument& document, Platform& platform, const TribeTable& tribes, EditKind kind,
                const MapReshape& reshape);

}  // namespace arvenna
