#include "MainWindow.h"
#include "QtPlatform.h"

#include <QApplication>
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

}  // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "arvenna-mapeditor needs a graphical display, and none was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or on a headless machine run it under a virtual X server:\n"
                     "  xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    arvenna::QtPlatform platform;
    arvenna::MainWindow window(platform);
    if (!window.start(QCoreApplication::applicationDirPath()))
        return platform.endStatus() != 0 ? platform.endStatus() : 1;
    window.show();
    return app.exec();
}
