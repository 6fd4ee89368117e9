#include "MapWidget.h"

#include "InnerFrame.h"
#include "InputCodes.h"
#include "editing/EditorState.h"
#include "editing/Tools.h"
#include "view/CellBlockPicture.h"
#include "view/CellGeometry.h"
#include "view/GridLines.h"
#include "view/MapRenderer.h"
#include "view/RedrawCells.h"
#include "view/SelectionOutline.h"
#include "view/SymmetryAxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace arvenna {

namespace {

// Beyond this many cells one rectangle around them all is cheaper to
// repaint than the region of every single cell is to build.
constexpr std::size_t MostCellsRepaintedOneByOne = 256;

constexpr int CursorFrameWidth = 2;
constexpr int SelectionLineWidth = 2;
constexpr int PreviewPenWidth = 2;

// Cells given in cell units, as pixels of the surface.
QRegion CellPixels(const QRegion& cells, double tileSize)
{
    QRegion pixels;
    for (const QRect& r : cells)
        pixels += CellRect(r.left(), r.top(), tileSize) | CellRect(r.right(), r.bottom(), tileSize);
    return pixels;
}

// The outline of a region, its inner corners joined into one path.
QPainterPath Outline(const QRegion& region)
{
    QPainterPath outline;
    outline.addRegion(region);
    return outline.simplified();
}

QRect OutlineBounds(const QPainterPath& outline)
{
    // The outline is drawn over a wider dark line, half of it beyond the path.
    constexpr int margin = PreviewPenWidth + 2;
    return outline.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

// The brush outline: a line that stands out on every ground without looking
// like the white cursor frame.
const QColor BrushOutlineColour(255, 214, 0);
constexpr int BrushOutlineWidth = 2;
// Room around the brush size's number beside the outline.
constexpr int BadgePadding = 3;

// The pixels that the outline of `cells` covers. The line straddles the
// outline's edge, which runs along the rectangles' edges: the strips along
// each rectangle's edges hold it, and spare repainting the cells inside, or
// the map between a brush and its symmetric copies.
QRegion OutlineStroke(const QRegion& cells)
{
    QRegion stroke;
    for (const QRect& r : cells) {
        const QRect outer = r.adjusted(-BrushOutlineWidth, -BrushOutlineWidth, BrushOutlineWidth, BrushOutlineWidth);
        const QRect inner = r.adjusted(BrushOutlineWidth, BrushOutlineWidth, -BrushOutlineWidth, -BrushOutlineWidth);
        stroke += QRegion(outer).subtracted(inner);
    }
    return stroke;
}

// The symmetry's axes: a light line over a dark one, to stand out on every
// ground; dashed where they only guide the eye to a turn's centre.
const QColor AxisColour(0, 220, 255);
constexpr int AxisWidth = 2;
constexpr int AxisShadowWidth = AxisWidth + 2;
constexpr int TurnMarkRadius = 7;

// The pixels the axes cover on a surface of `surface` pixels.
QRegion AxesArea(const SymmetryAxes& axes, const QSize& surface)
{
    constexpr int half = AxisShadowWidth;
    QRegion area;
    if (axes.column)
        area += QRect(*axes.column - half, 0, 2 * half, surface.height());
    if (axes.row)
        area += QRect(0, *axes.row - half, surface.width(), 2 * half);
    if (axes.turn) {
        constexpr int reach = TurnMarkRadius + AxisShadowWidth;
        area += QRect(axes.centre - QPoint(reach, reach), QSize(2 * reach, 2 * reach));
    }
    return area;
}

QString EmptyMapHint()
{
    return MapWidget::tr("File > New or File > Open to begin");
}

}  // namespace

MapWidget::MapWidget(const EditorState& state, QWidget* parent)
    : QWidget(parent), state_(state), paintedTileSize_(state.view.tileSize)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    const DocumentEvents& document = state.document.events();
    connect(&document, &DocumentEvents::cellsChanged, this,
            [this](const MapChanges& changes) { repaintCells(CellsToRedraw(changes, state_.document.size())); });
    connect(&document, &DocumentEvents::mapReplaced, this, qOverload<>(&QWidget::update));
    // The outline lies inside the cells, so their pixels hold it.
    connect(&document, &DocumentEvents::selectionChanged, this,
            [this](const QRect& cells) { update(PixelsOfCells(cells, state_.view.tileSize)); });
    connect(&state.view.cursor.events(), &CursorEvents::frameChanged, this, &MapWidget::showCursorFrame);
}

MapWidget::~MapWidget() = default;

void MapWidget::repaintCells(const MapChanges& redraw)
{
    const double size = state_.view.tileSize;
    if (!redraw.listed()) {
        update(PixelsOfCells(redraw.area, size));
    } else if (redraw.cells.size() > MostCellsRepaintedOneByOne) {
        update(PixelsOfCells(redraw.area, size));
    } else {
        for (const QPoint& cell : redraw.cells)
            update(CellRect(cell.x(), cell.y(), size));
    }
}

