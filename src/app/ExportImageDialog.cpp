/*
 * Builds the export dialog's controls once and keeps the size label and Export button in step with
 * them through update(). Every control change reaches update directly or through formatChosen. The
 * zoom box holds each level as item data 1 to ZoomLevelCount, and the format box holds an
 * ImageFormat as an int. choices() reads these data values, not the item texts. The file path is
 * shown with native separators and read back with forward ones.
 */
#include "ExportImageDialog.h"

#include "view/CellGeometry.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace arvenna {

ExportImageDialog::ExportImageDialog(const ExportImageSetup& setup, QWidget* parent) : QDialog(parent), setup_(setup)
{
    setWindowTitle(tr("Export as Image"));
    buildControls();
    update();
}

void ExportImageDialog::buildControls()
{
    wholeMap_ = new QRadioButton(
        tr("The &whole map (%1 x %2 cells)").arg(setup_.mapSize.width()).arg(setup_.mapSize.height()), this);
    selection_ = new QRadioButton(
        setup_.selection.isEmpty()
            ? tr("The &selection (nothing is selected)")
            : tr("The &selection (%1 x %2 cells)").arg(setup_.selection.width()).arg(setup_.selection.height()),
        this);
    // The selection button is greyed out when nothing is selected; the whole map is checked at the
    // start either way.
    selection_->setEnabled(!setup_.selection.isEmpty());
    // The group makes the two radio buttons exclusive.
    auto* cells = new QButtonGroup(this);
    cells->addButton(wholeMap_);
    cells->addButton(selection_);
    wholeMap_->setChecked(true);

    zoom_ = new QComboBox(this);
    const std::array<QString, ZoomLevelCount> zoomNames = {tr("Full size"), tr("Half size"), tr("Third size"),
                                                           tr("Quarter size")};
    // Item index is the level minus one, with the level itself stored as the item's data.
    for (int level = 1; level <= ZoomLevelCount; ++level)
        zoom_->addItem(zoomNames[level - 1], level);
    // The level is clamped first: one below 1 shows the first item, one above ZoomLevelCount the
    // last.
    zoom_->setCurrentIndex(std::clamp(setup_.zoomLevel, 1, ZoomLevelCount) - 1);

    format_ = new QComboBox(this);
    format_->addItem(tr("PNG (compressed)"), int(ImageFormat::Png));
    format_->addItem(tr("BMP (uncompressed)"), int(ImageFormat::Bmp));
    // A suggested path naming BMP starts on BMP; any other, including one with no known extension,
    // starts on PNG.
    format_->setCurrentIndex(ImageFormatOf(setup_.suggestedPath) == ImageFormat::Bmp ? 1 : 0);

    file_ = new QLineEdit(QDir::toNativeSeparators(setup_.suggestedPath), this);
    file_->setMinimumWidth(320);
    browse_ = new QPushButton(tr("&Browse..."), this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse_);

    size_ = new QLabel(this);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // Added with AcceptRole and made default so Enter exports; exportButton finds it again by that
    // role.
    buttons_->addButton(tr("&Export"), QDialogButtonBox::AcceptRole)->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Cells:"), wholeMap_);
    form->addRow(QString(), selection_);
    form->addRow(tr("&Zoom:"), zoom_);
    form->addRow(tr("&Format:"), format_);
    auto* fileLabel = new QLabel(tr("F&ile:"), this);
    fileLabel->setBuddy(file_);
    form->addRow(fileLabel, fileRow);
    form->addRow(tr("Picture:"), size_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons_);
    // The dialog takes its layout's size, so it resizes as the size label's text changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only the whole-map button is connected: with the two exclusive, switching either way toggles
    // it.
    connect(wholeMap_, &QRadioButton::toggled, this, &ExportImageDialog::update);
    connect(zoom_, &QComboBox::currentIndexChanged, this, &ExportImageDialog::update);
    // formatChosen may rewrite the file text, which fires textChanged and so update, before it
    // calls update itself.
    connect(format_, &QComboBox::currentIndexChanged, this, &ExportImageDialog::formatChosen);
    connect(file_, &QLineEdit::textChanged, this, &ExportImageDialog::update);
    connect(browse_, &QPushButton::clicked, this, &ExportImageDialog::chooseFile);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ExportImageChoices ExportImageDialog::choices() const
{
    ExportImageChoices choices;
    choices.selectionOnly = selection_->isChecked();
    choices.zoomLevel = zoom_->currentData().toInt();
    choices.format = static_cast<ImageFormat>(format_->currentData().toInt());
    choices.path = QDir::fromNativeSeparators(file_->text().trimmed());
    // A name typed without the format's extension gets it.
    if (!choices.path.isEmpty() && ImageFormatOf(choices.path) != choices.format)
        choices.path += ImageFormatExtension(choices.format);
    return choices;
}

QPushButton* ExportImageDialog::exportButton() const
{
    for (QAbstractButton* button : buttons_->buttons()) {
        if (buttons_->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
}

void ExportImageDialog::chooseFile()
{
    const ImageFormat format = static_cast<ImageFormat>(format_->currentData().toInt());
    const QString filter = format == ImageFormat::Png ? tr("PNG pictures (*.png)") : tr("BMP pictures (*.bmp)");
    // The export asks before it replaces a file, once.
    const QString path = QFileDialog::getSaveFileName(this, tr("Export as Image"), choices().path, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        file_->setText(QDir::toNativeSeparators(path));
}

void ExportImageDialog::formatChosen()
{
    // The file's extension follows the format.
    const ImageFormat format = static_cast<ImageFormat>(format_->currentData().toInt());
    QString path = file_->text().trimmed();
    // Only a path that names the other format changes: "map.png" with BMP chosen loses the PNG
    // extension and gets the BMP one; a path with no known extension is left for choices() to
    // complete.
    if (const std::optional<ImageFormat> named = ImageFormatOf(path); named && *named != format) {
        path.chop(ImageFormatExtension(*named).size());
        file_->setText(path + ImageFormatExtension(format));
    }
    update();
}

void ExportImageDialog::update()
{
    // The selection's own rectangle, or the whole map from cell (0, 0).
    const QRect cells = selection_->isChecked() ? setup_.selection : QRect(QPoint(0, 0), setup_.mapSize);
    const QSize pixels = PixelsOfCells(cells, TileSizeAtZoom(zoom_->currentData().toInt())).size();
    size_->setText(tr("%1 x %2 pixels").arg(pixels.width()).arg(pixels.height()));
    if (QPushButton* button = exportButton())
        button->setEnabled(!file_->text().trimmed().isEmpty());
}

}  // namespace arvenna
