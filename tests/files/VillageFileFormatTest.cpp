/*
 * Tests how villages are written to and read from their text file. Writing gives one section per
 * catalog tribe, in catalog order: "@" and the tribe's name in capitals, an "x,y" line per
 * village, "@STOP" and a blank line, each ending in CRLF. Reading returns the villages grouped by
 * section, with the 1-based numbers of the lines it drops. Quiet lines are never reported: blank
 * ones, comment ones and a stray "@STOP".
 */
#include "files/VillageFileFormat.h"

#include "support/MapFolder.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Ends every line, the last included, with CRLF, the way the encoder writes them.
QByteArray Lines(const QStringList& lines)
{
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

TEST(VillageFileFormat, PathAppendsP)
{
    // The letter is appended to whatever path is given, with or without an extension.
    EXPECT_EQ(VillageFilePath("/maps/west.mp"), "/maps/west.mpp");
    EXPECT_EQ(VillageFilePath("west"), "westp");
}

TEST(VillageFileFormat, WritesEveryTribeInTableOrderWithNamesInCapitals)
{
    const TerrainCatalog catalog = testing::TribeCatalog();
    // Each village is {tribe, x, y}: {1, 3, 7} is written as "3,7" under tribe 1's header.
    const VillageList villages = {{1, 3, 7}, {3, 5, 5}, {1, 40, 12}};
    const QStringList expected = {
        "@VELKA",   "3,7",   "40,12", "@STOP", "",  //
        "@ORU",     "@STOP", "",                    //
        "@TAM SEN", "5,5",   "@STOP", "",           //
        "@ISHAR",   "@STOP", "",                    //
        "@DUNMO",   "@STOP", "",                    //
        "@KAEL",    "@STOP", "",                    //
        "@BRIN",    "@STOP", "",                    //
        "@HETHRA",  "@STOP", "",
    };
    // 27 lines: tribe 1 takes 5, tribe 3 takes 4, and the six other tribes take 3 each.
    ASSERT_EQ(expected.size(), 27);
    EXPECT_EQ(EncodeVillageFile(villages, catalog), Lines(expected));

    // Read back, the villages come tribe by tribe, each tribe in list order.
    const DecodedVillageFile read = DecodeVillageFile(Lines(expected), catalog);
    // Grouped by section, tribe 3's village moves behind both of tribe 1's.
    EXPECT_EQ(read.villages, (VillageList{{1, 3, 7}, {1, 40, 12}, {3, 5, 5}}));
    EXPECT_TRUE(read.droppedLines.empty());
}

TEST(VillageFileFormat, NoVillagesWritesEightEmptySections)
{
    const QByteArray file = EncodeVillageFile({}, testing::TribeCatalog());
    // Eight sections of three lines (header, @STOP, blank) give 24 line endings.
    EXPECT_EQ(file.count("\r\n"), 24);
    EXPECT_EQ(file.count("@STOP\r\n\r\n"), 8);
    // No bare line-feed pair, so each blank line is a CRLF too.
    EXPECT_FALSE(file.contains('\n' + QByteArray("\n")));
}

TEST(VillageFileFormat, NegativeAndOutsideCoordinatesAreWrittenPlain)
{
    // Coordinates are neither clamped nor checked against the map when written.
    const QByteArray file = EncodeVillageFile({{8, -3, 200}}, testing::TribeCatalog());
    EXPECT_TRUE(file.contains("@HETHRA\r\n-3,200\r\n@STOP\r\n"));
}

TEST(VillageFileFormat, ReadingRules)
{
    struct ReadCase {
        const char* rule;
        QByteArray text;
        VillageList villages;
        std::vector<int> droppedLines = {};  // lines that reading drops
    };
    // A header inside a section is dropped, and the lines after it stay with the open tribe. A
    // comment after ";" is stripped before "@STOP" or a header is matched, but trailing blanks are
    // not. A line with no comma is dropped. A coordinate outside 16 bits drops its line. A CR or
    // an LF alone also ends a line.
    const ReadCase cases[] = {
        {"comment after a village, comment line", "@VELKA\r\n3,7 ; by the river\r\n;9,9\r\n@STOP\r\n", {{1, 3, 7}}},
        {"comment right after a header", "@ORU;second tribe\r\n1,2\r\n", {{2, 1, 2}}},
        {"header in small letters", "@velka\r\n3,7\r\n@STOP\r\n", {}, {1, 2}},
        {"blank after the header name", "@VELKA \r\n3,7\r\n@STOP\r\n", {}, {1, 2}},
        {"blank inside a name counts", "@TAMSEN\r\n1,1\r\n@TAM SEN\r\n2,2\r\n", {{3, 2, 2}}, {1, 2}},
        {"unmatched header hides its lines", "@NOBODY\r\n3,7\r\n@STOP\r\n", {}, {1, 2}},
        {"lines outside a section", "3,7\r\n@STOP\r\n@ORU\r\n1,2\r\n@STOP\r\n4,4\r\n", {{2, 1, 2}}, {1, 6}},
        {"missing @STOP runs on", "@VELKA\r\n1,1\r\n@ORU\r\n2,2\r\n@STOP\r\n3,3\r\n", {{1, 1, 1}, {1, 2, 2}}, {3, 6}},
        {"@STOP with blanks does not end", "@VELKA\r\n@STOP  \r\n4,4\r\n@STOP\r\n5,5\r\n", {{1, 4, 4}}, {2, 5}},
        {"@STOP;comment ends", "@VELKA\r\n@STOP;end\r\n4,4\r\n", {}, {3}},
        {"line without a comma, blank and comment lines kept quiet",
         "@VELKA\r\n12\r\nvillage\r\n \t\r\n;note\r\n1,1\r\n",
         {{1, 1, 1}},
         {2, 3}},
        {"numbers from text",
         "@VELKA\r\n3.5,2\r\n2.5,1\r\n7,a\r\n 1 0 , 2 \r\n,\r\n1,2,3\r\n",
         {{1, 4, 2}, {1, 2, 1}, {1, 7, 0}, {1, 10, 2}, {1, 0, 0}, {1, 1, 2}}},
        {"coordinates beyond 16 bits are dropped", "@VELKA\r\n70000,1\r\n1,-40000\r\n-5,2\r\n", {{1, -5, 2}}, {2, 3}},
        {"sections in any order, a tribe twice",
         "@HETHRA\r\n1,1\r\n@STOP\r\n@VELKA\r\n2,2\r\n@STOP\r\n@HETHRA\r\n3,3\r\n",
         {{8, 1, 1}, {1, 2, 2}, {8, 3, 3}}},
        {"line feeds alone", "@VELKA\n1,1\n@STOP\n@ORU\n2,2\n", {{1, 1, 1}, {2, 2, 2}}},
        {"carriage returns alone", "@VELKA\r1,1\r@STOP\r2,2", {{1, 1, 1}}, {4}},
        {"no final line ending", "@VELKA\r\n1,1", {{1, 1, 1}}},
        {"empty file", "", {}},
    };
    const TerrainCatalog catalog = testing::TribeCatalog();
    for (const ReadCase& c : cases) {
        const DecodedVillageFile read = DecodeVillageFile(c.text, catalog);
        EXPECT_EQ(read.villages, c.villages) << c.rule;
        EXPECT_EQ(read.droppedLines, c.droppedLines) << c.rule;
    }
}

TEST(VillageFileFormat, TribesSharingANameShareAHeaderAndTheFirstTakesIt)
{
    TerrainCatalog catalog = testing::TribeCatalog();
    // Clearing two names gives tribes 2 and 5 the same header "@".
    catalog.tribes[2].name.clear();
    catalog.tribes[5].name.clear();
    const QByteArray file = EncodeVillageFile({{5, 1, 1}, {2, 2, 2}}, catalog);
    // Each tribe still writes its own section, and tribe 2's comes first in catalog order.
    EXPECT_TRUE(file.contains("@VELKA\r\n@STOP\r\n\r\n@\r\n2,2\r\n@STOP\r\n"));
    // Read back, both "@" sections go to tribe 2, the first tribe with that name, so tribe 5's
    // village becomes tribe 2's.
    EXPECT_EQ(DecodeVillageFile(file, catalog).villages, (VillageList{{2, 2, 2}, {2, 1, 1}}));
}

TEST(VillageFileFormat, NamesTravelThroughTheCodePageBothWays)
{
    struct NameCase {
        const char* name;   // as the configuration file gives it
        QByteArray header;  // as the file holds it
    };
    const NameCase cases[] = {
        {"\u00e9 Kai", "@\xc9 KAI"},
        // Read as UTF-8 these two bytes would be another letter.
        {"\u00c9\u00a0Kai", "@\xc9\xa0KAI"},
        {"Stra\u00dfe", "@STRA\xdf"
                        "E"},                     // no capital of its own in the code page
        {"\u00b5ra", "@\xb5RA"},                  // its capital is Greek
        {"\u0153il", "@\x8cIL"},                  // œ becomes Œ, both from 0x80..0x9F
        {"\u0161\u017e\u00ff", "@\x8a\x8e\x9f"},  // š ž ÿ become Š Ž Ÿ
        {"\u20ac \u201eq\u201c \u2122", "@\x80 \x84Q\x93 \x99"},
    };
    for (const NameCase& c : cases) {
        TerrainCatalog catalog = testing::TribeCatalog();
        // The name is written as UTF-8 in the source and converted before it goes into the
        // catalog.
        catalog.tribes[1].name = QString::fromUtf8(c.name);
        const QByteArray file = EncodeVillageFile({{1, 1, 2}}, catalog);
        // On failure, the first 20 bytes are shown as hex.
        EXPECT_TRUE(file.startsWith(c.header + "\r\n1,2\r\n"))
            << c.name << ": " << file.left(20).toHex(' ').constData();
        const DecodedVillageFile read = DecodeVillageFile(file, catalog);
        // Decoding must match the written header to the same tribe, so the capitals made in the
        // code page have to compare equal to the catalog name.
        EXPECT_EQ(read.villages, (VillageList{{1, 1, 2}})) << c.name;
        EXPECT_TRUE(read.droppedLines.empty()) << c.name;
    }
}

}  // namespace
}  // namespace arvenna