void MapWidget::showAtCellSize()
{
    if (state_.view.tileSize == paintedTileSize_)
        return;
    paintedTileSize_ = state_.view.tileSize;
    update();
}

void MapWidget::showLayers()
{
    if (state_.view.layers == paintedLayers_)
        return;
    paintedLayers_ = state_.view.layers;
    if (renderer_)
        renderer_->setLayers(paintedLayers_);
    update();
}

void MapWidget::showCursorFrame()
{
    const CursorFrame& frame = state_.view.cursor.frame();
    const QRect shown = frame.visible ? PixelRect(frame.rect) : QRect();
    if (shown == shownFrame_)
        return;
    update(shownFrame_);
    update(shown);
    shownFrame_ = shown;
}

std::optional<QPoint> MapWidget::hoveredCell() const
{
    if (!pointer_ || state_.document.empty())
        return std::nullopt;
    const QPoint cell(CellAtPixel(static_cast<int>(std::floor(pointer_->x())), state_.view.tileSize),
                      CellAtPixel(static_cast<int>(std::floor(pointer_->y())), state_.view.tileSize));
    if (!state_.document.grid().contains(cell.x(), cell.y()))
        return std::nullopt;
    return cell;
}

QRegion MapWidget::brushOutline() const
{
    // While a button is held the stroke itself shows where the brush goes,
    // like the cursor frame, which hides while it paints.
    const std::optional<QPoint> centre = hoveredCell();
    if (!centre || buttonsHeld_)
        return {};
    // Selecting and floating cells paint nothing under the brush.
    const MapTool tool = state_.tools.tool();
    if (tool == MapTool::Select || tool == MapTool::MagicWand || state_.tools.floating)
        return {};
    return CellPixels(BrushPreview(state_.tools, state_.document.size(), *centre), state_.view.tileSize);
}

QRect MapWidget::sizeBadgeRect(const QString& text) const
{
    const std::optional<QPoint> centre = hoveredCell();
    if (text.isEmpty() || !centre || buttonsHeld_)
        return {};
    // Beside the top right corner of the brush under the pointer (not of a
    // symmetric copy), moved inside the surface near its edges.
    const QRect brush =
        CellPixels(BrushCells(state_.tools, state_.document.size(), *centre), state_.view.tileSize).boundingRect();
    QFont font = this->font();
    font.setBold(true);
    const QSize textSize = QFontMetrics(font).size(Qt::TextSingleLine, text);
    QRect badge(QPoint(0, 0), textSize + QSize(2 * BadgePadding, BadgePadding));
    badge.moveBottomLeft(brush.topRight() + QPoint(BrushOutlineWidth + 1, -BrushOutlineWidth - 1));
    if (badge.right() > rect().right())
        badge.moveRight(brush.left() - BrushOutlineWidth - 1);
    if (badge.top() < 0)
        badge.moveTop(brush.bottom() + BrushOutlineWidth + 1);
    return badge;
}

void MapWidget::showBrushOutline()
{
    const QRegion outline = brushOutline();
    const QString badgeText = outline.isEmpty() ? QString() : BrushSizeBadge(state_.tools);
    const QRect badge = sizeBadgeRect(badgeText);
    if (badgeText != shownBadgeText_ || badge != shownBadge_) {
        update(shownBadge_);
        update(badge);
        shownBadgeText_ = badgeText;
        shownBadge_ = badge;
    }
    if (outline == shownOutline_)
        return;
    const QRegion stroke = OutlineStroke(outline);
    update(shownStroke_);
    update(stroke);
    shownOutline_ = outline;
    shownStroke_ = stroke;
    // A single rectangle is drawn as such; anything else along its path.
    shownOutlinePath_ = outline.rectCount() > 1 ? Outline(outline) : QPainterPath();
}

void MapWidget::showSymmetryAxes()
{
    const SymmetryAxes axes = state_.document.empty() ? SymmetryAxes{}
                                                      : AxesOf(state_.tools.symmetryOn(state_.document.size()),
                                                               state_.document.size(), state_.view.tileSize);
    const QRegion area = AxesArea(axes, size());
    if (axes == shownAxes_ && area == shownAxesArea_)
        return;
    update(shownAxesArea_);
    update(area);
    shownAxes_ = axes;
    shownAxesArea_ = area;
}

