/*
 * Tests RecoveryKeeper, which writes a recovery copy of a watched document's unsaved changes into
 * a RecoveryFolder a moment after edits pause and at intervals while they go on, and removes it
 * when the map is saved, replaced or the keeper ends; and OfferRecoveredMaps, which offers copies
 * left by earlier editors through scripted choices. The fixture builds a MapFolder, a
 * RecoveryFolder inside it, a 20 x 16 open map and a scripted platform whose queued replies answer
 * each question in turn. The keeper works on Qt timers, so the tests pump the event loop with
 * EventuallyWithin and read the copy back with DecodeRecoveryCopy.
 */
#include "commands/FileCommands.h"
#include "commands/RecoverCommand.h"
#include "commands/RecoveryKeeper.h"
#include "files/DiskChanges.h"
#include "files/MapFileFormat.h"
#include "files/support/FailingFileWriting.h"

#include "support/EditorFixture.h"
#include "support/MapFolder.h"
#include "support/ScriptedPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTime>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using namespace std::chrono_literals;

// Runs the event loop until `done` holds or `most` has passed; true when it held.
template <typename Done> bool EventuallyWithin(std::chrono::milliseconds most, Done done)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is checked before the clock, so a condition that already holds returns true
    // even when `most` is zero.
    while (!done()) {
        if (clock.elapsed() > most.count())
            return false;
        // Processes events for up to 5 ms, then sleeps 2 ms: the keeper's timers fire inside
        // processEvents, and the sleep keeps the wait from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

void ProcessEventsFor(std::chrono::milliseconds time)
{
    // The condition never holds, so the loop runs for the whole time and its false result is
    // dropped.
    EventuallyWithin(time, [] { return false; });
}

class Recovery : public ::testing::Test {
protected:
    Recovery() { state.loaded.catalog = testing::TribeCatalog(); }

    // One bracketed edit of cell (x, 1), so the document records exactly one change for the keeper
    // to notice.
    void paint(int x, std::uint8_t terrain = 4)
    {
        state.document.beginEdit(EditKind::Paint);
        state.document.setCellLook(x, 1, Tile{.terrain = terrain});
        state.document.endEdit();
    }
    bool copyExists() const { return QFile::exists(folder.copyPath()); }
    std::optional<RecoverySnapshot> copy() const
    {
        QFile file(folder.copyPath());
        // An unopenable file gives nullopt; otherwise whatever DecodeRecoveryCopy makes of the
        // bytes.
        return file.open(QIODevice::ReadOnly) ? DecodeRecoveryCopy(file.readAll()) : std::nullopt;
    }

    testing::MapFolder data;
    // Members are built in declaration order, so `data` exists before this path is taken from it.
    RecoveryFolder folder{data.path("recovery")};
    EditorState state = testing::OpenMap(20, 16);
    testing::ScriptedPlatform platform;
};

TEST_F(Recovery, ACopyFollowsTheUnsavedChangesAndGoesWithThem)
{
    RecoveryKeeper keeper(folder, {.idle = 40ms, .interval = 400ms});
    keeper.watch(state.document);
    QObject::connect(&keeper, &RecoveryKeeper::copyFailed,
                     [](const QString& reason) { ADD_FAILURE() << reason.toStdString(); });
    testing::SetUpFile(state, data.path("island.mp"), false, false);
    paint(3);
    // The idle time of 40 ms has not yet passed, so no copy may exist straight after the edit.
    EXPECT_FALSE(copyExists()) << "written a moment after the change, not at once";
    ASSERT_TRUE(EventuallyWithin(2000ms, [&] { return copyExists(); }));
    std::optional<RecoverySnapshot> kept = copy();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->grid.at(3, 1), (Tile{.terrain = 4}));
    EXPECT_EQ(kept->filePath, data.path("island.mp"));

    // Steady editing is copied every interval, though it never pauses.
    QElapsedTimer editing;
    editing.start();
    int x = 4;
    // An edit every 20 ms never leaves the keeper 40 ms idle, so only the 400 ms interval can
    // write a copy; the loop ends once a copy shows column 4 painted. `x++ % 20` keeps x inside
    // the 20-column map.
    while (editing.elapsed() < 1200 && !(copy() && copy()->grid.at(4, 1) == Tile{.terrain = 4})) {
        paint(x++ % 20);
        ProcessEventsFor(20ms);
    }
    EXPECT_LT(editing.elapsed(), 1200) << "no copy while the edits went on";

    // Saved: the copy goes.
    state.document.markSaved(data.path("island.mp"));
    // markSaved leaves nothing unsaved, so the keeper removes its copy.
    ASSERT_TRUE(EventuallyWithin(2000ms, [&] { return !copyExists(); }));

    // Changed again, then a new map takes its place: the copy goes at once.
    paint(5, 7);
    ASSERT_TRUE(EventuallyWithin(2000ms, [&] { return copyExists(); }));
    // Replacing the map with an untouched one removes the copy of the old map's changes.
    state.document.replaceMap(MapGrid(16, 16, OceanTile), {}, {}, false, true);
    ASSERT_TRUE(EventuallyWithin(2000ms, [&] { return !copyExists(); }));
    // Waits past several idle times to show no copy is written later either.
    ProcessEventsFor(200ms);
    EXPECT_FALSE(copyExists()) << "an untouched new map has nothing to recover";
}

