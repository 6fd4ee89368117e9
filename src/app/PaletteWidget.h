#pragma once

#include <QStringList>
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

    // The entries' tooltips, by palette entry.
    void setEntryTips(const QStringList& tips) { tips_ = tips; }

signals:
    void pressed(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect markRect() const;

    const MainWindowControls& controls_;
    QRect shownMark_;  // where the mark is painted, empty while hidden
    QStringList tips_;
};

}  // namespace arvenna
