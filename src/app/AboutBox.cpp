/*
 * Draws the borderless about box and handles its input. paintEvent and captionRect both lay the
 * box out with LayOutAboutBox from its size and the caption font's height, so the drawn title bar
 * and the area that starts a drag are the same. A press records whether it fell on the caption,
 * and moves drag the box while that holds. A release then decides between ending a drag and asking
 * to end the program.
 */
#include "AboutBox.h"

#include "InnerFrame.h"
#include "InputCodes.h"
#include "view/AboutBoxDesign.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace arvenna {

AboutBox::AboutBox(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setFixedSize(about::WindowSize);
    // Centred on the owner's screen, or the primary one without an owner; with no screen at all
    // the box keeps its position.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

QFont AboutBox::captionFont() const
{
    // A new font on each call; its height feeds the layout, so a change here moves the caption
    // both as drawn and as the drag area.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

QRect AboutBox::captionRect() const
{
    return LayOutAboutBox(size(), QFontMetrics(captionFont()).height()).caption;
}

void AboutBox::paintEvent(QPaintEvent*)
{
    const AboutBoxLayout layout = LayOutAboutBox(size(), QFontMetrics(captionFont()).height());
    QPainter painter(this);
    painter.fillRect(rect(), about::Background);

    DrawInnerFrame(painter, layout.border, about::BorderWidth, about::BorderColour);
    DrawInnerFrame(painter, layout.border2, 1, about::Border2Colour);
    painter.fillRect(layout.title, about::TitleFill);
    DrawInnerFrame(painter, layout.title, 1, about::TitleBorder);

    painter.setFont(captionFont());
    painter.setPen(Qt::white);
    painter.drawText(layout.caption, Qt::AlignLeft | Qt::AlignVCenter, about::Caption);

    QFont body = font();
    body.setPixelSize(11);
    painter.setFont(body);
    painter.setPen(about::BodyText);
    painter.drawText(about::BodyRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     AboutBodyText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void AboutBox::mousePressEvent(QMouseEvent* event)
{
    // Every press sets the flag afresh, so only a press that began on the caption can drag.
    pressedOnCaption_ = captionRect().contains(event->position().toPoint());
    if (pressedOnCaption_)
        drag_ = event->position().toPoint();
}

void AboutBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressedOnCaption_)
        return;
    // AboutDragOffset gets the press point, the current point and the held buttons as bits; the
    // box moves by the offset it returns.
    move(pos() + AboutDragOffset(drag_, event->position().toPoint(), MouseButtonBits(event->buttons()).toInt()));
}

void AboutBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A click ends the program, except on the title line that drags the box.
    const bool click = !pressedOnCaption_ && rect().contains(event->position().toPoint());
    // Cleared on every release, so the next press decides again.
    pressedOnCaption_ = false;
    if (click)
        emit endRequested();
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves the box and the program goes on, as in any dialog; other
    // keys have no effect of the box's own.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        reject();
    // Every key is accepted, so none passes on to the owner.
    event->accept();
}

}  // namespace arvenna
