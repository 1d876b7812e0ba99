#pragma once
// The window's toolbar. The style draws its background line by line, at several times
// what a page's table costs to paint, and the background is repainted under every
// button the pointer crosses: it is drawn once per size and state and copied after.
// Its buttons are as narrow as their symbol and caption allow, so that all of them fit
// the window's fixed width.

#include <QPixmap>
#include <QToolBar>

namespace vz {

class CachedToolBar : public QToolBar {
public:
    explicit CachedToolBar(QWidget* parent) : QToolBar(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    struct Drawn {
        QSize size;
        qreal scale = 0;
        int state = 0;
        qint64 palette = 0;
        bool operator==(const Drawn&) const = default;
    };
    Drawn drawn_;
    QPixmap background_;
};

}  // namespace vz
