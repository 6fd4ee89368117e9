#pragma once

namespace arvenna::testing {

// Makes one allocation through operator new fail with std::bad_alloc: the
// `count`-th from now, 0 being the next. Only in test programs that link
// AllocationFailure.cpp, which replaces the global operator new.
void FailAllocation(long count);
// Whether the allocation chosen has failed; no further one fails.
bool AllocationHasFailed();
void StopFailingAllocations();

}  // namespace arvenna::testing
