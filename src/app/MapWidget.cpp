#include "MapWidget.h"

#include "InnerFrame.h"
#include "InputCodes.h"
#include "core/EditorState.h"
#include "editing/Brush.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace arvenna {

namespace {

// Beyond this many cells one rectangle around them all is cheaper to
// repaint than the region of every single cell is to build.
constexpr std::size_t MostCellsRepaintedOneByOne = 256;

constexpr int CursorFrameWidth = 2;

// The brush outline: a line that stands out on every ground without looking
// like the white cursor frame.
const QColor BrushOutlineColour(255, 214, 0);
constexpr int BrushOutlineWidth = 2;

const QString EmptyMapHint = QStringLiteral("File > New or File > Open to begin");

}  // namespace

MapWidget::MapWidget(const EditorState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
}

MapWidget::~MapWidget() = default;

void MapWidget::repaintRedraws(TileRedraws& redraws)
{
    if (redraws.wholeMap) {
        update();
    } else if (redraws.cells.size() > MostCellsRepaintedOneByOne) {
        QRect around;
        for (const QPoint& cell : redraws.cells)
            around |= CellRect(cell.x(), cell.y(), state_.tileSize);
        update(around);
    } else {
        for (const QPoint& cell : redraws.cells)
            update(CellRect(cell.x(), cell.y(), state_.tileSize));
    }
    redraws.clear();
}

void MapWidget::showCursorFrame()
{
    const CursorFrame& frame = state_.controls.selected;
    const QRect shown = frame.visible ? PixelRect(frame.rect) : QRect();
    if (shown == shownFrame_)
        return;
    update(shownFrame_);
    update(shown);
    shownFrame_ = shown;
}

std::optional<QPoint> MapWidget::hoveredCell() const
{
    if (!pointer_ || !state_.mapOpen)
        return std::nullopt;
    const QPoint cell(CellAtPixel(static_cast<int>(std::floor(pointer_->x())), state_.tileSize),
                      CellAtPixel(static_cast<int>(std::floor(pointer_->y())), state_.tileSize));
    if (!state_.grid.contains(cell.x(), cell.y()))
        return std::nullopt;
    return cell;
}

QRegion MapWidget::brushOutline() const
{
    const std::optional<QPoint> centre = hoveredCell();
    if (!centre)
        return {};
    // In village mode a press acts on one cell, whatever the brush.
    const std::vector<QPoint> offsets = state_.selectedTerrain == VillageEntry
                                            ? std::vector<QPoint>{QPoint(0, 0)}
                                            : BrushCoverage(state_.brushShape, state_.brushSize);
    QRegion cells;
    for (const QPoint offset : offsets) {
        const QPoint cell = *centre + offset;
        if (state_.grid.contains(cell.x(), cell.y()))
            cells += CellRect(cell.x(), cell.y(), state_.tileSize);
    }
    return cells;
}

void MapWidget::showBrushOutline()
{
    const QRegion outline = brushOutline();
    if (outline == shownOutline_)
        return;
    // The line straddles the outline's edge: repaint a little around it.
    const auto around = [](const QRegion& region) {
        return region.isEmpty() ? QRect() : region.boundingRect().adjusted(-BrushOutlineWidth, -BrushOutlineWidth,
                                                                            BrushOutlineWidth, BrushOutlineWidth);
    };
    update(around(shownOutline_));
    update(around(outline));
    shownOutline_ = outline;
}

void MapWidget::paintCells(QPainter& painter, const QRect& area)
{
    if (!renderer_)
        renderer_ = std::make_unique<MapRenderer>(state_.pictures, state_.catalog.tribes);
    if (buffer_.width() < area.width() || buffer_.height() < area.height()) {
        buffer_ = QImage(std::max(buffer_.width(), area.width()), std::max(buffer_.height(), area.height()),
                         QImage::Format_RGB32);
    }
    renderer_->render(state_.grid, state_.tileSize, area, buffer_, palette().dark().color().rgb());
    painter.drawImage(area.topLeft(), buffer_, QRect(QPoint(0, 0), area.size()));
}

void MapWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Before the first map the surface is empty but for how to begin.
    if (!state_.mapOpen || state_.grid.empty()) {
        painter.fillRect(event->rect(), palette().dark());
        paintEmptyHint(painter);
    } else {
        for (const QRect& area : event->region())
            paintCells(painter, area);
    }
    if (!shownOutline_.isEmpty()) {
        // Only on the map: the surface is the map, so clip to it.
        painter.save();
        painter.setClipRect(rect(), Qt::IntersectClip);
        QPainterPath outline;
        outline.addRegion(shownOutline_);
        painter.setPen(QPen(BrushOutlineColour, BrushOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline.simplified());
        painter.restore();
    }
    if (!shownFrame_.isEmpty() && event->region().intersects(shownFrame_))
        DrawInnerFrame(painter, shownFrame_, CursorFrameWidth, Qt::white);
}

void MapWidget::paintEmptyHint(QPainter& painter)
{
    // In the middle of the part of the surface that its container shows.
    const QRect shown = visibleRegion().boundingRect();
    painter.setPen(palette().color(QPalette::Active, QPalette::BrightText));
    painter.drawText(shown.isEmpty() ? rect() : shown, Qt::AlignCenter, EmptyMapHint);
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(MouseButtonBits(event->button()), ShiftBits(event->modifiers()), event->position());
}

void MapWidget::mouseMoveEvent(QMouseEvent* event)
{
    pointer_ = event->position();
    emit mouseMoved(MouseButtonBits(event->buttons()), ShiftBits(event->modifiers()), event->position());
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(MouseButtonBits(event->button()), ShiftBits(event->modifiers()), event->position());
}

void MapWidget::keyPressEvent(QKeyEvent* event)
{
    if (const int code = KeyCode(event->key()))
        emit keyPressed(code);
    else
        QWidget::keyPressEvent(event);
}

void MapWidget::leaveEvent(QEvent* event)
{
    pointer_.reset();
    QWidget::leaveEvent(event);
    emit pointerLeft();
}

void MapWidget::moveEvent(QMoveEvent* event)
{
    // The pointer stays where it is on the screen while the surface moves under it.
    if (pointer_)
        *pointer_ -= QPointF(event->pos() - event->oldPos());
    QWidget::moveEvent(event);
}

}  // namespace arvenna
