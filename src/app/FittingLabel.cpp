/*
 * Draws only the part of the caption that fits the label and sets the tooltip only when that part
 * is cut. Both the painting and the tooltip ask FitText with the same text, font, contents
 * rectangle and word-wrap setting, so the lines shown and the decision to show a tooltip always
 * agree.
 */
#include "FittingLabel.h"

#include "view/TextFit.h"

#include <QPainter>
#include <QStyle>

namespace arvenna {

void FittingLabel::setCaption(const QString& caption)
{
    setText(caption);
    updateToolTip();
}

void FittingLabel::updateToolTip()
{
    // A fresh fit is needed because the cut depends on the current size, so it is recomputed on
    // each caption change and on each resize.
    const bool cut = FitText(text(), font(), contentsRect().size(), wordWrap()).cut;
    setToolTip(cut ? text() : QString());
}

void FittingLabel::resizeEvent(QResizeEvent* event)
{
    // The base class resizes first so that contentsRect() already has the new size when the fit is
    // measured.
    QLabel::resizeEvent(event);
    updateToolTip();
}

void FittingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const int lineSpacing = fontMetrics().lineSpacing();
    QRect line(area.topLeft(), QSize(area.width(), lineSpacing));
    // QLabel's own painting is skipped; each fitted line is drawn left-aligned, one lineSpacing
    // below the line before it.
    for (const QString& shown : FitText(text(), font(), area.size(), wordWrap()).lines) {
        style()->drawItemText(&painter, line, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), shown,
                              foregroundRole());
        line.translate(0, lineSpacing);
    }
}

}  // namespace arvenna
