#pragma once
// The picture over a grid's corner cell: a diagonal from the top-left to the
// bottom-right corner, the row label below it and the column label above it.

#include <QColor>
#include <QWidget>

namespace vz {

class CornerPicture : public QWidget {
    Q_OBJECT
public:
    CornerPicture(const QString& rowLabel, const QString& columnLabel, QWidget* parent);

    QString rowLabel() const { return rowLabel_; }
    QString columnLabel() const { return columnLabel_; }
    void setBackground(const QColor& colour);
    QColor background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString rowLabel_;
    QString columnLabel_;
    QColor background_;
};

}  // namespace vz
