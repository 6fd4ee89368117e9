/*
 * Checks GenerateMapDialog. The fixture gives it a size check that runs AcceptMapSize against the
 * scripted platform, so a refused size shows up as a message title and keeps the dialog open. The
 * cases read the limits and defaults, watch the preview image change with each value, and drive
 * Generate to read the choices. They also check how unchecking tribes raises the per-tribe village
 * limit and its label, and when the fairness warning and a non-square map for the quarter turn
 * block the preview.
 */
#include "app/GenerateMapDialog.h"

#include "files/MapSize.h"
#include "support/ScriptedPlatform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

class GenerateMapDialogTest : public ::testing::Test {
protected:
    GenerateMapDialogTest() { dialog.show(); }

    testing::ScriptedPlatform platform;
    // platform is declared before dialog, so the lambda's platform exists whenever the dialog
    // calls it.
    GenerateMapDialog dialog{[this](const MapSizeTexts& texts) { return AcceptMapSize(texts, platform); }};
};

TEST_F(GenerateMapDialogTest, OffersTheValuesWithinTheirLimits)
{
    EXPECT_EQ(dialog.randomButton()->text(), "Random");
    EXPECT_EQ(dialog.generateButton()->text(), "Generate");
    EXPECT_TRUE(dialog.generateButton()->isDefault());
    EXPECT_EQ(dialog.widthBox()->maxLength(), 3);
    EXPECT_EQ(std::pair(dialog.landBox()->minimum(), dialog.landBox()->maximum()), std::pair(20, 70));
    // Ten villages of each of the eight tribes stay within the map's 84.
    EXPECT_EQ(std::pair(dialog.villagesBox()->minimum(), dialog.villagesBox()->maximum()), std::pair(0, 10));
    EXPECT_EQ(dialog.symmetryBox()->count(), 4);
    EXPECT_EQ(dialog.shapeBox()->count(), 3);
    EXPECT_EQ(dialog.shapeBox()->currentIndex(), 0);  // continents, as before the choice
    for (QCheckBox* tribe : dialog.tribeBoxes())
        EXPECT_TRUE(tribe->isChecked() && tribe->isEnabled()) << tribe->text().toStdString();
    // The preview's scale runs from 1 to 4.
    EXPECT_EQ(std::pair(dialog.scaleBox()->minimum(), dialog.scaleBox()->maximum()), std::pair(1, 4));
    EXPECT_FALSE(dialog.seedBox()->text().isEmpty());

    const QString seed = dialog.seedBox()->text();
    dialog.randomButton()->click();
    dialog.randomButton()->click();
    EXPECT_NE(dialog.seedBox()->text(), seed);  // twice, so a repeated draw cannot fail it
}

TEST_F(GenerateMapDialogTest, ThePreviewFollowsEveryValue)
{
    dialog.widthBox()->setText("60");
    dialog.heightBox()->setText("40");
    dialog.seedBox()->setText("5");
    dialog.scaleBox()->setValue(2);
    // The preview is the map size times the scale: 60 x 40 at scale 2 is 120 x 80, and at scale 4
    // it becomes 240 x 160.
    EXPECT_EQ(dialog.previewImage().size(), QSize(120, 80));
    QImage last = dialog.previewImage();

    // Reports whether the preview differs from the last one seen, then remembers the new one, so
    // each step is compared only with the step before.
    const auto changed = [&] {
        const bool differs = dialog.previewImage() != last;
        last = dialog.previewImage();
        return differs;
    };
    dialog.seedBox()->setText("6");
    EXPECT_TRUE(changed());
    dialog.landBox()->setValue(65);
    EXPECT_TRUE(changed());
    dialog.villagesBox()->setValue(0);
    EXPECT_TRUE(changed());
    dialog.shapeBox()->setCurrentIndex(2);
    EXPECT_TRUE(changed());
    dialog.villagesBox()->setValue(3);
    // This call only takes in the preview with villages again, so the tribe box below is compared
    // against a map that has villages.
    changed();
    dialog.tribeBoxes()[4]->setChecked(false);
    EXPECT_TRUE(changed());
    dialog.scaleBox()->setValue(4);
    EXPECT_EQ(dialog.previewImage().size(), QSize(240, 160));
    dialog.heightBox()->setText("15");
    // A height of 15 gives no preview at all.
    EXPECT_TRUE(dialog.previewImage().isNull());
}

