// The editor in German: the compiled translation beside the program, loaded
// as at start, turns the menus, the dialogs and the commands' messages.
#include "app/ExportImageDialog.h"
#include "app/HowToEditPage.h"
#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "app/Translations.h"
#include "commands/FileCommands.h"
#include "core/MapEdit.h"
#include "editing/ToolHints.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Install must succeed before the window is built, because the menus take their texts when they
// are created.
TEST(Translations, TheEditorSpeaksGerman)
{
    EXPECT_EQ(LanguageCode(InterfaceLanguage::German), QStringLiteral("de"));
    EXPECT_EQ(LanguageCode(InterfaceLanguage::English), QStringLiteral("en"));

    Translations german;
    ASSERT_TRUE(german.install(testing::BuiltProgramFolder(), QStringLiteral("de")));
    testing::ScriptedPlatform platform;
    MainWindow window(platform);
    const MainMenus& menus = window.menus();
    EXPECT_EQ(menus.file->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(menus.exportImage->text(), QStringLiteral("Als B&ild exportieren..."));
    EXPECT_EQ(menus.preferences->text(), QStringLiteral("&Einstellungen..."));
    EXPECT_EQ(menus.toolAction(MapTool::Fill)->text(), QStringLiteral("&Füllen"));
    EXPECT_EQ(MainMenus::UndoCaption(EditName(EditKind::Paint)), QStringLiteral("&Rückgängig: Malen"));
    // Dialogs built after install are translated as well.
    EXPECT_EQ(ExportImageDialog({QSize(20, 20), QRect(), 1, QString()}).windowTitle(),
              QStringLiteral("Als Bild exportieren"));

    // A specified text of a command, in German too.
    EditorState state = testing::OpenMap(16, 16);
    state.document.replaceMap(MapGrid(16, 16), {}, {}, false, true);  // unsaved
    // The scripted Cancel answers the unsaved-map question, so Exit shows exactly one message and
    // the test only reads its title.
    platform.messageReplies = {MessageReply::Cancel};
    RunExit(state, platform);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Die Karte ist nicht gespeichert"));

    // The words that join names and keys come from the translation too.
    state.tools.selectedTerrain = PaletteEntry::Desert;
    // The hint joins terrain names with the translated word for "or".
    const QString hint = ToolHint(state.tools, state.loaded.catalog, true);
    EXPECT_TRUE(hint.contains(QStringLiteral("T14 oder T15"))) << hint.toStdString();
    const QString keys = HowToEditPage::menuLines(window.menuBar()).join(u'\n');
    EXPECT_TRUE(keys.contains(QStringLiteral(" oder "))) << keys.toStdString();
    // Every join in the menu key lines is translated, with no English word left over.
    EXPECT_FALSE(keys.contains(QStringLiteral(" or ")));
}

TEST(Translations, EnglishNeedsNone)
{
    Translations english;
    // No German file is needed for English: install returns false, and the menus keep their source
    // texts.
    EXPECT_FALSE(english.install(testing::BuiltProgramFolder(), QStringLiteral("en")));
    testing::ScriptedPlatform platform;
    MainWindow window(platform);
    EXPECT_EQ(window.menus().file->title(), QStringLiteral("&File"));
}

}  // namespace
}  // namespace arvenna
