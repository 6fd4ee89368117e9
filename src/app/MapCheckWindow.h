#pragma once

#include "files/MapCheck.h"

#include <QPoint>
#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;

namespace arvenna {

// Map > Check: a tool window owned by the main window that lists the open
// map's problems, one a line. Choosing a problem of a cell asks the main
// window to put the cursor there; the window stays open while the user works.
class MapCheckWindow : public QWidget {
    Q_OBJECT
public:
    explicit MapCheckWindow(QWidget* owner);

    void showProblems(const std::vector<MapProblem>& problems);

    QListWidget* list() const { return list_; }

signals:
    void cellChosen(QPoint cell);

private:
    // Asks for the cell of the problem on `row`, when it has one.
    void choose(int row);

    QLabel* summary_ = nullptr;
    QListWidget* list_ = nullptr;
    std::vector<MapProblem> problems_;
};

}  // namespace arvenna
