#pragma once

#include "EditRefusals.h"
#include "core/MapDocument.h"
#include "core/Platform.h"

#include <QRegion>

namespace arvenna {

// What Replace would touch in `area` (cells of the map; the whole map when
// it is empty): the cells that have the look found, and the villages on them
// that the new ground could not hold.
ReplaceCount CountReplace(const MapDocument& document, const ReplaceChoices& choices, const QRegion& area);

// Map > Replace: every cell of `area` (the whole map when it is empty) that
// has the look found gets the look put, as painting its palette entry would
// give it: a ground is painted (a village on new water goes), an overlay is
// taken away and the new one painted (a river makes hills mountains or
// mountains hills as painting does), villages change tribe in place or go.
// A cell the paint or village rules refuse stays as it was and is counted in
// `refusals`. One undo step, when anything changed; the caller guards the
// memory (GuardedEdit). True when the map changed.
bool ReplaceLookInArea(MapDocument& document, const ReplaceChoices& choices, const QRegion& area,
                       EditRefusals& refusals);

}  // namespace arvenna
