#pragma once

#include <QWidget>

namespace arvenna {

struct MainWindowControls;

// The palette surface `Terrains`: the palette picture drawn at start-up and
// the mark around the chosen entry.
class PaletteWidget : public QWidget {
    Q_OBJECT
public:
    PaletteWidget(const MainWindowControls& controls, QWidget* parent);

    // Repaints the mark's old and new places when it moved or was shown or hidden.
    void showMark();

signals:
    void pressed(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect markRect() const;

    const MainWindowControls& controls_;
    QRect shownMark_;  // where the mark is painted, empty while hidden
};

}  // namespace arvenna
