// Qt's own texts come out in Simplified Chinese, like the rest of the window: the
// context menu of a read-only box (as the result and sum boxes are) and the buttons of
// a message box. The test main installs the translations the way the program does.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <memory>

namespace {

// The menu's entries as they read, without the shortcut Qt adds after a tab.
QStringList entryTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

TEST(Translation, TheContextMenuOfAReadOnlyBoxIsInChinese) {
    QLineEdit box(QStringLiteral("2φ10 + 2φ8 = 258"));
    box.setReadOnly(true);
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    EXPECT_EQ(entryTexts(*menu), QStringList({QStringLiteral("复制(&C)"), QStringLiteral("全选")}));
}

TEST(Translation, MessageBoxButtonsAreInChinese) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Varavezu"), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
}

}  // namespace