TEST_F(Recovery, ANewIntervalHoldsFromNowOn)
{
    // A 1 s interval keeps a 1 s idle time, while a 60 s interval gives a 3 s idle time.
    EXPECT_EQ(RecoveryKeeper::TimingEvery(1s).idle, 1s);  // no longer idle than the interval
    EXPECT_EQ(RecoveryKeeper::TimingEvery(60s).idle, 3s);

    RecoveryKeeper keeper(folder, RecoveryKeeper::TimingEvery(0s));  // no copies
    keeper.watch(state.document);
    paint(3);
    ProcessEventsFor(150ms);
    EXPECT_FALSE(copyExists());
    // Turned on: the edits made while it was off are copied.
    keeper.setTiming({.idle = 20ms, .interval = 100ms});
    ASSERT_TRUE(EventuallyWithin(2000ms, [&] { return copyExists(); }));
    // Turned off again: later edits wait.
    keeper.setTiming(RecoveryKeeper::TimingEvery(0s));
    // Terrain 7 at column 4 differs from the earlier paint, so a copy holding it would show that
    // writing went on after copies were turned off.
    paint(4, 7);
    ProcessEventsFor(250ms);
    // The copy written while copies were on stays in place; only new edits go uncopied.
    ASSERT_TRUE(copy());
    EXPECT_NE(copy()->grid.at(4, 1), (Tile{.terrain = 7}));
}

TEST_F(Recovery, AnEditorThatEndsCleanlyLeavesNoCopy)
{
    {
        RecoveryKeeper keeper(folder, {.idle = 1ms, .interval = 1ms});
        keeper.watch(state.document);
        paint(3);
        // Writes at once, without waiting for the timers.
        keeper.copyNow();
        EXPECT_TRUE(copyExists());
    }
    // The keeper's destructor, reached at the closing brace, removes its copy.
    EXPECT_FALSE(copyExists());
}

