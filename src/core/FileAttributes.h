#pragma once

#include <QString>

#include <optional>

namespace arvenna {

// Whether a file may not be changed: its owner has no write permission, or
// the current user may not write it. nullopt when the file cannot be looked at.
std::optional<bool> FileIsReadOnly(const QString& path);

}  // namespace arvenna
