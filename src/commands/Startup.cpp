/*
 * Sets the editor's start-up state, then loads the pictures and the terrain catalog from the
 * program folder and draws the palette. The first load that fails shows an error, ends the program
 * and makes `RunStartup` return false. The layout hook runs before either load.
 */
#include "Startup.h"

#include "core/LoadTerrainCatalog.h"
#include "editing/Brush.h"
#include "view/MainWindowDesign.h"
#include "view/Palette.h"

#include <QCoreApplication>
#include <QDir>

namespace arvenna {

namespace {

bool Fail(Platform& platform, const StartupFailure& failure)
{
    // Asks the platform to end with status 1, then returns false for `RunStartup` to pass on.
    platform.showMessage(failure.text, failure.title, MessageButtons::Ok, MessageIcon::Error);
    platform.endProgram(1);
    return false;
}

QString WithTrailingSeparator(QString folder)
{
    // A trailing '/' lets file names be appended directly; separators have already become '/' by
    // the time this runs.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

}  // namespace

bool RunStartup(EditorState& state, Platform& platform, const QString& programFolder, const StartupHooks& hooks)
{
    // The document starts empty: no map, no villages, editing disabled.
    state.view.tileSize = FullTileSize;
    ChooseBrushSize(state.tools, 0);  // 1x1
    state.loaded.appPath = QDir::fromNativeSeparators(programFolder);
    for (size_t i = 0; i < StatusLabels.size(); ++i) {
        // Each status label's tag and caption both start as its caption in the window design.
        state.controls.labelTags[i] = DesignCaption(DesignOf(StatusLabels[i]).caption);
        state.controls.labelCaptions[i] = state.controls.labelTags[i];
    }
    // The separator is added before the hook and the loaders read the folder.
    state.loaded.appPath = WithTrailingSeparator(state.loaded.appPath);
    // An empty `std::function` is skipped.
    if (hooks.captureLayoutAnchors)
        hooks.captureLayoutAnchors(state);
    state.view.mapOriginTop = DesignOf(ControlId::Map).geometry.top();
    state.view.mapOriginLeft = DesignOf(ControlId::Map).geometry.left();

    if (auto failure = LoadPictureSets(state.loaded.appPath, state.loaded.pictures)) {
        // The failing path is shown with native separators.
        return Fail(platform, {QCoreApplication::translate("Startup", "Error while loading the pictures"),
                               QCoreApplication::translate("Startup", "The picture %1 could not be loaded.\r\n%2")
                                   .arg(QDir::toNativeSeparators(failure->path), failure->reason)});
    }
    if (auto failure = LoadTerrainCatalog(state.loaded.appPath, state.loaded.catalog))
        return Fail(platform, *failure);

    // The Village button keeps its caption unless the catalog names the Village entry.
    if (const QString& village = EntryName(state.loaded.catalog, PaletteEntry::Village); !village.isEmpty())
        state.controls.villageButtonCaption = village;
    // The palette is drawn at the size of the Terrains control in the design.
    state.controls.palette =
        DrawPalette(state.loaded.pictures, DesignOf(ControlId::Terrains).geometry.size(), hooks.paletteBackground);
    return true;
}

}  // namespace arvenna
