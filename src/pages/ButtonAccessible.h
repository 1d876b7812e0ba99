#pragma once
// What assistive technology sees of a small widget that paints itself and takes its
// own clicks (a paging arrow, the pin): a push button with the widget's accessible
// name, unavailable while it cannot be used, and a press action that does what a
// click does.

#include <QAccessibleWidget>
#include <QStringList>
#include <functional>

namespace vz {

class ButtonAccessible : public QAccessibleWidget {
public:
    ButtonAccessible(QWidget* widget, std::function<void()> press, std::function<bool()> usable)
        : QAccessibleWidget(widget, QAccessible::Button), press_(std::move(press)), usable_(std::move(usable)) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!usable_()) s.disabled = true;
        return s;
    }

    QStringList actionNames() const override { return usable_() ? QStringList{pressAction()} : QStringList{}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && usable_()) press_();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::function<void()> press_;
    std::function<bool()> usable_;
};

}  // namespace vz
