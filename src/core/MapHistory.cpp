#include "MapHistory.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <vector>

namespace arvenna {

namespace {

// One finished edit. It was applied while the user made it, so the redo
// that QUndoStack runs on pushing it does nothing.
class MapEditCommand : public QUndoCommand {
public:
    MapEditCommand(EditTarget& target, std::shared_ptr<const MapEdit> edit)
        : QUndoCommand(EditName(edit->kind)), target_(target), edit_(std::move(edit))
    {}

    void undo() override { target_.applyEdit(*edit_, false); }
    void redo() override
    {
        if (applied_) {
            applied_ = false;
            return;
        }
        target_.applyEdit(*edit_, true);
    }

private:
    EditTarget& target_;
    std::shared_ptr<const MapEdit> edit_;
    bool applied_ = true;
};

}  // namespace

MapHistory::MapHistory(EditTarget& target) : target_(target), stack_(std::make_unique<QUndoStack>()) {}

MapHistory::~MapHistory() = default;

void MapHistory::dropUndone()
{
    while (edits_.size() > static_cast<std::size_t>(stack_->index())) {
        bytes_ -= edits_.back()->bytes();
        edits_.pop_back();
    }
}

void MapHistory::push(std::shared_ptr<const MapEdit> edit)
{
    // Everything that may fail for want of memory comes before the history
    // changes, or puts it back.
    auto command = std::make_unique<MapEditCommand>(target_, edit);
    const std::size_t undone = edits_.size() - static_cast<std::size_t>(stack_->index());
    edits_.push_back(edit);
    try {
        stack_->push(command.release());
    } catch (...) {
        edits_.pop_back();
        // The stack may have discarded the undone steps before it failed.
        if (stack_->count() == stack_->index())
            dropUndone();
        throw;
    }
    // Pushing discarded the steps that were undone: they lie before the new one.
    const auto firstUndone = edits_.end() - 1 - static_cast<std::ptrdiff_t>(undone);
    for (auto it = firstUndone; it != edits_.end() - 1; ++it)
        bytes_ -= (*it)->bytes();
    edits_.erase(firstUndone, edits_.end() - 1);
    bytes_ += edit->bytes();
    if (bytes_ > budget_ && edits_.size() > 1)
        dropOldest();
}

void MapHistory::dropOldest()
{
    std::size_t dropped = 0;
    std::size_t bytes = bytes_;
    while (bytes > budget_ && edits_.size() - dropped > 1) {
        bytes -= edits_[dropped]->bytes();
        ++dropped;
    }
    // The commands of the steps kept, made before the stack is touched.
    std::vector<std::unique_ptr<MapEditCommand>> commands;
    for (std::size_t i = dropped; i < edits_.size(); ++i)
        commands.push_back(std::make_unique<MapEditCommand>(target_, edits_[i]));
    edits_.erase(edits_.begin(), edits_.begin() + static_cast<std::ptrdiff_t>(dropped));
    bytes_ = bytes;
    // The saved point moves with the steps, or is lost with them.
    const int oldClean = stack_->cleanIndex();
    const int clean = oldClean < static_cast<int>(dropped) ? -1 : oldClean - static_cast<int>(dropped);
    stack_->clear();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (static_cast<int>(i) == clean)
            stack_->setClean();
        stack_->push(commands[i].release());
    }
    if (clean == static_cast<int>(edits_.size()))
        stack_->setClean();
    else if (clean < 0)
        stack_->resetClean();
}

void MapHistory::undo()
{
    stack_->undo();
}

void MapHistory::redo()
{
    stack_->redo();
}

void MapHistory::clear()
{
    stack_->clear();
    edits_.clear();
    bytes_ = 0;
}

void MapHistory::markSaved()
{
    stack_->setClean();
}

bool MapHistory::atSavedPoint() const
{
    return stack_->isClean();
}

}  // namespace arvenna
