#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace arvenna {

// arvenna-map generate OUT.mp --width W --height H [--seed N] [--land PERCENT] [--villages N]
// Writes a generated map and its village file, the tribes named from the
// kelvor.txt in `programFolder`. Without --seed a random seed is used and
// printed, so the map can be made again. `arguments` follow the word
// "generate". Returns 0 when written, 2 for a wrong command line or a file
// that could not be read or written.
int RunGenerate(const QStringList& arguments, const QString& programFolder, QTextStream& out, QTextStream& err);

}  // namespace arvenna