// Copies left by editors that ended without cleaning up.
class LeftCopies : public Recovery {
protected:
    // A copy as an editor left it, with its lock released.
    void leave(const RecoverySnapshot& snapshot)
    {
        // A second RecoveryFolder on the same directory stands for an earlier editor; it is
        // destroyed at the end of this function, releasing its lock so the copy counts as left
        // behind.
        RecoveryFolder gone(data.path("recovery"));
        // write gives nothing back on success, as ASSERT_FALSE requires.
        ASSERT_FALSE(gone.write(EncodeRecoveryCopy(snapshot)));
        // Spaces the copies in time, so the offers come oldest first.
        QThread::msleep(20);  // oldest first
    }
    RecoverySnapshot island(Tile look) const
    {
        MapGrid grid(24, 16, testing::PlainsTile);
        grid.at(2, 2) = look;
        return {grid, {{4, 2, 2}}, data.path("island.mp"), false, false, QDateTime::currentDateTime(), {}};
    }
    // Counts every copy in the directory: those left behind and the current keeper's own.
    std::size_t copiesLeft() const { return QDir(data.path("recovery")).entryList({"*.recovery"}, QDir::Files).size(); }
    void offer()
    {
        // The keeper watches the document before the offer, so a recovered map at once gets a copy
        // of its own.
        RecoveryKeeper keeper(folder, {.idle = 1ms, .interval = 1ms});
        keeper.watch(state.document);
        OfferRecoveredMaps(state, platform, folder, keeper);
        // What the recovered map's own copy holds, before the keeper ends cleanly.
        recoveredCopy = copy();
    }
    std::optional<RecoverySnapshot> recoveredCopy;
};

TEST_F(LeftCopies, RecoverOpensTheMapUnsavedWithItsFileSoThatSaveWritesThere)
{
    leave(island(Tile{.terrain = 6}));
    // 0 is Recover.
    platform.choiceReplies = {0};
    offer();

    ASSERT_EQ(platform.choices.size(), 1u);
    EXPECT_EQ(platform.choices[0].text,
              "Recover the unsaved changes to island.mp from " + QTime::currentTime().toString("HH:mm") + "?");
    EXPECT_EQ(platform.choices[0].buttons, (QStringList{"Recover", "Discard", "Later"}));
    const MapDocument& document = state.document;
    EXPECT_EQ(document.width(), 24);
    // Only the terrain was set in the look, so tribe 4 at (2, 2) arrives with the snapshot's
    // single village.
    EXPECT_EQ(document.grid().at(2, 2).tribe, 4);
    EXPECT_EQ(document.grid().at(2, 2).terrain, 6);
    EXPECT_EQ(document.filePath(), data.path("island.mp"));
    EXPECT_TRUE(document.dirty());
    // The left copy was taken over and replaced by the keeper's own, which its end then removed.
    EXPECT_EQ(copiesLeft(), 0u) << "the recovered copy became this editor's, and went with it";
    ASSERT_TRUE(recoveredCopy);
    EXPECT_EQ(EncodeMapFile(recoveredCopy->grid), EncodeMapFile(document.grid()));
    EXPECT_EQ(recoveredCopy->villages, document.villages());

    EXPECT_TRUE(RunSave(state, platform));
    // The recovered file path is kept, so Save writes both files of the pair without a file
    // dialog.
    EXPECT_TRUE(platform.fileDialogs.empty());
    EXPECT_TRUE(QFile::exists(data.path("island.mp")));
    EXPECT_TRUE(QFile::exists(data.path("island.mpp")));
}

TEST_F(LeftCopies, DiscardRemovesLaterKeepsAndAnUnreadableCopyIsSaidAndRemoved)
{
    leave(island(Tile{.terrain = 1}));
    RecoverySnapshot unnamed = island(Tile{.terrain = 2});
    unnamed.filePath.clear();
    leave(unnamed);
    {
        RecoveryFolder broken(data.path("recovery"));
        // Bytes that are no recovery copy at all: they get a message, not a choice.
        ASSERT_FALSE(broken.write("not a copy"));
    }
    // Queued replies are used in order: Later for the first copy, Discard for the unnamed one.
    platform.choiceReplies = {2, 1};  // Later, Discard
    offer();
    ASSERT_EQ(platform.choices.size(), 2u);
    EXPECT_TRUE(platform.choices[1].text.startsWith("Recover the unsaved changes to a new map from "));
    EXPECT_EQ(platform.messageTitles(), QStringList{"Unsaved changes were found"});
    EXPECT_TRUE(state.document.grid().at(2, 2) == testing::PlainsTile) << "nothing recovered";
    // Only the copy answered with Later is left.
    EXPECT_EQ(copiesLeft(), 1u);

    platform.choices.clear();
    platform.choiceReplies = {2};
    offer();
    ASSERT_EQ(platform.choices.size(), 1u) << "Later offers it again";
    EXPECT_TRUE(platform.choices[0].text.startsWith("Recover the unsaved changes to island.mp"));
}

