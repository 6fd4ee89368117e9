/*
 * Keeps a recovery copy of the watched map on disk. Document events set `edited_` and call
 * `changed()`, which either discards the copy or starts a single-shot timer; `writeDue()` then
 * takes a snapshot on the interface thread and posts it to a `Writer` thread. That thread encodes
 * and writes the snapshot, then reports back through queued `copyWritten` or `copyFailed` signals.
 * The `Writer` holds a single pending job, so a newer snapshot or removal replaces one not yet
 * taken. A left copy given to `keepUntilCopied` is removed once this editor's own copy is written,
 * or on discard or destruction.
 */
#include "RecoveryKeeper.h"

#include "core/DocumentEvents.h"

#include <QCoreApplication>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <variant>

namespace arvenna {

namespace {

// Upper bound for the idle wait in `TimingEvery`: the wait is this or the interval, whichever is
// shorter.
constexpr std::chrono::milliseconds LongestIdle{3000};

// A job that removes the copy on disk, posted by `discard()` and by the destructor.
struct RemoveCopy {};
using Job = std::variant<RecoverySnapshot, RemoveCopy>;

}  // namespace

// The thread that writes and removes the copy. Only the newest job waits: a
// copy that a newer one replaces is never written.
class RecoveryKeeper::Writer {
public:
    // The thread starts in the body, after every field, the mutex and condition included, has been
    // constructed, so `run()` never reads an unbuilt member.
    Writer(RecoveryFolder& folder, RecoveryKeeper& keeper) : folder_(folder), keeper_(keeper)
    {
        thread_ = std::thread([this] { run(); });
    }
    // `run()` checks `pending_` before `stopping_`, so a job still pending is carried out before
    // the thread ends and `join` returns.
    ~Writer()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    // Replaces any job not yet taken; a job already being carried out goes on. Two snapshots
    // posted during a write leave only the second to be written.
    void post(Job job)
    {
        {
            std::lock_guard lock(mutex_);
            pending_ = std::move(job);
        }
        changed_.notify_all();
    }
    // Returns once every job posted so far is done, with what became of
    // the last copy written.
    std::optional<QString> finish()
    {
        std::unique_lock lock(mutex_);
        // `run()` notifies after each job, and `busy_` covers the job it has taken, so this
        // returns only when nothing is pending or running.
        changed_.wait(lock, [this] { return !pending_ && !busy_; });
        // Holds the outcome of the last snapshot only; removals leave it as it was.
        return lastProblem_;
    }

private:
    void run()
    {
        // The lock is held while waiting and while taking the job, and released during `carryOut`
        // so that `post` can replace `pending_` meanwhile.
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return pending_ || stopping_; });
            // Reached only when stopping with nothing pending.
            if (!pending_)
                return;
            Job job = std::move(*pending_);
            pending_.reset();
            // Set before unlocking, so that `finish` does not take the emptied `pending_` for a
            // finished job.
            busy_ = true;
            lock.unlock();
            const std::optional<QString> problem = carryOut(job);
            if (problem) {
                // Queued onto the keeper's thread, so receivers such as `releaseLeftCopy` run on
                // the interface thread, not on this one.
                QMetaObject::invokeMethod(
                    &keeper_, [keeper = &keeper_, reason = *problem] { emit keeper->copyFailed(reason); },
                    Qt::QueuedConnection);
            } else if (std::holds_alternative<RecoverySnapshot>(job)) {
                QMetaObject::invokeMethod(
                    &keeper_, [keeper = &keeper_] { emit keeper->copyWritten(); }, Qt::QueuedConnection);
            }
            lock.lock();
            // Only a snapshot's outcome is kept, so a later removal does not hide a failed write.
            if (std::holds_alternative<RecoverySnapshot>(job))
                lastProblem_ = problem;
            busy_ = false;
            changed_.notify_all();
        }
    }

    // A removal reports no problem; a write returns the folder's reason or nothing, and running
    // out of memory while encoding becomes a message.
    std::optional<QString> carryOut(const Job& job)
    {
        if (std::holds_alternative<RemoveCopy>(job)) {
            folder_.remove();
            return std::nullopt;
        }
        try {
            return folder_.write(EncodeRecoveryCopy(std::get<RecoverySnapshot>(job)));
        } catch (const std::bad_alloc&) {
            return QCoreApplication::translate("RecoveryKeeper", "not enough memory");
        }
    }

    RecoveryFolder& folder_;
    RecoveryKeeper& keeper_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> pending_;
    std::optional<QString> lastProblem_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

RecoveryKeeper::Timing RecoveryKeeper::TimingEvery(std::chrono::seconds interval)
{
    // A negative interval becomes zero, meaning no copies. 30 s gives idle 3000 ms and interval
    // 30000 ms; 2 s gives 2000 ms for both.
    const std::chrono::milliseconds every = std::max(interval, std::chrono::seconds(0));
    return {std::min(LongestIdle, every), every};
}

void RecoveryKeeper::setTiming(Timing timing)
{
    timing_ = timing;
    // Zero stops copying and forgets the pending change; otherwise unwritten edits are rescheduled
    // by the new timing.
    if (timing_.interval.count() == 0) {
        timer_.stop();
        firstUnwritten_.reset();
    } else if (document_ && !document_->empty() && document_->dirty() && edited_) {
        schedule();
    }
}

