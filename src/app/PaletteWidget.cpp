/*
 * Paints the palette picture held in the main window's controls and, while the terrain mark is
 * visible, a frame in the highlight colour inside the mark's rectangle. showMark repaints only the
 * old and new mark rectangles and records the new one. Tooltips come from tips_ for the entry
 * under the pointer, and presses go out unchanged as the pressed signal.
 */
#include "PaletteWidget.h"

#include "InnerFrame.h"
#include "editing/EditorState.h"
#include "editing/PaletteSelection.h"
#include "view/MainWindowDesign.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace arvenna {

namespace {
constexpr int MarkLineWidth = 4;  // drawn inside the mark's bounds
}

PaletteWidget::PaletteWidget(const MainWindowControls& controls, QWidget* parent) : QWidget(parent), controls_(controls)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect PaletteWidget::markRect() const
{
    if (!controls_.terrainMarkVisible)
        return {};
    // The mark's top left comes from the controls, its size from the design of TerrainMark.
    return QRect(controls_.terrainMark, DesignOf(ControlId::TerrainMark).geometry.size());
}

void PaletteWidget::showMark()
{
    const QRect mark = markRect();
    if (mark == shownMark_)
        return;
    // Both places are repainted: the old one loses its frame and the new one gains it.
    update(shownMark_);
    update(mark);
    shownMark_ = mark;
}

bool PaletteWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // The entry that a press there would choose; none beside the cells.
    auto* help = static_cast<QHelpEvent*>(event);
    if (const std::optional<PaletteEntry> entry = PaletteEntryAt(help->pos())) {
        // Passing the entry's area keeps the tip only while the pointer stays within that entry.
        QToolTip::showText(help->globalPos(), tips_.value(EntryIndex(*entry)), this, PaletteEntryArea(*entry));
    } else {
        QToolTip::hideText();
        // Outside every entry, the tip is hidden and the event ignored, though it still counts as
        // handled here.
        event->ignore();
    }
    return true;
}

void PaletteWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Window colour first, because the widget is opaque and the picture need not cover all of it.
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, controls_.palette);
    if (const QRect mark = markRect(); !mark.isEmpty()) {
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        DrawInnerFrame(painter, mark, MarkLineWidth, colour);
    }
}

void PaletteWidget::mousePressEvent(QMouseEvent* event)
{
    // Passes every button held, including the one just pressed, with the position rounded to whole
    // pixels.
    emit pressed(event->buttons(), event->modifiers(), event->position().toPoint());
}

}  // namespace arvenna
