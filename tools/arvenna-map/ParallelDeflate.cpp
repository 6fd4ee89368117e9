/*
 * Compresses data in pieces on worker threads so that they can be joined into one zlib stream.
 * submit queues each raw block under the next index. Each worker, with its own z_stream, takes
 * jobs from the shared queue, compresses each as raw deflate ending in a sync flush, or a finish
 * for the last block, and files the result under its index. take returns pieces strictly in
 * submission order, waiting for the next one. Each piece also carries the Adler-32 of its input
 * and the input itself, and ZlibHeader makes the two leading bytes.
 */
#include "ParallelDeflate.h"

#include <libdeflate.h>

#include <new>

namespace arvenna {

namespace {

constexpr int RawDeflate = -15;  // a 32 KB window, without zlib's header and sum
constexpr int MemoryLevel = 8;   // zlib's default

}  // namespace

ParallelDeflate::ParallelDeflate(int level, int threads) : level_(level)
{
    // Workers start at once and sleep on jobReady_ until a job arrives or the object is destroyed.
    for (int i = 0; i < threads; ++i)
        workers_.emplace_back([this] { work(); });
}

ParallelDeflate::~ParallelDeflate()
{
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so that a worker between testing its wait condition and sleeping
        // cannot miss it.
        stopping_ = true;
    }
    jobReady_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void ParallelDeflate::submit(std::vector<std::uint8_t> raw, bool last)
{
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::uint64_t(submitted_), std::move(raw), last});
    }
    ++submitted_;
    jobReady_.notify_one();
}

ParallelDeflate::Piece ParallelDeflate::take()
{
    std::unique_lock lock(mutex_);
    const std::uint64_t index = std::uint64_t(taken_);
    // Waits until the piece with the next index in order is done, whichever worker made it;
    // calling take more often than submit waits forever.
    pieceReady_.wait(lock, [&] { return done_.count(index) > 0; });
    auto found = done_.find(index);
    Piece piece = std::move(found->second);
    done_.erase(found);
    ++taken_;
    return piece;
}

void ParallelDeflate::work()
{
    z_stream stream{};
    // A worker whose stream failed to set up still takes jobs and marks each piece failed, so take
    // never waits for an index that will not come.
    const bool ready = deflateInit2(&stream, level_, Z_DEFLATED, RawDeflate, MemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
    for (;;) {
        std::unique_lock lock(mutex_);
        jobReady_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        // Stopping wins over queued work: jobs still queued when the destructor runs are dropped.
        if (stopping_)
            break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();

        Piece piece;
        if (ready)
            piece = compress(stream, job);
        else
            piece.failed = true;
        // The input goes back with its piece, so the caller gets its buffer back after
        // compression.
        piece.raw = std::move(job.raw);

        lock.lock();
        done_.emplace(job.index, std::move(piece));
        lock.unlock();
        pieceReady_.notify_all();
    }
    if (ready)
        deflateEnd(&stream);
}

ParallelDeflate::Piece ParallelDeflate::compress(z_stream& stream, Job& job) const
{
    Piece piece;
    try {
        // A sync flush adds an empty stored block: 5 bytes beyond the bound.
        piece.compressed.resize(deflateBound(&stream, uLong(job.raw.size())) + 16);
    } catch (const std::bad_alloc&) {
        piece.failed = true;
        return piece;
    }
    // Reset for each job, so a piece never refers back to an earlier piece's data and any worker
    // can take any piece.
    deflateReset(&stream);
    stream.next_in = job.raw.data();
    stream.avail_in = uInt(job.raw.size());
    stream.next_out = piece.compressed.data();
    stream.avail_out = uInt(piece.compressed.size());
    const int result = deflate(&stream, job.last ? Z_FINISH : Z_SYNC_FLUSH);
    // A middle piece is whole only when deflate used all its input; the last piece must reach the
    // stream's end.
    const bool whole = job.last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    piece.failed = !whole;
    piece.compressed.resize(piece.compressed.size() - stream.avail_out);
    // Starting at 1 gives the Adler-32 of this piece alone, not of the stream so far.
    piece.adler = libdeflate_adler32(1, job.raw.data(), job.raw.size());
    return piece;
}

std::vector<std::uint8_t> ZlibHeader(int level)
{
    // Deflate with a 32 KB window; the level class tells readers how hard the
    // writer tried; the check bits make the pair a multiple of 31.
    const int method = 0x78;
    // For example, level 9 gives class 3 and flags 192; 0x78 * 256 + 192 = 30912, which leaves 5
    // modulo 31, so 26 is added and the header is 0x78 0xDA. Level 6 gives 0x78 0x9C.
    const int levelClass = level <= 1 ? 0 : level <= 5 ? 1 : level == 6 ? 2 : 3;
    int flags = levelClass << 6;
    flags += 31 - (method * 256 + flags) % 31;
    return {std::uint8_t(method), std::uint8_t(flags)};
}

}  // namespace arvenna
