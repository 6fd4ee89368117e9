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

signals:
    // Buttons and shift as bit sets (InputCodes.h); the position in pixels of
    // the surface. A press reports the button that went down, a move every
    // button held.
    void mousePressed(int button, int shift, QPointF position);
    void mouseMoved(int buttons, int shift, QPointF position);
    void mouseReleased(int button, int shift, QPointF position);
    void keyPressed(int keyCode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const EditorState& state_;
};

}  // namespace arvenna
