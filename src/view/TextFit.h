#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

namespace arvenna {

// A text laid out in a box: the lines that fit, the last one ending in "…"
// when the text had to be cut.
struct FittedText {
    QStringList lines;
    bool cut = false;
};

// Lays out `text` in `box` with `font`, wrapping at word boundaries when
// `wrap` is set (a word longer than the box breaks anywhere), else on one line.
FittedText FitText(const QString& text, const QFont& font, QSize box, bool wrap);

}  // namespace arvenna
