#include "general/Choices.h"

#include <QSettings>

namespace vz::choices {

namespace {

QSettings Store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varavezu"),
                     QStringLiteral("Varavezu"));
}

}  // namespace

int Remembered(const QString& key, int fallback, int count) {
    const QSettings store = Store();
    if (store.status() != QSettings::NoError) return fallback;
    bool isNumber = false;
    const int position = store.value(key).toInt(&isNumber);
    return isNumber && position >= 0 && position < count ? position : fallback;
}

void Remember(const QString& key, int position) {
    QSettings store = Store();
    // A store that cannot be read at all is left as it is rather than written anew.
    if (store.status() != QSettings::NoError) return;
    store.setValue(key, position);
    store.sync();
}

}  // namespace vz::choices
