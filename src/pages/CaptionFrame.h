#pragma once
// A frame with a caption, drawn as the pages' controls are laid out for: the caption
// sits on the frame's top line, near its left end, and the frame takes the whole
// height given to it, so the controls placed inside (in twips, from the frame's
// top-left corner) lie within its lines. Qt's own group box would put the caption
// above the frame and start the frame below it, across the controls.

#include <QGroupBox>

namespace vz {

class CaptionFrame : public QGroupBox {
    Q_OBJECT
public:
    CaptionFrame(const QString& caption, QWidget* parent);

    // Where the caption is drawn, and the height of the frame's top line in it.
    QRect captionRect() const;
    int topLineY() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vz