TEST_F(LeftCopies, RecoverFirstSettlesASaveOfTheMapThatWasKilledBetweenItsRenames)
{
    // The copy holds the first edit of the map as it was opened; the save
    // that was killed held both edits.
    const QByteArray opened = EncodeMapFile(MapGrid(24, 16, testing::PlainsTile));
    const QByteArray bothEdits = EncodeMapFile(MapGrid(24, 16, Tile{.terrain = 6}));
    data.write("island.mp", opened);
    data.write("island.mpp", "@VELKA\r\n2,2\r\n@STOP\r\n");  // the new village file took its name
    // Files of a save killed between its renames: the map's new file still under its ready name,
    // the new village file already in place and the old one set aside.
    data.write("island.mp.ready-5e", bothEdits);
    data.write("island.mpp.old-5e", "@ORU\r\n2,2\r\n@STOP\r\n");
    RecoverySnapshot firstEdit = island(Tile{.terrain = 4});
    DiskFileWriting disk;
    // The copy records the map's stamp as it was opened, so its edits belong to the older pair.
    firstEdit.seenOnDisk = PairStamp{CurrentStamp(disk, data.path("island.mp")), {}};
    leave(firstEdit);

    // Recover, then the first button of the unfinished-save question, which keeps the newer pair.
    platform.choiceReplies = {0, 0};  // Recover, and keep the newer pair
    offer();
    ASSERT_EQ(platform.choices.size(), 2u);
    EXPECT_EQ(platform.choices[1].title, "A save did not finish");
    EXPECT_TRUE(platform.choices[1].text.endsWith(
        "The unsaved changes to recover were made to the older pair, so the newer pair may hold later work."));
    // Keeping the newer pair moved the ready file into the map's place.
    EXPECT_EQ(data.read("island.mp"), bothEdits);
    EXPECT_FALSE(data.exists("island.mp.ready-5e"));
    EXPECT_EQ(state.document.grid().at(2, 2).terrain, 4) << "the recovered changes";
    EXPECT_TRUE(state.document.dirty());

    // Save does not sweep the newer pair away: it changed since the copy's map was read.
    platform.choiceReplies = {2};
    // The map's stamp no longer matches the copy's, so Save asks first; reply 2 leaves the newer
    // map unwritten and Save reports failure.
    EXPECT_FALSE(RunSave(state, platform));
    ASSERT_EQ(platform.choices.size(), 3u);
    EXPECT_EQ(platform.choices[2].title, "The map changed on the disk");
    EXPECT_EQ(data.read("island.mp"), bothEdits);
}

TEST_F(LeftCopies, CancelInThePairQuestionKeepsTheCopyForLater)
{
    data.write("island.mp", EncodeMapFile(MapGrid(24, 16, testing::PlainsTile)));
    data.write("island.mp.ready-5e", EncodeMapFile(MapGrid(24, 16, OceanTile)));
    leave(island(Tile{.terrain = 4}));
    // Recover, then 2 in the unfinished-save question, which cancels the whole recovery.
    platform.choiceReplies = {0, 2};
    offer();
    EXPECT_TRUE(state.document.grid().at(2, 2) == testing::PlainsTile) << "nothing recovered";
    EXPECT_EQ(copiesLeft(), 1u);
    // Nothing was settled: the ready file still waits.
    EXPECT_TRUE(data.exists("island.mp.ready-5e"));
}

