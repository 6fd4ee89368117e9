#pragma once

#include "ViewState.h"
#include "core/MapDocument.h"

#include <QObject>

namespace arvenna {

// Keeps the view on the document's map: when a map takes the place of the
// old one (New, Open, Generate, and any edit that changes the map's size),
// the cursor moves onto it and the surface and scroll bars take its size
// (FitViewToMap; after a resize the cursor and the scroll bars follow the
// cells), before anyone who connected later shows it.
class ViewFollowsMap : public QObject {
    Q_OBJECT
public:
    ViewFollowsMap(const MapDocument& document, ViewState& view, QObject* parent = nullptr);
};

}  // namespace arvenna
