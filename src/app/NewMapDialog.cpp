/*
 * Builds the size dialog: two labelled text boxes and a default "Go!" button in a grid of fixed
 * size. An event filter on both boxes turns bold the label of the box the pointer enters or moves
 * over, and a move over the dialog itself makes both labels plain again. Both labels' minimum
 * widths are reserved in bold beforehand, so the dialog never resizes while this happens. "Go!"
 * hands the two texts to the judge and accepts only when the judge agrees, or at once when no
 * judge was given.
 */
#include "NewMapDialog.h"

#include "files/MapSize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace arvenna {

namespace {

// Changes the font only when the weight differs, so repeated moves over the same box do not set
// the label's font again each time.
void SetBold(QLabel* label, bool bold)
{
    QFont font = label->font();
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    label->setFont(font);
}

// Both labels as wide as the wider of them in bold, so the dialog keeps its
// size when a label turns bold.
void ReserveBoldWidth(QLabel* first, QLabel* second)
{
    int width = 0;
    // Measures each label bold, then restores it to plain; the larger of the two bold width hints
    // becomes the minimum width of both.
    for (QLabel* label : {first, second}) {
        SetBold(label, true);
        width = std::max(width, label->sizeHint().width());
        SetBold(label, false);
    }
    first->setMinimumWidth(width);
    second->setMinimumWidth(width);
}

}  // namespace

NewMapDialog::NewMapDialog(Platform::MapSizeJudge judge, QWidget* parent) : QDialog(parent), judge_(std::move(judge))
{
    // A fixed frame with a title and a close box, which cancels New like
    // Escape: no minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QCoreApplication::translate("NewMapDialog", "New Map"));
    // Mouse tracking delivers moves without a held button, which mouseMoveEvent needs to clear the
    // emphasis.
    setMouseTracking(true);

    labelWidth_ = new QLabel(QCoreApplication::translate("NewMapDialog", "Width"), this);
    labelWidth_->setObjectName(QStringLiteral("LabelWidth"));
    txtWidth_ = new QLineEdit(this);
    txtWidth_->setObjectName(QStringLiteral("txtWidth"));
    txtWidth_->setMaxLength(WidthBoxMaxLength);
    labelHeight_ = new QLabel(QCoreApplication::translate("NewMapDialog", "Height"), this);
    labelHeight_->setObjectName(QStringLiteral("labelHeight"));
    txtHeight_ = new QLineEdit(this);
    txtHeight_->setObjectName(QStringLiteral("txtHeight"));
    cmdOK_ = new QPushButton(QCoreApplication::translate("NewMapDialog", "Go!"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);

    // Polishes first so the labels carry the style's font before their bold width is measured.
    ensurePolished();
    ReserveBoldWidth(labelWidth_, labelHeight_);

    for (QLineEdit* box : {txtWidth_, txtHeight_}) {
        // Tracking on the boxes too, so MouseMove reaches the filter while no button is held.
        box->setMouseTracking(true);
        box->installEventFilter(this);
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(labelWidth_, 0, 0);
    layout->addWidget(txtWidth_, 0, 1);
    layout->addWidget(labelHeight_, 1, 0);
    layout->addWidget(txtHeight_, 1, 1);
    layout->addWidget(cmdOK_, 2, 0, 1, 2, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK_, &QPushButton::clicked, this, &NewMapDialog::go);
}

MapSizeTexts NewMapDialog::texts() const
{
    return {txtWidth_->text(), txtHeight_->text()};
}

bool NewMapDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (watched == txtWidth_)
            emphasize(labelWidth_);
        else if (watched == txtHeight_)
            emphasize(labelHeight_);
    }
    // Passes every event on; the filter only watches and never consumes one.
    return QDialog::eventFilter(watched, event);
}

void NewMapDialog::mouseMoveEvent(QMouseEvent* event)
{
    emphasize(nullptr);
    QDialog::mouseMoveEvent(event);
}

void NewMapDialog::go()
{
    // Without a judge, any texts are accepted; otherwise the judge decides, and on refusal the
    // dialog stays open with the texts as typed.
    if (!judge_ || judge_(texts()))
        accept();
}

void NewMapDialog::emphasize(QLabel* label)
{
    SetBold(labelWidth_, label == labelWidth_);
    SetBold(labelHeight_, label == labelHeight_);
}

}  // namespace arvenna
