#include "Viewport.h"

#include <cmath>

namespace arvenna {

void SizeMapSurface(EditorState& state)
{
    MainWindowControls& controls = state.controls;
    // The surface has whole pixels; at a third of full size the edge is rounded.
    controls.mapSurfaceSize = QSize(static_cast<int>(std::lround(state.tileSize * state.mapWidth())),
                                    static_cast<int>(std::lround(state.tileSize * state.mapHeight())));
    controls.hScrollMaximum = static_cast<int>(std::lround(controls.mapSurfaceSize.width() / state.tileSize));
    controls.vScrollMaximum = static_cast<int>(std::lround(controls.mapSurfaceSize.height() / state.tileSize));
    controls.scrollSmallChange = 1;
    controls.scrollLargeChange = 10;
}

}  // namespace arvenna
