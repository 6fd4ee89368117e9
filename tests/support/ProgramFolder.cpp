/*
 * Finds the program folder made by the build through ARVENNA_APP_DIR, and copies its pictures and
 * text files into a temporary folder that a test may change.
 */
#include "ProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace arvenna::testing {

QString BuiltProgramFolder()
{
    const QString folder = qEnvironmentVariable("ARVENNA_APP_DIR");
    if (folder.isEmpty())
        ADD_FAILURE() << "ARVENNA_APP_DIR is not set; run the tests through ctest";
    // When the variable is unset, a non-fatal failure is recorded and "/" alone comes back.
    return folder + u'/';
}

ProgramFolderCopy::ProgramFolderCopy()
{
    const QDir built(BuiltProgramFolder());
    // Only top-level .gif and .txt files are copied; a copy that fails is not reported.
    for (const QString& name : built.entryList({"*.gif", "*.txt"}, QDir::Files))
        QFile::copy(built.filePath(name), dir_.filePath(name));
}

void ProgramFolderCopy::remove(const QString& name) const
{
    QFile::remove(dir_.filePath(name));
}

void ProgramFolderCopy::writeText(const QString& name, const QByteArray& text) const
{
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

}  // namespace arvenna::testing
