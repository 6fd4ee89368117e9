/*
 * Lays out the about box's frames and title bar from its inner size, builds its body text and
 * works out how far a drag moves the box; each function depends only on its arguments and keeps no
 * state.
 */
#include "AboutBoxDesign.h"

#include <QCoreApplication>
#include <QStringList>

namespace arvenna {

AboutBoxLayout LayOutAboutBox(QSize inner, int captionHeight)
{
    const int w = inner.width();
    const int h = inner.height();
    AboutBoxLayout layout;
    layout.border = QRect(0, 0, w, h);
    // Each frame sits one pixel inside the last: for an inner size of 361 x 140 and a caption 16
    // high, border is (0, 0, 361, 140), border2 (1, 1, 359, 138), title (2, 2, 357, 20) and
    // caption (4, 4, 353, 16).
    layout.border2 = QRect(1, 1, w - 2, h - 2);
    layout.title = QRect(2, 2, w - 4, captionHeight + 4);
    layout.caption = QRect(layout.title.left() + 2, layout.title.top() + 2, layout.title.width() - 4, captionHeight);
    return layout;
}

QString AboutBodyText()
{
    // The product line stays untranslated, and each empty string becomes a blank line.
    return QStringList{
        QStringLiteral("Arvenna MapEditor Beta"),
        QString(),
        QCoreApplication::translate("AboutBox", "Free software under the MIT licence, without warranty."),
        QCoreApplication::translate("AboutBox", "Paint terrain, place villages and save maps for the game."),
        QString(),
        QCoreApplication::translate("AboutBox", "Maps made with it need version 3.0 of Arvenna for DOS."),
        QCoreApplication::translate("AboutBox", "Arvenna is a trademark of its owners."),
    }
        .join(QStringLiteral("\r\n"));
}

QPoint AboutDragOffset(QPoint grab, QPoint pointer, int buttons)
{
    constexpr int LeftButton = 1;
    // The whole button mask is compared, so left and right held together (3) give no movement.
    return buttons == LeftButton ? pointer - grab : QPoint();
}

}  // namespace arvenna
