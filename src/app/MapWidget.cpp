#include "MapWidget.h"

#include "InnerFrame.h"
#include "InputCodes.h"
#include "core/EditorState.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace arvenna {

namespace {

// Beyond this many cells one rectangle around them all is cheaper to
// repaint than the region of every single cell is to build.
constexpr std::size_t MostCellsRepaintedOneByOne = 256;

constexpr int CursorFrameWidth = 2;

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
        redraws.clear();
        return;
    }
    if (!redraws.area.isEmpty()) {
        const double size = state_.view.tileSize;
        update(CellRect(redraws.area.left(), redraws.area.top(), size)
               | CellRect(redraws.area.right(), redraws.area.bottom(), size));
    }
    if (redraws.cells.size() > MostCellsRepaintedOneByOne) {
        QRect around;
        for (const QPoint& cell : redraws.cells)
            around |= CellRect(cell.x(), cell.y(), state_.view.tileSize);
        update(around);
    } else {
        for (const QPoint& cell : redraws.cells)
            update(CellRect(cell.x(), cell.y(), state_.view.tileSize));
    }
    redraws.clear();
}

void MapWidget::showCursorFrame()
{
    const CursorFrame& frame = state_.view.selected;
    const QRect shown = frame.visible ? PixelRect(frame.rect) : QRect();
    if (shown == shownFrame_)
        return;
    update(shownFrame_);
    update(shown);
    shownFrame_ = shown;
}

void MapWidget::paintCells(QPainter& painter, const QRect& area)
{
    if (!renderer_)
        renderer_ = std::make_unique<MapRenderer>(state_.loaded.pictures, state_.loaded.catalog.tribes);
    if (buffer_.width() < area.width() || buffer_.height() < area.height()) {
        buffer_ = QImage(std::max(buffer_.width(), area.width()), std::max(buffer_.height(), area.height()),
                         QImage::Format_RGB32);
    }
    renderer_->render(state_.document.grid(), state_.view.tileSize, area, buffer_, palette().dark().color().rgb());
    painter.drawImage(area.topLeft(), buffer_, QRect(QPoint(0, 0), area.size()));
}

void MapWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Before the first map the surface is empty.
    if (!state_.mapOpen || state_.document.grid().empty()) {
        painter.fillRect(event->rect(), palette().dark());
    } else {
        for (const QRect& area : event->region())
            paintCells(painter, area);
    }
    if (!shownFrame_.isEmpty() && event->region().intersects(shownFrame_))
        DrawInnerFrame(painter, shownFrame_, CursorFrameWidth, Qt::white);
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(MouseButtonBits(event->button()), ShiftBits(event->modifiers()), event->position());
}

void MapWidget::mouseMoveEvent(QMouseEvent* event)
{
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

}  // namespace arvenna
