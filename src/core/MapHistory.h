#pragma once

#include "MapEdit.h"

#include <cstddef>
#include <deque>
#include <memory>

class QUndoStack;

namespace arvenna {

// Whoever an edit is undone and redone on.
class EditTarget {
public:
    virtual ~EditTarget() = default;
    virtual void applyEdit(const MapEdit& edit, bool forward) = 0;
};

// The undo history of one map: a QUndoStack of finished edits, bounded in
// memory. QUndoStack can only limit the number of steps, so when the steps
// outgrow the budget the oldest are dropped by building the stack again
// from the newest edits, which are kept apart for that.
class MapHistory {
public:
    static constexpr std::size_t DefaultBudget = 64u * 1024 * 1024;

    explicit MapHistory(EditTarget& target);
    ~MapHistory();

    const QUndoStack& stack() const { return *stack_; }

    // Adds an edit that is already applied to the map.
    void push(std::shared_ptr<const MapEdit> edit);
    void undo();
    void redo();
    void clear();  // also the saved point: a new map starts clean
    void markSaved();
    bool atSavedPoint() const;

    std::size_t bytes() const { return bytes_; }
    void setBudget(std::size_t bytes) { budget_ = bytes; }

private:
    // Forgets the edits of the steps that were undone.
    void dropUndone();
    void dropOldest();

    EditTarget& target_;
    std::unique_ptr<QUndoStack> stack_;
    std::deque<std::shared_ptr<const MapEdit>> edits_;  // edits_[i] is the stack's command i
    std::size_t bytes_ = 0;
    std::size_t budget_ = DefaultBudget;
};

}  // namespace arvenna
