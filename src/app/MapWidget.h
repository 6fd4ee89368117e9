#pragma once

#include "editing/EditorInput.h"
#include "view/MapLayers.h"
#include "view/SymmetryAxes.h"
#include "core/CellSelection.h"
#include "core/MapGrid.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <optional>

namespace arvenna {

struct EditorState;
struct MapChanges;
class MapRenderer;

// The map surface `Map`: as large as the map at the current cell size and
// moved inside its container by the scroll bars. It paints only the cells
// that the exposed region touches, from the model, so its memory does not
// grow with the map. It follows what the document announces (the changed
// cells and their neighbours, a new map) and the cursor's frame by itself.
class MapWidget : public QWidget {
    Q_OBJECT
public:
    MapWidget(const EditorState& state, QWidget* parent);
    ~MapWidget() override;

    // Repaints the cells to redraw for a change (CellsToRedraw), and nothing else.
    void repaintCells(const MapChanges& redraw);

    // Repaints the cursor frame's old and new places when it moved, or
    // showed or hid.
    void showCursorFrame();

    // Repaints the whole surface when the cell size changed since it was last painted.
    void showAtCellSize();

    // Repaints the brush outline's old and new places when the pointer, the
    // brush or the cell size changed.
    void showBrushOutline();

    // Repaints the symmetry's axes where they were and where they are now
    // when the symmetry, the map or the cell size changed.
    void showSymmetryAxes();

    // Repaints the map when the layers shown or the grid changed (ViewState::layers).
    void showLayers();

    // Repaints the floating paste (ToolSettings::floating) where it was and
    // where it is now, when it moved, turned or came or went.
    void showFloating();

    // The map cell under the pointer, while the pointer is over the map.
    std::optional<QPoint> hoveredCell() const;
    // Outlines the cells (in cell units) that a line or rectangle being
    // dragged would paint; an empty region takes the outline away.
    void showShapePreview(const QRegion& cells);

signals:
    // Buttons and shift as bit sets (InputCodes.h); the position in pixels of
    // the surface. A press reports the button that went down, a move every
    // button held.
    void mousePressed(arvenna::MouseButtons button, arvenna::ShiftKeys shift, QPointF position);
    void mouseMoved(arvenna::MouseButtons buttons, arvenna::ShiftKeys shift, QPointF position);
    void mouseReleased(arvenna::MouseButtons button, arvenna::ShiftKeys shift, QPointF position);
    void keyPressed(int keyCode);
    // The pointer left the surface.
    void pointerLeft();
    // Space with a drag of the left button, or a drag of the middle button,
    // moves the view by `drag` pixels of the screen; the drag's events go
    // nowhere else. A middle click without a drag is pressed and released as before.
    void panned(QPointF drag);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void paintCells(class QPainter& painter, const QRect& area);
    void paintEmptyHint(QPainter& painter);
    void paintBrushOutline(QPainter& painter);
    void paintSymmetryAxes(QPainter& painter);
    void paintSizeBadge(QPainter& painter);
    void paintFloating(QPainter& painter, const QRect& exposed);
    // Where the brush size's number goes beside the outline; empty without one.
    QRect sizeBadgeRect(const QString& text) const;
    // The cells the brush would change under the pointer, as a region of the surface.
    QRegion brushOutline() const;

    const EditorState& state_;
    std::unique_ptr<MapRenderer> renderer_;  // made on the first paint of a map, once the pictures are loaded
    QImage buffer_;                          // the exposed area, drawn before it goes on screen
    QRect shownFrame_;                       // the cursor frame as painted; empty while hidden
    std::optional<QPointF> pointer_;         // pixels of the surface, while the pointer is over it
    QRegion shownOutline_;                   // the brush outline as painted
    QRegion shownStroke_;                    // ... the pixels its line covers
    QPainterPath shownOutlinePath_;          // ... and its path, unless it is one rectangle
    QString shownBadgeText_;                 // the brush size beside the outline as painted
    QRect shownBadge_;                       // ... and where
    bool buttonsHeld_ = false;               // at the last move of the pointer
    double paintedTileSize_ = 0;             // the cell size the surface shows
    SymmetryAxes shownAxes_;                 // the symmetry's axes as painted
    QRegion shownAxesArea_;                  // ... and the pixels they cover
    QRegion previewCells_;                   // the shape preview, in cell units
    double previewTileSize_ = 0;             // ... at this cell size
    QPainterPath previewOutline_;            // ... and its outline in pixels
    MapLayers paintedLayers_;                // the layers the surface shows
    // The floating paste as painted: its cells on the map, its version, and
    // the block as a map of its own with its cells as a selection.
    QRect floatingCells_;
    std::uint64_t floatingVersion_ = 0;
    MapGrid floatingGrid_;
    CellSelection floatingTaken_;
    bool floatingWhole_ = true;  // every cell of its rectangle belongs to it
    bool spaceHeld_ = false;                 // Space turns a left drag into panning
    // A pan under way: where the pointer was on the screen, and whether it
    // has moved far enough to be a drag.
    struct Pan {
        QPointF last;
        bool dragging = false;
    };
    std::optional<Pan> pan_;
};

}  // namespace arvenna
