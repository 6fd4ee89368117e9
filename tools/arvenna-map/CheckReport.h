#pragma once

#include "files/MapCheck.h"

#include <QJsonObject>
#include <QString>

#include <vector>

namespace arvenna {

// One line a problem: "FILE:X,Y: message [rule]", without X,Y for a problem
// of the whole map, and with "note: " before the message of a note.
QString ProblemLine(const QString& file, const MapProblem& problem);

// {"file": ..., "problems": [{"rule", "severity", "x", "y", "message"}]},
// x and y null for a problem of the whole map.
QJsonObject CheckedFileJson(const QString& file, const std::vector<MapProblem>& problems);

// The entry of a file that could not be read: its problems are unknown.
QJsonObject UnreadableFileJson(const QString& file, const QString& error);

}  // namespace arvenna
