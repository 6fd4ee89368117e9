/*
 * Builds a help dialog from fixed translated paragraphs followed by a list of menu items read from
 * a menu bar. menuLines walks each top-level menu through AddMenuLines, which recurses into
 * submenus and writes one "Menu > Item: keys" line per leaf action, so the list shows the
 * shortcuts the actions have when the page is built. Both lists are HTML-escaped and wrapped into
 * one HTML document shown in a text browser with a Close button.
 */
#include "HowToEditPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace arvenna {

namespace {

// Appends to `lines` a line for each action of `menu`, with `path` as the prefix naming the menus
// above it.
void AddMenuLines(const QMenu* menu, const QString& path, QStringList& lines)
{
    // Actions are visited in menu order, so the help lists items as the menus show them.
    for (const QAction* action : menu->actions()) {
        // Separators carry no text or shortcut, so they add no line.
        if (action->isSeparator())
            continue;
        // iconText gives the item's label as shown; a leaf in File's Export submenu becomes "File
        // > Export > Item".
        const QString item = path + QStringLiteral(" > ") + action->iconText();
        // A submenu contributes only its own items, each with the longer path, never a line of its
        // own.
        if (action->menu()) {
            AddMenuLines(action->menu(), item, lines);
            continue;
        }
        // Every shortcut of the action is listed, in the platform's native notation, not only the
        // first one.
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        // Items with no shortcut appear bare; two shortcuts read, for example, "Edit > Redo:
        // Ctrl+Y or Ctrl+Shift+Z".
        lines << (keys.isEmpty() ? item : item + QStringLiteral(": ") + keys.join(QCoreApplication::translate("HowToEditPage", " or ", "between two shortcuts of one menu item")));
    }
}

}  // namespace

// Static so the paragraphs can be read without building the dialog; each string becomes one HTML
// paragraph in the constructor, translated under the "HowToEditPage" context.
QStringList HowToEditPage::lines()
{
    return {
        QCoreApplication::translate("HowToEditPage", "Open or make a map first: File > New, File > Open, File > Generate."),
        QCoreApplication::translate("HowToEditPage", "Choose what to paint on the palette on the right: a ground, arctic, ocean, sea lane, forest, "
                       "a river, hills or mountains. The status bar says what the tool in use does."),
        QCoreApplication::translate("HowToEditPage", "Shift + left button paints the chosen palette entry with the brush; dragging paints on."),
        QCoreApplication::translate("HowToEditPage", "Shift + right button erases the forest, river, hills or mountains the chosen entry names. "
                       "A ground or water entry erases nothing: paint another ground over it."),
        QCoreApplication::translate("HowToEditPage", "A plain click moves the cursor; a plain drag moves it too and paints nothing."),
        QCoreApplication::translate("HowToEditPage", "The arrow keys and Page Up, Page Down, Home and End move the cursor one cell "
                       "(Home: up and left, Page Up: up and right, End: down and left, Page Down: down and right)."),
        QCoreApplication::translate("HowToEditPage", "Tools (the Tools menu): Brush (B) paints under the brush. Fill (F): Shift + click fills the "
                       "region of like cells around the cell, Shift + right click erases there. Line (L) and "
                       "Rectangle (R): Shift + drag draws a line or a filled rectangle of brush stamps, painted when "
                       "the button is released; Esc drops it. Pick (I): the next click takes the palette entry of the "
                       "cell's top layer, or the tribe of its village, and the tool before comes back."),
        QCoreApplication::translate("HowToEditPage", "Selecting: Select (S): a drag selects a rectangle of cells, Shift + drag adds one to the "
                       "selection, Ctrl + drag takes one away; the cursor moves to where the button is released. "
                       "Magic Wand (W): a click selects the connected cells like the one clicked (same ground, "
                       "forest, river and relief), Shift + click adds them, Ctrl + click takes them away. Edit > "
                       "Select Same selects every cell of the map like the cursor cell; Select All (Ctrl+A), "
                       "Select None (Ctrl+Shift+A) and Invert Selection (Ctrl+I) do what they say."),
        QCoreApplication::translate("HowToEditPage", "Delete (Del) keeps only the ground of the selected cells: the land terrain, arctic, ocean "
                       "or sea lane stays, while forest, hills, mountains, rivers and villages go. Cut (Ctrl+X) "
                       "copies the cells first. Map > Crop to Selection keeps just the rectangle around the "
                       "selection, as Resize does: no side shorter than 16 cells. Villages outside it are asked "
                       "about once."),
        QCoreApplication::translate("HowToEditPage", "Copy (Ctrl+C) copies the selected cells with their villages, also for another editor "
                       "window, and as a picture for image programs. Paste (Ctrl+V) makes a floating copy that "
                       "follows the pointer: X and Y flip it, Z and Shift+Z turn it, Shift + click places it, Esc "
                       "drops it. Pasted villages follow the village rules; those that cannot be placed are counted "
                       "in one message."),
        QCoreApplication::translate("HowToEditPage", "Dragging inside the selection with Select moves its cells; the cells left behind take the "
                       "ground that surrounds the selection most (ocean around an island). X, Y, Z and Shift+Z "
                       "flip and turn the selection in place the same way. Moved, turned and pasted cells stop at "
                       "the map's edges; cells from a larger map ask before any of them is left out."),
        QCoreApplication::translate("HowToEditPage", "The Brush menu chooses the brush: its size (] and [ make it bigger and smaller), square, "
                       "round or the cross, how densely it scatters and whether it paints in symmetry."),
        QCoreApplication::translate("HowToEditPage", "Villages need the village button: turn it on, choose a tribe in the chooser, then Shift + "
                       "left button places a village and Shift + right button removes it. Villages cannot stand on "
                       "arctic, ocean or sea lane, and a map holds at most 84. While the button is on the brush is "
                       "the tool; turning it off gives back the tool chosen before."),
        QCoreApplication::translate("HowToEditPage", "Rivers and relief share one size in the map file: a major river on hills makes them "
                       "mountains, a minor river on mountains makes them hills, and hills or mountains painted on a "
                       "river make it minor or major. The status bar says so when a stroke does it."),
        QCoreApplication::translate("HowToEditPage", "Ctrl+Z undoes a stroke, Ctrl+Y makes it again."),
        QCoreApplication::translate("HowToEditPage", "Ctrl + wheel zooms; the wheel scrolls, Shift + wheel scrolls sideways; Space + drag or a "
                       "drag with the middle button moves the view."),
        QCoreApplication::translate("HowToEditPage", "View > Overview shows the whole map; a click there moves the view. View > Show Grid (Ctrl+G) "
                       "draws the cell edges; the Show items hide forests, hills and mountains, rivers or villages to "
                       "see the ground under them: a hidden layer can still be painted, and the map file keeps it. "
                       "The status bar counts the villages against the limit of 84."),
        QCoreApplication::translate("HowToEditPage", "Map > Check lists what the game may not accept; choosing a problem goes to its cell."),
    };
}

