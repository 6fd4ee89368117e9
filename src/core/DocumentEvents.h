#pragma once

#include "MapChanges.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace arvenna {

// What the map document announces, so that every view, label and menu that
// shows the map follows it without the edit paths knowing them. Each signal
// is sent once the change is whole: after a call of the document, or when the
// last ChangeBatch closes.
class DocumentEvents : public QObject {
    Q_OBJECT
signals:
    // The look of these cells changed (the cells themselves, not the
    // neighbours whose relief and river join them).
    void cellsChanged(const arvenna::MapChanges& changes);
    // A whole map took the place of the old one (New, Open, Generate), or an
    // edit or its undo changed the map's size (Resize): the cell that stood
    // at p stands at p + shift, which is nothing for a new map. No
    // cellsChanged is sent for it.
    void mapReplaced(QSize size, QPoint shift);
    // The selection changed within `cells` (cell units): its outline there
    // is drawn again.
    void selectionChanged(QRect cells);
    // The village list changed.
    void villagesChanged();
    // Whether the map is saved, its file or its read-only state changed.
    void savedStateChanged();
    // A step was added to the history, taken back or made again, or the
    // history was emptied.
    void historyChanged();
};

}  // namespace arvenna
