#include "MainWindow.h"

#include "MapWidget.h"
#include "OverviewWindow.h"
#include "editing/Tools.h"
#include "view/Viewport.h"
#include "view/WheelZoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>
#include <functional>

namespace arvenna {

namespace {

// One notch of a common mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

// The wheel over the map, or over the area around a map that does not fill
// it, turns the scroll bar of its direction, and with Shift the horizontal
// one; with Ctrl it zooms about the pointer, a step a notch. Positions are
// given in pixels of the map surface.
class WheelToScrollBars : public QObject {
public:
    using Zoom = std::function<void(int steps, QPointF position)>;

    WheelToScrollBars(QWidget* map, QScrollBar* horizontal, QScrollBar* vertical, Zoom zoom, QObject* parent)
        : QObject(parent), map_(map), horizontal_(horizontal), vertical_(vertical), zoom_(std::move(zoom))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        if (wheel->modifiers() == Qt::ControlModifier) {
            // Fine wheels send parts of a notch: a step once a whole one has turned.
            zoomTurn_ += delta.y() != 0 ? delta.y() : delta.x();
            const int steps = zoomTurn_ / WheelNotch;
            zoomTurn_ -= steps * WheelNotch;
            if (steps != 0)
                zoom_(steps, map_->mapFrom(static_cast<QWidget*>(watched), wheel->position()));
            return true;
        }
        if (wheel->modifiers() == Qt::ShiftModifier) {
            // Shift turns the wheel sideways, as in other programs.
            QWheelEvent sideways(wheel->position(), wheel->globalPosition(), wheel->pixelDelta().transposed(),
                                 delta.transposed(), wheel->buttons(), Qt::NoModifier, wheel->phase(),
                                 wheel->inverted());
            if (horizontal_->isEnabled())
                QCoreApplication::sendEvent(horizontal_, &sideways);
            return true;
        }
        QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? horizontal_ : vertical_;
        if (bar->isEnabled())
            QCoreApplication::sendEvent(bar, event);
        return true;
    }

private:
    QWidget* map_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    Zoom zoom_;
    int zoomTurn_ = 0;
};

void ShowScrollBar(QScrollBar* bar, int maximum, int value, const ViewState& c)
{
    // The logic already placed the surface for these values.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, maximum);
    bar->setSingleStep(c.scrollSmallChange);
    bar->setPageStep(c.scrollLargeChange);
    bar->setValue(value);
}

}  // namespace

void MainWindow::connectViewport()
{
    for (int level = 1; level <= ZoomLevelCount; ++level) {
        connect(menus_->zoomLevels[level - 1], &QAction::triggered, this, [this, level] {
            ChangeZoomLevel(state_.view, state_.document.size(), level);
            showViewport();
        });
    }
    // Like the scroll bars the map was made for, a dragged thumb moves the
    // map when it is let go.
    for (QScrollBar* bar : {hScroll_, vScroll_})
        bar->setTracking(false);
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        ScrollHorizontally(state_.view, value);
        showViewport();
    });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        ScrollVertically(state_.view, value);
        showViewport();
    });
    const auto wheelZoom = [this](int steps, QPointF at) {
        ZoomKeepingPointer(state_.view, state_.document.size(), SteppedZoomLevel(state_.view.checkedZoomLevel, steps),
                           at);
        showViewport();
    };
    auto* wheel = new WheelToScrollBars(map_, hScroll_, vScroll_, wheelZoom, map_);
    map_->installEventFilter(wheel);
    map_->parentWidget()->installEventFilter(wheel);
    connect(menus_->zoomIn, &QAction::triggered, this, [this] { zoomStep(1); });
    connect(menus_->zoomOut, &QAction::triggered, this, [this] { zoomStep(-1); });

    // The map view follows the frame's signal.
    connect(blink_, &QTimer::timeout, this, [this] { state_.view.cursor.blink(); });
}

QSize MainWindow::mapViewSize() const
{
    return {vScroll_->x() - state_.view.mapOriginLeft, hScroll_->y() - state_.view.mapOriginTop};
}

void MainWindow::zoomStep(int steps)
{
    const QPointF middle = QPointF(mapViewSize().width(), mapViewSize().height()) / 2.0
                           + QPointF(state_.view.mapOriginLeft, state_.view.mapOriginTop)
                           - QPointF(state_.view.mapSurfacePosition);
    ZoomKeepingPointer(state_.view, state_.document.size(), SteppedZoomLevel(state_.view.checkedZoomLevel, steps),
                       middle);
    showViewport();
}

void MainWindow::showViewport()
{
    const ViewState& c = state_.view;
    ShowScrollBar(hScroll_, c.hScrollMaximum, c.hScrollValue, c);
    ShowScrollBar(vScroll_, c.vScrollMaximum, c.vScrollValue, c);
    for (std::size_t i = 0; i < menus_->zoomLevels.size(); ++i)
        menus_->zoomLevels[i]->setChecked(c.checkedZoomLevel == static_cast<int>(i) + 1);
    map_->setGeometry(QRect(c.mapSurfacePosition, c.mapSurfaceSize));
    map_->showAtCellSize();
    map_->showSymmetryAxes();
    map_->showShapePreview(ShapePreview(state_.tools, state_.document.size()));
    showHover();
    if (overview_)
        overview_->showVisiblePart(VisibleCells(state_.view, state_.document.size(), mapViewSize()));
}

}  // namespace arvenna
