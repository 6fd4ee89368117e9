/*
 * Runs FitViewToMap on the view it was given whenever the document's mapReplaced signal fires.
 */
#include "ViewFollowsMap.h"

#include "Viewport.h"

namespace arvenna {

ViewFollowsMap::ViewFollowsMap(const MapDocument& document, ViewState& view, QObject* parent) : QObject(parent)
{
    connect(&document.events(), &DocumentEvents::mapReplaced, this,
            [&view](QSize size, QPoint shift) { FitViewToMap(view, size, shift); });
}

}  // namespace arvenna
