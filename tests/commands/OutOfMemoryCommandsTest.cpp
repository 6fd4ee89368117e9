// Commands that change no cells but need memory in proportion to the map
// (Copy, Paste, a turn of a floating paste, Select Same, Export as Image)
// say "Not enough memory" and leave everything as it was when any of their
// allocations fails: never an abort.
#include "commands/ClipboardCommands.h"
#include "commands/ExportImageCommand.h"
#include "commands/FileCommands.h"
#include "commands/SelectionCommands.h"
#include "files/MapFileFormat.h"
#include "files/SafeFileWrite.h"

#include "support/AllocationFailure.h"
#include "support/EditorFixture.h"
#include "support/MapFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/TestPictures.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace arvenna {
namespace {

// What a command that changes no cells must leave as it was, or change whole.
struct EditorLook {
    MapGrid grid;
    VillageList villages;
    QRect selected;
    qsizetype selectedCells = 0;
    std::optional<CellBlock> floating;
    std::optional<QRect> floatingAt;
    std::optional<QByteArray> copied;

    EditorLook(const EditorState& state, std::optional<QByteArray> copy)
        : grid(state.document.grid()), villages(state.document.villages()),
          selected(state.document.selection().bounds()), selectedCells(state.document.selection().count()),
          copied(std::move(copy))
    {
        if (state.tools.floating) {
            floating = state.tools.floating->block;
            floatingAt = state.tools.floating->cells();
        }
    }
    friend bool operator==(const EditorLook&, const EditorLook&) = default;
};

// A 12 x 10 map with a lake and villages, the cells (1..6, 1..5) selected
// and, for the turns, a paste of them floating.
EditorState Prepared(bool floating)
{
    EditorState state = testing::OpenMap(12, 10);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        for (int x = 7; x < 12; ++x)
            grid.at(x, 8) = OceanTile;
        villages = {{2, 2, 2}, {3, 5, 3}, {5, 9, 1}};
    });
    CellSelection selection(state.document.size());
    selection.combine(QRect(1, 1, 6, 5), SelectionCombine::Replace);
    state.document.setSelection(selection);
    if (floating) {
        testing::ScriptedPlatform ignored;
        RunPaste(state, ignored, *CopySelection(state.document), {6, 6});
    }
    return state;
}

struct Command {
    const char* name;
    bool floating;
    std::function<std::optional<QByteArray>(EditorState&, Platform&)> run;
};

