#pragma once

#include <QDialog>

namespace arvenna {

// Help, How to Edit: a short page on painting, the cursor and villages. It is
// not modal, so it can stay open beside the map while one tries it out.
class HowToEditPage : public QDialog {
    Q_OBJECT
public:
    explicit HowToEditPage(QWidget* owner);

    // The page's lines, one a paragraph.
    static QStringList lines();
};

}  // namespace arvenna
