#include "CursorKeys.h"

#include "EditorInput.h"

#include <algorithm>
#include <array>

namespace arvenna {

namespace {

struct KeyStep {
    int keyCode;
    int dx;
    int dy;
};

constexpr std::array<KeyStep, 8> KeySteps = {{
    {KeyLeft, -1, 0},
    {KeyRight, 1, 0},
    {KeyUp, 0, -1},
    {KeyDown, 0, 1},
    {KeyHome, -1, -1},
    {KeyPageUp, 1, -1},
    {KeyEnd, -1, 1},
    {KeyPageDown, 1, 1},
}};

// One step along an axis, stopping at the map's edge. After a smaller map
// replaced a larger one the cursor may lie beyond the edge: the step then
// starts from the nearest cell of the map.
int Step(int value, int delta, int cellCount)
{
    const int from = std::clamp(value, 0, cellCount - 1);
    return std::clamp(from + delta, 0, cellCount - 1);
}

}  // namespace

bool PressMapKey(ViewState& view, QSize mapCells, int keyCode)
{
    const auto step =
        std::find_if(KeySteps.begin(), KeySteps.end(), [keyCode](const KeyStep& s) { return s.keyCode == keyCode; });
    if (step == KeySteps.end() || mapCells.isEmpty())
        return false;
    const QPoint cursor = view.cursor.cell();
    return view.cursor.moveTo(
        QPoint(Step(cursor.x(), step->dx, mapCells.width()), Step(cursor.y(), step->dy, mapCells.height())),
        view.tileSize);
}

}  // namespace arvenna
