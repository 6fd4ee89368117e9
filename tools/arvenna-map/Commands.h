#pragma once

#include "files/SafeFileWrite.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace arvenna {

// Exit statuses of arvenna-map.
enum ExitStatus : int {
    ExitClean = 0,          // done; no file has a problem
    ExitProblemsFound = 1,  // check found errors in some file
    ExitFailure = 2,        // a file could not be read or written, or the command line is wrong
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
