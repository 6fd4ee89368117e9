#pragma once

#include <QtGlobal>

#include <limits>

namespace arvenna {

// How many more bytes the program may take before an allocation fails: the
// least of what the system has free, what the process's address-space limit
// leaves and what its control group's memory limit leaves. Without any of
// them known, UnlimitedMemory.
constexpr qint64 UnlimitedMemory = std::numeric_limits<qint64>::max();
qint64 AvailableMemory();

}  // namespace arvenna
