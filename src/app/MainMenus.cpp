/*
 * Builds the main window's menu bar: File, Edit, Zoom, Brush, Tools, Map, View and Help, with the
 * Brush menu's Size, Scatter and Symmetry submenus. Apart from the recent-maps submenu, every
 * action goes through add(), which sets its object name, shortcuts and checkability. add() also
 * keeps its tooltip in step with its caption, shortcuts and whatsThis. It appends the action to
 * actions_ and records in origins_ its menu path and first shortcuts. The build functions store
 * each action in a public field or array for the window to connect. Radio-like choices share a
 * QActionGroup owned by this object. The static UndoCaption and RedoCaption give the Edit menu's
 * captions once a step has a name.
 */
#include "MainMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace arvenna {

namespace {

// Shared by the first Undo caption and UndoCaption, so an Undo with no step to name reads the same
// either way.
QString UndoText()
{
    return MainMenus::tr("&Undo");
}

QString RedoText()
{
    return MainMenus::tr("&Redo");
}

// An empty step name gives the bare caption, so "&Undo" stays plain when the history has nothing
// to undo.
QString StepCaption(const QString& caption, const QString& stepName)
{
    // "&Undo Paint"; a language may order or join them otherwise.
    return stepName.isEmpty() ? caption
                              : MainMenus::tr("%1 %2", "Undo or Redo, and the name of the step").arg(caption, stepName);
}

// One row of the Tools menu: the enum value that indexes toolActions, the object name, and the
// caption and description marked for translation, plus a single-key shortcut.
struct ToolItem {
    MapTool tool;
    const char* name;
    const char* caption;
    Qt::Key key;
    // Translated later by tr() in buildToolsMenu. The context string must match the class's tr
    // context for the translation to be found. It ends up in the tooltip after a colon.
    const char* description;
};

// In the order of MapTool.
constexpr std::array<ToolItem, MainMenus::ToolCount> ToolItems = {{
    {MapTool::Brush, "tools.brush", QT_TRANSLATE_NOOP("arvenna::MainMenus", "&Brush"), Qt::Key_B,
     QT_TRANSLATE_NOOP("arvenna::MainMenus", "Shift+drag paints under the brush, Shift+right-drag erases")},
    {MapTool::Fill, "tools.fill", QT_TRANSLATE_NOOP("arvenna::MainMenus", "&Fill"), Qt::Key_F,
     QT_TRANSLATE_NOOP("arvenna::MainMenus", "Shift+click fills the region of like cells")},
    {MapTool::Line, "tools.line", QT_TRANSLATE_NOOP("arvenna::MainMenus", "&Line"), Qt::Key_L,
     QT_TRANSLATE_NOOP("arvenna::MainMenus", "Shift+drag draws a line of brush stamps")},
    {MapTool::Rectangle, "tools.rectangle", QT_TRANSLATE_NOOP("arvenna::MainMenus", "&Rectangle"), Qt::Key_R,
     QT_TRANSLATE_NOOP("arvenna::MainMenus", "Shift+drag draws a filled rectangle of brush stamps")},
    {MapTool::Pick, "tools.pick", QT_TRANSLATE_NOOP("arvenna::MainMenus", "P&ick"), Qt::Key_I,
     QT_TRANSLATE_NOOP("arvenna::MainMenus", "The next click takes the palette entry of a cell")},
    {MapTool::Select, "tools.select", QT_TRANSLATE_NOOP("arvenna::MainMenus", "&Select"), Qt::Key_S,
     QT_TRANSLATE_NOOP(
         "arvenna::MainMenus",
         "Drag selects a rectangle, Shift+drag adds, Ctrl+drag takes away; drag the selection to move it")},
    {MapTool::MagicWand, "tools.magicWand", QT_TRANSLATE_NOOP("arvenna::MainMenus", "Magic &Wand"), Qt::Key_W,
     QT_TRANSLATE_NOOP(
         "arvenna::MainMenus",
         "Click selects the connected cells like the one clicked, Shift+click adds, Ctrl+click takes away")},
}};

// "Save (Ctrl+S)": the caption without its mnemonic, with the shortcuts as
// they are now, so that a shortcut changed later shows too.
QString ShortcutTip(const QAction& action, const QString& description)
{
    // When no icon text was set, iconText() falls back to the caption without its mnemonic
    // ampersands and trailing ellipsis, so "&Generate..." gives "Generate".
    QString tip = action.iconText();
    QStringList keys;
    // Each shortcut is shown in the platform's own notation and joined by ", ", so Save As gives
    // "Save As (Shift+F12, Ctrl+Shift+S)".
    for (const QKeySequence& key : action.shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    // An action without shortcuts gets no parentheses at all.
    if (!keys.isEmpty())
        tip += QStringLiteral(" (%1)").arg(keys.join(QStringLiteral(", ")));
    // The description comes from whatsThis: "Select Same: every cell of the map like the cursor
    // cell".
    if (!description.isEmpty())
        tip += QStringLiteral(": ") + description;
    return tip;
}

// A caption as the eye reads it: without its mnemonic marks.
QString PlainCaption(QString caption)
{
    // A doubled "&&" is a literal ampersand. It is parked on \x01 so that remove() keeps it, then
    // restored as a single "&": "Fish && &Chips" gives "Fish & Chips".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    return caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// "Brush > Size": the menu and the menus it lies in.
QString MenuPlace(const QMenu* menu)
{
    QStringList titles;
    // Climbs parent widgets while each one is a QMenu and prepends each title, so the outermost
    // menu comes first. The climb stops at the menu bar, which is not a QMenu. The Size submenu
    // gives "Brush > Size".
    for (const QWidget* w = menu; const auto* m = qobject_cast<const QMenu*>(w); w = w->parentWidget())
        titles.prepend(PlainCaption(m->title()));
    return titles.join(QStringLiteral(" > "));
}

}  // namespace

MainMenus::MainMenus(QMenuBar* bar, QObject* owner) : QObject(owner)
{
    // In the order the menu bar shows them.
    buildFileMenu(bar);
    buildEditMenu(bar);
    buildZoomMenu(bar);
    // The Size, Scatter and Symmetry submenus are built inside this call, because they are added
    // to brush, which it sets first.
    buildBrushMenu(bar);
    buildToolsMenu(bar);
    buildMapMenu(bar);
    buildViewMenu(bar);
    buildHelpMenu(bar);
}

// The window passes an empty name when nothing can be undone.
QString MainMenus::UndoCaption(const QString& stepName)
{
    return StepCaption(UndoText(), stepName);
}

QString MainMenus::RedoCaption(const QString& stepName)
{
    return StepCaption(RedoText(), stepName);
}

// Overload for literal names; it converts the name and forwards.
QAction* MainMenus::add(QMenu* menu, const char* name, const QString& caption, const QList<QKeySequence>& shortcuts,
                        bool checkable)
{
    return add(menu, QString::fromLatin1(name), caption, shortcuts, checkable);
}

QAction* MainMenus::add(QMenu* menu, const QString& name, const QString& caption, const QList<QKeySequence>& shortcuts,
                        bool checkable)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    action->setCheckable(checkable);
    // Called on every add, so that each menu holding such an action shows tooltips, including
    // submenus.
    menu->setToolTipsVisible(true);
    // The tooltip follows the caption (Undo names its step) and the shortcuts.
    const auto showTip = [action] { action->setToolTip(ShortcutTip(*action, action->whatsThis())); };
    // With this as context, the connection ends when MainMenus is destroyed.
    connect(action, &QAction::changed, this, showTip);
    showTip();
    // Build order is menu order, which is what actions() promises.
    actions_.push_back(action);
    // The shortcuts are the ones passed in, before any preference. The place comes out as, say,
    // "Edit > Select All". origin() uses at(), so an action not made here, such as a recent entry,
    // throws.
    origins_[action] = {MenuPlace(menu) + QStringLiteral(" > ") + PlainCaption(caption), shortcuts};
    return action;
}

void MainMenus::buildFileMenu(QMenuBar* bar)
{
    file = bar->addMenu(tr("&File"));
    newMap = add(file, "file.new", tr("&New"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
    open = add(file, "file.open", tr("&Open"), {QKeySequence(Qt::CTRL | Qt::Key_O)});
    // A plain submenu, not made through add(), so its entries are kept out of actions() and
    // origins_.
    recent = file->addMenu(tr("Open &Recent"));
    generate = add(file, "file.generate", tr("&Generate..."));
    save = add(file, "file.save", tr("&Save"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    // Shift+F12 as designed, shown in the menu; Ctrl+Shift+S as in every other program.
    saveAs = add(file, "file.saveAs", tr("Save &As"),
                 {QKeySequence(Qt::SHIFT | Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    exportImage = add(file, "file.exportImage", tr("&Export as Image..."), {QKeySequence(Qt::CTRL | Qt::Key_E)});
    file->addSeparator();
    exit = add(file, "file.exit", tr("&Exit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
}

void MainMenus::buildEditMenu(QMenuBar* bar)
{
    edit = bar->addMenu(tr("&Edit"));
    // The platform's standard Undo key.
    undo = add(edit, "edit.undo", UndoText(), {QKeySequence::Undo});
    // Both common Redo chords; the tooltip lists them in this order.
    redo = add(edit, "edit.redo", RedoText(),
               {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    cut = add(edit, "edit.cut", tr("Cu&t"), {QKeySequence::Cut});
    copy = add(edit, "edit.copy", tr("&Copy"), {QKeySequence::Copy});
    paste = add(edit, "edit.paste", tr("&Paste"), {QKeySequence::Paste});
    deleteCells = add(edit, "edit.delete", tr("&Delete"), {QKeySequence::Delete});
    // Set after add(); the changed() connection puts it into the tooltip.
    deleteCells->setWhatsThis(tr("the selected cells keep only their ground"));
    edit->addSeparator();
    selectAll = add(edit, "edit.selectAll", tr("Select &All"), {QKeySequence(Qt::CTRL | Qt::Key_A)});
    selectNone = add(edit, "edit.selectNone", tr("Select &None"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)});
    invertSelection = add(edit, "edit.invertSelection", tr("&Invert Selection"), {QKeySequence(Qt::CTRL | Qt::Key_I)});
    selectSame = add(edit, "edit.selectSame", tr("Select &Same"));
    selectSame->setWhatsThis(tr("every cell of the map like the cursor cell"));
    edit->addSeparator();
    // Bare-letter shortcuts: X, Y and Z here, B, F, L, R, I, S and W for the tools, and the
    // brackets for brush size. None of them repeats.
    flipHorizontal = add(edit, "edit.flipHorizontal", tr("Flip &Horizontal"), {QKeySequence(Qt::Key_X)});
    flipVertical = add(edit, "edit.flipVertical", tr("Flip &Vertical"), {QKeySequence(Qt::Key_Y)});
    rotateClockwise = add(edit, "edit.rotateClockwise", tr("Rotate Cl&ockwise"), {QKeySequence(Qt::Key_Z)});
    rotateAnticlockwise =
        add(edit, "edit.rotateAnticlockwise", tr("Rotate Anticloc&kwise"), {QKeySequence(Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    preferences = add(edit, "edit.preferences", tr("&Preferences..."), {QKeySequence(Qt::CTRL | Qt::Key_Comma)});
    // Lets Qt move the item to the application menu on platforms that have one.
    preferences->setMenuRole(QAction::PreferencesRole);
}

void MainMenus::buildZoomMenu(QMenuBar* bar)
{
    zoom = bar->addMenu(tr("&Zoom"));
    // names and captions pair up by index; zoomLevels[i] holds level i + 1.
    const std::array<const char*, 4> names = {"zoom.full", "zoom.half", "zoom.third", "zoom.quarter"};
    const std::array<QString, 4> captions = {tr("&Full Size"), tr("&Half Size"), tr("&Third size"),
                                             tr("&Quarter Size")};
    for (std::size_t i = 0; i < captions.size(); ++i)
        zoomLevels[i] = add(zoom, names[i], captions[i], {}, true);
    zoom->addSeparator();
    // Ctrl+= too, where plus needs Shift.
    zoomIn = add(zoom, "zoom.in", tr("Zoom &In"),
                 {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = add(zoom, "zoom.out", tr("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
}

void MainMenus::buildBrushMenu(QMenuBar* bar)
{
    brush = bar->addMenu(tr("&Brush"));
    // Same pattern as the zoom levels, again without a group, like Cross, Square and Round below.
    const std::array<const char*, 3> names = {"brush.1x1", "brush.3x3", "brush.5x5"};
    const std::array<QString, 3> captions = {tr("&1x1"), tr("&3x3"), tr("&5x5")};
    for (std::size_t i = 0; i < captions.size(); ++i)
        brushSizes[i] = add(brush, names[i], captions[i], {}, true);
    brushCross = add(brush, "brush.cross", tr("&Cross"), {}, true);
    brush->addSeparator();
    brushSquare = add(brush, "brush.square", tr("S&quare"), {}, true);
    brushRound = add(brush, "brush.round", tr("&Round"), {}, true);
    // addMenu appends, so Size falls after Round and before Bigger and Smaller.
    buildBrushSizeMenu();
    brushBigger = add(brush, "brush.bigger", tr("&Bigger Brush"), {QKeySequence(Qt::Key_BracketRight)});
    brushSmaller = add(brush, "brush.smaller", tr("S&maller Brush"), {QKeySequence(Qt::Key_BracketLeft)});
    brush->addSeparator();
    buildScatterMenu();
    buildSymmetryMenu();
}

void MainMenus::buildBrushSizeMenu()
{
    brushSize = brush->addMenu(tr("Si&ze"));
    auto* group = new QActionGroup(this);
    // Sizes 1 to 15; size n lands at index n − 1.
    for (int size = 1; size <= BrushSizeItemCount; ++size) {
        // The first nine sizes by their digit.
        const QString caption = size <= 9 ? QStringLiteral("&%1").arg(size) : QString::number(size);
        QAction* action = add(brushSize, QStringLiteral("brush.size.%1").arg(size), caption, {}, true);
        group->addAction(action);
        brushSizeItems[static_cast<std::size_t>(size - 1)] = action;
    }
}

void MainMenus::buildScatterMenu()
{
    scatter = brush->addMenu(tr("&Scatter"));
    auto* group = new QActionGroup(this);
    for (int i = 0; i < ScatterItemCount; ++i) {
        // i = 0 gives 100 and i = 9 gives 10. The percent also names the action, as in
        // "brush.scatter.70", and goes in data().
        const int percent = 100 - 10 * i;
        // 70 gives "&70 %", with the mnemonic on the 7. Only 100 % reads as Off.
        const QString caption = percent == 100 ? tr("Every Cell (&Off)") : tr("&%1 %").arg(percent);
        QAction* action = add(scatter, QStringLiteral("brush.scatter.%1").arg(percent), caption, {}, true);
        action->setData(percent);
        group->addAction(action);
        scatterItems[static_cast<std::size_t>(i)] = action;
    }
}

void MainMenus::buildSymmetryMenu()
{
    symmetry = brush->addMenu(tr("S&ymmetry"));
    struct Item {
        Symmetry symmetry;
        const char* name;
        QString caption;
    };
    const std::array<Item, SymmetryItemCount> items = {{
        {Symmetry::Off, "brush.symmetry.off", tr("&Off")},
        {Symmetry::MirrorLeftRight, "brush.symmetry.mirrorLeftRight", tr("Mirror &Left-Right")},
        {Symmetry::MirrorTopBottom, "brush.symmetry.mirrorTopBottom", tr("Mirror &Top-Bottom")},
        {Symmetry::MirrorBoth, "brush.symmetry.mirrorBoth", tr("Mirror &Both")},
        {Symmetry::Rotate180, "brush.symmetry.rotate180", tr("Rotate &180°")},
        {Symmetry::Rotate90, "brush.symmetry.rotate90", tr("Rotate &90° (Four Ways)")},
    }};
    auto* group = new QActionGroup(this);
    for (const Item& item : items) {
        QAction* action = add(symmetry, item.name, item.caption, {}, true);
        group->addAction(action);
        // Indexed by the enum value rather than list position, so symmetryAction(s) finds the
        // right entry whatever the list order.
        symmetryItems[static_cast<std::size_t>(item.symmetry)] = action;
    }
    // Why a quarter turn may be greyed out.
    symmetry->setToolTipsVisible(true);
    symmetryAction(Symmetry::Rotate90)->setToolTip(tr("Turns a square map only"));
    symmetry->addSeparator();
    // Outside the group: an independent on/off toggle.
    copiesTakeNextTribe =
        add(symmetry, "brush.symmetry.nextTribe", tr("Each Village Copy Takes the &Next Tribe"), {}, true);
}

void MainMenus::buildToolsMenu(QMenuBar* bar)
{
    tools = bar->addMenu(tr("&Tools"));
    auto* group = new QActionGroup(this);
    // Exclusive is already QActionGroup's default; exactly one tool stays checked.
    group->setExclusive(true);
    for (const ToolItem& item : ToolItems) {
        // tr() translates the NOOP-marked caption now, at build time.
        QAction* action = add(tools, item.name, tr(item.caption), {QKeySequence(item.key)}, true);
        // The tooltip then reads like "Brush (B): Shift+drag paints under the brush, …".
        action->setWhatsThis(tr(item.description));
        group->addAction(action);
        // Indexed by the tool's enum value, so toolAction(tool) matches even if rows were listed
        // out of order.
        toolActions[static_cast<std::size_t>(item.tool)] = action;
    }
    tools->addSeparator();
    // Outside the tool group, so it toggles on its own.
    fillGroundOnly = add(tools, "tools.fillGroundOnly", tr("Fill &Ground Only"), {}, true);
}

void MainMenus::buildMapMenu(QMenuBar* bar)
{
    map = bar->addMenu(tr("&Map"));
    resize = add(map, "map.resize", tr("&Resize..."), {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R)});
    offset = add(map, "map.offset", tr("&Offset..."));
    replace = add(map, "map.replace", tr("Re&place..."));
    cropToSelection = add(map, "map.cropToSelection", tr("Crop to &Selection"));
    map->addSeparator();
    check = add(map, "map.check", tr("&Check"));
}

void MainMenus::buildViewMenu(QMenuBar* bar)
{
    view = bar->addMenu(tr("&View"));
    // Ctrl+Shift+O, apart from Open's Ctrl+O.
    overview = add(view, "view.overview", tr("&Overview"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, true);
    view->addSeparator();
    showGrid = add(view, "view.grid", tr("Show &Grid"), {QKeySequence(Qt::CTRL | Qt::Key_G)}, true);
    view->addSeparator();
    // What is hidden is only not drawn: it can still be painted, and it is saved.
    showForests = add(view, "view.forests", tr("Show &Forests"), {}, true);
    showRelief = add(view, "view.relief", tr("Show &Hills and Mountains"), {}, true);
    showRivers = add(view, "view.rivers", tr("Show &Rivers"), {}, true);
    showVillages = add(view, "view.villages", tr("Show &Villages"), {}, true);
    // The same description for all four layer toggles, shown in each tooltip.
    for (QAction* layer : {showForests, showRelief, showRivers, showVillages})
        layer->setWhatsThis(tr("hidden, it is still painted and saved"));
}

void MainMenus::buildHelpMenu(QMenuBar* bar)
{
    help = bar->addMenu(tr("&Help"));
    howToEdit = add(help, "help.howToEdit", tr("&How to Edit"));
    about = add(help, "help.about", tr("&About"));
}

}  // namespace arvenna
