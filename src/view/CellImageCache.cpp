/*
 * Keeps composed cell pictures in one fixed pixel array, found through an open-addressing hash
 * table that maps each key to an offset in that array. insert only ever appends pixels after those
 * already used, and clear resets the table and the array together. A key is stored with its top
 * bit set, so no stored key is zero, the value that marks an empty slot.
 */
#include "CellImageCache.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace arvenna {

namespace {

constexpr std::uint64_t StoredBit = std::uint64_t{1} << 63;
// The smallest cell at the smallest zoom level is 8 x 8 pixels: the table
// needs no more entries than the budget holds of those.
constexpr std::size_t SmallestCellPixels = 64;

}  // namespace

CellImageCache::CellImageCache(std::size_t pixelBudget)
    : budget_(pixelBudget), pixels_(new std::uint32_t[pixelBudget]), slots_(nullptr, std::free),
      slotCount_(std::bit_ceil(std::max<std::size_t>(2 * (pixelBudget / SmallestCellPixels), 16)))
{
    // An empty slot is all zero bytes.
    slots_.reset(static_cast<Slot*>(std::calloc(slotCount_, sizeof(Slot))));
    if (!slots_)
        throw std::bad_alloc();
}

std::size_t CellImageCache::slotOf(std::uint64_t storedKey) const
{
    const std::size_t mask = slotCount_ - 1;
    // A multiplicative hash takes the bits from 32 up, masked to the table size; collisions probe
    // forward one slot at a time.
    std::size_t slot = static_cast<std::size_t>((storedKey * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (slots_[slot].key != 0 && slots_[slot].key != storedKey)
        slot = (slot + 1) & mask;
    return slot;
}

const std::uint32_t* CellImageCache::find(std::uint64_t key) const
{
    const Slot& slot = slots_[slotOf(key | StoredBit)];
    return slot.key != 0 ? pixels_.get() + slot.offset : nullptr;
}

std::uint32_t* CellImageCache::insert(std::uint64_t key, std::size_t pixelCount)
{
    // Such a picture would not fit even after clearing.
    if (pixelCount > budget_)
        return nullptr;
    // With 16 slots, eight entries fit; the ninth insert finds 2 x 9 > 16 and empties the cache
    // first.
    if (used_ + pixelCount > budget_ || 2 * (count_ + 1) > slotCount_)
        clear();
    Slot& slot = slots_[slotOf(key | StoredBit)];
    slot.key = key | StoredBit;
    slot.offset = used_;
    used_ += pixelCount;
    ++count_;
    return pixels_.get() + slot.offset;
}

void CellImageCache::clear()
{
    std::memset(static_cast<void*>(slots_.get()), 0, slotCount_ * sizeof(Slot));
    count_ = 0;
    used_ = 0;
}

}  // namespace arvenna
