#include "ParallelDeflate.h"

#include <isa-l.h>
#include <zlib.h>

#include <memory>
#include <new>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace arvenna {

namespace {

// ISA-L's assembly returns with the upper halves of the AVX registers still
// in use (no vzeroupper), and every SSE instruction after it in the same
// thread then waits on them: zlib, and C++ compiled for SSE, ran at less than
// half speed after any call into ISA-L. Each call is followed by this.
#if defined(__x86_64__)
__attribute__((target("avx"))) void ZeroUpperHalves()
{
    _mm256_zeroupper();
}
void AfterIsal()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        ZeroUpperHalves();
}
#else
void AfterIsal() {}
#endif

constexpr int RawDeflate = -15;  // a 32 KB window, without zlib's header and sum
constexpr int MemoryLevel = 8;   // zlib's default

// Room for a piece however badly it compresses: stored blocks add 5 bytes to
// every 64 KB, and a flush or the stream's end a few more.
std::size_t CompressedBound(std::size_t raw)
{
    return raw + raw / 64 + 1024;
}

}  // namespace

// One worker's deflate state, kept from piece to piece.
class ParallelDeflate::Compressor {
public:
    explicit Compressor(DeflateMethod method) : method_(method)
    {
        if (method_.library == DeflateMethod::Library::Zlib) {
            ready_ =
                deflateInit2(&zlib_, method_.level, Z_DEFLATED, RawDeflate, MemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
        } else {
            isalLevelBuffer_.resize(IsalLevelBufferSize(method_.level));
            ready_ = true;
        }
    }
    ~Compressor()
    {
        if (method_.library == DeflateMethod::Library::Zlib && ready_)
            deflateEnd(&zlib_);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    // Deflates `raw` into `out`, ending on a byte boundary, or ending the
    // stream when `last`; false when it cannot.
    bool compress(const std::vector<std::uint8_t>& raw, bool last, std::vector<std::uint8_t>& out)
    {
        if (!ready_)
            return false;
        out.resize(CompressedBound(raw.size()));
        return method_.library == DeflateMethod::Library::Zlib ? compressZlib(raw, last, out)
                                                               : compressIsal(raw, last, out);
    }

private:
    static std::size_t IsalLevelBufferSize(int level)
    {
        switch (level) {
        case 1:
            return ISAL_DEF_LVL1_DEFAULT;
        case 2:
            return ISAL_DEF_LVL2_DEFAULT;
        case 3:
            return ISAL_DEF_LVL3_DEFAULT;
        default:
            return 0;
        }
    }

    bool compressZlib(const std::vector<std::uint8_t>& raw, bool last, std::vector<std::uint8_t>& out)
    {
        deflateReset(&zlib_);
        zlib_.next_in = const_cast<Bytef*>(raw.data());
        zlib_.avail_in = uInt(raw.size());
        zlib_.next_out = out.data();
        zlib_.avail_out = uInt(out.size());
        // A sync flush ends the piece with an empty stored block, on a byte boundary.
        const int result = deflate(&zlib_, last ? Z_FINISH : Z_SYNC_FLUSH);
        out.resize(out.size() - zlib_.avail_out);
        return last ? result == Z_STREAM_END : result == Z_OK && zlib_.avail_in == 0;
    }

    bool compressIsal(const std::vector<std::uint8_t>& raw, bool last, std::vector<std::uint8_t>& out)
    {
        isal_zstream stream;
        isal_deflate_stateless_init(&stream);
        stream.level = std::uint32_t(method_.level);
        stream.level_buf = isalLevelBuffer_.empty() ? nullptr : isalLevelBuffer_.data();
        stream.level_buf_size = std::uint32_t(isalLevelBuffer_.size());
        // A full flush ends the piece on a byte boundary without ending the stream.
        stream.flush = FULL_FLUSH;
        stream.end_of_stream = last ? 1 : 0;
        stream.next_in = const_cast<std::uint8_t*>(raw.data());
        stream.avail_in = std::uint32_t(raw.size());
        stream.next_out = out.data();
        stream.avail_out = std::uint32_t(out.size());
        const bool whole = isal_deflate_stateless(&stream) == COMP_OK && stream.avail_in == 0;
        AfterIsal();
        out.resize(stream.total_out);
        return whole;
    }

    const DeflateMethod method_;
    bool ready_ = false;
    z_stream zlib_{};
    std::vector<std::uint8_t> isalLevelBuffer_;
};

ParallelDeflate::ParallelDeflate(DeflateMethod method, int threads) : method_(method)
{
    try {
        for (int i = 0; i < threads; ++i)
            workers_.emplace_back([this] { work(); });
    } catch (...) {
        // A thread that cannot start: stop those that did before giving up.
        stop();
        throw;
    }
}

ParallelDeflate::~ParallelDeflate()
{
    stop();
}

void ParallelDeflate::stop()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobReady_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    workers_.clear();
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
    pieceReady_.wait(lock, [&] { return done_.count(index) > 0; });
    auto found = done_.find(index);
    Piece piece = std::move(found->second);
    done_.erase(found);
    ++taken_;
    return piece;
}

void ParallelDeflate::recycle(std::vector<std::uint8_t> compressed)
{
    const std::lock_guard lock(mutex_);
    spareOutputs_.push_back(std::move(compressed));
}

void ParallelDeflate::work()
{
    std::unique_ptr<Compressor> compressor;
    try {
        compressor = std::make_unique<Compressor>(method_);
    } catch (const std::bad_alloc&) {
        // Every piece this worker takes fails.
    }
    for (;;) {
        std::unique_lock lock(mutex_);
        jobReady_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        Piece piece;
        if (!spareOutputs_.empty()) {
            piece.compressed = std::move(spareOutputs_.back());
            spareOutputs_.pop_back();
        }
        lock.unlock();

        try {
            piece.failed = !compressor || !compressor->compress(job.raw, job.last, piece.compressed);
        } catch (const std::bad_alloc&) {
            piece.failed = true;
        }
        piece.adler = isal_adler32(1, job.raw.data(), job.raw.size());
        AfterIsal();
        piece.raw = std::move(job.raw);

        lock.lock();
        done_.emplace(job.index, std::move(piece));
        lock.unlock();
        pieceReady_.notify_all();
    }
}

std::vector<std::uint8_t> ZlibHeader(DeflateMethod method)
{
    // Deflate with a 32 KB window; the level class tells readers how hard the
    // writer tried (ISA-L's levels are all fast ones); the check bits make the
    // pair a multiple of 31.
    const int method8 = 0x78;
    const int level = method.library == DeflateMethod::Library::Isal ? 1 : method.level;
    const int levelClass = level <= 1 ? 0 : level <= 5 ? 1 : level == 6 ? 2 : 3;
    int flags = levelClass << 6;
    flags += 31 - (method8 * 256 + flags) % 31;
    return {std::uint8_t(method8), std::uint8_t(flags)};
}

std::uint32_t CombineAdler32(std::uint32_t a, std::uint32_t b, std::size_t lengthOfB)
{
    return std::uint32_t(adler32_combine(a, b, z_off_t(lengthOfB)));
}

}  // namespace arvenna
