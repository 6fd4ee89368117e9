#include "MapWidget.h"

#include "InputCodes.h"
#include "core/EditorState.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <QPainter>
#include <QPaintEvent>

namespace arvenna {

MapWidget::MapWidget(const EditorState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
}

void MapWidget::repaintRedraws(TileRedraws& redraws)
{
    if (redraws.wholeMap)
        update();
    redraws.clear();
}

void MapWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().dark());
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
