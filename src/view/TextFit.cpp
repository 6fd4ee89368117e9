#include "TextFit.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

namespace arvenna {

FittedText FitText(const QString& text, const QFont& font, QSize box, bool wrap)
{
    const QFontMetrics metrics(font);
    const int width = std::max(box.width(), 1);
    // At least one line is shown, however low the box.
    const int lineCount = wrap ? std::max(box.height() / metrics.lineSpacing(), 1) : 1;

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    FittedText fitted;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength());
        if (fitted.lines.size() + 1 == lineCount) {
            // The last line that fits takes the rest of the text, cut to the box.
            const QString rest = text.mid(line.textStart()).trimmed();
            const QString shown = metrics.elidedText(rest, Qt::ElideRight, width);
            fitted.cut = shown != rest;
            fitted.lines << shown;
            break;
        }
        fitted.lines << part.trimmed();
    }
    layout.endLayout();
    return fitted;
}

}  // namespace arvenna
