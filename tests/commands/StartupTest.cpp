/*
 * Checks RunStartup, which fills an EditorState from a program folder and reports through the
 * scripted platform. The shipped folder must give the start state without any message. The other
 * cases work on a ProgramFolderCopy, removing files or rewriting kelvor.txt. They check that the
 * configuration reads alike in several encodings and line endings, and that each load failure
 * shows exactly one error message and sets end status 1.
 */
#include "commands/Startup.h"

#include "support/ProgramFolder.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::ProgramFolderCopy;
using testing::ScriptedPlatform;

TEST(Startup, ShippedFolderGivesTheStartState)
{
    EditorState state;
    ScriptedPlatform platform;
    StartupHooks hooks;
    ASSERT_TRUE(RunStartup(state, platform, testing::BuiltProgramFolder(), hooks));

    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(platform.endStatus.has_value());
    // With no map open the document stays empty.
    EXPECT_TRUE(state.document.empty()) << "no map: editing stays disabled";
    EXPECT_EQ(state.view.tileSize, 32.0);
    EXPECT_TRUE(state.loaded.appPath.endsWith('/'));
    EXPECT_EQ(state.controls.labelTags[0], "(%X,%Y)");
    EXPECT_EQ(state.controls.labelTags[3], "%SELTERRAIN%");
    // The caption is taken from the terrain name at the village entry of the loaded catalog.
    EXPECT_EQ(state.controls.villageButtonCaption,
              state.loaded.catalog.terrainNames[EntryIndex(PaletteEntry::Village)]);
    // Tribes are numbered from 1 to TribeCount, so the loop starts at 1.
    for (int t = 1; t <= TribeCount; ++t) {
        EXPECT_FALSE(state.loaded.catalog.tribes[t].name.isEmpty());
        EXPECT_FALSE(state.loaded.catalog.tribes[t].picture.isNull());
    }
    EXPECT_EQ(state.controls.palette.size(), QSize(85, 292));
}

TEST(Startup, VillageButtonKeepsItsCaptionWithoutAVillageName)
{
    ProgramFolderCopy folder;
    // This configuration names only one terrain, so the village entry has no name and the caption
    // keeps its default.
    folder.writeText("kelvor.txt", "@TERRAINS\r\nTundra\r\n@END\r\n");
    EditorState state;
    ScriptedPlatform platform;
    ASSERT_TRUE(RunStartup(state, platform, folder.path(), {}));
    EXPECT_EQ(state.controls.villageButtonCaption, "Indian Village");
    // The @INDIANS section is missing, so tribe 1 gets no picture, yet startup still succeeds.
    EXPECT_TRUE(state.loaded.catalog.tribes[1].picture.isNull());
}

