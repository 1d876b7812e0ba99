#include "support/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace vz::test {

std::unique_ptr<MainWindow> openWindow() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    return window;
}

QSettings keptStore() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varavezu"),
                     QStringLiteral("Varavezu"));
}

void keepText(const QString& key, const QString& text) {
    QSettings store = keptStore();
    store.setValue(QStringLiteral("settingsFormat"), 2);
    store.setValue(key, text);
}

void moveOver(QWidget* widget, QPoint at) {
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void click(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void pick(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

namespace {

void pressButton(MainWindow& window, QAction* action) {
    click(window.toolbar()->widgetForAction(action));
}

}  // namespace

void pressToolbarButton(MainWindow& window, PageId page) {
    pressButton(window, window.button(page));
}

void pressExitButton(MainWindow& window) {
    pressButton(window, window.exitButton());
}

void pressKey(QWidget* window, QKeyCombination key) {
    QWidget* to = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
    QTest::keyClick(to, key.key(), key.keyboardModifiers());
}

QList<QWidget*> walkFocus(QWidget* window, int presses, TabWay way, const QWidget* until) {
    const QKeyCombination tab = way == TabWay::Forward ? QKeyCombination(Qt::Key_Tab) : Qt::SHIFT | Qt::Key_Backtab;
    QList<QWidget*> reached;
    for (int i = 0; i < presses && (until == nullptr || QApplication::focusWidget() != until); ++i) {
        pressKey(window, tab);
        reached << QApplication::focusWidget();
    }
    return reached;
}

bool tabTo(QWidget* window, const QWidget* target) {
    // More presses than any page has widgets in its focus chain: once round at least.
    constexpr int kMorePressesThanARound = 40;
    walkFocus(window, kMorePressesThanARound, TabWay::Forward, target);
    return QApplication::focusWidget() == target;
}

MessageBoxSeen acceptMessageBoxDuring(const std::function<void()>& action) {
    MessageBoxSeen seen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&seen] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible()) continue;
            seen = {box->windowTitle(), box->text(), box->icon()};
            box->accept();
        }
    });
    closer.start(10);
    action();
    return seen;
}

}  // namespace vz::test

namespace vz {
std::ostream& operator<<(std::ostream& out, PageId page) {
    return out << pageEntryOf(page).key;
}
}  // namespace vz
