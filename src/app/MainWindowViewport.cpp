#include "MainWindow.h"

#include "MapWidget.h"
#include "view/Viewport.h"

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>

namespace arvenna {

namespace {

// The wheel over the map turns the scroll bar of its direction.
class WheelToScrollBars : public QObject {
public:
    WheelToScrollBars(QScrollBar* horizontal, QScrollBar* vertical, QObject* parent)
        : QObject(parent), horizontal_(horizontal), vertical_(vertical)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? horizontal_ : vertical_;
        if (bar->isEnabled())
            QCoreApplication::sendEvent(bar, event);
        return true;
    }

private:
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
};

void ShowScrollBar(QScrollBar* bar, int maximum, int value, const MainWindowControls& c)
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
        connect(zoomActions_[level - 1], &QAction::triggered, this, [this, level] {
            ChangeZoomLevel(state_, level);
            showState();
        });
    }
    // Like the scroll bars the map was made for, a dragged thumb moves the
    // map when it is let go.
    for (QScrollBar* bar : {hScroll_, vScroll_})
        bar->setTracking(false);
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        ScrollHorizontally(state_, value);
        showState();
    });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        ScrollVertically(state_, value);
        showState();
    });
    map_->installEventFilter(new WheelToScrollBars(hScroll_, vScroll_, map_));

    connect(blink_, &QTimer::timeout, this, [this] {
        BlinkCursorFrame(state_);
        map_->showCursorFrame();
    });
}

void MainWindow::showViewport()
{
    const MainWindowControls& c = state_.controls;
    ShowScrollBar(hScroll_, c.hScrollMaximum, c.hScrollValue, c);
    ShowScrollBar(vScroll_, c.vScrollMaximum, c.vScrollValue, c);
    map_->setGeometry(QRect(c.mapSurfacePosition, c.mapSurfaceSize));
    map_->showCursorFrame();
    map_->repaintRedraws(state_.view.redraws);
}

}  // namespace arvenna
