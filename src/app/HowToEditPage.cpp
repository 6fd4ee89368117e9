#include "HowToEditPage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace arvenna {

QStringList HowToEditPage::lines()
{
    return {
        QStringLiteral("Shift + left button paints the chosen palette entry with the brush."),
        QStringLiteral("Shift + right button erases."),
        QStringLiteral("A plain click moves the cursor."),
        QStringLiteral("The arrow keys and Page Up, Page Down, Home and End move the cursor one cell."),
        QStringLiteral("Villages need the village button: turn it on, choose a tribe, then Shift + left button "
                       "places a village and Shift + right button removes it. While the button is on the brush is "
                       "the tool; turning it off gives back the tool chosen before."),
        QStringLiteral("Ctrl+Z undoes."),
        QStringLiteral("Ctrl + wheel zooms; the Brush menu chooses the brush."),
    };
}

HowToEditPage::HowToEditPage(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("How to Edit"));
    auto* text =
        new QLabel(QStringLiteral("<p>") + lines().join(QStringLiteral("</p><p>")) + QStringLiteral("</p>"), this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

}  // namespace arvenna
