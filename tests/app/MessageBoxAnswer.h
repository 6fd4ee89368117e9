#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace arvenna::testing {

// While it lives, presses `button` in the next message box that opens. It
// looks for the box for two seconds at the most, so that an unexpected box
// fails the test instead of blocking it.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->button(button)) {
                answered_ = true;
                timer_.stop();
                box->button(button)->click();
            } else if (++tries_ > 200) {
                timer_.stop();
            }
        });
        timer_.start();
    }

    bool answered() const { return answered_; }

private:
    QTimer timer_;
    int tries_ = 0;
    bool answered_ = false;
};

}  // namespace arvenna::testing
