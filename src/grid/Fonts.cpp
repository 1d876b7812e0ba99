#include "grid/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <utility>

namespace vz {

namespace {

QString firstInstalled(const QStringList& candidates) {
    for (const QString& family : candidates) {
        if (QFontDatabase::hasFamily(family)) return family;
    }
    return QString();  // the system's default font
}

}  // namespace

QFont cjkFont(const QString& name, int pointSize, bool bold) {
    static const QString sans =
        firstInstalled({QStringLiteral("SimHei"), QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC")});
    static const QString serif =
        firstInstalled({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC")});
    QFont font;
    const QString& family = name == QStringLiteral("黑体") ? sans : serif;
    if (!family.isEmpty()) font.setFamily(family);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void useAsDefaultFont(const QFont& font) {
    // The windows of their own that the program opens: tool tips ("QTipLabel"), context
    // menus and the save, print and message dialogs.
    const std::pair<const char*, QFont> kept[] = {{"QTipLabel", QApplication::font("QTipLabel")},
                                                  {"QMenu", QApplication::font("QMenu")},
                                                  {"QDialog", QApplication::font("QDialog")}};
    // Setting the default font forgets the fonts set for kinds of widget.
    QApplication::setFont(font);
    for (const auto& [kind, kindFont] : kept) QApplication::setFont(kindFont, kind);
}

}  // namespace vz
