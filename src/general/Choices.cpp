#include "general/Choices.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <optional>

namespace vz::choices {

namespace {

QSettings Store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varavezu"),
                     QStringLiteral("Varavezu"));
}

// A settings file as it stands: Qt reads it again only once it differs in these.
struct FileState {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const FileState&) const = default;
};

FileState StateOf(const QString& path) {
    const QFileInfo file(path);
    return {path, file.size(), file.lastModified()};
}

// Qt reads a settings file once for all the stores opened on it while it stands as it
// was, and tells only the first of them that it is damaged (FormatError); the others
// read what it made out before the damage. So the file found damaged is remembered, as
// it stood, until it changes.
bool IsDamaged(const QSettings& store) {
    static std::optional<FileState> damaged;
    const FileState now = StateOf(store.fileName());
    if (store.status() == QSettings::FormatError) damaged = now;
    return damaged == now;
}

// Writes one choice; a store that cannot be read or written is left as it is, and a
// damaged one is replaced by one that keeps this choice alone.
void Keep(const QString& key, const QVariant& value) {
    QSettings store = Store();
    if (IsDamaged(store)) {
        // Nothing half read from a damaged store is written back: it starts anew.
        store.clear();
    } else if (store.status() != QSettings::NoError) {
        // A store that cannot be read at all is left as it is rather than written anew.
        return;
    }
    store.setValue(key, value);
    store.sync();
}

}  // namespace

int Remembered(const QString& key, int fallback, int count) {
    const QSettings store = Store();
    if (IsDamaged(store) || store.status() != QSettings::NoError) return fallback;
    bool isNumber = false;
    const int position = store.value(key).toInt(&isNumber);
    return isNumber && position >= 0 && position < count ? position : fallback;
}

void Remember(const QString& key, int position) {
    Keep(key, position);
}

QString RememberedText(const QString& key, const QString& fallback) {
    const QSettings store = Store();
    if (IsDamaged(store) || store.status() != QSettings::NoError) return fallback;
    const QVariant value = store.value(key);
    // A text with a comma in it reads back as a list: only a text is a kept text.
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

void RememberText(const QString& key, const QString& text) {
    Keep(key, text);
}

}  // namespace vz::choices
