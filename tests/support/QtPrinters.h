#pragma once
// Readable test failure messages for Qt's value types; every test program includes it.

#include <QColor>
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QColor& colour, std::ostream* os) {
    *os << "RGB(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}
QT_END_NAMESPACE
