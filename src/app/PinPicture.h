#pragma once
// The pin on the toolbar. Its tag says what a click does next: "unpin" while the
// window stays on top (single border, tool tip "总在最前"), "pin" while it is an
// ordinary window (no border, tool tip "普通"). Assistive technology sees a button
// named by its tool tip, which it can press.

#include <QFrame>

namespace vz {

class PinPicture : public QFrame {
    Q_OBJECT
public:
    explicit PinPicture(QWidget* parent);

    QString tag() const { return tag_; }
    bool isPinned() const { return tag_ == QStringLiteral("unpin"); }
    void setPinned(bool pinned);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString tag_;
    bool pressed_ = false;
};

}  // namespace vz
