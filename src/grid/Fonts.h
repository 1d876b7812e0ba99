#pragma once
// The fonts the window asks for by their Chinese names, with the free CJK fonts of
// a Linux desktop as fallbacks so that the captions render everywhere.

#include <QFont>
#include <QStringList>

namespace vz {

// "宋体" (a serif face) or "黑体" (a sans face).
inline QFont CjkFont(const QString& name, int pointSize, bool bold = false) {
    QFont font;
    if (name == QStringLiteral("黑体")) {
        font.setFamilies({QStringLiteral("SimHei"), QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC")});
    } else {
        font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC")});
    }
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace vz
