#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace arvenna {

// The about box as designed, in pixels of its inner area.
namespace about {
inline const QString Caption = QStringLiteral("Arvenna MapEditor - Beta");
constexpr QSize WindowSize{361, 140};
constexpr QRect BodyRect{12, 28, 369, 241};  // wider than the box: clipped at its edge
inline const QColor Background{192, 192, 255};
inline const QColor TitleFill{110, 110, 255};
inline const QColor TitleBorder{128, 128, 255};
inline const QColor BorderColour{128, 128, 255};
inline const QColor Border2Colour{48, 48, 255};
inline const QColor BodyText{64, 64, 64};
constexpr int BorderWidth = 3;
}  // namespace about

// The frames and the title bar of the about box, laid out for its inner size.
struct AboutBoxLayout {
    QRect border;   // 3 pixels wide, inside its bounds
    QRect border2;  // 1 pixel wide
    QRect title;    // filled, behind the caption
    QRect caption;
};
AboutBoxLayout LayOutAboutBox(QSize inner, int captionHeight);

// The body text, lines separated by CR LF, without one after the last line.
QString AboutBodyText();

// How far the box moves when the pointer, grabbed at `grab` on the title
// line, is now at `pointer` with the given buttons (bit set, 1 left): only
// exactly the left button drags.
QPoint AboutDragOffset(QPoint grab, QPoint pointer, int buttons);

}  // namespace arvenna
