#pragma once

#include "view/Overview.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

namespace arvenna {

struct EditorState;

// The overview: a tool window owned by the main window with the whole map,
// one to four pixels a cell as the window has room, and a frame around the
// part the map view shows. A click or a drag in it asks to show that cell.
// It follows what the document announces; while hidden it only notes that it
// must draw afresh when shown again.
class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    OverviewWindow(const EditorState& state, QWidget* owner);
    ~OverviewWindow() override;

    // Cells whose look changed, as the document announces them.
    void follow(const MapChanges& changes);
    // The cells the map view shows.
    void showVisiblePart(const QRect& cells);

    const QImage& image() const { return overview_.image(); }
    const QRect& visiblePart() const { return visible_; }

signals:
    void cellChosen(QPoint cell);
    // Shown or hidden, also by its own close box: the View menu's check mark follows.
    void shownChanged(bool shown);
    // The memory ran out for its picture: it has let the picture go and closes.
    void memoryRanOut();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool hasMap() const;
    void drawAfresh();
    // Runs a drawing step; when the memory runs out, lets the picture go.
    template <typename Draw> void guarded(Draw draw);
    void chooseCellAt(QPointF position);
    QRect frameRect(const QRect& cells) const;

    const EditorState& state_;
    std::unique_ptr<OverviewColours> colours_;  // made once the pictures are loaded
    OverviewImage overview_;
    bool stale_ = true;
    QRect visible_;
};

}  // namespace arvenna
