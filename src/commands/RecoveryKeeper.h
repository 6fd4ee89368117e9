#pragma once

#include "core/MapDocument.h"
#include "files/RecoveryCopy.h"
#include "files/RecoveryFolder.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace arvenna {

// Keeps a recovery copy of the open map while it has unsaved changes, so
// that a crash, a kill or a power cut loses at most the last moments of
// work. The copy is taken on the interface thread (the cells are copied)
// and written by a thread of its own, whole or not at all. It is written
// `idle` after the last change and at most every `interval`, so that steady
// editing is copied every `interval`. A save, a new or opened map and a
// clean end of the editor remove it.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    struct Timing {
        std::chrono::milliseconds idle{3000};
        std::chrono::milliseconds interval{30000};  // zero keeps no copies
    };
    // A copy every `interval` (0 for no copies); the idle time is 3 seconds,
    // or the interval when shorter.
    static Timing TimingEvery(std::chrono::seconds interval);

    RecoveryKeeper(RecoveryFolder& folder, Timing timing, QObject* parent = nullptr);
    // The editor ends cleanly: the copy goes.
    ~RecoveryKeeper() override;

    // Follows what `document` announces: an edit schedules a copy; a save,
    // an undo back to the saved map and a new or opened map remove it.
    void watch(const MapDocument& document);
    // Follows a new timing from now on: a copy already due comes by it.
    void setTiming(Timing timing);
    // Writes a copy of the document now and returns once it is on the disk;
    // the reason when it could not be written.
    std::optional<QString> copyNow();
    // A copy that an editor no longer running left, whose work the document
    // now holds (Recover): it stays, locked, until this keeper has written a
    // copy of its own, or the work is saved or given up (a save, a new or
    // opened map, a clean end), so that the work is always on the disk.
    void keepUntilCopied(RecoveryFolder::LeftCopy left);

    // What goes to the writing thread: the part of a copy that the
    // interface thread pays for.
    static RecoverySnapshot Snapshot(const MapDocument& document);

signals:
    // A copy could not be written, and why.
    void copyFailed(const QString& reason);
    // A copy was written whole.
    void copyWritten();

private:
    using Clock = std::chrono::steady_clock;
    class Writer;

    // False when the memory ran out for the copy (said by copyFailed).
    bool writeDue();
    void discard();
    void releaseLeftCopy();
    void changed();
    void schedule();

    RecoveryFolder& folder_;
    Timing timing_;
    QTimer timer_;
    std::unique_ptr<Writer> writer_;
    const MapDocument* document_ = nullptr;
    bool edited_ = false;  // since the map took its place
    std::optional<Clock::time_point> firstUnwritten_;
    std::optional<Clock::time_point> lastWrite_;
    std::optional<RecoveryFolder::LeftCopy> leftCopy_;
};

}  // namespace arvenna