TEST_F(LeftCopies, ACopyThatCannotBeWrittenAgainKeepsTheOldOneUntilTheWorkIsSaved)
{
    testing::FailingFileWriting failing;
    RecoveryFolder full(data.path("recovery"), failing);
    // Writes to the keeper's own copy path fail, so the recovered work cannot be copied anew.
    failing.failWriting(full.copyPath(), 10);
    leave(island(Tile{.terrain = 6}));
    platform.choiceReplies = {0};
    {
        RecoveryKeeper keeper(full, {.idle = 1h, .interval = 1h});
        keeper.watch(state.document);
        OfferRecoveredMaps(state, platform, full, keeper);
        EXPECT_EQ(state.document.grid().at(2, 2).terrain, 6);
        ASSERT_EQ(platform.messages.size(), 1u);
        // The failure is said in a message rather than shown as a note in the status line.
        EXPECT_TRUE(platform.messages[0].text.contains(
            "a new recovery copy of them could not be written: No space left on device"));
        EXPECT_TRUE(platform.statusNotes.isEmpty()) << "no \"Recovered\" to hide the failure";
        EXPECT_EQ(copiesLeft(), 1u) << "the only copy of the work stays";

        // Written once the disk has room again: the old copy goes.
        failing.failWriting(data.path("elsewhere"), 0);
        // copyNow gives nothing back when the copy is written, as with write.
        EXPECT_FALSE(keeper.copyNow());
        // The new copy exists and the left one has gone.
        EXPECT_EQ(copiesLeft(), 1u) << "the editor's own copy";
        EXPECT_TRUE(QFile::exists(full.copyPath()));
    }
    // Or once the work is saved.
    leave(island(Tile{.terrain = 7}));
    failing.failWriting(full.copyPath(), 10);
    platform.choiceReplies = {0};
    RecoveryKeeper keeper(full, {.idle = 1h, .interval = 1h});
    keeper.watch(state.document);
    OfferRecoveredMaps(state, platform, full, keeper);
    EXPECT_EQ(copiesLeft(), 1u);
    // Saving makes the work safe on disk, so the left copy goes even though no new copy could be
    // written.
    ASSERT_TRUE(RunSave(state, platform));
    EXPECT_EQ(copiesLeft(), 0u);
}

TEST_F(LeftCopies, AnOfferSaysWhenTheMapChangedOnDiskAndADamagedCopyIsRefused)
{
    data.write("island.mp", EncodeMapFile(MapGrid(24, 16, testing::PlainsTile)));
    RecoverySnapshot copy = island(Tile{.terrain = 6});
    DiskFileWriting disk;
    copy.seenOnDisk = PairStamp{CurrentStamp(disk, data.path("island.mp")), {}};
    // The map changes after the stamp was taken, so the copy's stamp is stale.
    data.write("island.mp", EncodeMapFile(MapGrid(24, 16, OceanTile)));
    leave(copy);
    QByteArray damaged = EncodeRecoveryCopy(island(Tile{.terrain = 2}));
    // Flips one bit in the middle of an encoded copy, so its checksum no longer matches.
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 1);
    {
        RecoveryFolder broken(data.path("recovery"));
        ASSERT_FALSE(broken.write(damaged));
    }
    platform.choiceReplies = {2};  // Later
    offer();
    ASSERT_EQ(platform.choices.size(), 1u);
    EXPECT_TRUE(platform.choices[0].text.endsWith(
        "island.mp has changed on the disk since these changes were made to it: Save will ask before replacing it."));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.endsWith("It is damaged: its checksum does not match."));
    // The damaged copy is removed after its message; the copy answered with Later stays.
    EXPECT_EQ(copiesLeft(), 1u) << "the damaged copy goes, the other waits";
}

}  // namespace
}  // namespace arvenna
