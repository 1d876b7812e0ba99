#include "general/Choices.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <optional>

namespace vz::choices {

namespace {

QSettings store() {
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

FileState stateOf(const QString& path) {
    const QFileInfo file(path);
    return {path, file.size(), file.lastModified()};
}

// Qt reads a settings file once for all the stores opened on it while it stands as it
// was, and tells only the first of them that it is damaged (FormatError); the others
// read what it made out before the damage. So the file found damaged is remembered, as
// it stood, until it changes.
bool isDamaged(const QSettings& store) {
    static std::optional<FileState> damaged;
    const FileState now = stateOf(store.fileName());
    if (store.status() == QSettings::FormatError) damaged = now;
    return damaged == now;
}

// Writes one choice; a store that cannot be read or written is left as it is, and a
// damaged one is replaced by one that keeps this choice alone.
void keep(const QString& key, const QVariant& value) {
    QSettings settings = store();
    if (isDamaged(settings)) {
        // Nothing half read from a damaged store is written back: it starts anew.
        settings.clear();
    } else if (settings.status() != QSettings::NoError) {
        // A store that cannot be read at all is left as it is rather than written anew.
        return;
    }
    settings.setValue(key, value);
    settings.sync();
}

}  // namespace

int remembered(const QString& key, int fallback, int count) {
    const QSettings settings = store();
    if (isDamaged(settings) || settings.status() != QSettings::NoError) return fallback;
    bool isNumber = false;
    const int position = settings.value(key).toInt(&isNumber);
    return isNumber && position >= 0 && position < count ? position : fallback;
}

void remember(const QString& key, int position) {
    keep(key, position);
}

QString rememberedText(const QString& key, const QString& fallback) {
    const QSettings settings = store();
    if (isDamaged(settings) || settings.status() != QSettings::NoError) return fallback;
    const QVariant value = settings.value(key);
    // A text with a comma in it reads back as a list: only a text is a kept text.
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

void rememberText(const QString& key, const QString& text) {
    keep(key, text);
}

int rememberedEntry(const QString& key, const QStringList& entries, int fallback) {
    const qsizetype position = entries.indexOf(rememberedText(key, QString()));
    return position >= 0 ? static_cast<int>(position) : fallback;
}

}  // namespace vz::choices
