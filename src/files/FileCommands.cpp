#include "FileCommands.h"

#include "MapFiles.h"
#include "MapSize.h"
#include "core/Startup.h"
#include "view/StatusText.h"
#include "view/TileRedraw.h"
#include "view/Viewport.h"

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
    const MapSizeTexts texts =
        platform.askMapSize([&platform](const MapSizeTexts& typed) { return AcceptMapSize(typed, platform); });
    // Should the dialog ever close another way, no map gets a side out of bounds.
    if (JudgeMapSize(texts) != MapSizeVerdict::Acceptable)
        return false;
    const MapSize size = ReadMapSize(texts);
    state.filePath.clear();
    state.dirty = true;
    state.readOnly = false;
    state.villages.clear();
    state.grid = MapGrid(size.width, size.height, OceanTile);
    ShowNewMap(state);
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

    if (!platform.fileExists(chosen.path)) {
        // The dialog has asked whether to create it: the first Save writes it.
        if (CreateNewMap(state, platform))
            state.filePath = chosen.path;
        return;
    }
    if (!ReadMapFile(state, platform, chosen.path))
        return;
    state.dirty = false;
    // An attribute that cannot be read protects the file.
    state.readOnly = chosen.readOnlyChecked || platform.isReadOnly(chosen.path).value_or(true);
    state.filePath = chosen.path;
    ReadVillageFile(state, platform);
    ShowNewMap(state);
}

bool RunSave(EditorState& state, Platform& platform)
{
    if (state.readOnly || state.filePath.isEmpty())
        return RunSaveAs(state, platform);
    return SaveMapFiles(state, platform, state.filePath);
}

bool RunSaveAs(EditorState& state, Platform& platform)
{
    const FileDialogResult chosen = platform.showFileDialog(MapFileDialog(FileDialogMode::Save));
    if (chosen.cancelled)
        return false;
    return SaveMapFiles(state, platform, chosen.path);
}

bool RunExit(EditorState& state, Platform& platform)
{
    if (!AskUnsavedMapQuestion(state, platform))
        return false;
    platform.endProgram(0);
    return true;
}

}  // namespace arvenna
