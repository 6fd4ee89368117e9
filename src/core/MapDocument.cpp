#include "MapDocument.h"

#include "MapHistory.h"

#include <QUndoStack>

#include <array>
#include <memory>
#include <new>
#include <optional>
#include <unordered_map>
#include <utility>

namespace arvenna {

namespace {

// The cells an edit has changed, one bit a cell in blocks of 64 x 64 cells
// made when a cell of theirs first changes: a stroke pays for the blocks it
// touches, a whole-map fill for a bit a cell, an edit that changes nothing
// for nothing.
class ChangedCells {
public:
    // Whether `at` was in the set; it is afterwards.
    bool insert(QPoint at, int mapWidth, int mapHeight)
    {
        if (blocks_.empty()) {
            across_ = (static_cast<std::size_t>(mapWidth) + BlockSide - 1) / BlockSide;
            blocks_.resize(across_ * ((static_cast<std::size_t>(mapHeight) + BlockSide - 1) / BlockSide));
        }
        const auto x = static_cast<std::size_t>(at.x());
        const auto y = static_cast<std::size_t>(at.y());
        std::unique_ptr<Block>& block = blocks_[y / BlockSide * across_ + x / BlockSide];
        if (!block)
            block = std::make_unique<Block>();
        // A row of the block is one word.
        std::uint64_t& word = (*block)[y % BlockSide];
        const std::uint64_t mask = std::uint64_t{1} << (x % BlockSide);
        const bool had = word & mask;
        word |= mask;
        return had;
    }

private:
    static constexpr std::size_t BlockSide = 64;
    using Block = std::array<std::uint64_t, BlockSide>;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::size_t across_ = 0;
};

// The changes of the open edit, each cell and link with its value from
// before the edit; the values after are read when the edit closes.
struct OpenEdit {
    EditKind kind = EditKind::Paint;
    std::vector<CellChange> cells;
    ChangedCells cellSeen;
    std::unordered_map<std::uint32_t, std::int32_t> linksBefore;
    std::vector<VillageListChange> villages;
    // The selection when the edit first changed it; none while it has not.
    std::optional<CellSelection> selectionBefore;
    // Whether the map was marked unsaved before the edit first marked it;
    // none while it has not.
    std::optional<bool> markedBefore;
};

}  // namespace

struct MapDocument::Data : EditTarget {
    MapGrid grid;
    VillageList villages;
    std::unordered_map<std::uint32_t, std::int32_t> links;  // village cell -> its entry
    QString filePath;
    bool readOnly = false;
    bool unsavedBeyondHistory = false;
    // An action that counts as a change though it changed nothing: until a
    // save, or until undo or redo come back to the saved point.
    bool markedUnsaved = false;
    bool villageFileUnread = false;
    std::optional<PairStamp> seenOnDisk;
    MapChanges changes;
    // A new map, or a new size, to announce: its size and the shift of its cells.
    std::optional<std::pair<QSize, QPoint>> replaced;
    bool villagesChanged = false;
    CellSelection selection;
    QRect selectionArea;  // where the selection's outline changed, to announce
    std::optional<OpenEdit> edit;
    MapHistory history{*this};
    // Announcing: what the views were last told, and the batches open.
    std::unique_ptr<DocumentEvents> events = std::make_unique<DocumentEvents>();
    int openBatches = 0;
    bool historyChanged = false;
    bool announcedDirty = false;
    QString announcedPath;
    bool announcedReadOnly = false;

    std::uint32_t cellNumber(int x, int y) const
    {
        return static_cast<std::uint32_t>(y) * static_cast<std::uint32_t>(grid.width()) + static_cast<std::uint32_t>(x);
    }
    QPoint cellAt(std::uint32_t number) const
    {
        return {static_cast<int>(number % grid.width()), static_cast<int>(number / grid.width())};
    }

    std::int32_t linkOf(std::uint32_t cell) const
    {
        const auto found = links.find(cell);
        return found == links.end() ? NoVillageEntry : found->second;
    }
    void setLink(std::uint32_t cell, std::int32_t position)
    {
        if (position == NoVillageEntry)
            links.erase(cell);
        else
            links[cell] = position;
    }

    // Recording: the first change of a cell or link in an edit keeps its old
    // value. Each is recorded before the change is made, so that a record
    // that cannot grow (the memory ran out) leaves the cell unchanged.
    void noteCell(std::uint32_t cell, QPoint at)
    {
        if (!edit)
            return;
        edit->cells.push_back({cell, grid.cells()[cell], {}});
        if (edit->cellSeen.insert(at, grid.width(), grid.height()))
            edit->cells.pop_back();
    }
    void noteLink(std::uint32_t cell)
    {
        if (edit)
            edit->linksBefore.try_emplace(cell, linkOf(cell));
    }
    void noteVillages(const VillageListChange& change)
    {
        villagesChanged = true;
        if (edit)
            edit->villages.push_back(change);
    }

