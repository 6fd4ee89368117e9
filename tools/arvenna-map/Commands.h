#pragma once

#include "files/SafeFileWrite.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace arvenna {

// Exit statuses of arvenna-map. A check exits with the worst severity it
// found, unless a file could not be checked at all.
enum ExitStatus : int {
    ExitClean = 0,          // done; no file has an error or a warning (notes do not count)
    ExitWarningsFound = 1,  // check found warnings, and no errors
    ExitDiffers = 1,        // diff: the maps differ
    ExitConflicts = 1,      // merge: places both sides changed are listed and kept as in OURS
    ExitFailure = 2,        // a file could not be read or written, or the command line is wrong
    ExitErrorsFound = 3,    // check found errors in some file
};

// Where the tool writes and where it finds kelvor.txt and the pictures.
struct ToolContext {
    QString programFolder;  // ends in a separator
    QTextStream& out;
    QTextStream& err;
    bool errIsTerminal = false;  // progress is shown only to a person watching
    // --keep: how a map whose save was stopped part way is settled; none refuses it.
    std::optional<KeptPair> keep;
};

// Runs one command line (without the program name) and returns its exit status.
int RunCommandLine(const QStringList& arguments, ToolContext& context);

}  // namespace arvenna
