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

signals:
    void pressed(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const MainWindowControls& controls_;
};

}  // namespace arvenna
