#include "keptchoices/Choices.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <optional>

#include "keptchoices/CarryOver.h"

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

// Whether the store reads whole: a damaged one, or one that cannot be read, gives the
// defaults. A store of the version that kept positions is carried over first.
bool readable(QSettings& settings) {
    if (isDamaged(settings) || settings.status() != QSettings::NoError) return false;
    carryOver(settings);
    return true;
}

}  // namespace

QString rememberedText(const QString& key, const QString& fallback) {
    QSettings settings = store();
    if (!readable(settings)) return fallback;
    const QVariant value = settings.value(key);
    // A text with a comma in it reads back as a list: only a text is a kept text.
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

void rememberText(const QString& key, const QString& text) {
    QSettings settings = store();
    if (isDamaged(settings)) {
        // Nothing half read from a damaged store is written back: it starts anew.
        settings.clear();
    } else if (!readable(settings)) {
        // A store that cannot be read at all is left as it is rather than written anew.
        return;
    }
    settings.setValue(key, text);
    markAsTexts(settings);
    settings.sync();
}

int rememberedEntry(const QString& key, const QStringList& entries, int fallback) {
    const qsizetype position = entries.indexOf(rememberedText(key, QString()));
    return position >= 0 ? static_cast<int>(position) : fallback;
}

}  // namespace vz::choices
