/*
 * Measures the process's current size from /proc/self/statm and runs a check in a forked child
 * whose address space limit is that size plus the given room. The parent waits and returns the
 * child's exit code, or 100 plus the signal that ended it.
 */
#include "AddressSpaceLimit.h"

#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace arvenna::testing {

namespace {

long long AddressSpace()
{
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    // The first field of statm is the total program size in pages.
    statm >> pages;
    return pages * ::sysconf(_SC_PAGESIZE);
}

}  // namespace

int WithAddressSpaceLimit(long long room, const std::function<int()>& check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const auto most = static_cast<rlim_t>(AddressSpace() + room);
        const rlimit limit{most, most};
        // Exit code 99 reports that the limit could not be set.
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(99);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

}  // namespace arvenna::testing