RecoveryKeeper::RecoveryKeeper(RecoveryFolder& folder, Timing timing, QObject* parent)
    : QObject(parent), folder_(folder), timing_(timing), writer_(std::make_unique<Writer>(folder, *this))
{
    // Each `schedule()` restarts the timer with a fresh delay.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeDue);
    // A copy of this editor's own now holds the work of a left one.
    connect(this, &RecoveryKeeper::copyWritten, this, &RecoveryKeeper::releaseLeftCopy);
}

RecoveryKeeper::~RecoveryKeeper()
{
    // Waits until the removal is done before releasing the left copy; `writer_` is destroyed after
    // the body, and that joins the thread.
    writer_->post(RemoveCopy{});
    writer_->finish();
    releaseLeftCopy();
}

RecoverySnapshot RecoveryKeeper::Snapshot(const MapDocument& document)
{
    // Copies what the writing thread needs, so that it never reads the document itself.
    return {document.grid(),
            document.villages(),
            document.filePath(),
            document.readOnly(),
            document.villageFileUnread(),
            QDateTime::currentDateTime(),
            document.seenOnDisk()};
}

void RecoveryKeeper::watch(const MapDocument& document)
{
    // Only a pointer is kept, with no ownership; `changed()` relies on it being set by the time
    // events arrive.
    document_ = &document;
    const DocumentEvents& events = document.events();
    // A new map or an opened one: the copy of the map before goes, and the
    // new one is copied once it is changed.
    connect(&events, &DocumentEvents::mapReplaced, this, [this] {
        // Only a cell change sets `edited_` again, so a saved-state change on an unedited map
        // never schedules a copy.
        edited_ = false;
        discard();
    });
    // Every edit changes cells: a village marks its cell. (The village list
    // changes with a new map too, which is no edit.)
    connect(&events, &DocumentEvents::cellsChanged, this, [this] {
        edited_ = true;
        changed();
    });
    // A save, or an undo back to the saved map, makes the document clean, and `changed()` then
    // discards.
    connect(&events, &DocumentEvents::savedStateChanged, this, &RecoveryKeeper::changed);
}

void RecoveryKeeper::changed()
{
    // Empty or clean: discard. Dirty with edits: schedule. Dirty without edits since the map was
    // replaced: nothing.
    if (document_->empty() || !document_->dirty())
        discard();
    else if (edited_)
        schedule();
}

void RecoveryKeeper::schedule()
{
    // A zero interval means no copies.
    if (timing_.interval.count() == 0)
        return;
    const Clock::time_point now = Clock::now();
    // Set only at the first change since the last write, so that steady editing is still written
    // within `interval`.
    if (!firstUnwritten_)
        firstUnwritten_ = now;
    // The earlier of idle-after-now and interval-after-the-first-unwritten-change, but never
    // sooner than interval after the last write. With idle 3 s, interval 30 s, an edit at t=0 and
    // a write at t=-10: min(3, 30)=3 and max(3, 20)=20, so the timer fires in 20 s.
    Clock::time_point due = std::min(now + timing_.idle, *firstUnwritten_ + timing_.interval);
    if (lastWrite_)
        due = std::max(due, *lastWrite_ + timing_.interval);
    // Rounded up to whole milliseconds and clamped at zero, so a time already past fires at once.
    timer_.start(std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(due - now)));
}

std::optional<QString> RecoveryKeeper::copyNow()
{
    // Marks the map as edited, so that later saved-state changes schedule copies too.
    edited_ = true;
    if (!writeDue())
        return QCoreApplication::translate("RecoveryKeeper", "not enough memory");
    std::optional<QString> problem = writer_->finish();
    if (!problem)
        releaseLeftCopy();
    return problem;
}

void RecoveryKeeper::keepUntilCopied(RecoveryFolder::LeftCopy left)
{
    // Any earlier left copy is released first, so at most one is held.
    releaseLeftCopy();
    leftCopy_ = std::move(left);
}

void RecoveryKeeper::releaseLeftCopy()
{
    if (!leftCopy_)
        return;
    folder_.removeLeftCopy(*leftCopy_);
    leftCopy_.reset();
}

bool RecoveryKeeper::writeDue()
{
    // Also stopped when `copyNow` calls this early, so no second write follows.
    timer_.stop();
    if (!document_ || document_->empty() || !document_->dirty())
        return true;
    // Times count from posting, not from the end of the write.
    lastWrite_ = Clock::now();
    firstUnwritten_.reset();
    try {
        writer_->post(Snapshot(*document_));
        return true;
    } catch (const std::bad_alloc&) {
        emit copyFailed(QCoreApplication::translate("RecoveryKeeper", "not enough memory"));
        return false;
    }
}

void RecoveryKeeper::discard()
{
    timer_.stop();
    // Both times are cleared, so the next edit's copy comes `idle` after it, with no hold-back
    // from a write made before the discard.
    firstUnwritten_.reset();
    lastWrite_.reset();
    writer_->post(RemoveCopy{});
    // Saved, or given up for a new or opened map: nothing left to keep.
    releaseLeftCopy();
}

}  // namespace arvenna
