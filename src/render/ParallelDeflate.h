#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace arvenna {

// The deflate library and level a stream is compressed with.
struct DeflateMethod {
    enum class Library { Zlib, Isal };
    Library library = Library::Zlib;
    int level = 3;
};

// Compresses one zlib stream in pieces on several threads. Each piece is
// deflated on its own, without the window of the piece before it, and ends on
// a byte boundary (a flush; the last piece ends the stream), so the pieces
// laid end to end in order are one deflate stream. Their Adler-32 sums
// combine into the stream's.
//
// Map pictures lose almost nothing by this: a deflate window of 32 KB reaches
// less than one row of pixels back, and a piece holds whole bands of rows.
class ParallelDeflate {
public:
    struct Piece {
        std::vector<std::uint8_t> raw;         // what was compressed, handed back for reuse
        std::vector<std::uint8_t> compressed;  // empty with `failed` when memory ran out
        std::uint32_t adler = 1;               // Adler-32 of `raw` alone
        bool failed = false;
    };

    ParallelDeflate(DeflateMethod method, int threads);
    ~ParallelDeflate();  // drops what is still queued

    ParallelDeflate(const ParallelDeflate&) = delete;
    ParallelDeflate& operator=(const ParallelDeflate&) = delete;

    // Queues the stream's next piece; `last` ends the stream.
    void submit(std::vector<std::uint8_t> raw, bool last);
    // Pieces submitted and not taken yet.
    int pending() const { return submitted_ - taken_; }
    // The oldest piece not taken yet, in stream order, once it is compressed.
    // Only while pending() > 0.
    Piece take();
    // Hands a taken piece's compressed bytes back, for a later piece: memory
    // that stays mapped costs no page faults when it is written again.
    void recycle(std::vector<std::uint8_t> compressed);

private:
    struct Job {
        std::uint64_t index;
        std::vector<std::uint8_t> raw;
        bool last;
    };
    class Compressor;

    void work();
    // Ends every worker, dropping the pieces still queued.
    void stop();

    const DeflateMethod method_;
    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::condition_variable pieceReady_;
    std::deque<Job> jobs_;
    std::map<std::uint64_t, Piece> done_;
    std::vector<std::vector<std::uint8_t>> spareOutputs_;
    bool stopping_ = false;
    int submitted_ = 0;
    int taken_ = 0;
    std::vector<std::thread> workers_;
};

// The two bytes that open a zlib stream made with `method`.
std::vector<std::uint8_t> ZlibHeader(DeflateMethod method);

// The sum of pieces a and b laid end to end, from their own sums and b's length.
std::uint32_t CombineAdler32(std::uint32_t a, std::uint32_t b, std::size_t lengthOfB);

}  // namespace arvenna
