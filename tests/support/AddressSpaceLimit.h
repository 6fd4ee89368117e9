#pragma once

#include <functional>

namespace arvenna::testing {

// Runs `check` in a child process whose address space may grow by `room`
// bytes beyond what it holds at the start, as `prlimit --as` would limit a
// program. Returns the child's exit status: what `check` returned, or 100
// plus the signal that ended it (an abort gives 106).
int WithAddressSpaceLimit(long long room, const std::function<int()>& check);

// Whether the program was built with the address sanitizer, which reserves
// terabytes of address space and cannot run under such a limit.
constexpr bool AddressSanitizerBuild()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

}  // namespace arvenna::testing
