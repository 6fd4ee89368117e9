/*
 * Checks FitText, which lays a string into a pixel box and reports the lines it keeps and whether
 * text was cut. Its last argument chooses between wrapping over several lines and a single line
 * cut at the right.
 */
#include "view/TextFit.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

QFont PanelFont()
{
    QFont font;
    // A pixel size keeps line spacing and text widths independent of the screen's resolution.
    font.setPixelSize(11);
    return font;
}

TEST(TextFit, ALongDescriptionIsCutWithAnEllipsisInItsBox)
{
    const QFont font = PanelFont();
    const QSize box(73, 57);
    const QString longest = "Mixed Forest, Hills, Minor River with Haldune village";
    const FittedText fitted = FitText(longest, font, box, true);
    EXPECT_TRUE(fitted.cut);
    // A cut text fills every whole line the box holds: the height divided by the line spacing,
    // with the remainder dropped.
    ASSERT_EQ(fitted.lines.size(), 57 / QFontMetrics(font).lineSpacing());
    EXPECT_TRUE(fitted.lines.last().endsWith(u'…')) << fitted.lines.last().toStdString();
    EXPECT_TRUE(longest.startsWith(fitted.lines.first()));
    for (const QString& line : fitted.lines)
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), box.width()) << line.toStdString();

    const FittedText shortText = FitText("Grassland, Hills", font, box, true);
    EXPECT_FALSE(shortText.cut);
    // An uncut text keeps every word, so rejoining its lines with spaces gives the input back.
    EXPECT_EQ(shortText.lines.join(' '), "Grassland, Hills");
}

TEST(TextFit, OneLineLabelsCutAtTheRight)
{
    const FittedText fitted = FitText("Size(12000,12000) and more", PanelFont(), QSize(60, 13), false);
    EXPECT_TRUE(fitted.cut);
    ASSERT_EQ(fitted.lines.size(), 1);
    EXPECT_TRUE(fitted.lines[0].startsWith("Size("));
    EXPECT_FALSE(FitText("( 3, 4)", PanelFont(), QSize(77, 17), false).cut);
}

}  // namespace
}  // namespace arvenna