// Builds UTF-16 text with its byte-order mark, FF FE for little-endian and FE FF for big-endian.
// Each QChar is one 16-bit unit, split into a low and a high byte and written in the chosen order.
// For example, U+00E9 becomes E9 00 little-endian and 00 E9 big-endian.
QByteArray Utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
    for (QChar c : text) {
        const char low = static_cast<char>(c.unicode() & 0xFF);
        const char high = static_cast<char>(c.unicode() >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

TEST(Startup, ConfigurationFileInEveryEncodingAndLineEnding)
{
    // Each case encodes this same text: two terrain names and one tribe line that names its
    // picture.
    const QString text = QString::fromUtf8("@TERRAINS\r\nTundra\r\nD\u00e9sert \u20ac\r\n@END\r\n@INDIANS\r\n"
                                           "Vennari, village_vennari\r\n@END\r\n");
    struct EncodingCase {
        const char* name;
        QByteArray bytes;
    };
    // The expectation on terrainNames[1] below requires the single bytes \xe9 and \x80 to be read
    // as é and €.
    const QByteArray codePage = QByteArray("@TERRAINS\r\nTundra\r\nD\xe9sert \x80\r\n@END\r\n@INDIANS\r\n"
                                           "Vennari, village_vennari\r\n@END\r\n");
    const EncodingCase cases[] = {
        {"code page, CR LF", codePage},
        {"code page, CR alone", QByteArray(codePage).replace("\r\n", "\r")},
        {"code page, LF alone", QByteArray(codePage).replace("\r\n", "\n")},
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with a byte-order mark", "\xef\xbb\xbf" + text.toUtf8()},
        {"UTF-16, little-endian", Utf16(text, true)},
        {"UTF-16, big-endian, LF alone", Utf16(QString(text).replace("\r\n", "\n"), false)},
    };
    // Each case uses its own folder copy, so one rewritten kelvor.txt cannot leak into the next
    // case.
    for (const EncodingCase& c : cases) {
        ProgramFolderCopy folder;
        folder.writeText("kelvor.txt", c.bytes);
        EditorState state;
        ScriptedPlatform platform;
        ASSERT_TRUE(RunStartup(state, platform, folder.path(), {})) << c.name;
        // Terrain names are stored from index 0 in file order.
        EXPECT_EQ(state.loaded.catalog.terrainNames[0], "Tundra") << c.name;
        EXPECT_EQ(state.loaded.catalog.terrainNames[1], QString::fromUtf8("D\u00e9sert \u20ac")) << c.name;
        EXPECT_EQ(state.loaded.catalog.tribes[1].name, "Vennari") << c.name;
        // The picture named after the comma must load from the folder, whatever the encoding.
        EXPECT_FALSE(state.loaded.catalog.tribes[1].picture.isNull()) << c.name;
    }
}

struct FailureCase {
    const char* name;
    const char* removedFile;
    QByteArray configuration;  // empty: keep the shipped one
    QString expectedTitle;
    QString expectedText;  // empty: only the file name is checked
    QString namedFile;

    // Gives gtest the case name to print instead of the raw bytes of the struct.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class StartupFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailures, ReportAndEndTheProgram)
{
    const FailureCase& c = GetParam();
    ProgramFolderCopy folder;
    // removedFile is never null in the table, only empty, so reading its first character is enough
    // to test for it.
    if (*c.removedFile)
        folder.remove(c.removedFile);
    if (!c.configuration.isEmpty())
        folder.writeText("kelvor.txt", c.configuration);
    EditorState state;
    ScriptedPlatform platform;
    StartupHooks hooks;

    EXPECT_FALSE(RunStartup(state, platform, folder.path(), hooks));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, c.expectedTitle);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    if (!c.expectedText.isEmpty()) {
        EXPECT_EQ(platform.messages[0].text, c.expectedText);
    }
    // The failing text is printed as well, so a mismatch shows what was actually reported.
    EXPECT_TRUE(platform.messages[0].text.contains(c.namedFile)) << platform.messages[0].text.toStdString();
    EXPECT_EQ(platform.endStatus, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFailures,
    ::testing::Values(
        FailureCase{"MissingLandPicture", "swamp.gif", {}, "Error while loading the pictures", {}, "swamp.gif"},
        FailureCase{"MissingConfiguration", "kelvor.txt", {}, "Error while loading kelvor.txt", {}, "kelvor.txt"},
        FailureCase{"MissingTribePicture",
                    "village_marhupattern.gif",
                    {},
                    "Error while loading kelvor.txt",
                    {},
                    "village_marhupattern.gif"},
        FailureCase{
            "TribeLineWithoutComma", "", "; tribes\r\n@INDIANS\r\nVennari, village_vennari\r\nOskeli  ; forgot\r\n",
            "Error while loading kelvor.txt", "Expected \",\" in kelvor.txt\r\nLine: 4\r\nOskeli  ; forgot", "Line: 4"},
        // Pictures load as their entry is read: the first error in the file is reported,
        // and an entry that a later section replaces is checked all the same.
        FailureCase{"MissingPictureBeforeALaterError",
                    "",
                    "@INDIANS\r\nVennari, nosuch\r\nOskeli\r\n",
                    "Error while loading kelvor.txt",
                    {},
                    "nosuch.gif"},
        FailureCase{"MissingPictureOfAReplacedEntry",
                    "",
                    "@INDIANS\r\nVennari, nosuch\r\n@END\r\n@INDIANS\r\nVennari, village_vennari\r\n@END\r\n",
                    "Error while loading kelvor.txt",
                    {},
                    "Line: 2"},
        FailureCase{"TribeNameOutsideTheCodePage",
                    "",
                    "; UTF-8\r\n@INDIANS\r\n\xce\xa9mega, village_vennari\r\n",
                    "Error while loading kelvor.txt",
                    {},
                    "Line: 3\r\n\u03a9mega, village_vennari"},
        FailureCase{
            "UnfinishedSection", "", "@FORESTS\r\nBoreal\r\n", "Error while loading kelvor.txt", {}, "@FORESTS"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace arvenna