TEST_F(GenerateMapDialogTest, GenerateGoesThroughOnlyWithASizeNewWouldAccept)
{
    dialog.widthBox()->setText("110");
    dialog.heightBox()->setText("110");
    dialog.generateButton()->click();
    // 110 x 110 is refused with a message and the dialog stays open. 110 x 109 goes through below.
    EXPECT_EQ(platform.messageTitles(), QStringList{"The map is to big"});
    EXPECT_TRUE(dialog.isVisible());

    dialog.heightBox()->setText("109");
    dialog.seedBox()->setText("123");
    dialog.landBox()->setValue(30);
    // 84 is clamped to 10, the most allowed with all eight tribes.
    dialog.villagesBox()->setValue(84);
    dialog.symmetryBox()->setCurrentIndex(1);
    dialog.generateButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const GenerateChoices choices = dialog.choices();
    EXPECT_EQ(choices.size.width, "110");
    EXPECT_EQ(choices.size.height, "109");
    EXPECT_EQ(choices.seed, 123u);
    EXPECT_EQ(choices.landPercent, 30);
    EXPECT_EQ(choices.villagesPerTribe, 10);
    EXPECT_EQ(choices.symmetry, MapSymmetry::Mirror);
}

// Fewer tribes may have more villages each, and one tribe always stays.
TEST_F(GenerateMapDialogTest, TheTribesChosenShareTheVillagesAndOneAlwaysStays)
{
    const auto& tribes = dialog.tribeBoxes();
    for (int t : {0, 2, 4, 5, 6})
        tribes[t]->setChecked(false);  // tribes 2, 4, 8 stay
    // Boxes 1, 3 and 7 stay, and 84 / 3 = 28 villages each.
    EXPECT_EQ(dialog.villagesBox()->maximum(), 28);
    EXPECT_EQ(dialog.villageLimitLabel()->text(),
              "0 to 28 villages a tribe: the 3 tribes share the map's limit of 84 villages");
    tribes[1]->setChecked(false);
    tribes[7]->setChecked(false);
    // With one tribe left it may have all 84 villages, and its box is greyed out so it cannot be
    // unchecked.
    EXPECT_EQ(dialog.villagesBox()->maximum(), 84);
    EXPECT_EQ(dialog.villageLimitLabel()->text(), "0 to 84 villages: the map's limit");
    EXPECT_TRUE(tribes[3]->isChecked());
    EXPECT_FALSE(tribes[3]->isEnabled()) << "the last tribe cannot be taken away";
    tribes[6]->setChecked(true);
    EXPECT_TRUE(tribes[3]->isEnabled());
    dialog.villagesBox()->setValue(40);
    // Boxes 0, 3 and 6 make three tribes again, so the 40 already set is cut to 28.
    tribes[0]->setChecked(true);  // three tribes: at most 28 each
    EXPECT_EQ(dialog.villagesBox()->value(), 28);

    dialog.widthBox()->setText("60");
    dialog.heightBox()->setText("60");
    dialog.shapeBox()->setCurrentIndex(1);
    dialog.generateButton()->click();
    const GenerateChoices choices = dialog.choices();
    // Shape entry 1 is Pangaea, and the chosen tribes are the box indices plus one: 1, 4 and 7.
    EXPECT_EQ(choices.shape, MapShape::Pangaea);
    TribeSet expected;
    for (int tribe : {1, 4, 7})
        expected.insert(tribe);
    EXPECT_EQ(choices.tribes, expected);
    EXPECT_EQ(choices.villagesPerTribe, 28);
}

TEST_F(GenerateMapDialogTest, SaysWhenTheTribesDoNotStartEvenAndWhenAQuarterTurnDoesNotFit)
{
    dialog.widthBox()->setText("110");
    dialog.heightBox()->setText("109");
    dialog.seedBox()->setText("5");
    // A 110 x 109 map with seed 5 gives every tribe an even start.
    EXPECT_TRUE(dialog.fairnessWarning().isEmpty()) << dialog.fairnessWarning().toStdString();

    // Too little land for ten villages of each tribe.
    dialog.widthBox()->setText("16");
    dialog.heightBox()->setText("16");
    dialog.landBox()->setValue(20);
    dialog.villagesBox()->setValue(10);
    EXPECT_TRUE(dialog.fairnessWarning().startsWith("Not every tribe starts even:"))
        << dialog.fairnessWarning().toStdString();

    dialog.widthBox()->setText("30");
    // Symmetry entry 3 cannot fit 30 x 16, so there is no preview and Generate is disabled. Both
    // return once the map is 30 x 30.
    dialog.symmetryBox()->setCurrentIndex(3);
    EXPECT_TRUE(dialog.previewImage().isNull());
    EXPECT_FALSE(dialog.generateButton()->isEnabled());
    dialog.heightBox()->setText("30");
    EXPECT_FALSE(dialog.previewImage().isNull());
    EXPECT_TRUE(dialog.generateButton()->isEnabled());
}

}  // namespace
}  // namespace arvenna