void MapWidget::showFloating()
{
    const std::optional<FloatingPaste>& floating = state_.tools.floating;
    const QRect cells = floating ? floating->cells() : QRect();
    const std::uint64_t version = floating ? floating->version : 0;
    if (cells == floatingCells_ && version == floatingVersion_)
        return;
    const double size = state_.view.tileSize;
    // Only where it was and where it is now; its own cells it draws over the map's.
    update(PixelsOfCells(floatingCells_, size));
    update(PixelsOfCells(cells, size));
    floatingCells_ = cells;
    if (version != floatingVersion_) {
        floatingVersion_ = version;
        floatingGrid_ = floating ? BlockGrid(floating->block) : MapGrid();
        floatingTaken_ = floating ? floating->block.cellsAt({0, 0}, floating->block.size) : CellSelection();
        floatingWhole_ = floatingTaken_.count() == std::int64_t(cells.width()) * cells.height();
    }
}

void MapWidget::paintFloating(QPainter& painter, const QRect& exposed)
{
    const double size = state_.view.tileSize;
    const QRect pixels = PixelsOfCells(floatingCells_, size);
    const QRect area = exposed & pixels;
    if (area.isEmpty() || !renderer_)
        return;
    // The block is drawn as a map of its own, from its top left corner.
    const QPoint origin = pixels.topLeft();
    const QRect blockArea = area.translated(-origin);
    QImage cells(area.size(), QImage::Format_RGB32);
    renderer_->render(floatingGrid_, size, blockArea, cells, 0);
    painter.save();
    if (!floatingWhole_)
        painter.setClipRegion(CellPixels(floatingTaken_.region(), size).translated(origin));
    painter.setOpacity(0.6);
    painter.drawImage(area.topLeft(), cells);
    painter.restore();
    std::vector<QLine> edges = SelectionEdges(floatingTaken_, blockArea, size, SelectionLineWidth);
    for (QLine& edge : edges)
        edge.translate(origin);
    DrawSelectionOutline(painter, edges, SelectionLineWidth);
}

void MapWidget::showShapePreview(const QRegion& cells)
{
    // The same cells at another cell size are another outline.
    const double tileSize = state_.view.tileSize;
    if (cells == previewCells_ && tileSize == previewTileSize_)
        return;
    if (!previewOutline_.isEmpty())
        update(OutlineBounds(previewOutline_));
    previewCells_ = cells;
    previewTileSize_ = tileSize;
    previewOutline_ = Outline(CellPixels(cells, tileSize));
    if (!previewOutline_.isEmpty())
        update(OutlineBounds(previewOutline_));
}

void MapWidget::paintCells(QPainter& painter, const QRect& area)
{
    if (!renderer_) {
        renderer_ = std::make_unique<MapRenderer>(state_.loaded.pictures, state_.loaded.catalog.tribes);
        renderer_->setLayers(paintedLayers_);
    }
    if (buffer_.width() < area.width() || buffer_.height() < area.height()) {
        buffer_ = QImage(std::max(buffer_.width(), area.width()), std::max(buffer_.height(), area.height()),
                         QImage::Format_RGB32);
    }
    renderer_->render(state_.document.grid(), state_.view.tileSize, area, buffer_, palette().dark().color().rgb());
    if (paintedLayers_.grid)
        DrawGridLines(buffer_, area, state_.view.tileSize, state_.document.size(), state_.view.gridColour);
    painter.drawImage(area.topLeft(), buffer_, QRect(QPoint(0, 0), area.size()));
}

void MapWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Before the first map the surface is empty but for how to begin.
    if (state_.document.empty()) {
        painter.fillRect(event->rect(), palette().dark());
        paintEmptyHint(painter);
    } else {
        // A region of many pieces that fill most of their bounds is drawn in
        // one go, which is cheaper than one pass per piece.
        const QRegion& region = event->region();
        const QRect bounds = region.boundingRect();
        qint64 area = 0;
        for (const QRect& piece : region)
            area += qint64(piece.width()) * piece.height();
        if (region.rectCount() > 1 && 2 * area >= qint64(bounds.width()) * bounds.height()) {
            paintCells(painter, bounds);
        } else {
            for (const QRect& piece : region)
                paintCells(painter, piece);
        }
    }
    if (!state_.document.selection().empty())
        DrawSelectionOutline(painter,
                             SelectionEdges(state_.document.selection(), event->rect(), state_.view.tileSize,
                                            SelectionLineWidth),
                             SelectionLineWidth);
    if (!floatingCells_.isEmpty())
        paintFloating(painter, event->rect());
    if (!shownAxes_.empty() && event->region().intersects(shownAxesArea_))
        paintSymmetryAxes(painter);
    if (!shownOutline_.isEmpty() && event->region().intersects(shownStroke_))
        paintBrushOutline(painter);
    if (!shownBadge_.isEmpty() && event->region().intersects(shownBadge_))
        paintSizeBadge(painter);
    if (!shownFrame_.isEmpty() && event->region().intersects(shownFrame_))
        DrawInnerFrame(painter, shownFrame_, CursorFrameWidth, Qt::white);
    if (!previewOutline_.isEmpty() && event->region().intersects(OutlineBounds(previewOutline_))) {
        painter.setPen(QPen(Qt::black, PreviewPenWidth + 2));
        painter.drawPath(previewOutline_);
        painter.setPen(QPen(Qt::yellow, PreviewPenWidth, Qt::DashLine));
        painter.drawPath(previewOutline_);
    }
}

