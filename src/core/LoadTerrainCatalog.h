#pragma once

#include "TerrainCatalog.h"

#include <QString>

#include <optional>

namespace arvenna {

// A failure that stops start-up, as the message box shows it.
struct StartupFailure {
    QString title;
    QString text;
};

// Reads the configuration file from the program's folder into the catalog and
// loads the tribe pictures it names.
std::optional<StartupFailure> LoadTerrainCatalog(const QString& appPath, TerrainCatalog& catalog);

}  // namespace arvenna
