// arvenna-map: the editor's map reading, checking and drawing on the command
// line, for scripts and for machines without a display.
#include "CommandSupport.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>
#include <new>

#include <unistd.h>

int main(int argc, char** argv)
{
    // Pictures are decoded, scaled and combined in memory: no display and no
    // platform plugin is needed, only the image format plugins.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("arvenna-map"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ARVENNA_VERSION));

    QTextStream out(stdout);
    QTextStream err(stderr);
    arvenna::ToolContext context{QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/', out, err,
                                 isatty(STDERR_FILENO) == 1, {}};
    QList<QByteArray> raw;
    for (int i = 1; i < argc; ++i)
        raw.append(QByteArray(argv[i]));
    if (const std::optional<QString> shown = arvenna::ArgumentNotUtf8(raw)) {
        arvenna::Fail(context, QStringLiteral("%1: the name is not valid UTF-8").arg(*shown));
        return arvenna::ExitFailure;
    }
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    try {
        return arvenna::RunCommandLine(arguments, context);
    } catch (const std::bad_alloc&) {
        err << "arvenna-map: out of memory" << Qt::endl;
    } catch (const std::exception& error) {
        err << "arvenna-map: " << error.what() << Qt::endl;
    }
    return arvenna::ExitFailure;
}