void MapWidget::paintBrushOutline(QPainter& painter)
{
    // The widget clips the line to the surface, which is the map.
    painter.setPen(QPen(BrushOutlineColour, BrushOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    if (shownOutline_.rectCount() == 1)
        painter.drawRect(shownOutline_.boundingRect());
    else
        painter.drawPath(shownOutlinePath_);
}

void MapWidget::paintSizeBadge(QPainter& painter)
{
    // The outline's colour on a dark plate, readable on every ground.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 170));
    painter.drawRoundedRect(shownBadge_, BadgePadding, BadgePadding);
    QFont font = this->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(BrushOutlineColour);
    painter.drawText(shownBadge_, Qt::AlignCenter, shownBadgeText_);
}

void MapWidget::paintSymmetryAxes(QPainter& painter)
{
    const SymmetryAxes& axes = shownAxes_;
    const auto drawLines = [&] {
        if (axes.column)
            painter.drawLine(*axes.column, 0, *axes.column, height());
        if (axes.row)
            painter.drawLine(0, *axes.row, width(), *axes.row);
        if (axes.turn)
            painter.drawEllipse(axes.centre, TurnMarkRadius, TurnMarkRadius);
    };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 160), AxisShadowWidth));
    drawLines();
    painter.setPen(QPen(AxisColour, AxisWidth, axes.turn ? Qt::DashLine : Qt::SolidLine));
    drawLines();
}

void MapWidget::paintEmptyHint(QPainter& painter)
{
    // In the middle of the part of the surface that its container shows.
    const QRect shown = visibleRegion().boundingRect();
    painter.setPen(palette().color(QPalette::Active, QPalette::BrightText));
    painter.drawText(shown.isEmpty() ? rect() : shown, Qt::AlignCenter, EmptyMapHint());
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    buttonsHeld_ = true;
    const bool spacePan = spaceHeld_ && event->button() == Qt::LeftButton;
    if (spacePan || event->button() == Qt::MiddleButton) {
        pan_ = Pan{event->globalPosition(), spacePan};
        if (spacePan) {
            setCursor(Qt::ClosedHandCursor);
            return;
        }
    }
    emit mousePressed(MouseButtonBits(event->button()), ShiftBits(event->modifiers()), event->position());
}

void MapWidget::mouseMoveEvent(QMouseEvent* event)
{
    pointer_ = event->position();
    buttonsHeld_ = event->buttons() != Qt::NoButton;
    if (pan_) {
        const QPointF drag = event->globalPosition() - pan_->last;
        if (!pan_->dragging && drag.manhattanLength() >= QApplication::startDragDistance()) {
            pan_->dragging = true;
            setCursor(Qt::ClosedHandCursor);
        }
        if (pan_->dragging) {
            pan_->last = event->globalPosition();
            emit panned(drag);
            return;
        }
    }
    emit mouseMoved(MouseButtonBits(event->buttons()), ShiftBits(event->modifiers()), event->position());
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    buttonsHeld_ = event->buttons() != Qt::NoButton;
    if (pan_ && event->buttons() == Qt::NoButton) {
        const bool dragged = pan_->dragging;
        pan_.reset();
        setCursor(spaceHeld_ ? Qt::OpenHandCursor : Qt::ArrowCursor);
        if (dragged)
            return;
    }
    emit mouseReleased(MouseButtonBits(event->button()), ShiftBits(event->modifiers()), event->position());
}

void MapWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat() && !pan_) {
            spaceHeld_ = true;
            setCursor(Qt::OpenHandCursor);
        }
        return;
    }
    if (const int code = KeyCode(event->key()))
        emit keyPressed(code);
    else
        QWidget::keyPressEvent(event);
}

void MapWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    spaceHeld_ = false;
    if (!pan_)
        setCursor(Qt::ArrowCursor);
}

void MapWidget::focusOutEvent(QFocusEvent* event)
{
    // A Space let go elsewhere is never seen here.
    spaceHeld_ = false;
    if (!pan_)
        setCursor(Qt::ArrowCursor);
    QWidget::focusOutEvent(event);
}

void MapWidget::enterEvent(QEnterEvent* event)
{
    // Space pans the map under the pointer, so the map takes the keys there.
    if (isEnabled() && window()->isActiveWindow())
        setFocus(Qt::MouseFocusReason);
    QWidget::enterEvent(event);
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
