#include "MapCheckWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace arvenna {

MapCheckWindow::MapCheckWindow(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setWindowTitle(QCoreApplication::translate("MapCheckWindow", "Map Check"));
    summary_ = new QLabel(this);
    list_ = new QListWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    resize(480, 300);

    // The arrow keys choose, and so does a click or Enter, also on the
    // problem already selected after the cursor has moved on.
    connect(list_, &QListWidget::currentRowChanged, this, &MapCheckWindow::choose);
    const auto chooseItem = [this](QListWidgetItem* item) { choose(list_->row(item)); };
    connect(list_, &QListWidget::itemClicked, this, chooseItem);
    connect(list_, &QListWidget::itemActivated, this, chooseItem);
}

void MapCheckWindow::choose(int row)
{
    if (row >= 0 && row < int(problems_.size()) && problems_[row].cell)
        emit cellChosen(*problems_[row].cell);
}

void MapCheckWindow::showProblems(const std::vector<MapProblem>& problems)
{
    problems_ = problems;
    list_->clear();
    for (const MapProblem& problem : problems_)
        list_->addItem(ProblemText(problem));
    // Notes only tell; errors and warnings are problems to go to.
    const std::size_t errors = ErrorCount(problems_) + CountOf(problems_, ProblemSeverity::Warning);
    summary_->setText(errors == 0 ? QCoreApplication::translate("MapCheckWindow", "No problems found.")
                                  : QCoreApplication::translate("MapCheckWindow",
                                                                "%1 problem(s) found. Choose one to go to its cell.")
                                        .arg(errors));
}

}  // namespace arvenna
