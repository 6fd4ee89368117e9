/*
 * Checks NewMapDialog's designed controls, its bold label under the mouse, and how Go, Return,
 * Escape and the close box end it. The dialog gets a check that runs AcceptMapSize with the
 * fixture's platform, so a rejected size leaves a recorded message title and the dialog open. The
 * constructor shows the dialog before each test.
 */
#include "app/NewMapDialog.h"

#include "files/MapSize.h"
#include "support/ScriptedPlatform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

class NewMapDialogTest : public ::testing::Test {
protected:
    NewMapDialogTest() { dialog.show(); }

    void enter(const QString& width, const QString& height)
    {
        dialog.widthBox()->setText(width);
        dialog.heightBox()->setText(height);
    }

    testing::ScriptedPlatform platform;
    // Declared after platform because the lambda captures this and reads platform whenever Go is
    // pressed.
    NewMapDialog dialog{[this](const MapSizeTexts& texts) { return AcceptMapSize(texts, platform); }};
};

TEST_F(NewMapDialogTest, DesignedControls)
{
    EXPECT_EQ(dialog.windowTitle(), "New Map");
    EXPECT_EQ(dialog.widthLabel()->text(), "Width");
    EXPECT_EQ(dialog.heightLabel()->text(), "Height");
    EXPECT_EQ(dialog.goButton()->text(), "Go!");
    EXPECT_TRUE(dialog.goButton()->isDefault());
    EXPECT_TRUE(dialog.widthBox()->text().isEmpty());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    QTest::keyClicks(dialog.widthBox(), "1234");
    // The width box takes three characters at most, so "1234" stops at "123"; the height box takes
    // all six.
    EXPECT_EQ(dialog.widthBox()->text(), "123");
    QTest::keyClicks(dialog.heightBox(), "123456");
    EXPECT_EQ(dialog.heightBox()->text(), "123456");
}

TEST_F(NewMapDialogTest, TheLabelOfTheBoxUnderTheMouseIsBold)
{
    const auto bold = [this] {
        return std::pair(dialog.widthLabel()->font().bold(), dialog.heightLabel()->font().bold());
    };
    const QSize before = dialog.size();
    EXPECT_EQ(bold(), std::pair(false, false));
    QTest::mouseMove(dialog.widthBox());
    EXPECT_EQ(bold(), std::pair(true, false));
    QTest::mouseMove(dialog.heightBox());
    EXPECT_EQ(bold(), std::pair(false, true));
    QTest::mouseMove(&dialog, QPoint(1, 1));
    EXPECT_EQ(bold(), std::pair(false, false));
    // Bold labels must not change the dialog's size.
    EXPECT_EQ(dialog.size(), before);
}

TEST_F(NewMapDialogTest, GoClosesOnlyForAnAcceptableSize)
{
    enter("15", "200");
    // A width of 15 is refused as too small and a height of 9e9 as too big; each refusal records
    // one message title, in order.
    dialog.goButton()->click();
    enter("16", "9e9");
    dialog.goButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(platform.messageTitles(), (QStringList{"The map is to small", "The map is to big"}));

    enter("16", "750");
    // Return in the height box presses the default Go button.
    QTest::keyClick(dialog.heightBox(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // texts() keeps the height as entered, as text.
    EXPECT_EQ(dialog.texts().height, "750");
}

TEST_F(NewMapDialogTest, EscapeAndTheCloseBoxCancel)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    dialog.show();
    EXPECT_TRUE(dialog.close());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Neither Escape nor the close box asks anything.
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace arvenna
