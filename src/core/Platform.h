#pragma once

#include "ImageFormat.h"
#include "Look.h"
#include "MapGrid.h"
#include "MapReshape.h"
#include "MapShape.h"
#include "MapSymmetry.h"
#include "TerrainCatalog.h"
#include "TribeSet.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace arvenna {

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Error };
enum class MessageReply { Ok, Yes, No, Cancel };

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString title;
    QString filterLabel;            // e.g. "Mapfiles"
    QString filterPattern;          // e.g. "*.mp"
    QString defaultExtension;       // added to a typed name without one, e.g. ".mp"
    bool promptToCreate = false;    // open mode: ask before going on with a missing file
    bool confirmOverwrite = false;  // save mode: ask before replacing a file
    bool showReadOnlyBox = false;   // open mode: offer "open read-only"
};

struct FileDialogResult {
    bool cancelled = true;
    QString path;
    bool readOnlyChecked = false;
};

// A size typed into the new-map dialog, as the two texts of its boxes.
struct MapSizeTexts {
    QString width;
    QString height;
};

// What the generate dialog was given when "Generate" was pressed.
struct GenerateChoices {
    MapSizeTexts size;
    std::uint64_t seed = 0;
    int landPercent = 0;
    int villagesPerTribe = 0;
    MapSymmetry symmetry = MapSymmetry::None;
    MapShape shape = MapShape::Continents;
    TribeSet tribes = TribeSet::All();  // that take part
};

// What the Map menu's dialogs show of the open map and its names.
struct MapDialogSetup {
    const MapGrid* map = nullptr;
    const VillageList* villages = nullptr;
    QStringList entryNames;  // palette entries 0..15, as the palette names them
    QStringList tribeNames;  // tribes 1..8
    TribeColourTable tribeColours = GreyTribeColours();
};

// Map > Resize: the new size, the side that stays, and the ground of the new cells.
struct ResizeChoices {
    QSize size;
    MapAnchor anchor = MapAnchor::Centre;
    PaletteEntry fillEntry = PaletteEntry::Ocean;  // a ground
};

// Map > Offset: how far every cell moves, and whether cells pushed over an
// edge come in at the other or fall off (the cells left empty then take the
// fill ground).
struct OffsetChoices {
    QPoint by;
    bool wrap = true;
    PaletteEntry fillEntry = PaletteEntry::Ocean;
};

// Map > Replace: the look found and the look put in its place.
struct ReplaceChoices {
    Look from;
    Look to;
};

// What a Replace would touch: the cells that have the look found, and the
// villages on them that the new ground cannot hold.
struct ReplaceCount {
    std::size_t cells = 0;
    std::size_t villagesRemoved = 0;
};

// File > Export as Image: what the dialog offers.
struct ExportImageSetup {
    QSize mapSize;          // in cells
    QRect selection;        // the cells around the selection; empty when there is none
    int zoomLevel = 1;      // proposed: the view's, 1..4
    QString suggestedPath;  // the picture's file, proposed
};

// What was chosen in it.
struct ExportImageChoices {
    bool selectionOnly = false;
    int zoomLevel = 1;
    ImageFormat format = ImageFormat::Png;
    QString path;
};

// How far a long task has come, shown while it runs with a way to cancel it.
class TaskProgress {
public:
    virtual ~TaskProgress() = default;
    // `done` of `total` steps; lets the window repaint and take the Cancel.
    virtual void show(int done, int total) = 0;
    // Whether the user asked to stop.
    virtual bool cancelled() = 0;
};

// The services of the desktop that the editor's logic needs. The Qt
// implementation shows real windows; tests script the answers.
class Platform {
public:
    virtual ~Platform() = default;

    // Modal; returns the button pressed. Lines of the text are separated by CR LF.
    virtual MessageReply showMessage(const QString& text, const QString& title, MessageButtons buttons,
                                     MessageIcon icon) = 0;

    // A modal question whose buttons say what they do, the first of them the
    // default; returns the index of the button pressed. The last button
    // changes nothing, and closing the box presses it.
    virtual int askChoice(const QString& text, const QString& title, const QStringList& buttons, MessageIcon icon) = 0;

    virtual FileDialogResult showFileDialog(const FileDialogRequest& request) = 0;

    // The new-map dialog, modal. `accept` judges the texts typed when "Go!" is
    // pressed and shows its own messages; the dialog returns only accepted
    // texts, or nothing when the user cancelled it.
    using MapSizeJudge = std::function<bool(const MapSizeTexts&)>;
    virtual std::optional<MapSizeTexts> askMapSize(const MapSizeJudge& accept) = 0;

    // The generate dialog, modal. `accept` judges the size as the new-map
    // dialog does; none when the user cancels.
    virtual std::optional<GenerateChoices> askGenerateChoices(const MapSizeJudge& accept) = 0;

    // The Map menu's dialogs, modal; none when the user cancels.
    // Resize: `accept` judges the size when the dialog's button is pressed
    // and shows its own messages.
    using ResizeJudge = std::function<bool(QSize)>;
    virtual std::optional<ResizeChoices> askResize(const MapDialogSetup& setup, const ResizeJudge& accept) = 0;
    virtual std::optional<OffsetChoices> askOffset(const MapDialogSetup& setup) = 0;
    // Replace: `count` tells what the choices would touch, for the dialog to
    // show before Replace is pressed; `inSelection` says that only the
    // selected cells are looked at.
    using ReplaceCounter = std::function<ReplaceCount(const ReplaceChoices&)>;
    virtual std::optional<ReplaceChoices> askReplace(const MapDialogSetup& setup, bool inSelection,
                                                     const ReplaceCounter& count) = 0;

    // File > Export as Image, modal; none when the user cancels.
    virtual std::optional<ExportImageChoices> askExportImage(const ExportImageSetup& setup) = 0;

    // A progress window with Cancel for a long task, `text` saying what it
    // does; it closes when the returned object goes.
    virtual std::unique_ptr<TaskProgress> startProgress(const QString& text, const QString& title) = 0;

    virtual bool fileExists(const QString& path) = 0;
    // Whether the file may not be changed; nullopt when that cannot be told.
    virtual std::optional<bool> isReadOnly(const QString& path) = 0;

    // A short note in the window's status bar, such as what was saved.
    virtual void showStatus(const QString& /*text*/) {}

    // Ends the program with the given status once the current event returns.
    virtual void endProgram(int status) = 0;
};

}  // namespace arvenna
