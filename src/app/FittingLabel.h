#pragma once

#include <QLabel>

namespace arvenna {

// A status label that shows as much of its caption as its fixed size holds,
// ending in "…" when the caption is cut; the tooltip then holds all of it.
// text() stays the whole caption.
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();
};

}  // namespace arvenna
