/*
 * Carries out the File menu's New, Open, Save, Save As and Exit on the editor state, reaching
 * dialogs, messages and the disk only through Platform and FileWriting. Opening runs the
 * unsaved-map question, settles an interrupted save, removes leftover temporaries, then loads the
 * map pair and reports each problem met. Saving first compares the disk with the stamps the
 * document recorded at its last open or save, and looks for an interrupted save; it then asks
 * about random villages and an unread village file before WriteMapFiles writes both files. A
 * successful open or save records fresh stamps, and the next save compares against those. Running
 * out of memory during a save becomes a message, unless the pair was already written.
 */
#include "FileCommands.h"

#include "InterruptedSaveQuestion.h"
#include "editing/CellEdits.h"
#include "files/DiskChanges.h"
#include "files/MapFiles.h"
#include "files/MapSize.h"
#include "files/VillageFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <new>

namespace arvenna {

QString MapNotOpenedTitle()
{
    return QCoreApplication::translate("FileCommands", "The map could not be opened");
}

namespace {

// Builds the file dialog for either mode. Open offers to create a name that does not exist and
// shows the read-only box; Save does neither. Overwrite confirmation is off in both modes.
FileDialogRequest MapFileDialog(FileDialogMode mode)
{
    FileDialogRequest request;
    request.mode = mode;
    // The same settings serve both modes, so the save dialog reads "Select Mapfile" too.
    request.title = QCoreApplication::translate("FileCommands", "Select Mapfile");
    request.filterLabel = QCoreApplication::translate("FileCommands", "Mapfiles");
    // With MapFileExtension ".mp" the filter pattern is "*.mp".
    request.filterPattern = u'*' + MapFileExtension;
    request.defaultExtension = MapFileExtension;
    // A created name comes back as a path that does not exist yet, and OpenMapFile then starts a
    // new map there.
    request.promptToCreate = mode == FileDialogMode::Open;
    request.showReadOnlyBox = mode == FileDialogMode::Open;
    request.confirmOverwrite = false;
    return request;
}

}  // namespace

namespace {

// What is on the disk now under the map's names.
PairStamp StampsOnDisk(FileWriting& files, const QString& path)
{
    // The map file's stamp fills the first member and the village file's the second; ChangedFiles
    // later checks both against these.
    return {CurrentStamp(files, path), CurrentStamp(files, VillageFilePath(path))};
}

// Asks for the size through the platform, with AcceptMapSize checking typed values while the
// dialog is open. It returns false on cancel or a refused size. Otherwise it puts an all-ocean
// grid with no villages in place, not read-only and unsaved, under `filePath`, which is empty when
// called from New.
bool CreateNewMap(EditorState& state, Platform& platform, const QString& filePath = {})
{
    const std::optional<MapSizeTexts> texts =
        platform.askMapSize([&platform](const MapSizeTexts& typed) { return AcceptMapSize(typed, platform); });
    // A cancelled dialog leaves everything as it was; whatever happens, no
    // map gets a side out of bounds.
    if (!texts || JudgeMapSize(*texts) != MapSizeVerdict::Acceptable)
        return false;
    // Reached only after JudgeMapSize accepted the texts, so the sizes read here are in bounds.
    const MapSize size = ReadMapSize(*texts);
    // A new map has no file yet and counts as unsaved.
    state.document.replaceMap(MapGrid(size.width, size.height, OceanTile), {}, filePath, false, true);
    // With an empty path nothing is stamped, so there is nothing to compare before the first save.
    if (!filePath.isEmpty()) {
        // The file is not there yet: one made before the first Save is asked about.
        DiskFileWriting disk;
        state.document.setSeenOnDisk(StampsOnDisk(disk, filePath));
    }
    return true;
}

// `text` takes the path as %1 and the reason as %2. The path is shown with native separators, so
// on Windows "C:/maps/a.mp" reads "C:\maps\a.mp".
void ShowMessage(Platform& platform, const QString& title, const QString& text, const QString& path,
                 const QString& reason, MessageIcon icon = MessageIcon::Error)
{
    platform.showMessage(text.arg(QDir::toNativeSeparators(path), reason), title, MessageButtons::Ok, icon);
}

QString QuestionTitle()
{
    return QCoreApplication::translate("FileCommands", "Question");
}

QString RandomVillagesPrompt()
{
    return QCoreApplication::translate(
        "FileCommands", "You have not placed any villages. Do you want to have random located villages?");
}

QString ReadOnlyNote()
{
    return QCoreApplication::translate("FileCommands", "Read-only: Save will ask for a new name");
}

// The file a path names, whichever way it is written.
QString SameFile(const QString& path)
{
    // A relative path is first made absolute against the working directory, so two spellings of
    // one file compare equal as strings.
    return FollowLinks(QFileInfo(path).absoluteFilePath());
}

// Open could not read the village file that this save would replace: its
// villages were never shown, so the user decides whether they go.
bool MayReplaceUnreadVillageFile(const MapDocument& document, Platform& platform, const QString& path)
{
    // Asks only when Open failed to read the village file and this save goes to the map's own
    // file. A save to any other name leaves that file alone, so it may go on.
    if (!document.villageFileUnread() || SameFile(path) != SameFile(document.filePath()))
        return true;
    // The village file that this save would overwrite, named in the question.
    const QString villageFile = QDir::toNativeSeparators(VillageFilePath(path));
    return platform.showMessage(QCoreApplication::translate(
                                    "FileCommands", "The village file %1 could not be read when the map was opened, so "
                                                    "its villages are not on the map. Saving replaces it with the "
                                                    "villages on the map now.\r\nReplace it?")
                                    .arg(villageFile),
                                QCoreApplication::translate("FileCommands", "Replace the village file?"),
                                MessageButtons::YesNo, MessageIcon::Information)
           == MessageReply::Yes;
}

// Declared here so that SaveMapFiles can call it; it is defined after it. It sets `pairWritten`
// once both files are in place, and the out-of-memory handler reads that flag.
bool WriteAndMarkSaved(MapDocument& document, const TerrainCatalog& catalog, Platform& platform, const QString& path,
                       FileWriting& files, bool& pairWritten);

// The enumerator order matches the order of the buttons in askChoice, so a reply index casts
// straight to it.
enum class DiskChangeAnswer { Overwrite, SaveAs, Cancel };

// Before a save replaces the map's files: another editor or program may
// have changed them since this editor read or wrote them, or left a save
// stopped part way beside them. Saving would replace that work without a
// word, so the user decides. Nothing to ask is Overwrite.
DiskChangeAnswer AskAboutChangesOnDisk(const MapDocument& document, Platform& platform, FileWriting& files,
                                       const QString& path)
{
    // Both checks below can add a sentence, and one question shows them together.
    QStringList sentences;
    // Stamps are compared only when the save goes to the file they were taken from; a save under
    // another name, or a map with no recorded stamps, skips this.
    if (document.seenOnDisk() && SameFile(path) == SameFile(document.filePath())) {
        // A list of one or two names adds a sentence; any other size adds none.
        const QStringList changed = ChangedFiles(files, path, *document.seenOnDisk());
        if (changed.size() == 1)
            sentences << QCoreApplication::translate("FileCommands",
                                                     "%1 was changed on the disk after this editor opened or last "
                                                     "saved it, by another editor or program.")
                             .arg(QDir::toNativeSeparators(changed[0]));
        else if (changed.size() == 2)
            sentences << QCoreApplication::translate("FileCommands",
                                                     "%1 and %2 were changed on the disk after this editor opened or "
                                                     "last saved them, by another editor or program.")
                             .arg(QDir::toNativeSeparators(changed[0]), QDir::toNativeSeparators(changed[1]));
    }
    // Runs for any target, a new name included. The question names only the start time of the last
    // save found.
    if (const std::vector<InterruptedSave> stopped = FindInterruptedSaves(path, VillageFilePath(path));
        !stopped.empty())
        sentences << QCoreApplication::translate("FileCommands",
                                                 "A save of %1 was stopped at %2 before it was finished, and the "
                                                 "pair of files it was writing is still beside the map.")
                         .arg(QDir::toNativeSeparators(path), ShortTime(stopped.back().started));
    // Nothing to report, so no dialog is shown.
    if (sentences.isEmpty())
        return DiskChangeAnswer::Overwrite;
    const int reply = platform.askChoice(
        sentences.join(u' ') + QStringLiteral("\r\n")
            + QCoreApplication::translate("FileCommands", "Saving replaces that work with the map shown here. "
                                                          "Overwrite it, save the map under another name, or cancel?"),
        QCoreApplication::translate("FileCommands", "The map changed on the disk"),
        {QCoreApplication::translate("FileCommands", "Overwrite"),
         QCoreApplication::translate("FileCommands", "Save As..."),
         QCoreApplication::translate("FileCommands", "Cancel")},
        MessageIcon::Information);
    // Replies 0, 1 and 2 are Overwrite, Save As and Cancel; a reply past the last button, such as
    // 3, counts as Cancel.
    return static_cast<DiskChangeAnswer>(std::clamp(reply, 0, 2));
}

}  // namespace

// One message per kind. The two map-reading kinds share the not-opened title. Dropped lines and
// cells named twice are shown as information, because the map still opened; all other kinds are
// errors.
void ReportFileProblem(Platform& platform, const FileProblem& problem)
{
    switch (problem.kind) {
    case FileProblem::Kind::MapUnreadable:
    case FileProblem::Kind::MapNotAMap:
        ShowMessage(platform, MapNotOpenedTitle(),
                    QCoreApplication::translate("FileCommands", "The file %1 could not be opened as a map.\r\n%2"),
                    problem.path, problem.reason);
        break;
    case FileProblem::Kind::VillagesUnreadable:
        ShowMessage(platform, QCoreApplication::translate("FileCommands", "The villages could not be read"),
                    QCoreApplication::translate("FileCommands", "The village file %1 could not be read.\r\n%2"),
                    problem.path, problem.reason);
        break;
    case FileProblem::Kind::VillageLinesDropped:
        ShowMessage(platform, QCoreApplication::translate("FileCommands", "Some villages could not be read"),
                    QCoreApplication::translate(
                        "FileCommands", "The village file %1 holds lines that give no village. Saving the map will "
                                        "leave them out.\r\n%2"),
                    problem.path, problem.reason, MessageIcon::Information);
        break;
    case FileProblem::Kind::CellsNamedTwice:
        ShowMessage(platform, QCoreApplication::translate("FileCommands", "Some cells have more than one village"),
                    QCoreApplication::translate(
                        "FileCommands", "The village file %1 names some cells more than once. Each such cell shows the "
                                        "tribe of its last entry, and saving the map keeps only that entry.\r\n%2"),
                    problem.path, problem.reason, MessageIcon::Information);
        break;
    case FileProblem::Kind::MapNotWritten:
        ShowMessage(platform, QCoreApplication::translate("FileCommands", "The map could not be saved"),
                    QCoreApplication::translate("FileCommands", "The file %1 could not be written.\r\n%2"),
                    problem.path, problem.reason);
        break;
    case FileProblem::Kind::VillagesNotWritten:
        ShowMessage(platform, QCoreApplication::translate("FileCommands", "The villages could not be saved"),
                    QCoreApplication::translate("FileCommands", "The village file %1 could not be written.\r\n%2"),
                    problem.path, problem.reason);
        break;
    }
}

// Uses the real disk; the overload below takes any FileWriting.
bool SaveMapFiles(MapDocument& document, const TerrainCatalog& catalog, Platform& platform, const QString& path)
{
    DiskFileWriting disk;
    return SaveMapFiles(document, catalog, platform, path, disk);
}

bool SaveMapFiles(MapDocument& document, const TerrainCatalog& catalog, Platform& platform, const QString& path,
                  FileWriting& files)
{
    // Declared outside the try block so that the handler can tell whether the files already hold
    // the map.
    bool pairWritten = false;
    try {
        // The disk check comes first, before any question about villages.
        switch (AskAboutChangesOnDisk(document, platform, files, path)) {
        case DiskChangeAnswer::Overwrite:
            break;
        case DiskChangeAnswer::SaveAs: {
            const FileDialogResult chosen = platform.showFileDialog(MapFileDialog(FileDialogMode::Save));
            // Save As calls this function again with the new path, so that target gets the same
            // disk check and questions. A cancelled dialog saves nothing.
            return !chosen.cancelled && SaveMapFiles(document, catalog, platform, chosen.path, files);
        }
        case DiskChangeAnswer::Cancel:
            return false;
        }
        return WriteAndMarkSaved(document, catalog, platform, path, files, pairWritten);
    } catch (const std::bad_alloc&) {
        // A failure after both files were written still counts as saved, because the disk holds
        // the whole pair.
        if (pairWritten) {
            // The files hold the map: only the note of it ran out of memory.
            try {
                // A second out-of-memory error here is ignored. The save still returns true, even
                // if the document was not marked saved.
                document.markSaved(path);
            } catch (const std::bad_alloc&) {
            }
            return true;
        }
        // Before the pair was written, the save fails and the map stays unsaved.
        platform.showMessage(QCoreApplication::translate("FileCommands",
                                                         "The memory ran out while the map was being saved, so it "
                                                         "stays unsaved. Its files are as they were, or, if the new "
                                                         "ones were being put in place, Open offers both pairs."),
                             OutOfMemoryTitle(), MessageButtons::Ok,
                             MessageIcon::Error);
        return false;
    }
}

namespace {

bool WriteAndMarkSaved(MapDocument& document, const TerrainCatalog& catalog, Platform& platform, const QString& path,
                       FileWriting& files, bool& pairWritten)
{
    // The question is asked only when this list is empty. Answering No keeps a non-null, empty
    // list, so a village file with no villages is written.
    const VillageList villages = VillagesToSave(document);
    // Without villages the game may place them at random: then no village
    // file is written, and one already beside the map stays as it is.
    const bool randomVillages =
        villages.empty()
        && platform.showMessage(RandomVillagesPrompt(), QuestionTitle(), MessageButtons::YesNo, MessageIcon::None)
               == MessageReply::Yes;
    // No keeps the unread file, and the map stays unsaved.
    if (!randomVillages && !MayReplaceUnreadVillageFile(document, platform, path))
        return false;
    std::optional<PairStamp> written;
    // A null village list means no village file is written. `written` receives the stamps of the
    // pair as it now lies on the disk.
    const std::optional<FileProblem> problem = WriteMapFiles(
        files, path, document.grid(), randomVillages ? nullptr : &villages, catalog, ExistingFiles::Replace, &written);
    if (!problem) {
        // Set before markSaved, so an out-of-memory error thrown from here on still ends as a
        // successful save.
        pairWritten = true;
        document.markSaved(path);
        // The next save's disk check compares against this write, not against what Open read.
        document.setSeenOnDisk(written);
        // The status bar names the files written.
        const QString name = QFileInfo(path).fileName();
        // The second name is the map file's name with "p" added, so "a.mp" shows "Saved a.mp and
        // a.mpp".
        platform.showStatus(randomVillages ? QCoreApplication::translate("FileCommands", "Saved %1").arg(name)
                                           : QCoreApplication::translate("FileCommands", "Saved %1 and %1p").arg(name));
        return true;
    }
    // Neither file changed on the disk: the map keeps its file and stays unsaved.
    ReportFileProblem(platform, *problem);
    return false;
}

}  // namespace

// A map with no unsaved changes lets the command go on without asking. Yes goes through RunSave,
// which may open the Save As dialog.
bool AskUnsavedMapQuestion(EditorState& state, Platform& platform)
{
    if (!state.document.dirty())
        return true;
    const MessageReply reply = platform.showMessage(
        QCoreApplication::translate("FileCommands", "The current map is not saved. Do you want to save it?"),
        QCoreApplication::translate("FileCommands", "The Map is not saved"), MessageButtons::YesNoCancel,
        MessageIcon::Information);
    switch (reply) {
    case MessageReply::Yes:
        // A save that failed or whose dialog was cancelled keeps the map open.
        return RunSave(state, platform);
    case MessageReply::No:
        return true;
    case MessageReply::Cancel:
    // Ok is not among the YesNoCancel buttons. It is handled like Cancel, so every reply is
    // covered.
    case MessageReply::Ok:
        break;
    }
    return false;
}

// If the size dialog is cancelled after the question was answered No, the old map stays open with
// its changes.
void RunNew(EditorState& state, Platform& platform)
{
    if (!AskUnsavedMapQuestion(state, platform))
        return;
    CreateNewMap(state, platform);
}

void RunOpen(EditorState& state, Platform& platform)
{
    if (!AskUnsavedMapQuestion(state, platform))
        return;
    // Only Open mode shows the read-only box whose state is passed on below.
    const FileDialogResult chosen = platform.showFileDialog(MapFileDialog(FileDialogMode::Open));
    if (chosen.cancelled)
        return;
    OpenMapFile(state, platform, chosen.path, chosen.readOnlyChecked);
}

bool OpenMapFile(EditorState& state, Platform& platform, const QString& path, bool readOnlyChecked)
{
    // Only the Open dialog's create prompt, or a caller that already checked, brings a name that
    // does not exist here.
    if (!platform.fileExists(path)) {
        // The dialog has asked whether to create it: the first Save writes it.
        return CreateNewMap(state, platform, path);
    }
    DiskFileWriting disk;
    // Settling comes before reading, so the pair that is loaded is the one the user chose. A
    // cancel or a failed move opens nothing and leaves the current map as it was.
    if (!SettleInterruptedSaves(platform, disk, path))
        return false;
    // What saves killed before their ready step left: never a whole pair.
    RemoveLeftoverTemporaries(disk, path, VillageFilePath(path));
    LoadedMap loaded = LoadMapFiles(path, state.loaded.catalog);
    // Every problem is reported, even the ones that still let the map open.
    for (const FileProblem& problem : loaded.problems)
        ReportFileProblem(platform, problem);
    // Without a grid the current map stays open; the messages above have said why.
    if (!loaded.grid)
        return false;
    // An attribute that cannot be read protects the file.
    const bool readOnly = readOnlyChecked || platform.isReadOnly(path).value_or(true);
    // An opened map starts saved.
    state.document.replaceMap(std::move(*loaded.grid), std::move(loaded.villages), path, readOnly, false);
    // These are the stamps that AskAboutChangesOnDisk compares with the disk on the next save to
    // this file.
    state.document.setSeenOnDisk(loaded.seen);
    // Marks the document so that a later save to this file asks before replacing the village file
    // (see MayReplaceUnreadVillageFile).
    if (std::any_of(loaded.problems.begin(), loaded.problems.end(),
                    [](const FileProblem& problem) { return problem.kind == FileProblem::Kind::VillagesUnreadable; }))
        state.document.markVillageFileUnread();
    if (state.document.readOnly())
        platform.showStatus(ReadOnlyNote());
    return true;
}

// The file's existence is checked before the unsaved-map question, so a missing name asks nothing.
// The read-only box is passed as unchecked, so only the file's attribute can make the map
// read-only.
bool OpenNamedMapFile(EditorState& state, Platform& platform, const QString& path)
{
    // Only the Open dialog offers to create a file; a name from elsewhere must exist.
    if (!platform.fileExists(path)) {
        platform.showMessage(QCoreApplication::translate("FileCommands", "The file %1 does not exist.")
                                 .arg(QDir::toNativeSeparators(path)),
                             MapNotOpenedTitle(), MessageButtons::Ok, MessageIcon::None);
        return false;
    }
    if (!AskUnsavedMapQuestion(state, platform))
        return false;
    return OpenMapFile(state, platform, path, false);
}

// Never writes to a read-only file or to an empty path: both go through Save As.
bool RunSave(EditorState& state, Platform& platform)
{
    if (state.document.readOnly() || state.document.filePath().isEmpty())
        return RunSaveAs(state, platform);
    return SaveMapFiles(state.document, state.loaded.catalog, platform, state.document.filePath());
}

bool RunSaveAs(EditorState& state, Platform& platform)
{
    // The path is taken as chosen: AskAboutChangesOnDisk compares stamps only for the map's own
    // file, though it still looks for an interrupted save at any name.
    const FileDialogResult chosen = platform.showFileDialog(MapFileDialog(FileDialogMode::Save));
    if (chosen.cancelled)
        return false;
    return SaveMapFiles(state.document, state.loaded.catalog, platform, chosen.path);
}

bool RunExit(EditorState& state, Platform& platform)
{
    if (!AskUnsavedMapQuestion(state, platform))
        return false;
    // Exit code 0 is requested only after the question let the command go on; a Cancel or a failed
    // save returns false first.
    platform.endProgram(0);
    return true;
}

}  // namespace arvenna
