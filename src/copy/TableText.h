#pragma once
// A whole table as text for other programs (QtCore alone): tab-separated for the
// clipboard, CSV for a file, and which of the file types a file name asks for. A table
// is its rows top to bottom, each the texts of its cells left to right.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vz {

using TableTexts = QList<QStringList>;

// One line per row, the cells separated by tabs, each line ending in a newline, as
// spreadsheets paste a grid. A tab or line break inside a cell becomes a space.
QString tabSeparatedText(const TableTexts& table);

// A field as CSV writes it: quoted, with its quotes doubled, when it holds a comma, a
// quote, a line break, or space at either end; as it is otherwise.
QString csvField(const QString& text);
// The table as CSV in UTF-8, with the byte-order mark that tells spreadsheets the
// encoding, and each record ending in CR LF.
QByteArray csvBytes(const TableTexts& table);

enum class TableFileType { Csv, Pdf };

struct TableFile {
    QString path;
    TableFileType type = TableFileType::Csv;
    bool operator==(const TableFile&) const = default;
};

// The file a table is saved to from the name given and the file type chosen: a name
// ending in .csv or .pdf (in any case) is of that type whatever was chosen; any other
// name is of the type chosen and gets its extension.
TableFile tableFileFor(const QString& fileName, TableFileType chosen);

}  // namespace vz
