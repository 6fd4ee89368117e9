/*
 * Builds a form for map generation settings and, on every change, turns the current choices into
 * generator settings, generates the map and shows it as a scaled preview with a fairness warning.
 * The line edits, spin boxes, combo boxes and tribe boxes all feed choices(), which updatePreview
 * reads; tribe toggles go through followTribes first so that the village limit matches the tribe
 * count. A size outside the limits or a symmetry that does not fit replaces the preview with a
 * message. Generate passes the size to the size judge, when there is one, before accepting the
 * dialog.
 */
#include "GenerateMapDialog.h"

#include "commands/GenerateMapCommand.h"
#include "files/MapSize.h"
#include "generate/Generator.h"
#include "generate/MapPreview.h"
#include "generate/ShapeNames.h"
#include "generate/Symmetry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace arvenna {

namespace {

// Nineteen digits always fit the seed's 64 bits.
const QString SeedPattern = QStringLiteral("[0-9]{0,19}");

// Where the dialog starts: a map of the largest square size, a moderate world.
const QString StartWidth = QStringLiteral("100");
const QString StartHeight = QStringLiteral("100");
constexpr int StartPreviewScale = 3;
// Room for the preview of a 110 x 109 map at the starting scale.
constexpr QSize PreviewViewSize(340, 340);

// The symmetries as the dialog offers them, in the order of AllSymmetries.
std::array<QString, 4> SymmetryLabels()
{
    // Index i here must match AllSymmetries[i], because buildControls pairs the label with the
    // symmetry by position.
    return {QCoreApplication::translate("GenerateMapDialog", "None"),
            QCoreApplication::translate("GenerateMapDialog", "Mirror"),
            QCoreApplication::translate("GenerateMapDialog", "Rotate 2 (half turn)"),
            QCoreApplication::translate("GenerateMapDialog", "Rotate 4 (quarter turn)")};
}

// The shapes as the dialog offers them, in the order of AllShapes.
std::array<QString, 3> ShapeLabels()
{
    return {QCoreApplication::translate("GenerateMapDialog", "Continents"),
            QCoreApplication::translate("GenerateMapDialog", "Pangaea (one landmass)"),
            QCoreApplication::translate("GenerateMapDialog", "Archipelago (many islands)")};
}

// Tribes in two columns: 1 to 4 and 5 to 8.
constexpr int TribeRows = 4;

// Sets the range before the value, so the value is clamped into [least, most] rather than into the
// spin box's default range.
QSpinBox* NumberBox(int least, int most, int value, const QString& suffix, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(least, most);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

}  // namespace

GenerateMapDialog::GenerateMapDialog(Platform::MapSizeJudge judge, const TerrainCatalog* names, QWidget* parent)
    : QDialog(parent), judge_(std::move(judge)), names_(names)
{
    setWindowTitle(QCoreApplication::translate("GenerateMapDialog", "Generate Map"));
    buildControls();
    // The seed is filled before any signal is connected, so this does not yet trigger a preview;
    // the single updatePreview at the end draws the first one.
    chooseRandomSeed();
    for (QLineEdit* box : {width_, height_, seed_})
        connect(box, &QLineEdit::textChanged, this, &GenerateMapDialog::updatePreview);
    for (QSpinBox* box : {land_, villages_, scale_})
        connect(box, &QSpinBox::valueChanged, this, &GenerateMapDialog::updatePreview);
    for (QComboBox* box : {shape_, symmetry_})
        connect(box, &QComboBox::currentIndexChanged, this, &GenerateMapDialog::updatePreview);
    for (QCheckBox* box : tribes_)
        connect(box, &QCheckBox::toggled, this, &GenerateMapDialog::followTribes);
    connect(random_, &QPushButton::clicked, this, &GenerateMapDialog::chooseRandomSeed);
    connect(generate_, &QPushButton::clicked, this, &GenerateMapDialog::tryGenerate);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    updatePreview();
}

void GenerateMapDialog::buildControls()
{
    // A default GeneratorSettings supplies the starting land share, tribes and villages, so the
    // controls open on the generator's own defaults.
    const GeneratorSettings defaults;
    width_ = new QLineEdit(StartWidth, this);
    width_->setMaxLength(WidthBoxMaxLength);
    height_ = new QLineEdit(StartHeight, this);
    seed_ = new QLineEdit(this);
    // The validator keeps the seed to digits only; an empty box is still accepted while typing.
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(SeedPattern), seed_));
    random_ = new QPushButton(QCoreApplication::translate("GenerateMapDialog", "Random"), this);
    land_ = NumberBox(LeastLandPercent, MostLandPercent, defaults.landPercent, QStringLiteral(" %"), this);
    // Made in the order of the form, which is the order of the Tab key.
    shape_ = new QComboBox(this);
    for (std::size_t i = 0; i < AllShapes.size(); ++i)
        shape_->addItem(ShapeLabels()[i], static_cast<int>(AllShapes[i]));
    auto* tribeGrid = new QGridLayout;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        // With no catalog, a temporary empty catalog is passed, so tribes are labelled by whatever
        // TribeNameOrNumber gives for an empty catalog.
        auto* box = new QCheckBox(TribeNameOrNumber(names_ ? *names_ : TerrainCatalog{}, tribe), this);
        box->setChecked(defaults.tribes.contains(tribe));
        tribes_[tribe - 1] = box;
        // Column-major placement: tribe 6 has index 5, so row 5 % 4 = 1 and column 5 / 4 = 1, the
        // second box of the right column.
        tribeGrid->addWidget(box, (tribe - 1) % TribeRows, (tribe - 1) / TribeRows);
    }
    // The village maximum depends on the tribe count; followTribes keeps it up to date once tribes
    // are toggled.
    villages_ = NumberBox(0, MostVillagesPerTribe(defaults.tribes.count()), defaults.villagesPerTribe, {}, this);
    villageLimit_ = new QLabel(VillagesPerTribeLimitText(defaults.tribes.count()), this);
    villageLimit_->setWordWrap(true);
    villageLimit_->setForegroundRole(QPalette::PlaceholderText);
    symmetry_ = new QComboBox(this);
    for (std::size_t i = 0; i < AllSymmetries.size(); ++i)
        symmetry_->addItem(SymmetryLabels()[i], static_cast<int>(AllSymmetries[i]));
    scale_ = NumberBox(SmallestPreviewScale, LargestPreviewScale, StartPreviewScale,
                       QCoreApplication::translate("GenerateMapDialog", " px per cell"), this);

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(random_);
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("GenerateMapDialog", "Width"), width_);
    form->addRow(QCoreApplication::translate("GenerateMapDialog", "Height"), height_);
    form->addRow(QCoreApplication::translate("GenerateMapDialog", "Seed"), seedRow);
    form->addRow(QCoreApplication::translate("GenerateMapDialog", "Land"), land_);
    form->addRow(QCoreApplication::translate("GenerateMapDialog", "Shape"), shape_);
    form->addRow(QCoreApplication::translate("GenerateMapDialog", "Tribes"), tribeGrid);
    form->addRow(QCoreApplication::translate("GenerateMapDialog", "Villages per tribe"), villages_);
    form->addRow(QString(), villageLimit_);
    form->addRow(QCoreApplication::translate("GenerateMapDialog", "Symmetry"), symmetry_);
    form->addRow(QCoreApplication::translate("GenerateMapDialog", "Preview"), scale_);

    preview_ = new QLabel(this);
    preview_->setAlignment(Qt::AlignCenter);
    auto* view = new QScrollArea(this);
    view->setWidget(preview_);
    // A resizable scroll area lets the label grow to the pixmap, so large maps or scales can be
    // scrolled instead of stretching the dialog.
    view->setWidgetResizable(true);
    view->setMinimumSize(PreviewViewSize);
    warning_ = new QLabel(this);
    warning_->setWordWrap(true);
    warning_->setMaximumWidth(PreviewViewSize.width());
    warning_->hide();
    auto* right = new QVBoxLayout;
    right->addWidget(view, 1);
    right->addWidget(warning_);

    generate_ = new QPushButton(QCoreApplication::translate("GenerateMapDialog", "Generate"), this);
    // Being the default button, Generate is what Enter presses, which sends it through tryGenerate
    // and the size judge.
    generate_->setDefault(true);
    cancel_ = new QPushButton(QCoreApplication::translate("GenerateMapDialog", "Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(generate_);
    buttons->addWidget(cancel_);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addStretch(1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

GenerateChoices GenerateMapDialog::choices() const
{
    // toULongLong returns 0 for an empty seed box, so an empty seed still generates a map with
    // seed 0.
    return {{width_->text(), height_->text()},
            seed_->text().toULongLong(),
            land_->value(),
            villages_->value(),
            static_cast<MapSymmetry>(symmetry_->currentData().toInt()),
            static_cast<MapShape>(shape_->currentData().toInt()),
            chosenTribes()};
}

// Tribe t is read from box t - 1, so the set holds numbers from 1 to TribeCount.
TribeSet GenerateMapDialog::chosenTribes() const
{
    TribeSet chosen;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        if (tribes_[tribe - 1]->isChecked())
            chosen.insert(tribe);
    }
    return chosen;
}

void GenerateMapDialog::followTribes()
{
    // The last tribe checked stays: a map needs a tribe to place villages for.
    const int count = chosenTribes().count();
    // With one tribe checked, that box is disabled and the unchecked ones stay enabled; with two
    // or more, every box is enabled.
    for (QCheckBox* box : tribes_)
        box->setEnabled(count > 1 || !box->isChecked());
    // The tribes share the map's villages: fewer tribes may have more each.
    const QSignalBlocker quiet(villages_);
    // Lowering the maximum can clamp the spin box's value; the blocker keeps that from starting a
    // second generation before the updatePreview call below.
    villages_->setMaximum(MostVillagesPerTribe(count));
    villageLimit_->setText(VillagesPerTribeLimitText(count));
    updatePreview();
}

QString GenerateMapDialog::fairnessWarning() const
{
    return warning_->isHidden() ? QString() : warning_->text();
}

void GenerateMapDialog::updatePreview()
{
    // Every call generates the whole map again from the current choices, so the preview always
    // matches what Generate would make.
    const GenerateChoices chosen = choices();
    const auto showNoMap = [this](const QString& why) {
        previewImage_ = {};
        preview_->setPixmap({});
        preview_->setText(why);
        warning_->hide();
        // Generate stays enabled for a size outside the limits, so pressing it lets the size judge
        // report the problem.
        generate_->setEnabled(true);
    };
    if (JudgeMapSize(chosen.size) != MapSizeVerdict::Acceptable) {
        showNoMap(QCoreApplication::translate("GenerateMapDialog", "No map of this size"));
        return;
    }
    const GeneratorSettings settings = SettingsOf(chosen);
    if (!SymmetryFits(settings.symmetry, settings.width, settings.height)) {
        showNoMap(QCoreApplication::translate("GenerateMapDialog",
                                              "A quarter turn needs a square map:\nwidth equal to height"));
        // This overrides showNoMap's enable: a quarter turn on a non-square map cannot be
        // generated at all, so Generate is disabled.
        generate_->setEnabled(false);
        return;
    }
    generate_->setEnabled(true);
    const GeneratedMap map = GenerateMap(settings);
    // Grey tribe colours stand in when there is no catalog; the image is kept in previewImage_ for
    // previewImage().
    previewImage_ = MapPreview(map.grid, scale_->value(), names_ ? names_->tribeColours : GreyTribeColours());
    preview_->setPixmap(QPixmap::fromImage(previewImage_));
    // An empty warning hides the label, which fairnessWarning() reads as "every tribe starts
    // even".
    const QString warning = FairStartWarning(map.fairness, names_ ? *names_ : TerrainCatalog{});
    warning_->setText(warning);
    warning_->setVisible(!warning.isEmpty());
}

void GenerateMapDialog::chooseRandomSeed()
{
    // A new world each time; the seed stays visible so it can be made again.
    seed_->setText(QString::number(QRandomGenerator::global()->generate()));
}

void GenerateMapDialog::tryGenerate()
{
    // Without a judge the dialog accepts at once; with one, it is accepted only when the judge
    // returns true for the chosen size.
    if (!judge_ || judge_(choices().size))
        accept();
}

}  // namespace arvenna
