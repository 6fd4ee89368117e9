#include "MapHistory.h"

#include <QUndoCommand>
#include <QUndoStack>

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

void MapHistory::push(std::shared_ptr<const MapEdit> edit)
{
    // Pushing discards the steps that were undone.
    while (edits_.size() > static_cast<std::size_t>(stack_->index())) {
        bytes_ -= edits_.back()->bytes();
        edits_.pop_back();
    }
    bytes_ += edit->bytes();
    edits_.push_back(edit);
    stack_->push(new MapEditCommand(target_, std::move(edit)));
    if (bytes_ > budget_ && edits_.size() > 1)
        dropOldest();
}

void MapHistory::dropOldest()
{
    std::size_t dropped = 0;
    while (bytes_ > budget_ && edits_.size() > 1) {
        bytes_ -= edits_.front()->bytes();
        edits_.pop_front();
        ++dropped;
    }
    // The saved point moves with the steps, or is lost with them.
    const int oldClean = stack_->cleanIndex();
    const int clean = oldClean < static_cast<int>(dropped) ? -1 : oldClean - static_cast<int>(dropped);
    stack_->clear();
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        if (static_cast<int>(i) == clean)
            stack_->setClean();
        stack_->push(new MapEditCommand(target_, edits_[i]));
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
