#include "copy/TableText.h"

namespace vz {

namespace {

const QString kCsvExtension = QStringLiteral(".csv");
const QString kPdfExtension = QStringLiteral(".pdf");

QString onOneLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    }
    return text;
}

}  // namespace

QString tabSeparatedText(const TableTexts& table) {
    QString text;
    for (const QStringList& row : table) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0) text += u'\t';
            text += onOneLine(row[c]);
        }
        text += u'\n';
    }
    return text;
}

QString csvField(const QString& text) {
    const bool needsQuotes = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                             text.contains(u'\r') ||
                             (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!needsQuotes) return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray csvBytes(const TableTexts& table) {
    QString text;
    for (const QStringList& row : table) {
        QStringList fields;
        for (const QString& cell : row) fields << csvField(cell);
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

TableFile tableFileFor(const QString& fileName, TableFileType chosen) {
    if (fileName.endsWith(kCsvExtension, Qt::CaseInsensitive)) return {fileName, TableFileType::Csv};
    if (fileName.endsWith(kPdfExtension, Qt::CaseInsensitive)) return {fileName, TableFileType::Pdf};
    return {fileName + (chosen == TableFileType::Pdf ? kPdfExtension : kCsvExtension), chosen};
}

}  // namespace vz
