#pragma once

#include <QWidget>

namespace arvenna {

struct EditorState;

// The map surface `Map`: as large as the map at the current cell size and
// moved inside its container by the scroll bars. It paints only the cells
// that the exposed region touches, from the model.
class MapWidget : public QWidget {
    Q_OBJECT
public:
    MapWidget(const EditorState& state, QWidget* parent);

    // Repaints the cells that DrawTile named since the last call.
    void repaintRedraws(struct TileRedraws& redraws);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const EditorState& state_;
};

}  // namespace arvenna
