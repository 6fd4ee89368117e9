#include "MapCheckWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace arvenna {

MapCheckWindow::MapCheckWindow(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Map Check"));
    summary_ = new QLabel(this);
    list_ = new QListWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    resize(480, 300);

    // A click or the arrow keys choose: the map follows the selection.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < int(problems_.size()) && problems_[row].cell)
            emit cellChosen(*problems_[row].cell);
    });
}

void MapCheckWindow::showProblems(const std::vector<MapProblem>& problems)
{
    problems_ = problems;
    list_->clear();
    for (const MapProblem& problem : problems_)
        list_->addItem(ProblemText(problem));
    const auto errors = std::count_if(problems_.begin(), problems_.end(), [](const MapProblem& p) {
        return SeverityOf(p.rule) == ProblemSeverity::Error;
    });
    summary_->setText(errors == 0 ? QStringLiteral("No problems found.")
                                  : QStringLiteral("%1 problem(s) found. Choose one to go to its cell.").arg(errors));
}

}  // namespace arvenna
