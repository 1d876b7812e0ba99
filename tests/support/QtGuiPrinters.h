#pragma once
// Readable test failure messages for Qt's colours; every widget test program includes it.

#include <QColor>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QColor& colour, std::ostream* os) {
    *os << "RGB(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}
QT_END_NAMESPACE