// Only top-level actions that own a menu start a walk; a plain action placed directly on the bar
// gives no line.
QStringList HowToEditPage::menuLines(const QMenuBar* menus)
{
    QStringList lines;
    for (const QAction* action : menus->actions()) {
        // Top-level titles keep their mnemonic ampersand, so it is removed here: "&File" becomes
        // "File".
        if (action->menu())
            AddMenuLines(action->menu(), action->menu()->title().remove(u'&'), lines);
    }
    return lines;
}

HowToEditPage::HowToEditPage(const QMenuBar* menus, QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QCoreApplication::translate("HowToEditPage", "How to Edit"));
    // Escaping each text before it is joined into HTML keeps characters such as "<", ">" and "&"
    // in the guide and in key names from being read as markup.
    const auto escaped = [](QStringList texts) {
        for (QString& text : texts)
            text = text.toHtmlEscaped();
        return texts;
    };
    // The paragraphs are joined with "</p><p>" and the whole is wrapped in one opening and one
    // closing tag, giving one paragraph per line.
    QString html = QStringLiteral("<p>") + escaped(lines()).join(QStringLiteral("</p><p>")) + QStringLiteral("</p>");
    // The menu lines share one paragraph, separated by line breaks, under a translated heading.
    html += QCoreApplication::translate("HowToEditPage", "<h4>Menus and keys</h4><p>")
            + escaped(menuLines(menus)).join(QCoreApplication::translate("HowToEditPage", "<br>"))
            + QStringLiteral("</p>");
    // The text is set once, so the menu list does not follow shortcuts changed after the page is
    // built.
    auto* text = new QTextBrowser(this);
    text->setHtml(html);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button's role makes the box emit rejected, which closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // A fixed starting size; the layout lets the user resize it afterwards.
    resize(520, 560);
}

}  // namespace arvenna
