// Runs widget tests inside a QApplication on Qt's offscreen platform (unless the
// environment names another one), so no display is needed. Qt's own texts are in
// Chinese, as in the program.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/QtTranslations.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vz::InstallQtTranslations(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
