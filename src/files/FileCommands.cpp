#include "FileCommands.h"

#include "MapFiles.h"
#include "MapSize.h"
#include "core/Startup.h"
#include "view/StatusText.h"
#include "view/TileRedraw.h"
#include "view/Viewport.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace arvenna {

namespace {

FileDialogRequest MapFileDialog(FileDialogMode mode)
{
    FileDialogRequest request;
    request.mode = mode;
    // The same settings serve both modes, so the save dialog reads "Select Mapfile" too.
    request.title = QStringLiteral("Select Mapfile");
    request.filterLabel = QStringLiteral("Mapfiles");
    request.filterPattern = QStringLiteral("*.mp");
    request.defaultExtension = QStringLiteral(".mp");
    request.promptToCreate = mode == FileDialogMode::Open;
    request.showReadOnlyBox = mode == FileDialogMode::Open;
    request.confirmOverwrite = false;
    return request;
}

// A smaller map may replace a larger one: the cursor and its frame move onto
// the nearest cell of the new map, so that nothing reads a cell outside it.
void KeepCursorInsideMap(EditorState& state)
{
    const int x = std::clamp(state.cursorX, 0, state.mapWidth() - 1);
    const int y = std::clamp(state.cursorY, 0, state.mapHeight() - 1);
    if (x == state.cursorX && y == state.cursorY)
        return;
    state.cursorX = x;
    state.cursorY = y;
    state.controls.selected.rect.moveTopLeft(CursorCellFrame(state).topLeft());
}

// What New and Open do once the new grid is in place.
void ShowNewMap(EditorState& state)
{
    KeepCursorInsideMap(state);
    SizeMapSurface(state);
    DrawAllTiles(state);
    SetEditingEnabled(state, true);
    // The labels would otherwise show the size and cell of the map before.
    DescribeTile(state);
}

bool CreateNewMap(EditorState& state, Platform& platform)
{
    const std::optional<MapSizeTexts> texts =
        platform.askMapSize([&platform](const MapSizeTexts& typed) { return AcceptMapSize(typed, platform); });
    // A cancelled dialog leaves everything as it was; whatever happens, no
    // map gets a side out of bounds.
    if (!texts || JudgeMapSize(*texts) != MapSizeVerdict::Acceptable)
        return false;
    const MapSize size = ReadMapSize(*texts);
    state.filePath.clear();
    state.dirty = true;
    state.readOnly = false;
    state.villages.clear();
    state.grid = MapGrid(size.width, size.height, OceanTile);
    ShowNewMap(state);
    return true;
}

const QString ReadOnlyNote = QStringLiteral("Read-only: Save will ask for a new name");

// Saves, and says in the status bar which two files were written.
bool SaveAndNote(EditorState& state, Platform& platform, const QString& path)
{
    if (!SaveMapFiles(state, platform, path))
        return false;
    const QString name = QFileInfo(path).fileName();
    platform.showStatus(QStringLiteral("Saved %1 and %1p").arg(name));
    return true;
}

}  // namespace

bool AskUnsavedMapQuestion(EditorState& state, Platform& platform)
{
    if (!state.dirty)
        return true;
    const MessageReply reply =
        platform.showMessage(QStringLiteral("The current map is not saved. Do you want to save it?"),
                             QStringLiteral("The Map is not saved"), MessageButtons::YesNoCancel,
                             MessageIcon::Information);
    switch (reply) {
    case MessageReply::Yes:
        // A save that failed or whose dialog was cancelled keeps the map open.
        return RunSave(state, platform);
    case MessageReply::No:
        return true;
    case MessageReply::Cancel:
    case MessageReply::Ok:
        break;
    }
    return false;
}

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
    const FileDialogResult chosen = platform.showFileDialog(MapFileDialog(FileDialogMode::Open));
    if (chosen.cancelled)
        return;
    OpenMapFile(state, platform, chosen.path, chosen.readOnlyChecked);
}

bool OpenMapFile(EditorState& state, Platform& platform, const QString& path, bool readOnlyChecked)
{
    if (!platform.fileExists(path)) {
        // The dialog has asked whether to create it: the first Save writes it.
        if (!CreateNewMap(state, platform))
            return false;
        state.filePath = path;
        return true;
    }
    if (!ReadMapFile(state, platform, path))
        return false;
    state.dirty = false;
    // An attribute that cannot be read protects the file.
    state.readOnly = readOnlyChecked || platform.isReadOnly(path).value_or(true);
    state.filePath = path;
    ReadVillageFile(state, platform);
    ShowNewMap(state);
    if (state.readOnly)
        platform.showStatus(ReadOnlyNote);
    return true;
}

bool OpenNamedMapFile(EditorState& state, Platform& platform, const QString& path)
{
    // Only the Open dialog offers to create a file; a name from elsewhere must exist.
    if (!platform.fileExists(path)) {
        platform.showMessage(QStringLiteral("The file %1 does not exist.").arg(QDir::toNativeSeparators(path)),
                             QStringLiteral("The map could not be opened"), MessageButtons::Ok, MessageIcon::None);
        return false;
    }
    if (!AskUnsavedMapQuestion(state, platform))
        return false;
    return OpenMapFile(state, platform, path, false);
}

bool RunSave(EditorState& state, Platform& platform)
{
    if (state.readOnly || state.filePath.isEmpty())
        return RunSaveAs(state, platform);
    return SaveAndNote(state, platform, state.filePath);
}

bool RunSaveAs(EditorState& state, Platform& platform)
{
    const FileDialogResult chosen = platform.showFileDialog(MapFileDialog(FileDialogMode::Save));
    if (chosen.cancelled)
        return false;
    return SaveAndNote(state, platform, chosen.path);
}

bool RunExit(EditorState& state, Platform& platform)
{
    if (!AskUnsavedMapQuestion(state, platform))
        return false;
    platform.endProgram(0);
    return true;
}

}  // namespace arvenna
