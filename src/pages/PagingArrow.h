#pragma once
// Paging arrows. An arrow shows either its state picture (a usable or a greyed arrow)
// or, while the pointer is over a usable arrow, the highlighted arrow, which is a
// little larger, carries the tool tip and is the only look that takes a click.
// Assistive technology sees a button named by the tool tip (by its direction when it
// has none), unavailable while greyed, that can be pressed.

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QWidget>
#include <array>

namespace vz {

class PagingArrow : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Left, Right, Up, Down };

    PagingArrow(Direction direction, QWidget* parent);

    // Top-left corner in twips; the state picture is 380 x 200 (200 x 380 upright),
    // the highlighted arrow 420 x 225 (225 x 420).
    void place(int leftTwips, int topTwips);

    void setUsable(bool usable);
    bool isUsable() const { return usable_; }
    // The state picture shown: "leftUsable", "rightGreyed", "upUsable", "downGreyed", ...
    QString pictureKey() const;

    void showStatePicture();
    void showHighlight();
    bool isHighlighted() const { return highlighted_; }

    // The highlighted arrow's tool tip; with a key, the key follows the text:
    // "后一页 (Alt+→)". Assistive technology names the arrow by the text alone.
    void setHighlightToolTip(const QString& text);
    void setKey(const QKeySequence& key);
    QKeySequence key() const { return key_; }

    // What the pointer moving onto the arrow and a click on it do together; the
    // press of assistive technology.
    void press();

signals:
    void hovered();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyLook();
    QString toolTipShown() const;

    Direction direction_;
    int leftTwips_ = 0;
    int topTwips_ = 0;
    bool usable_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
    QString toolTip_;
    QKeySequence key_;
};

// A back and a forward arrow that page one direction through pages 1 .. pageCount.
// The back arrow is greyed on page 1 and the forward arrow on the last page; a greyed
// arrow ignores the pointer, so the page never leaves its range.
class ArrowPair : public QObject {
    Q_OBJECT
public:
    ArrowPair(PagingArrow* back, PagingArrow* forward, int pageCount, QObject* parent);

    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    PagingArrow* arrow(int index) const { return arrows_[index == 0 ? 0 : 1]; }

    // Shows the state pictures for this page, neither arrow highlighted.
    void setPage(int page);
    // Pages 1 .. pageCount from now on, back on page 1: a table whose length changes.
    void setPageCount(int pageCount);
    // Both arrows back to their state pictures.
    void showStatePictures();
    // Keys that work the arrows as a click does, while the keyboard is within scope.
    void bindKeys(QWidget* scope, const QKeySequence& back, const QKeySequence& forward);

signals:
    void highlighted(int index);
    void pageChanged(int page);

private:
    void hover(int index);
    void step(int index);
    void applyUsable();

    std::array<PagingArrow*, 2> arrows_;
    int pageCount_;
    int page_ = 1;
};

}  // namespace vz
