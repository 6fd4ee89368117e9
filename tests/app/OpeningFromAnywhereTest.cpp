/*
 * Tests every way a map reaches the main window: openMapFile as the command line uses it, a
 * dropped file, a recent-map entry and the File menu. It checks unsaved-change prompts, missing
 * files, keyboard focus after loading and the window title. writeMap encodes a grid of terrain 3
 * with EncodeMapFile into a temporary folder. FreshSettings is declared before window, so the
 * settings are cleared before the window is built; SetUp then starts and shows it.
 */
#include "app/MainWindow.h"

#include "app/MapWidget.h"

#include "files/MapFileFormat.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedPlatform.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace arvenna {
namespace {

// The title of the prompt about unsaved changes.
const QString UnsavedTitle = "The Map is not saved";

// Forgets the recent maps of earlier tests before the window reads them.
struct FreshSettings {
    FreshSettings() { QSettings().clear(); }
};

class OpeningFromAnywhere : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.start(testing::BuiltProgramFolder()));
        window.show();
    }

    QString writeMap(const QString& name, int width, int height)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Returns the path even when the file could not be opened; that case only records a
        // failure.
        file.write(EncodeMapFile(MapGrid(width, height, Tile{.terrain = 3})));
        return path;
    }

    // An unsaved 16 x 16 map, as New leaves it.
    void newMap()
    {
        platform.mapSizeReplies = {{"16", "16"}};
        fileAction("&New")->trigger();
    }

    QAction* fileAction(const QString& caption) const
    {
        for (QAction* action : window.menuBar()->actions().constFirst()->menu()->actions()) {
            if (action->text() == caption)
                return action;
        }
        // Returns null when no File item has that caption.
        return nullptr;
    }

    void drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        // The window must accept the drag entry, or the drop that follows would not be delivered
        // as an accepted drag.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        // Lets any work the drop queued run before the test checks the map.
        QCoreApplication::processEvents();
    }

    // The recent map entries as the File menu shows them.
    QList<QAction*> recentEntries() const
    {
        // Emitting aboutToShow has the menu rebuild its entries from the recent list before they
        // are read.
        emit window.recentMenu()->aboutToShow();
        return window.recentMenu()->actions();
    }

    QTemporaryDir folder;
    FreshSettings settings;
    testing::ScriptedPlatform platform;
    MainWindow window{platform};
};

TEST_F(OpeningFromAnywhere, CommandLineDropAndRecentEntryAskAboutUnsavedChanges)
{
    const QString first = writeMap("first.mp", 20, 16);
    const QString second = writeMap("second.mp", 24, 16);
    const std::function<void(const QString&)> ways[] = {
        [this](const QString& path) { window.openMapFile(path); },  // the command line
        [this](const QString& path) { drop(path); },
        [this](const QString& path) {
            // A recent entry is found by its text ending in the file's name.
            for (QAction* entry : recentEntries()) {
                if (entry->text().endsWith(QFileInfo(path).fileName()))
                    entry->trigger();
            }
        },
    };
    // Opening it once puts it on the recent list for the third way.
    window.openMapFile(second);  // so that it is a recent map
    for (const auto& open : ways) {
        // Resetting the platform clears queued replies and records; the window keeps its reference
        // to the same object.
        platform = {};
        newMap();
        platform.messageReplies = {MessageReply::Cancel};
        // Cancel on the prompt keeps the new 16 x 16 map and its unsaved state.
        open(second);
        EXPECT_EQ(window.state().mapWidth(), 16) << "Cancel keeps the new map";
        EXPECT_TRUE(window.state().document.dirty());

        platform.messageReplies = {MessageReply::No};
        // No drops the unsaved map and opens the 24-wide file as saved.
        open(second);
        EXPECT_EQ(window.state().mapWidth(), 24);
        EXPECT_FALSE(window.state().document.dirty());
        EXPECT_EQ(platform.messageTitles(), (QStringList{UnsavedTitle, UnsavedTitle}));
        // None of the ways shows a file dialog, since each already has a path.
        EXPECT_TRUE(platform.fileDialogs.empty());
    }
    window.openMapFile(first);
    ASSERT_EQ(recentEntries().size(), 2);
    // The newest map is first, shown as "&1 " followed by the path with native separators.
    EXPECT_EQ(recentEntries()[0]->text(), "&1 " + QDir::toNativeSeparators(first));

    // A "&" in a name shows as itself and opens that map.
    const QString ampersand = writeMap("hills & coast.mp", 28, 16);
    window.openMapFile(ampersand);
    // A '&' in the path is doubled in the menu text so it shows as itself instead of marking a
    // shortcut letter.
    const QString shown = QDir::toNativeSeparators(ampersand).replace("&", "&&");
    ASSERT_EQ(recentEntries()[0]->text(), "&1 " + shown);
    window.openMapFile(first);
    // After `first` is opened again the ampersand map is second on the list, and its entry opens
    // the 28-wide map.
    recentEntries()[1]->trigger();
    EXPECT_EQ(window.state().mapWidth(), 28);
}

