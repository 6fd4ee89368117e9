// A stand-in for `arvenna-map generate` until the generate command joins the
// arvenna-map program: the same command line without the word "generate".
#include "GenerateCommand.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return arvenna::RunGenerate(arguments, QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/', out,
                                err);
}
