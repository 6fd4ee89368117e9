#pragma once

#include <QDialog>

namespace arvenna {

// The about box `frmAbout`: borderless, with a drawn title bar that drags it.
// A click anywhere else on it asks to end the program; Escape closes it.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* owner);

    QRect captionRect() const;

signals:
    void endRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFont captionFont() const;

    QPoint drag_;  // where a button last went down on the title line
    bool pressedOnCaption_ = false;
};

}  // namespace arvenna
