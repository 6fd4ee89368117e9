/*
 * Runs the whole startup path through RunStartup against the built program folder or an editable
 * copy of it, while ScriptedPlatform records messages and the end status instead of showing them.
 * The success tests check the state left for the editor and that the describeTile hook runs once.
 * Each parameterised failure case breaks one file and expects exactly one error message, an end
 * status of 1 and no call to describeTile.
 */
#include "core/Startup.h"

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
    int described = 0;
    StartupHooks hooks;
    // Counts the calls so the test can show that startup describes the tile exactly once.
    hooks.describeTile = [&described](EditorState&) { ++described; };
    ASSERT_TRUE(RunStartup(state, platform, testing::BuiltProgramFolder(), hooks));

    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(platform.endStatus.has_value());
    EXPECT_FALSE(state.mapOpen);
    EXPECT_EQ(state.view.tileSize, 32.0);
    // The application path is kept with a trailing slash.
    EXPECT_TRUE(state.loaded.appPath.endsWith('/'));
    EXPECT_EQ(state.controls.labelTags[0], "(%X,%Y)");
    EXPECT_EQ(state.controls.labelTags[3], "%SELTERRAIN%");
    EXPECT_EQ(state.controls.villageButtonCaption, state.loaded.catalog.terrainNames[VillageEntry]);
    // Tribe slots are checked from 1 to TribeCount inclusive.
    for (int t = 1; t <= TribeCount; ++t) {
        EXPECT_FALSE(state.loaded.catalog.tribes[t].name.isEmpty());
        EXPECT_FALSE(state.loaded.catalog.tribes[t].picture.isNull());
    }
    EXPECT_EQ(state.controls.palette.size(), QSize(85, 292));
    EXPECT_EQ(described, 1);
}

TEST(Startup, VillageButtonKeepsItsCaptionWithoutAVillageName)
{
    ProgramFolderCopy folder;
    // This configuration has one terrain name and no tribe section, so there is no village name to
    // copy and no tribe picture to load.
    folder.writeText("kelvor.txt", "@TERRAINS\r\nTundra\r\n@END\r\n");
    EditorState state;
    ScriptedPlatform platform;
    // With empty hooks, startup still succeeds when describeTile is unset.
    ASSERT_TRUE(RunStartup(state, platform, folder.path(), {}));
    EXPECT_EQ(state.controls.villageButtonCaption, "Indian Village");
    EXPECT_TRUE(state.loaded.catalog.tribes[1].picture.isNull());
}

// One failure scenario: a file removed from the folder copy, an optional replacement
// configuration, and the message expected.
struct FailureCase {
    const char* name;
    const char* removedFile;
    QByteArray configuration;  // empty: keep the shipped one
    QString expectedTitle;
    QString expectedText;      // empty: only the file name is checked
    QString namedFile;

    // Lets gtest print the case name in failure output.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class StartupFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailures, ReportAndEndTheProgram)
{
    const FailureCase& c = GetParam();
    ProgramFolderCopy folder;
    // Checking the first character skips removal for cases that only change the configuration.
    if (*c.removedFile)
        folder.remove(c.removedFile);
    if (!c.configuration.isEmpty())
        folder.writeText("kelvor.txt", c.configuration);
    EditorState state;
    ScriptedPlatform platform;
    bool described = false;
    StartupHooks hooks;
    hooks.describeTile = [&described](EditorState&) { described = true; };

    EXPECT_FALSE(RunStartup(state, platform, folder.path(), hooks));
    // Exactly one message is recorded, so startup stops at its first error.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, c.expectedTitle);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    if (!c.expectedText.isEmpty()) {
        EXPECT_EQ(platform.messages[0].text, c.expectedText);
    }
    // Even when the full text is not fixed, it must name the file or line at fault.
    EXPECT_TRUE(platform.messages[0].text.contains(c.namedFile)) << platform.messages[0].text.toStdString();
    EXPECT_EQ(platform.endStatus, 1);
    EXPECT_FALSE(described);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFailures,
    ::testing::Values(
        FailureCase{"MissingLandPicture", "swamp.gif", {}, "Error while loading the pictures", {}, "swamp.gif"},
        FailureCase{"MissingConfiguration", "kelvor.txt", {}, "Error while loading kelvor.txt", {}, "kelvor.txt"},
        FailureCase{"MissingTribePicture", "village_marhupattern.gif", {}, "Error while loading kelvor.txt", {},
                    "village_marhupattern.gif"},
        FailureCase{"TribeLineWithoutComma", "",
                    "; tribes\r\n@INDIANS\r\nVennari, village_vennari\r\nOskeli  ; forgot\r\n",
                    "Error while loading kelvor.txt", "Expected \",\" in kelvor.txt\r\nLine: 4\r\nOskeli  ; forgot",
                    "Line: 4"},
        FailureCase{"UnfinishedSection", "", "@FORESTS\r\nBoreal\r\n", "Error while loading kelvor.txt", {},
                    "@FORESTS"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace arvenna
