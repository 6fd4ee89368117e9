// What the View menu and the window keep between runs: the grid and the
// layers shown, panning the map by a drag, the count of the map's villages,
// and the window's size and place; tool windows open on the screen.
#include "MainWindow.h"

#include "MapWidget.h"
#include "view/ScreenPlacement.h"
#include "view/Viewport.h"
#include "view/VillageCount.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>

#include <array>

namespace arvenna {

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");

// Ties a settings key to a layer flag in MapLayers and to its menu action through member pointers,
// so one loop serves every layer in both connectView and restoreViewSettings.
struct LayerSetting {
    const char* key;
    bool MapLayers::*shown;
    QAction* MainMenus::*action;
};

const std::array<LayerSetting, 5> LayerSettings = {{
    {"view/grid", &MapLayers::grid, &MainMenus::showGrid},
    {"view/forests", &MapLayers::forests, &MainMenus::showForests},
    {"view/relief", &MapLayers::relief, &MainMenus::showRelief},
    {"view/rivers", &MapLayers::rivers, &MainMenus::showRivers},
    {"view/villages", &MapLayers::villages, &MainMenus::showVillages},
}};

}  // namespace

void MainWindow::connectView()
{
    for (const LayerSetting& layer : LayerSettings) {
        // The layer entry is captured by copy; each toggle sets the flag, stores it, has the map
        // show the new layers and refreshes the hint.
        connect(menus_->*layer.action, &QAction::toggled, this, [this, layer](bool shown) {
            state_.view.layers.*layer.shown = shown;
            QSettings().setValue(QString::fromLatin1(layer.key), shown);
            map_->showLayers();
            showHint();
        });
    }
    connect(map_, &MapWidget::panned, this, [this](QPointF drag) {
        // PanView gets panUnspent_ to carry between drags, and the viewport is shown again only
        // when it reports that the view changed.
        if (PanView(state_.view, drag, panUnspent_))
            showViewport();
    });
    const DocumentEvents& document = state_.document.events();
    // Both a change to the villages and a whole new map can change the count.
    connect(&document, &DocumentEvents::villagesChanged, this, &MainWindow::showVillageCount);
    connect(&document, &DocumentEvents::mapReplaced, this, &MainWindow::showVillageCount);
}

void MainWindow::restoreViewSettings()
{
    const QSettings settings;
    for (const LayerSetting& layer : LayerSettings) {
        bool& shown = state_.view.layers.*layer.shown;
        // A missing key falls back to the flag's current value, so the built-in default stays
        // until the user toggles the layer once.
        shown = settings.value(QString::fromLatin1(layer.key), shown).toBool();
        // Blocking signals keeps setChecked from firing the toggled handler, which would write
        // each setting back and repaint once per layer; the map is told once, after the loop.
        const QSignalBlocker quiet(menus_->*layer.action);
        (menus_->*layer.action)->setChecked(shown);
    }
    map_->showLayers();
    // The first start keeps the designed size.
    const QByteArray geometry = settings.value(GeometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

void MainWindow::storeWindowGeometry() const
{
    QSettings().setValue(GeometryKey, saveGeometry());
}

void MainWindow::showVillageCount()
{
    // With no document open the label is hidden and its text is left as it was.
    const bool editing = !state_.document.empty();
    villageCountLabel_->setVisible(editing);
    if (!editing)
        return;
    const VillageList& villages = state_.document.villages();
    villageCountLabel_->setText(VillageCountText(villages));
    villageCountLabel_->setToolTip(VillageCountTip(villages, state_.loaded.catalog));
}

void MainWindow::placeOnScreen(QWidget* window, QPoint wanted) const
{
    // The window's current frame size at the wanted place; KeptOnScreen then moves it into the
    // free area of the main window's screen.
    const QRect frame(wanted, window->frameGeometry().size());
    window->move(KeptOnScreen(frame, screen()->availableGeometry()));
}

}  // namespace arvenna