    // Takes the cell's place both ways: working out x and y from the cell's
    // number would cost two divisions a cell, which a whole-map fill feels.
    void writeCell(std::uint32_t cell, QPoint at, Tile value)
    {
        Tile& current = grid.cells()[cell];
        if (current == value)
            return;
        noteCell(cell, at);
        current = value;
        changes.add(at);
    }
    void writeLink(std::uint32_t cell, std::int32_t position)
    {
        if (linkOf(cell) == position)
            return;
        noteLink(cell);
        setLink(cell, position);
    }

    // Removes entry `position`; the cells of the later entries follow them
    // down, but only a cell that named the moved entry: entries from a
    // village file may lie off the map or name a cell a later entry took over.
    void removeEntry(std::int32_t position)
    {
        noteVillages({VillageListChange::Op::Remove, position, villages[position], {}});
        villages.erase(villages.begin() + position);
        for (std::int32_t i = position; i < static_cast<std::int32_t>(villages.size()); ++i) {
            const Village& v = villages[i];
            if (!grid.contains(v.x, v.y))
                continue;
            const std::uint32_t cell = cellNumber(v.x, v.y);
            if (linkOf(cell) == i + 1)
                writeLink(cell, i);
        }
    }

    // What may fail for want of memory comes first, while the open edit is
    // still whole and can be taken back.
    std::shared_ptr<const MapEdit> finishEdit()
    {
        auto finished = std::make_shared<MapEdit>();
        finished->kind = edit->kind;
        for (const auto& [cell, before] : edit->linksBefore) {
            const std::int32_t after = linkOf(cell);
            if (after != before)
                finished->links.push_back({cell, before, after});
        }
        // Filtered in place and moved: a whole-map edit is not copied.
        for (CellChange& change : edit->cells)
            change.after = grid.cells()[change.cell];
        std::erase_if(edit->cells, [](const CellChange& change) { return change.after == change.before; });
        finished->cells = std::move(edit->cells);
        finished->villages = std::move(edit->villages);
        if (edit->selectionBefore && *edit->selectionBefore != selection)
            finished->selection =
                std::make_shared<const SelectionSwap>(SelectionSwap{std::move(*edit->selectionBefore), selection});
        // The history keeps the record for long: more than an eighth of it
        // unused is given back, which a copy of a whole-map record would not pay.
        if (finished->cells.capacity() - finished->cells.size() > finished->cells.size() / 8)
            finished->cells.shrink_to_fit();
        edit.reset();
        return finished;
    }

    // Takes back the changes of the open edit, freeing its record first.
    void abandonEdit()
    {
        OpenEdit open = std::move(*edit);
        edit.reset();
        for (auto change = open.villages.rbegin(); change != open.villages.rend(); ++change)
            revert(*change);
        for (const CellChange& change : open.cells) {
            grid.cells()[change.cell] = change.before;
            changes.add(cellAt(change.cell));
        }
        open.cells = {};
        for (const auto& [cell, before] : open.linksBefore)
            setLink(cell, before);
        if (open.selectionBefore)
            selectCells(std::move(*open.selectionBefore));
        if (open.markedBefore)
            markedUnsaved = *open.markedBefore;
    }

    // The map, links and villages on one side of a reshape, made before any
    // of them is put in place, so that a want of memory changes nothing.
    struct Reshaped {
        MapGrid grid;
        std::unordered_map<std::uint32_t, std::int32_t> links;
        VillageList villages;
        QPoint shift;
        CellSelection selection;
    };
    Reshaped reshaped(const ReshapeRecord& record, bool forward) const
    {
        const ReshapeRecord::Links& links = forward ? record.linksAfter : record.linksBefore;
        Reshaped state{forward ? ReshapedGrid(grid, record.reshape)
                               : UnreshapedGrid(grid, record.before, record.reshape, record.dropped),
                       {links.begin(), links.end()},
                       forward ? record.villagesAfter : record.villagesBefore,
                       forward ? record.reshape.shift : -record.reshape.shift,
                       {}};
        // The selection follows the cells to a new size; one of the same
        // size (a wrapping offset) stays where it is.
        state.selection = state.grid.size() == grid.size() ? selection
                                                           : selection.reshaped(state.grid.size(), state.shift);
        return state;
    }
    void install(Reshaped&& state) noexcept
    {
        const QSize oldSize = grid.size();
        grid = std::move(state.grid);
        links = std::move(state.links);
        villages = std::move(state.villages);
        villagesChanged = true;
        if (grid.size() == oldSize) {
            changes.addArea(QRect(QPoint(0, 0), grid.size()));
        } else {
            // The views draw the map whole at its new size.
            changes.clear();
            replaced.emplace(grid.size(), state.shift);
            selectCells(std::move(state.selection));
        }
    }

