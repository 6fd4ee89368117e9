/*
 * Keeps the cursor cell and its frame in step and announces changes through a CursorEvents object
 * held by pointer, so the Cursor can be moved while the QObject stays in place. Frame changes go
 * through setFrame, which emits frameChanged only when visibility, tag or rect really differ. The
 * only exception is blink, which writes the frame directly.
 */
#include "Cursor.h"

#include <algorithm>

namespace arvenna {

QRectF CellFrame(QPoint cell, double tileSize)
{
    // Cell (2, 3) at tileSize 16 gives the rect (32, 48, 16, 16).
    return {cell.x() * tileSize, cell.y() * tileSize, tileSize, tileSize};
}

Cursor::Cursor() : events_(std::make_unique<CursorEvents>()) {}
Cursor::~Cursor() = default;
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;

void Cursor::setFrame(const CursorFrame& frame)
{
    if (frame.visible == frame_.visible && frame.tag == frame_.tag && frame.rect == frame_.rect)
        return;
    frame_ = frame;
    emit events_->frameChanged();
}

bool Cursor::moveTo(QPoint cell, double tileSize)
{
    // Standing still sends neither a frame change nor a moved signal.
    if (cell == cell_)
        return false;
    cell_ = cell;
    showFrame(tileSize);
    emit events_->moved(cell_);
    return true;
}

void Cursor::showFrame(double tileSize)
{
    CursorFrame frame = frame_;
    // Only the top-left corner follows the cell, so the frame keeps its size; clearing the tag
    // lets blink and fitCellSize act on it again.
    frame.rect.moveTopLeft(CellFrame(cell_, tileSize).topLeft());
    frame.visible = true;
    frame.tag.clear();
    setFrame(frame);
}

void Cursor::followStroke(QPoint cell)
{
    // No moved signal here: the cell is recorded quietly while the Freeze tag stops blinking and
    // resizing.
    cell_ = cell;
    CursorFrame frame = frame_;
    frame.visible = false;
    frame.tag = CursorFrame::Freeze;
    setFrame(frame);
}

void Cursor::endStroke(QPoint cell, double tileSize)
{
    cell_ = cell;
    CursorFrame frame = frame_;
    // The frame is refitted to the cell, and moved is sent even when the stroke ends where it
    // began.
    frame.rect = CellFrame(cell_, tileSize);
    frame.visible = true;
    frame.tag.clear();
    setFrame(frame);
    emit events_->moved(cell_);
}

void Cursor::keepInside(QSize mapCells, double tileSize, QPoint shift)
{
    // With a 10×8 map, cell (9, 7) and shift (-2, 0), the cursor lands on (7, 7); with shift (5,
    // 0) it is clamped to (9, 7).
    const QPoint moved = cell_ + shift;
    const QPoint inside(std::clamp(moved.x(), 0, mapCells.width() - 1),
                        std::clamp(moved.y(), 0, mapCells.height() - 1));
    if (inside == cell_ || mapCells.isEmpty())
        return;
    cell_ = inside;
    CursorFrame frame = frame_;
    frame.rect.moveTopLeft(CellFrame(cell_, tileSize).topLeft());
    setFrame(frame);
    emit events_->moved(cell_);
}

void Cursor::fitCellSize(double tileSize)
{
    if (frame_.frozen())
        return;
    CursorFrame frame = frame_;
    frame.rect = CellFrame(cell_, tileSize);
    setFrame(frame);
}

void Cursor::blink()
{
    if (frame_.frozen())
        return;
    // This bypasses setFrame, so frameChanged is sent on every tick of a frame that is not frozen.
    frame_.visible = !frame_.visible;
    emit events_->frameChanged();
}

}  // namespace arvenna
