/*
 * Checks which lines of a village file the reader skips and why, against the lines
 * DecodeVillageFile keeps. The sample mixes CRLF, LF alone and CR alone, so each of the three
 * endings closes one numbered line. It also holds a lowercase header and a header with a trailing
 * space, neither of which opens or ends a section.
 */
#include "files/DroppedVillageLines.h"

#include "files/VillageFileFormat.h"
#include "support/MapFolder.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using Reason = DroppedVillageLine::Reason;

TEST(DroppedVillageLines, LinesThatNameNoVillageWhereVillagesAreListed)
{
    const TerrainCatalog catalog = testing::TribeCatalog();
    const QByteArray file = "@VELKA\r\n"           // 1
                            "3,7 ; a village\r\n"  // 2
                            "12 5\r\n"             // 3: no comma
                            "; only a comment\r\n" // 4
                            "\r\n"                 // 5
                            "70000,1\r\n"          // 6: beyond 16 bits
                            "@STOP\r\n"            // 7
                            "4,4\r\n"              // 8: outside every section
                            "@velka\r\n"           // 9: no tribe's header
                            "5,5\n"                // 10: outside, LF alone
                            "@ORU\r"               // 11: CR alone
                            "6,-40000\r\n"         // 12: beyond 16 bits
                            "@STOP \r\n"           // 13: not a section end, no comma
                            "7,7\r\n";             // 14: still in Oru's section
    // Comments, blank lines and a header such as @velka that names no tribe pass without a report;
    // only lines read as village entries are dropped.
    const std::vector<DroppedVillageLine> dropped = FindDroppedVillageLines(file, catalog);

    struct Expected {
        int line;
        const char* text;
        Reason reason;
    };
    // Reported text is trimmed, so the thirteenth line shows as "@STOP" although the file has a
    // space after it.
    const Expected expected[] = {
        {3, "12 5", Reason::NoComma},        {6, "70000,1", Reason::OutOfRange},
        {8, "4,4", Reason::OutsideSections}, {10, "5,5", Reason::OutsideSections},
        {12, "6,-40000", Reason::OutOfRange}, {13, "@STOP", Reason::NoComma},
    };
    ASSERT_EQ(dropped.size(), std::size(expected));
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        EXPECT_EQ(dropped[i].lineNumber, expected[i].line) << i;
        EXPECT_EQ(dropped[i].text, QString::fromLatin1(expected[i].text)) << i;
        EXPECT_EQ(dropped[i].reason, expected[i].reason) << i;
    }
    // The reader keeps exactly the other village lines.
    EXPECT_EQ(DecodeVillageFile(file, catalog), (VillageList{{1, 3, 7}, {2, 7, 7}}));
}

TEST(DroppedVillageLines, AFileAsTheEditorWritesItDropsNothing)
{
    const TerrainCatalog catalog = testing::TribeCatalog();
    // An x of -1 is written and read back with nothing dropped, so negative positions within 16
    // bits count as in range.
    const QByteArray file = EncodeVillageFile({{1, 3, 7}, {3, 5, 5}, {8, -1, 40}}, catalog);
    EXPECT_TRUE(FindDroppedVillageLines(file, catalog).empty());
}

}  // namespace
}  // namespace arvenna
