/*
 * A tool window of eight radio options, one per tribe, in a button group. The group passes each
 * click on as tribeChosen with the option's index. select and setPictures change the options from
 * outside and raise no signal.
 */
#include "TribeChooser.h"

#include "ButtonText.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QPixmap>
#include <QRadioButton>

namespace arvenna {

namespace {

constexpr int OptionsPerColumn = 4;

}  // namespace

TribeChooser::TribeChooser(const std::array<QString, 8>& names, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Select a Tribe"));
    // Like a palette, it leaves the keyboard with the map, whose cursor keys
    // would otherwise move between the options.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("AddVillage"));
    group_ = new QButtonGroup(this);
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        auto* option = new QRadioButton(ButtonText(names[i]), this);
        option->setObjectName(QStringLiteral("optTribe%1").arg(i));
        group_->addButton(option, i);
        // Fills each column from top to bottom: option 5 goes to row 1 of column 1.
        layout->addWidget(option, i % OptionsPerColumn, i / OptionsPerColumn);
        // Tab moves through the options in index order.
        if (i > 0)
            setTabOrder(options_[i - 1], option);
        options_[i] = option;
    }
    // The first option starts out checked, so a tribe is chosen from the start.
    options_[0]->setChecked(true);
    connect(group_, &QButtonGroup::idClicked, this, &TribeChooser::tribeChosen);
    // The window keeps the size its options need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TribeChooser::setPictures(const std::array<QImage, 8>& pictures)
{
    for (std::size_t i = 0; i < options_.size(); ++i) {
        // A null picture leaves that option's icon as it was.
        if (pictures[i].isNull())
            continue;
        options_[i]->setIcon(QIcon(QPixmap::fromImage(pictures[i])));
        options_[i]->setIconSize(pictures[i].size());
    }
}

void TribeChooser::select(int index)
{
    // Indices outside 0..7 are ignored. setChecked raises no click, so tribeChosen is not emitted.
    if (index >= 0 && index < static_cast<int>(options_.size()))
        options_[index]->setChecked(true);
}

void TribeChooser::closeEvent(QCloseEvent* event)
{
    // Accepting lets the window close; closedByUser then tells the owner.
    event->accept();
    emit closedByUser();
}

}  // namespace arvenna
