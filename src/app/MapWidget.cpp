#include "MapWidget.h"

#include "core/EditorState.h"

#include <QPainter>
#include <QPaintEvent>

namespace arvenna {

MapWidget::MapWidget(const EditorState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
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

}  // namespace arvenna