TEST_F(OpeningFromAnywhere, AMissingFileSaysSoAndLeavesTheEditorAsItWas)
{
    newMap();
    window.openMapFile(folder.filePath("missing.mp"));
    // A missing file gives one message and leaves the unsaved 16 x 16 map in place.
    EXPECT_EQ(platform.messageTitles(), QStringList{"The map could not be opened"});
    EXPECT_EQ(window.state().mapWidth(), 16);
    EXPECT_TRUE(window.state().document.dirty());

    // A recent map that was deleted since leaves the list.
    const QString gone = writeMap("gone.mp", 20, 16);
    // Answers the prompt about the unsaved map from newMap.
    platform.messageReplies = {MessageReply::No};
    window.openMapFile(gone);
    // Deleted after opening, so it is still on the recent list.
    QFile::remove(gone);
    ASSERT_EQ(recentEntries().size(), 1);
    recentEntries()[0]->trigger();
    EXPECT_EQ(platform.messages.back().text,
              "The file " + QDir::toNativeSeparators(gone) + " no longer exists. It is removed from the recent maps.");
    EXPECT_TRUE(recentEntries().isEmpty());
    EXPECT_FALSE(window.recentMenu()->isEnabled());
    // The map opened before deletion stays in the editor.
    EXPECT_EQ(window.state().mapWidth(), 20);
}

TEST_F(OpeningFromAnywhere, TheMapTakesTheCursorKeysAfterNewOpenAndGenerate)
{
    window.activateWindow();
    // The window must be active for focus checks to mean anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString map = writeMap("keys.mp", 20, 16);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"New", [&] { newMap(); }},
        {"Open",
         [&] {
             // New left an unsaved map, so Open first asks about it.
             platform.messageReplies = {MessageReply::No};  // the unsaved map of New
             platform.fileDialogReplies = {{.cancelled = false, .path = map}};
             fileAction("&Open")->trigger();
         }},
        {"Generate",
         [&] {
             platform.generateReplies = {GenerateChoices{{"40", "30"}, 3, 50, 4}};
             fileAction("&Generate...")->trigger();
         }},
    };
    for (const auto& [way, make] : ways) {
        // The focus is elsewhere, as after a click on the palette.
        window.control(ControlId::Terrains)->setFocus();
        make();
        // Each way of loading gives the map surface the keyboard focus.
        ASSERT_EQ(QApplication::focusWidget(), window.mapWidget()) << way;
        const QPoint before = window.state().view.cursor.cell();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        // Page Down moves the cursor one cell right and one down, from (0, 0) to (1, 1).
        EXPECT_EQ(window.state().view.cursor.cell(), before + QPoint(1, 1)) << way;
    }
}

TEST_F(OpeningFromAnywhere, TheTitleNamesTheFileAndItsState)
{
    EXPECT_EQ(window.windowTitle(), "Arvenna MapEditor");
    newMap();
    // The "[*]" marks where the window shows its modified sign.
    EXPECT_EQ(window.windowTitle(), "Untitled[*] - Arvenna MapEditor");
    EXPECT_TRUE(window.isWindowModified());

    const QString island = folder.filePath("island.mp");
    platform.fileDialogReplies = {{.cancelled = false, .path = island}};
    platform.messageReplies = {MessageReply::No};  // no random villages
    fileAction("&Save")->trigger();
    EXPECT_EQ(window.windowTitle(), "island.mp[*] - Arvenna MapEditor");
    EXPECT_EQ(window.windowFilePath(), island);
    EXPECT_FALSE(window.isWindowModified());

    window.state().document.markUnsaved();
    // Marking the document unsaved does not update the title by itself; showState brings the
    // window up to date.
    window.showState();
    EXPECT_TRUE(window.isWindowModified());

    platform.messageReplies = {MessageReply::No};
    window.openMapFile(writeMap("other.mp", 20, 16));
    EXPECT_EQ(window.windowTitle(), "other.mp[*] - Arvenna MapEditor");
    EXPECT_FALSE(window.isWindowModified());

    // The platform reports island.mp as read-only, which the title then names.
    platform.readOnlyFiles[island] = true;
    window.openMapFile(island);
    EXPECT_EQ(window.windowTitle(), "island.mp[*] (read-only) - Arvenna MapEditor");
    EXPECT_FALSE(window.isWindowModified());
}

}  // namespace
}  // namespace arvenna
