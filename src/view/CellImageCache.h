#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace arvenna {

// Composed cell pictures, found by a key that names everything that decides a
// cell's pixels (its look and its size in pixels). Most cells of a real map
// share a few looks, so most cells cost one copy. The cache holds a fixed
// number of pixels and starts afresh when it is full, so that a map of random
// looks cannot make it grow.
class CellImageCache {
public:
    static constexpr std::size_t DefaultPixelBudget = std::size_t{4} << 20;  // 16 MB of RGB32

    explicit CellImageCache(std::size_t pixelBudget = DefaultPixelBudget);

    // The pixels stored under key, or null.
    const std::uint32_t* find(std::uint64_t key) const;

    // Room for `pixelCount` pixels stored under key (which must not be
    // stored yet); the caller composes the picture into it. Empties the cache
    // first when the picture does not fit, so pointers from earlier calls are
    // valid only until the next insert. Null for a picture larger than the
    // whole budget.
    std::uint32_t* insert(std::uint64_t key, std::size_t pixelCount);

    void clear();

    std::size_t size() const { return count_; }
    std::size_t pixelsUsed() const { return used_; }
    std::size_t pixelBudget() const { return budget_; }

private:
    struct Slot {
        std::uint64_t key = 0;  // 0: empty; stored keys get their top bit set
        std::size_t offset = 0;
    };

    std::size_t slotOf(std::uint64_t storedKey) const;

    std::size_t budget_;
    // Allocated once, written only where pictures are stored, so that its
    // untouched pages never become resident.
    std::unique_ptr<std::uint32_t[]> pixels_;
    // Open addressing, at most half full. Zeroed by the system page by page,
    // so a cache that holds a few looks never touches most of its table.
    std::unique_ptr<Slot[], void (*)(void*)> slots_;
    std::size_t slotCount_;
    std::size_t count_ = 0;
    std::size_t used_ = 0;
};

}  // namespace arvenna
