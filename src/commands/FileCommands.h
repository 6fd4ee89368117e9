#pragma once

#include "core/Platform.h"
#include "editing/EditorState.h"
#include "files/MapFiles.h"

namespace arvenna {

// The File menu. Each command works on the editor's one state and reaches the
// desktop only through the platform, so every flow can be scripted.

// The ending of a map file's name: the file dialogs add it, a drop looks for it.
inline const QString MapFileExtension = QStringLiteral(".mp");
// The title of every message that says a map was not opened.
QString MapNotOpenedTitle();

// Tells the user of a problem met reading or writing a map's files.
void ReportFileProblem(Platform& platform, const FileProblem& problem);

// Saves the map to `path` with its village file, first asking about random
// villages when there are none. A save succeeds only when both files are
// whole on the disk: then `path` becomes the map's file, this is the saved
// point and the status bar names the files written. A failure is reported
// with the file and the reason; the files on the disk stay as they were and
// the map stays unsaved.
bool SaveMapFiles(MapDocument& document, const TerrainCatalog& catalog, Platform& platform, const QString& path);
bool SaveMapFiles(MapDocument& document, const TerrainCatalog& catalog, Platform& platform, const QString& path,
                  FileWriting& files);

// Asked before a command discards a map with unsaved changes. Yes saves the
// map first, No discards the changes, Cancel keeps them. True when the
// command may go on: never while the changes are neither saved nor given up.
bool AskUnsavedMapQuestion(EditorState& state, Platform& platform);

// A new all-ocean map of a size asked for in the new-map dialog; it has no
// file yet and counts as unsaved.
void RunNew(EditorState& state, Platform& platform);

// A map chosen in the open dialog, with its villages. A name that does not
// exist yet starts a new map that the first Save writes there. A file that is
// not a whole map is refused, and the open map stays as it was.
void RunOpen(EditorState& state, Platform& platform);

// What Open does with the path its dialog chose: reads the map and its
// villages (read-only when the box was checked or the file is), or starts a
// new map to be saved there when no such file exists. True when a map was
// opened or made; a refused file leaves the open map as it was.
bool OpenMapFile(EditorState& state, Platform& platform, const QString& path, bool readOnlyChecked);

// A map named outside the Open dialog (the command line, a drop, a recent
// entry): a file that does not exist is refused with a message; otherwise
// the unsaved-map question, then the map as Open reads it. True when opened.
bool OpenNamedMapFile(EditorState& state, Platform& platform, const QString& path);

// Saves to the map's file, or asks for a name when it has none or came from a
// read-only file. True when the map is saved.
bool RunSave(EditorState& state, Platform& platform);
bool RunSaveAs(EditorState& state, Platform& platform);

// Ends the program once the unsaved-map question lets it; true when it did.
bool RunExit(EditorState& state, Platform& platform);

}  // namespace arvenna
