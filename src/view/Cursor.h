#pragma once

#include <QObject>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

namespace arvenna {

// The cursor frame `Selected` on the map surface.
struct CursorFrame {
    // The frame's tag: the blink timer leaves a frame tagged so alone.
    static inline const QString Freeze = QStringLiteral("FREEZE");
    bool visible = false;
    QString tag = Freeze;
    QRectF rect{256, 212, 33, 33};  // as designed, until the cursor first moves

    bool frozen() const { return tag == Freeze; }
};

// What the cursor announces.
class CursorEvents : public QObject {
    Q_OBJECT
signals:
    // The cursor stands on another cell, or a stroke ended on one: the cell
    // it describes may have changed. Not sent while a stroke drags it along.
    void moved(QPoint cell);
    // The frame moved, resized, showed or hid.
    void frameChanged();
};

// The map cursor: its cell, and the frame around it that blinks unless a
// stroke froze it. The only code that moves the cursor or places its frame.
class Cursor {
public:
    Cursor();
    ~Cursor();
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;

    QPoint cell() const { return cell_; }
    const CursorFrame& frame() const { return frame_; }
    const CursorEvents& events() const { return *events_; }

    // Puts the cursor on `cell` and shows the frame there at cells of
    // `tileSize`, blinking. False, and nothing changes, when it stood there.
    bool moveTo(QPoint cell, double tileSize);
    // Moves the frame onto the cursor cell, keeping its size, shows it and
    // lets it blink again.
    void showFrame(double tileSize);
    // A stroke drags the cursor along: the frame hides and stops blinking.
    void followStroke(QPoint cell);
    // The stroke ended on `cell`: the frame takes the cell's size and shows there.
    void endStroke(QPoint cell, double tileSize);
    // Another map, or the map at another size, took the place of the old:
    // the cursor moves with its cell by `shift`, and onto the nearest cell of
    // a map of `mapCells` when its cell is gone; its frame goes with it.
    void keepInside(QSize mapCells, double tileSize, QPoint shift = {});
    // The cell size changed: a frame that is not frozen goes around its cell again.
    void fitCellSize(double tileSize);
    // The blink timer: a frame that is not frozen shows or hides.
    void blink();

private:
    void setFrame(const CursorFrame& frame);

    QPoint cell_{0, 0};
    CursorFrame frame_;
    std::unique_ptr<CursorEvents> events_;
};

// The frame around `cell` at cells of `tileSize`.
QRectF CellFrame(QPoint cell, double tileSize);

}  // namespace arvenna