    // Cannot fail: the selection is made before it takes its place.
    void selectCells(CellSelection&& cells) noexcept
    {
        if (cells == selection)
            return;
        selectionArea |= selection.bounds() | cells.bounds();
        selection = std::move(cells);
    }

    void applyEdit(const MapEdit& step, bool forward) override
    {
        if (step.reshape) {
            install(reshaped(*step.reshape, forward));
            return;
        }
        // Copied first: a want of memory then changes nothing.
        std::optional<CellSelection> selected;
        if (step.selection)
            selected = forward ? step.selection->after : step.selection->before;
        villagesChanged = villagesChanged || !step.villages.empty();
        if (forward) {
            for (const VillageListChange& change : step.villages)
                replay(change);
        } else {
            for (auto it = step.villages.rbegin(); it != step.villages.rend(); ++it)
                revert(*it);
        }
        for (const CellChange& change : step.cells) {
            grid.cells()[change.cell] = forward ? change.after : change.before;
            changes.add(cellAt(change.cell));
        }
        for (const LinkChange& change : step.links)
            setLink(change.cell, forward ? change.after : change.before);
        if (selected)
            selectCells(std::move(*selected));
    }
    void replay(const VillageListChange& change)
    {
        switch (change.op) {
        case VillageListChange::Op::Append:
            villages.push_back(change.after);
            break;
        case VillageListChange::Op::Remove:
            villages.erase(villages.begin() + change.position);
            break;
        case VillageListChange::Op::Rewrite:
            villages[change.position] = change.after;
            break;
        }
    }
    void revert(const VillageListChange& change)
    {
        switch (change.op) {
        case VillageListChange::Op::Append:
            villages.pop_back();
            break;
        case VillageListChange::Op::Remove:
            villages.insert(villages.begin() + change.position, change.before);
            break;
        case VillageListChange::Op::Rewrite:
            villages[change.position] = change.before;
            break;
        }
    }
};

// Inside a batch the changes wait for its end. Inline, because a fill of the
// whole map comes here once a cell.
inline void MapDocument::announce()
{
    if (d_->openBatches == 0)
        announcePending();
}

MapDocument::ChangeBatch::ChangeBatch(MapDocument& document) : document_(document)
{
    ++document_.d_->openBatches;
}

MapDocument::ChangeBatch::~ChangeBatch()
{
    --document_.d_->openBatches;
    document_.announce();
}

MapDocument::MapDocument() : d_(std::make_unique<Data>()) {}
MapDocument::~MapDocument() = default;
MapDocument::MapDocument(MapDocument&&) noexcept = default;
MapDocument& MapDocument::operator=(MapDocument&&) noexcept = default;

const MapGrid& MapDocument::grid() const
{
    return d_->grid;
}
const VillageList& MapDocument::villages() const
{
    return d_->villages;
}
const QString& MapDocument::filePath() const
{
    return d_->filePath;
}
bool MapDocument::readOnly() const
{
    return d_->readOnly;
}

bool MapDocument::dirty() const
{
    const bool editHasChanges = d_->edit && (!d_->edit->cells.empty() || !d_->edit->villages.empty());
    return d_->unsavedBeyondHistory || d_->markedUnsaved || editHasChanges || !d_->history.atSavedPoint();
}

std::int32_t MapDocument::villageIndexAt(int x, int y) const
{
    if (!d_->grid.contains(x, y))
        return NoVillageEntry;
    return d_->linkOf(d_->cellNumber(x, y));
}

void MapDocument::replaceMap(MapGrid grid, VillageList villages, QString filePath, bool readOnly, bool unsaved)
{
    // The links are made first: if the memory runs out, the old map stays.
    const auto width = static_cast<std::uint32_t>(grid.width());
    std::unordered_map<std::uint32_t, std::int32_t> links;
    for (std::int32_t position = 0; position < static_cast<std::int32_t>(villages.size()); ++position) {
        const Village& village = villages[position];
        if (grid.contains(village.x, village.y))
            links[static_cast<std::uint32_t>(village.y) * width + static_cast<std::uint32_t>(village.x)] = position;
    }
    for (Tile& cell : grid.cells())
        cell.tribe = 0;
    for (const auto& [cell, position] : links)
        grid.cells()[cell].tribe = villages[position].tribe;

    Data& d = *d_;
    d.edit.reset();
    d.history.clear();
    d.grid = std::move(grid);
    d.villages = std::move(villages);
    d.links = std::move(links);
    d.filePath = std::move(filePath);
    d.readOnly = readOnly;
    d.unsavedBeyondHistory = unsaved;
    d.markedUnsaved = false;
    d.villageFileUnread = false;
    d.seenOnDisk.reset();
    d.selectCells(CellSelection(d.grid.size()));
    // The views draw a new map whole: no cell of it is announced.
    d.changes.clear();
    d.replaced.emplace(d.grid.size(), QPoint(0, 0));
    d.villagesChanged = true;
    d.historyChanged = true;
    announce();
}

void MapDocument::markSaved(const QString& path)
{
    endEdit();
    d_->filePath = path;
    d_->unsavedBeyondHistory = false;
    d_->markedUnsaved = false;
    d_->villageFileUnread = false;
    d_->seenOnDisk.reset();
    d_->history.markSaved();
    announce();
}

void MapDocument::markUnsaved()
{
    // An edit taken back takes its mark back too.
    if (d_->edit && !d_->edit->markedBefore)
        d_->edit->markedBefore = d_->markedUnsaved;
    d_->markedUnsaved = true;
    announce();
}

bool MapDocument::villageFileUnread() const
{
    return d_->villageFileUnread;
}

void MapDocument::markVillageFileUnread()
{
    d_->villageFileUnread = true;
}

const std::optional<PairStamp>& MapDocument::seenOnDisk() const
{
    return d_->seenOnDisk;
}

void MapDocument::setSeenOnDisk(std::optional<PairStamp> seen)
{
    d_->seenOnDisk = std::move(seen);
}

void MapDocument::beginEdit(EditKind kind)
{
    endEdit();
    d_->edit.emplace();
    d_->edit->kind = kind;
}

bool MapDocument::endEdit()
{
    if (!d_->edit)
        return false;
    const std::optional<bool> markedBefore = d_->edit->markedBefore;
    std::shared_ptr<const MapEdit> finished = d_->finishEdit();
    if (finished->empty()) {
        announce();
        return false;
    }
    try {
        d_->history.push(finished);
    } catch (const std::bad_alloc&) {
        // No step without its changes, no changes without their step.
        d_->applyEdit(*finished, false);
        if (markedBefore)
            d_->markedUnsaved = *markedBefore;
        announce();
        throw;
    }
    d_->historyChanged = true;
    announce();
    return true;
}

void MapDocument::abandonEdit()
{
    if (d_->edit)
        d_->abandonEdit();
    announce();
}

bool MapDocument::editOpen() const
{
    return d_->edit.has_value();
}

void MapDocument::setCellLook(int x, int y, Tile look)
{
    const std::uint32_t cell = d_->cellNumber(x, y);
    look.tribe = d_->grid.cells()[cell].tribe;
    d_->writeCell(cell, {x, y}, look);
    announce();
}

void MapDocument::placeVillage(int x, int y, int tribe)
{
    Data& d = *d_;
    const std::uint32_t cell = d.cellNumber(x, y);
    const Village village{static_cast<std::uint8_t>(tribe), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    const std::int32_t position = d.linkOf(cell);
    const bool listed = position != NoVillageEntry && position < static_cast<std::int32_t>(d.villages.size());
    if (listed && d.villages[position] == village && d.grid.cells()[cell].tribe == tribe)
        return;
    if (listed) {
        // The entry keeps its place in the list.
        d.noteVillages({VillageListChange::Op::Rewrite, position, d.villages[position], village});
        d.villages[position] = village;
    } else {
        const auto appended = static_cast<std::int32_t>(d.villages.size());
        d.villages.push_back(village);
        try {
            d.noteVillages({VillageListChange::Op::Append, appended, {}, village});
        } catch (...) {
            d.villages.pop_back();
            throw;
        }
        d.writeLink(cell, appended);
    }
    Tile look = d.grid.cells()[cell];
    look.tribe = static_cast<std::uint8_t>(tribe);
    d.writeCell(cell, {x, y}, look);
    announce();
}

bool MapDocument::removeVillage(int x, int y)
{
    Data& d = *d_;
    const std::uint32_t cell = d.cellNumber(x, y);
    Tile look = d.grid.cells()[cell];
    if (look.tribe == 0)
        return false;
    const std::int32_t position = d.linkOf(cell);
    d.writeLink(cell, NoVillageEntry);
    if (position != NoVillageEntry && position < static_cast<std::int32_t>(d.villages.size()))
        d.removeEntry(position);
    look.tribe = 0;
    d.writeCell(cell, {x, y}, look);
    announce();
    return true;
}

bool MapDocument::reshapeMap(EditKind kind, const MapReshape& reshape)
{
    endEdit();
    Data& d = *d_;
    const QSize from = d.grid.size();
    if (d.grid.empty() || ChangesNothing(reshape, from))
        return false;
    auto record = std::make_shared<ReshapeRecord>();
    record->before = from;
    record->reshape = reshape;
    record->reshape.fill.tribe = 0;
    record->dropped = DroppedCells(d.grid, record->reshape);
    MovedVillages moved = MoveVillages(d.villages, from, record->reshape);
    record->villagesBefore = d.villages;
    record->villagesAfter = std::move(moved.villages);
    record->linksBefore.assign(d.links.begin(), d.links.end());
    const auto newWidth = static_cast<std::uint32_t>(record->reshape.size.width());
    for (const auto& [cell, position] : d.links) {
        const std::optional<QPoint> to = ReshapedCell(record->reshape, from, d.cellAt(cell));
        if (!to || position < 0 || static_cast<std::size_t>(position) >= moved.positions.size()
            || moved.positions[position] == MovedVillages::Removed)
            continue;
        record->linksAfter.emplace_back(static_cast<std::uint32_t>(to->y()) * newWidth
                                            + static_cast<std::uint32_t>(to->x()),
                                        moved.positions[position]);
    }
    auto edit = std::make_shared<MapEdit>();
    edit->kind = kind;
    edit->reshape = record;
    // The new map is made and the step recorded before either takes its
    // place; putting them in place cannot fail.
    Data::Reshaped state = d.reshaped(*record, true);
    d.history.push(edit);
    d.install(std::move(state));
    d.historyChanged = true;
    announce();
    return true;
}

const CellSelection& MapDocument::selection() const
{
    return d_->selection;
}

void MapDocument::setSelection(CellSelection selection)
{
    if (selection.mapSize() != d_->grid.size())
        selection = selection.reshaped(d_->grid.size(), {});
    // An edit that moves the selection with its cells gives it back on undo.
    if (d_->edit && !d_->edit->selectionBefore)
        d_->edit->selectionBefore = d_->selection;
    d_->selectCells(std::move(selection));
    announce();
}

const QUndoStack& MapDocument::undoStack() const
{
    return d_->history.stack();
}

void MapDocument::undo()
{
    endEdit();
    if (!d_->history.stack().canUndo())
        return;
    d_->history.undo();
    d_->markedUnsaved = d_->markedUnsaved && !d_->history.atSavedPoint();
    d_->historyChanged = true;
    announce();
}

void MapDocument::redo()
{
    endEdit();
    if (!d_->history.stack().canRedo())
        return;
    d_->history.redo();
    d_->markedUnsaved = d_->markedUnsaved && !d_->history.atSavedPoint();
    d_->historyChanged = true;
    announce();
}

std::size_t MapDocument::historyBytes() const
{
    return d_->history.bytes();
}

void MapDocument::setHistoryBudget(std::size_t bytes)
{
    d_->history.setBudget(bytes);
}

const DocumentEvents& MapDocument::events() const
{
    return *d_->events;
}

void MapDocument::announcePending()
{
    Data& d = *d_;
    // Taken before sending: a receiver may change the document again.
    if (const auto replaced = std::exchange(d.replaced, std::nullopt)) {
        d.changes.clear();
        emit d.events->mapReplaced(replaced->first, replaced->second);
    }
    if (!d.changes.empty()) {
        const MapChanges changes = std::move(d.changes);
        d.changes.clear();
        emit d.events->cellsChanged(changes);
    }
    if (const QRect area = std::exchange(d.selectionArea, QRect()); !area.isEmpty())
        emit d.events->selectionChanged(area);
    if (std::exchange(d.villagesChanged, false))
        emit d.events->villagesChanged();
    if (std::exchange(d.historyChanged, false))
        emit d.events->historyChanged();
    const bool unsaved = dirty();
    if (unsaved != d.announcedDirty || d.filePath != d.announcedPath || d.readOnly != d.announcedReadOnly) {
        d.announcedDirty = unsaved;
        d.announcedPath = d.filePath;
        d.announcedReadOnly = d.readOnly;
        emit d.events->savedStateChanged();
    }
}

}  // namespace arvenna
