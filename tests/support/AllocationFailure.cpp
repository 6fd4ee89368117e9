/*
 * Replaces the global operator new and delete so that a test can make one chosen allocation throw
 * std::bad_alloc. FailAllocation arms a shared countdown, and every plain, array, aligned and
 * nothrow form of new funnels into Allocate. Allocate counts the countdown down and throws when it
 * reaches zero, then disarms it and sets the flag that AllocationHasFailed reports. Memory comes
 * from malloc or aligned_alloc, and every form of delete hands it to free.
 */
#include "AllocationFailure.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace arvenna::testing {

namespace {

// -1 means disarmed; a value n >= 0 lets n more allocations through before the next one throws.
std::atomic<long> countdown{-1};
std::atomic<bool> failed{false};

void* Allocate(std::size_t size, std::size_t alignment = 0)
{
    // For example, FailAllocation(2): the first call sees 2, the second sees 1, and the third sees
    // 0 and throws.
    if (long left = countdown.load(); left >= 0) {
        if (left == 0) {
            // Disarmed before the throw, so allocations made while the exception unwinds and is
            // handled succeed.
            countdown = -1;
            failed = true;
            throw std::bad_alloc();
        }
        countdown = left - 1;
    }
    // A zero-byte request still gets a distinct, non-null block.
    const std::size_t bytes = size == 0 ? 1 : size;
    void* memory = alignment == 0 ? std::malloc(bytes)
                                  : std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

}  // namespace

void FailAllocation(long count)
{
    // The flag is cleared before arming, so a failure left over from an earlier test does not
    // show.
    failed = false;
    countdown = count;
}

bool AllocationHasFailed()
{
    return failed;
}

void StopFailingAllocations()
{
    // Leaves the failed flag as it is, so a test can still ask afterwards.
    countdown = -1;
}

}  // namespace arvenna::testing

using arvenna::testing::Allocate;

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}
// Both the scripted failure and a real shortage come back as nullptr here; the failed flag is
// still set for the scripted one.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
