#pragma once

#include "CellSelection.h"
#include "DocumentEvents.h"
#include "FileStamp.h"
#include "MapChanges.h"
#include "MapEdit.h"
#include "MapGrid.h"
#include "MapReshape.h"
#include "VillageList.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

class QUndoStack;

namespace arvenna {

// The open map: its cells, its villages, the file it belongs to and whether
// it is saved. It is the one door for every change of the map: it writes the
// cells, keeps each village cell linked to its entry in the village list,
// records every change into the open edit so that it can be undone, and
// announces what changed (events()) so that views repaint just those cells.
class MapDocument {
public:
    // Changes made while a batch is open are announced once, when the last
    // open batch closes: a tool that changes many cells opens one, so that
    // the views hear of the cells in one piece. Outside a batch each call
    // announces its own changes.
    class ChangeBatch {
    public:
        explicit ChangeBatch(MapDocument& document);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        MapDocument& document_;
    };

    MapDocument();
    ~MapDocument();
    MapDocument(MapDocument&&) noexcept;
    MapDocument& operator=(MapDocument&&) noexcept;

    const MapGrid& grid() const;
    const VillageList& villages() const;
    const QString& filePath() const;
    bool readOnly() const;
    // Changes that are not saved: edits since the saved point, a new map, or
    // a change that was refused yet counts as one.
    bool dirty() const;
    int width() const { return grid().width(); }
    int height() const { return grid().height(); }
    QSize size() const { return grid().size(); }
    bool empty() const { return grid().empty(); }

    // The position of the entry of the village on cell (x, y), or
    // NoVillageEntry when the cell has none.
    std::int32_t villageIndexAt(int x, int y) const;

    // New and Open: a whole map takes the place of the old one. Each village
    // marks its cell, a later entry taking over a cell an earlier one named;
    // entries off the map stay in the list and mark nothing. The history
    // starts empty.
    void replaceMap(MapGrid grid, VillageList villages, QString filePath, bool readOnly, bool unsaved);
    // The map is now in the file at `path`: this is the saved point.
    void markSaved(const QString& path);
    // An action that counts as a change though it made no step (a stroke
    // that found nothing to change, an erase refused on a read-only map):
    // the map shows as unsaved until it is saved, or until undo or redo come
    // back to the saved point. The saved point itself stays where it is. A
    // mark made while an edit is open goes if the edit is taken back.
    void markUnsaved();
    // The village file beside the map's file was there at Open but could not
    // be read: its villages are not shown, and saving over it would lose
    // them. Cleared by a new map and by a save.
    bool villageFileUnread() const;
    void markVillageFileUnread();
    // What was seen of the map's file and its village file when they were
    // read or written last, so that a save can tell whether another program
    // changed them since. None when that is not known; cleared by a new map
    // and by a save, which set it again.
    const std::optional<PairStamp>& seenOnDisk() const;
    void setSeenOnDisk(std::optional<PairStamp> seen);

    // Every change is recorded into an open edit; closing it makes one undo
    // step of all its changes, or none when nothing changed. Opening an edit
    // closes the one before. A change made with no edit open is not recorded
    // (benchmarks do that, to keep the history out of their loops).
    // The record keeps only the cells that change.
    //
    // When the memory runs out, a change throws std::bad_alloc and leaves the
    // map as it was before that change; abandonEdit() then takes back the
    // rest of the edit. endEdit() that throws has taken its edit back itself.
    void beginEdit(EditKind kind);
    bool endEdit();
    void abandonEdit();
    bool editOpen() const;

    // Gives cell (x, y) the ground, forest, relief and river of `look`; its
    // village stays (villages change only through the two calls below).
    void setCellLook(int x, int y, Tile look);
    // Gives cell (x, y) a village of `tribe`: a cell that has one keeps its
    // entry and changes its tribe, otherwise a new entry is appended. A cell
    // that has a village of that tribe already is left as it is.
    void placeVillage(int x, int y, int tribe);
    // Removes the village of cell (x, y) from the cell and the list; later
    // entries move down one place and their cells follow. False when the
    // cell had none.
    bool removeVillage(int x, int y);

    // A change of the whole map's size or place (Resize, Offset), made as one
    // undo step of `kind` after the open edit is closed: villages move with
    // their cells, and entries that end off the map are removed. The history
    // keeps the cells that fall off, never a copy of the map. False, and no
    // step, when it changes nothing. When the memory runs out it throws
    // std::bad_alloc and the map stays as it was.
    bool reshapeMap(EditKind kind, const MapReshape& reshape);

    // The selected cells, which the selecting tools and Edit menu choose and
    // the commands on regions work on. Not a step of the history; it follows
    // the cells when the map changes size or place (dropping those that
    // leave it), and a new map starts with none.
    const CellSelection& selection() const;
    // Takes `selection` (cut to the map) and announces the cells whose
    // outline changed.
    void setSelection(CellSelection selection);

    // The history. Undo and redo close an open edit first.
    const QUndoStack& undoStack() const;
    void undo();
    void redo();
    std::size_t historyBytes() const;
    void setHistoryBudget(std::size_t bytes);

    // The signals by which the document announces its changes.
    const DocumentEvents& events() const;

private:
    void announce();
    void announcePending();

    struct Data;
    std::unique_ptr<Data> d_;
};

}  // namespace arvenna
