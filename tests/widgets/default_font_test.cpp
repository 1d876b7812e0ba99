// The window's font as the application's default: the window looks the same, and the
// windows the program opens of their own (tool tips, context menus, dialogs) keep the
// desktop's font.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolTip>
#include <memory>

#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "grid/Fonts.h"

using namespace vz;

namespace {

class DefaultFont : public ::testing::Test {
protected:
    void SetUp() override {
        desktop_ = QApplication::font();
        // With the window's font as the desktop's, nothing here could tell the two apart.
        if (desktop_.family() == MainWindow::windowFont().family())
            GTEST_SKIP() << "the desktop's font is the window's";
        useAsDefaultFont(MainWindow::windowFont());
    }
    void TearDown() override { QApplication::setFont(desktop_); }

    QFont desktop_;
};

TEST_F(DefaultFont, IsTheWindowsFontForNewWidgets) {
    EXPECT_EQ(QApplication::font(), MainWindow::windowFont());
    const QLineEdit box;
    EXPECT_EQ(box.font(), MainWindow::windowFont());
}

TEST_F(DefaultFont, ToolTipsMenusAndDialogsKeepTheDesktopsFont) {
    EXPECT_EQ(QToolTip::font(), desktop_);
    MainWindow window;
    QLineEdit* resultBox = window.page<BeamBarPage>(PageId::BeamBars)->resultBox();
    // A widget takes the font set for its kind when it is polished, before it shows.
    const std::unique_ptr<QMenu> menu(resultBox->createStandardContextMenu());
    menu->ensurePolished();
    EXPECT_EQ(menu->font(), desktop_);
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Varavezu"), QStringLiteral("无法保存"), QMessageBox::Ok,
                        &window);
    message.ensurePolished();
    EXPECT_EQ(message.font(), desktop_);
}

TEST_F(DefaultFont, LeavesTheWindowAsItWas) {
    MainWindow window;
    EXPECT_EQ(window.font(), MainWindow::windowFont());
    QLineEdit* resultBox = window.page<BeamBarPage>(PageId::BeamBars)->resultBox();
    EXPECT_EQ(resultBox->font(), cjkFont(QStringLiteral("宋体"), 9, true));
}

}  // namespace
