#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace arvenna::testing {

// The folder the build made for the program: its configuration file and
// every picture.
QString BuiltProgramFolder();

// A copy of the built program folder that a test may change.
class ProgramFolderCopy {
public:
    ProgramFolderCopy();
    QString path() const { return dir_.path() + u'/'; }
    void remove(const QString& name) const;
    void writeText(const QString& name, const QByteArray& text) const;

private:
    QTemporaryDir dir_;
};

}  // namespace arvenna::testing