TEST(OutOfMemoryCommands, EveryAllocationThatFailsLeavesTheEditorAsItWasAndIsSaid)
{
    const QByteArray cells = *CopySelection(Prepared(false).document);
    const std::vector<Command> commands = {
        {"copy", false, [](EditorState& state, Platform& platform) { return RunCopy(state.document, platform); }},
        {"paste", false,
         [cells](EditorState& state, Platform& platform) {
             RunPaste(state, platform, cells, {3, 3});
             return std::optional<QByteArray>();
         }},
        {"turn of the floating paste", true,
         [](EditorState& state, Platform& platform) {
             RunTurn(state, platform, BlockTurn::RotateClockwise);
             return std::optional<QByteArray>();
         }},
        {"select same", false,
         [](EditorState& state, Platform& platform) {
             state.view.cursor.moveTo({8, 8}, state.view.tileSize);
             RunSelectSame(state, platform);
             return std::optional<QByteArray>();
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        EditorState reference = Prepared(command.floating);
        const EditorLook before(reference, std::nullopt);
        testing::ScriptedPlatform quiet;
        const EditorLook done(reference, command.run(reference, quiet));
        ASSERT_FALSE(done == before);

        int failures = 0;
        for (long allocation = 0;; ++allocation) {
            EditorState state = Prepared(command.floating);
            testing::ScriptedPlatform platform;
            testing::FailAllocation(allocation);
            std::optional<QByteArray> result = command.run(state, platform);
            testing::StopFailingAllocations();
            if (!testing::AllocationHasFailed())
                break;
            SCOPED_TRACE(::testing::Message() << "allocation " << allocation << " failed");
            ++failures;
            const EditorLook after(state, std::move(result));
            if (after == done) {
                EXPECT_TRUE(platform.messages.empty());  // it failed where nothing was lost
                continue;
            }
            ASSERT_EQ(platform.messageTitles(), QStringList{"Not enough memory"});
            ASSERT_TRUE(after == before);
        }
        EXPECT_GT(failures, 0);
    }
}

// The scripted desktop's own allocations are not the command's: the chosen
// allocation counts from the moment the export starts writing, and the
// messages at its end never fail.
class FailingFromProgress : public testing::ScriptedPlatform {
public:
    // -1: the chosen allocation counts from where the test set it.
    explicit FailingFromProgress(long allocation) : allocation_(allocation) {}
    std::unique_ptr<TaskProgress> startProgress(const QString& text, const QString& title) override
    {
        std::unique_ptr<TaskProgress> progress = ScriptedPlatform::startProgress(text, title);
        if (allocation_ >= 0)
            testing::FailAllocation(allocation_);
        return progress;
    }
    MessageReply showMessage(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override
    {
        testing::StopFailingAllocations();
        return ScriptedPlatform::showMessage(text, title, buttons, icon);
    }
    void showStatus(const QString& text) override
    {
        testing::StopFailingAllocations();
        ScriptedPlatform::showStatus(text);
    }

private:
    long allocation_;
};

TEST(OutOfMemoryCommands, AnExportThatRunsOutOfMemoryLeavesNoPictureAndSaysSo)
{
    EditorState state = testing::OpenMap(24, 20);
    const testing::TestPictures pictures = testing::BandedPictures();
    state.loaded.pictures = pictures.sets;
    const testing::MapFolder folder;
    const QString path = folder.path(QStringLiteral("map.png"));
    // A sample of the allocations along the export: every one of its many
    // allocations would take minutes.
    int failures = 0;
    for (const long allocation : {0L, 1L, 3L, 10L, 30L, 100L, 300L, 1000L}) {
        SCOPED_TRACE(allocation);
        FailingFromProgress platform(allocation);
        platform.exportReplies = {ExportImageChoices{false, 1, ImageFormat::Png, path}};
        RunExportImage(state, platform, {});
        testing::StopFailingAllocations();
        const QStringList files = QDir(folder.path(QString())).entryList(QDir::Files);
        if (files == QStringList{QStringLiteral("map.png")}) {
            EXPECT_TRUE(platform.messages.empty());
            QFile::remove(path);
            continue;  // it failed where nothing was lost, or not at all
        }
        ++failures;
        EXPECT_TRUE(files.isEmpty()) << files.join(u' ').toStdString();
        EXPECT_EQ(platform.messages.size(), 1u);
    }
    EXPECT_GT(failures, 3);
}

TEST(OutOfMemoryCommands, ASaveThatRunsOutOfMemoryKeepsAPairAndTheMapUnsaved)
{
    const QByteArray oldMap = EncodeMapFile(MapGrid(12, 10, OceanTile));
    const QByteArray oldVillages = "@ORU\r\n1,1\r\n@STOP\r\n";
    int failures = 0;
    for (long allocation = 0;; ++allocation) {
        SCOPED_TRACE(allocation);
        const testing::MapFolder folder;
        folder.write("m.mp", oldMap);
        folder.write("m.mpp", oldVillages);
        EditorState state = Prepared(false);
        state.loaded.catalog = testing::TribeCatalog();
        testing::SetUpFile(state, folder.path("m.mp"), false, true);
        FailingFromProgress platform(-1);
        testing::FailAllocation(allocation);
        const bool saved = RunSave(state, platform);
        testing::StopFailingAllocations();
        if (!testing::AllocationHasFailed()) {
            EXPECT_TRUE(saved);
            break;
        }
        if (saved) {
            EXPECT_EQ(folder.read("m.mp"), EncodeMapFile(state.document.grid()));
            continue;  // it failed where nothing was lost
        }
        ++failures;
        ASSERT_EQ(platform.messageTitles(), QStringList{"Not enough memory"});
        EXPECT_TRUE(state.document.dirty());
        const bool oldPair = folder.read("m.mp") == oldMap && folder.read("m.mpp") == oldVillages;
        const bool offered = !FindInterruptedSaves(folder.path("m.mp"), folder.path("m.mpp")).empty();
        EXPECT_TRUE(oldPair || offered) << QDir(folder.path("")).entryList(QDir::Files).join(u' ').toStdString();
    }
    EXPECT_GT(failures, 10);
}

}  // namespace
}  // namespace arvenna
