/*
 * Checks the about box. The fixture shows an AboutBox without a parent and records each
 * endRequested signal. The cases check its designed size and body text, that a drag by the title
 * line moves it only under the left button alone, and that clicks outside the caption ask to end
 * while Escape only closes it. LayOutAboutBox is also checked for the nested frames it derives
 * from the inner size.
 */
#include "app/AboutBox.h"

#include "view/AboutBoxDesign.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    AboutBoxTest() { box.show(); }

    // Builds the move by hand so that it carries the held buttons, which decide whether the drag
    // moves the box.
    void moveWith(QPoint to, Qt::MouseButtons buttons)
    {
        QMouseEvent move(QEvent::MouseMove, to, box.mapToGlobal(to), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
    }

    AboutBox box{nullptr};
    // Declared after box, so the box exists when the spy connects to it.
    QSignalSpy ended{&box, &AboutBox::endRequested};
};

TEST_F(AboutBoxTest, DesignedSizeAndText)
{
    EXPECT_EQ(box.size(), QSize(361, 140));
    // Lines are split on CRLF: seven lines, with blank lines at 1 and 4 and no trailing CRLF.
    const QStringList lines = AboutBodyText().split("\r\n");
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "Arvenna MapEditor Beta");
    EXPECT_TRUE(lines[1].isEmpty() && lines[4].isEmpty());
    EXPECT_TRUE(lines[5].contains("3.0"));
    EXPECT_FALSE(AboutBodyText().endsWith("\r\n"));
}

TEST_F(AboutBoxTest, OnlyTheLeftButtonDragsByTheTitleLine)
{
    const QPoint grab = box.captionRect().center();
    const QPoint start = box.pos();

    // A right-button drag leaves the box where it was.
    QTest::mousePress(&box, Qt::RightButton, Qt::NoModifier, grab);
    moveWith(grab + QPoint(15, 10), Qt::RightButton);
    QTest::mouseRelease(&box, Qt::RightButton, Qt::NoModifier, grab + QPoint(15, 10));
    EXPECT_EQ(box.pos(), start);

    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, grab);
    // Left and right held together do not move it. The left button alone moves it by exactly the
    // pointer's offset of (15, 10).
    moveWith(grab + QPoint(15, 10), Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(box.pos(), start);
    moveWith(grab + QPoint(15, 10), Qt::LeftButton);
    EXPECT_EQ(box.pos(), start + QPoint(15, 10));
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, grab + QPoint(15, 10));
    // Pressing and releasing on the caption is a drag, not a request to end.
    EXPECT_EQ(ended.count(), 0);
}

TEST_F(AboutBoxTest, ClickOutsideTheTitleLineAsksToEnd)
{
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.captionRect().center());
    EXPECT_EQ(ended.count(), 0);
    // The title rectangle's margin around the caption counts as the box.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.captionRect().topLeft() - QPoint(1, 1));
    EXPECT_EQ(ended.count(), 1);
    // Any button outside the caption counts, so the right click makes the second request.
    QTest::mouseClick(&box, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(ended.count(), 2);
}

TEST_F(AboutBoxTest, EscapeClosesTheBoxWithoutEndingAndOtherKeysDoNothing)
{
    // Return and Shift+Escape are both ignored. Only plain Escape closes the box, and then as
    // Rejected.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(box.isVisible());
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Rejected);
    EXPECT_EQ(ended.count(), 0);
}

TEST(AboutBoxLayout, FramesFollowTheInnerSize)
{
    // Each frame is inset by one pixel more: the border is 361 x 140, the second border 359 x 138,
    // the title 357 wide, and the caption 353 = 361 - 8. The title is 17 = 13 + 4 high, a 2-pixel
    // margin round the 13-pixel caption.
    const AboutBoxLayout layout = LayOutAboutBox(QSize(361, 140), 13);
    EXPECT_EQ(layout.border, QRect(0, 0, 361, 140));
    EXPECT_EQ(layout.border2, QRect(1, 1, 359, 138));
    EXPECT_EQ(layout.title, QRect(2, 2, 357, 17));
    EXPECT_EQ(layout.caption, QRect(4, 4, 353, 13));
}

}  // namespace
}  // namespace arvenna
