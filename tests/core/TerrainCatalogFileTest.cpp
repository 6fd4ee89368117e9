/*
 * Checks ParseTerrainCatalog, which reads configuration lines into terrain names, forest names and
 * optional tribe entries, or returns a CatalogError that names a line. Lines and Repeat build the
 * input. Parsed and Failed unwrap the variant result; when the other alternative comes back, they
 * record a test failure and return an empty value so the test can go on. The table of section
 * cases fixes how headers, comments, blanks, @END and repeated sections are read.
 */
#include "core/TerrainCatalogFile.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace arvenna {
namespace {

QStringList Lines(std::initializer_list<const char*> lines)
{
    QStringList result;
    for (const char* line : lines)
        result << QString::fromUtf8(line);
    return result;
}

// Repeat("T", 3) gives T0, T1, T2, so each entry's text matches its index.
QStringList Repeat(const QString& prefix, int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << prefix + QString::number(i);
    return result;
}

TerrainCatalogText Parsed(const QStringList& lines)
{
    CatalogParseResult result = ParseTerrainCatalog(lines);
    // Reports the line the parser blamed, then returns empty names so the checks that follow still
    // run.
    if (auto* error = std::get_if<CatalogError>(&result)) {
        ADD_FAILURE() << "unexpected error at line " << error->lineNumber << ": " << error->rawLine.toStdString();
        return {};
    }
    return std::get<TerrainCatalogText>(result);
}

CatalogError Failed(const QStringList& lines)
{
    CatalogParseResult result = ParseTerrainCatalog(lines);
    if (!std::holds_alternative<CatalogError>(result)) {
        ADD_FAILURE() << "expected an error";
        return {};
    }
    return std::get<CatalogError>(result);
}

TEST(TerrainCatalogFile, FullTerrainSectionAloneFillsEveryNameAndNothingElse)
{
    // Seventeen entries fill names 0 to 16 with no @END and no error, so a full section closes by
    // itself. The other sections stay empty.
    const TerrainCatalogText c = Parsed(QStringList{"@TERRAINS"} + Repeat("T", 17));
    EXPECT_EQ(c.terrainNames[0], "T0");
    EXPECT_EQ(c.terrainNames[16], "T16");
    EXPECT_EQ(c.forestNames[0], "");
    for (int t = 1; t <= TribeCount; ++t)
        EXPECT_FALSE(c.tribes[t].has_value());
}

struct SectionCase {
    const char* name;
    QStringList lines;
    std::vector<std::pair<int, QString>> terrainNames;  // index, expected name
    std::vector<std::pair<int, QString>> forestNames;

    friend void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }
};

class SectionRules : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionRules, StoreWhatTheFileSays)
{
    const TerrainCatalogText c = Parsed(GetParam().lines);
    for (const auto& [index, name] : GetParam().terrainNames)
        EXPECT_EQ(c.terrainNames[index], name) << "terrain " << index;
    for (const auto& [index, name] : GetParam().forestNames)
        EXPECT_EQ(c.forestNames[index], name) << "forest " << index;
}

// HeaderInLowerCase shows that headers match case-sensitively, so a stays unread. RepeatedSection
// shows that the second @FORESTS rewrites only index 0 and keeps b. In LastEntryThatNamesASection,
// the seventeenth line fills index 16 as text yet still opens the forest section.
// EmptyAndCommentLines shows that text after ';' is cut and blank lines take no index, so b lands
// at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SectionRules,
    ::testing::Values(
        SectionCase{"EndAfterThreeEntries",
                    Lines({"@TERRAINS", "a", "b", "c", "@END"}),
                    {{0, "a"}, {2, "c"}, {3, ""}, {16, ""}},
                    {}},
        SectionCase{"EndAfterFullSectionIsIgnored",
                    QStringList{"@TERRAINS"} + Repeat("T", 17) + Lines({"@END", "@FORESTS", "f0", "@END"}),
                    {{16, "T16"}},
                    {{0, "f0"}, {1, ""}}},
        SectionCase{"HeaderWithBlanksAndComment", Lines({"   @FORESTS   ; the forests", "a", "@END"}), {}, {{0, "a"}}},
        SectionCase{"HeaderInLowerCaseStartsNothing", Lines({"@forests", "a", "@END"}), {}, {{0, ""}}},
        SectionCase{"EmptyAndCommentLinesUseNoIndex",
                    Lines({"@FORESTS", "a", "", "   ; note", "b ; the second", "@END"}),
                    {},
                    {{0, "a"}, {1, "b"}, {2, ""}}},
        SectionCase{
            "NamesKeepCaseAndCommas", Lines({"@TERRAINS", "  Sea Lane, deep  ", "@END"}), {{0, "Sea Lane, deep"}}, {}},
        SectionCase{"RepeatedSectionOverwritesWhatItReaches",
                    Lines({"@FORESTS", "a", "b", "@END", "@FORESTS", "c", "@END"}),
                    {},
                    {{0, "c"}, {1, "b"}}},
        SectionCase{"LastEntryThatNamesASectionStartsIt",
                    QStringList{"@TERRAINS"} + Repeat("T", 16) + Lines({"@FORESTS", "f0", "@END"}),
                    {{16, "@FORESTS"}},
                    {{0, "f0"}}},
        SectionCase{"StrayLinesOutsideSectionsAreIgnored",
                    Lines({"hello", "@OTHER", "x, y", "@FORESTS", "a", "@END", "trailing"}),
                    {},
                    {{0, "a"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TerrainCatalogFile, TribeLinesSplitAtTheFirstComma)
{
    const TerrainCatalogText c =
        Parsed(Lines({"@INDIANS", "First , tribe1 ", "Second,a,b", "Third,pic ; comment", "@END"}));
    ASSERT_TRUE(c.tribes[1] && c.tribes[2] && c.tribes[3]);
    EXPECT_EQ(c.tribes[1]->name, "First ");  // the blank before the comma stays
    EXPECT_EQ(c.tribes[1]->pictureBase, "tribe1");
    EXPECT_EQ(c.tribes[2]->name, "Second");
    EXPECT_EQ(c.tribes[2]->pictureBase, "a,b");
    EXPECT_EQ(c.tribes[3]->pictureBase, "pic");
    // Only three tribe lines were given, so slot 4 stays empty.
    EXPECT_FALSE(c.tribes[4].has_value());
}

TEST(TerrainCatalogFile, TribeLineWithoutCommaNamesItsLineAsRead)
{
    const CatalogError e = Failed(Lines({"; header", "", "@INDIANS", "One, a", "", "Two  ; no comma here", "x, y"}));
    EXPECT_EQ(e.kind, CatalogError::Kind::MissingComma);
    EXPECT_EQ(e.lineNumber, 6);
    // The error text joins its parts with CR LF and quotes the raw line, comment included.
    EXPECT_EQ(CatalogErrorText(e), "Expected \",\" in kelvor.txt\r\nLine: 6\r\nTwo  ; no comma here");
    EXPECT_EQ(CatalogErrorTitle(), "Error while loading kelvor.txt");
}

TEST(TerrainCatalogFile, FileEndingInsideAnUnfinishedSectionIsAnError)
{
    // The file ends while @TERRAINS is still open, and the error sits on the last line read, the
    // empty fourth one.
    const CatalogError e = Failed(Lines({"@TERRAINS", "a", "b", ""}));
    EXPECT_EQ(e.kind, CatalogError::Kind::UnfinishedSection);
    EXPECT_EQ(e.section, "@TERRAINS");
    EXPECT_EQ(e.lineNumber, 4);
}

}  // namespace
}  // namespace arvenna
