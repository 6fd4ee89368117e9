/*
 * Keeps a small picture of the whole map in an OverviewImage and paints it with the selection
 * outline and a two-pixel frame around the part the map view shows. Document signals drive it:
 * changed cells are redrawn in place while the picture is current, and a change while hidden only
 * sets stale_. The picture is drawn afresh on a new map, when shown while stale, or when a resize
 * changes the scale. Drawing steps run through guarded, which on std::bad_alloc drops the picture
 * and later hides the window with memoryRanOut. Clicks and left drags become a clamped cell in
 * cellChosen.
 */
#include "OverviewWindow.h"

#include "editing/EditorState.h"
#include "view/RedrawCells.h"
#include "view/SelectionOutline.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <new>

namespace arvenna {

namespace {

const QColor FrameColour(Qt::white);
const QColor FrameShadow(Qt::black);

}  // namespace

OverviewWindow::OverviewWindow(const EditorState& state, QWidget* owner) : QWidget(owner, Qt::Tool), state_(state)
{
    setWindowTitle(tr("Overview"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 64);
    // Room for the map at the largest scale that fits half the screen; a
    // map too large for the screen at one pixel a cell shows its top left.
    const QSize screen = owner->screen()->availableGeometry().size();
    // A map with zero width or height counts as one cell, so the scale and the size stay positive.
    const QSize map(std::max(state.mapWidth(), 1), std::max(state.mapHeight(), 1));
    // If OverviewScale gives 3 for a 100x80 map, the window asks for 300x240, cut to the screen
    // and raised to at least 64x64.
    resize((map * OverviewScale(map, screen / 2)).boundedTo(screen).expandedTo(minimumSize()));
    const DocumentEvents& document = state.document.events();
    connect(&document, &DocumentEvents::cellsChanged, this, &OverviewWindow::follow);
    // A new map may also fit at another scale.
    connect(&document, &DocumentEvents::mapReplaced, this, [this] {
        stale_ = true;
        if (isVisible())
            drawAfresh();
    });
    connect(&document, &DocumentEvents::selectionChanged, this,
            [this](const QRect& cells) { update(frameRect(cells)); });
}

OverviewWindow::~OverviewWindow() = default;

bool OverviewWindow::hasMap() const
{
    return !state_.document.empty();
}

template <typename Draw> void OverviewWindow::guarded(Draw draw)
{
    try {
        draw();
    } catch (const std::bad_alloc&) {
        // Resets to an empty picture to release the memory it already held, and stale_ keeps
        // paintEvent from drawing it.
        overview_ = OverviewImage();
        stale_ = true;
        // Not from inside a paint or show event: the window closes, then says why.
        QMetaObject::invokeMethod(
            this,
            [this] {
                hide();
                emit memoryRanOut();
            },
            Qt::QueuedConnection);
    }
}

void OverviewWindow::drawAfresh()
{
    if (!hasMap())
        return;
    guarded([this] {
        // Made on the first draw and kept; follow reaches its step in place only when stale_ is
        // false, which only a completed draw here sets, so colours_ exists there.
        if (!colours_)
            colours_ = std::make_unique<OverviewColours>(state_.loaded.pictures, state_.loaded.catalog.tribes,
                                                         state_.loaded.catalog.tribeColours);
        const MapGrid& grid = state_.document.grid();
        // The scale is chosen for the window's current size, so after a resize the picture matches
        // it.
        overview_.draw(grid, *colours_, OverviewScale(QSize(grid.width(), grid.height()), size()));
        // Cleared only after the draw returns; a bad_alloc skips this and leaves the picture
        // stale.
        stale_ = false;
    });
    update();
}

void OverviewWindow::follow(const MapChanges& changes)
{
    if (changes.empty())
        return;
    // Hidden or empty: it only notes the change, and showEvent draws afresh.
    if (!isVisible() || !hasMap()) {
        stale_ = true;
        return;
    }
    if (stale_) {
        drawAfresh();
        return;
    }
    guarded([&] {
        // Widens the changes to the cells that must be redrawn, neighbours included, within the
        // map's size.
        const MapChanges redraw = CellsToRedraw(changes, state_.document.size());
        overview_.follow(state_.document.grid(), *colours_, redraw);
        // The marks of villages reach over the cells around theirs.
        if (!redraw.listed()) {
            // An area is padded by two cells each side: cells (10,10) to (12,12) at scale 2
            // repaint pixels 16 to 29.
            update(frameRect(redraw.area.adjusted(-2, -2, 2, 2)));
            return;
        }
        for (const QPoint& cell : redraw.cells)
            update(frameRect(QRect(cell - QPoint(2, 2), QSize(5, 5))));
    });
}

QRect OverviewWindow::frameRect(const QRect& cells) const
{
    const int s = overview_.scale();
    // At scale 3, cells from (4,5) of size 2x2 become pixels from (12,15) of size 6x6.
    return QRect(cells.topLeft() * s, cells.size() * s);
}

void OverviewWindow::showVisiblePart(const QRect& cells)
{
    if (cells == visible_)
        return;
    // The frame is two pixels wide, drawn around the cells.
    update(frameRect(visible_).adjusted(-2, -2, 2, 2));
    visible_ = cells;
    update(frameRect(visible_).adjusted(-2, -2, 2, 2));
}

void OverviewWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Fills the exposed part first because WA_OpaquePaintEvent leaves the background unpainted;
    // without a map, or while stale, this fill is all that shows.
    painter.fillRect(event->rect(), palette().dark());
    if (!hasMap() || stale_)
        return;
    painter.drawImage(QPoint(0, 0), overview_.image());
    // Only the outline edges inside the exposed rectangle are computed.
    DrawSelectionOutline(painter, SelectionEdges(state_.document.selection(), event->rect(), overview_.scale(), 1), 1);
    if (visible_.isEmpty())
        return;
    const QRect frame = frameRect(visible_);
    painter.setPen(FrameShadow);
    // A black ring, then a white ring inside it, both one pixel wide and just outside the framed
    // cells.
    painter.drawRect(frame.adjusted(-2, -2, 1, 1));
    painter.setPen(FrameColour);
    painter.drawRect(frame.adjusted(-1, -1, 0, 0));
}

void OverviewWindow::chooseCellAt(QPointF position)
{
    if (!hasMap())
        return;
    const int s = overview_.scale();
    // Divides by the scale and clamps, so a drag past the picture picks the nearest edge cell; at
    // scale 2, x 9 gives column 4.
    const QPoint cell(std::clamp(int(position.x()) / s, 0, state_.mapWidth() - 1),
                      std::clamp(int(position.y()) / s, 0, state_.mapHeight() - 1));
    emit cellChosen(cell);
}

void OverviewWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        chooseCellAt(event->position());
}

void OverviewWindow::mouseMoveEvent(QMouseEvent* event)
{
    // buttons() holds every button down during a move, so this fires only while the left one is
    // held.
    if (event->buttons() & Qt::LeftButton)
        chooseCellAt(event->position());
}

void OverviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!hasMap() || !isVisible())
        return;
    const MapGrid& grid = state_.document.grid();
    // Draws afresh only when the new size changes the scale, not on every resize.
    if (OverviewScale(QSize(grid.width(), grid.height()), size()) != overview_.scale())
        drawAfresh();
}

void OverviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Catches up on changes noted while hidden or after memory ran out.
    if (stale_)
        drawAfresh();
    emit shownChanged(true);
}

void OverviewWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit shownChanged(false);
}

}  // namespace arvenna
