#include "MainWindow.h"
#include "Preferences.h"
#include "QtPlatform.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display the toolkit would only print a cryptic error.
bool HasDisplay()
{
    if (std::getenv("QT_QPA_PLATFORM"))
        return true;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// The map named on the command line, if any. --help and --version answer
// here and end the program, with or without a display.
QString MapFileArgument(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Arvenna MapEditor: edits the map files (.mp) of Arvenna.\n"
                       "Besides its own options it takes the standard Qt options, such as -platform and -style."));
    parser.addHelpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("map"), QStringLiteral("A map file (.mp) to open at start."),
                                 QStringLiteral("[map]"));
    parser.process(app);
    if (parser.isSet(version)) {
        std::printf("arvenna-mapeditor %s\n", ARVENNA_VERSION);
        std::exit(0);
    }
    const QStringList maps = parser.positionalArguments();
    return maps.isEmpty() ? QString() : QFileInfo(maps.constFirst()).absoluteFilePath();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        const QCoreApplication app(argc, argv);
        MapFileArgument(app);
        std::fprintf(stderr,
                     "arvenna-mapeditor needs a graphical display, and none was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or on a headless machine run it under a virtual X server:\n"
                     "  xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    // Where the recent maps and the preferences are kept.
    QCoreApplication::setOrganizationName(QStringLiteral("Arvenna"));
    QCoreApplication::setApplicationName(QStringLiteral("MapEditor"));
    const QString map = MapFileArgument(app);
    // The desktop's language, or the one chosen in the preferences.
    arvenna::Translations translations;
    translations.install(QCoreApplication::applicationDirPath(),
                         arvenna::LanguageCode(arvenna::Preferences::Load().language));

    arvenna::QtPlatform platform;
    arvenna::MainWindow window(platform);
    if (!window.start(QCoreApplication::applicationDirPath()))
        return platform.endStatus() != 0 ? platform.endStatus() : 1;
    window.show();
    window.offerRecoveredMaps();
    if (!map.isEmpty())
        window.openMapFile(map);
    return app.exec();
}
