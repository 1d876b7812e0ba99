#include "copy/PdfText.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace vz {

namespace {

// One entry of the cross-reference table: "0000012345 00000 n \n".
constexpr qsizetype kXrefEntrySize = 20;
constexpr QByteArrayView kCMapStart = "/CIDInit /ProcSet findresource begin";

// Bytes [from, to) of the PDF that become `bytes`.
struct Edit {
    qsizetype from;
    qsizetype to;
    QByteArray bytes;
};

QString hex(char16_t c) {
    return QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// The characters a bfrange entry gives its glyphs: one for each from the first onwards,
// or each its own; none for an entry that is neither.
QList<char16_t> namedBy(const QRegularExpressionMatch& range, int glyphs) {
    QList<char16_t> named;
    if (range.hasCaptured(3)) {
        const int first = range.captured(3).toInt(nullptr, 16);
        if (first + glyphs - 1 > 0xFFFF) return {};
        for (int k = 0; k < glyphs; ++k) named << char16_t(first + k);
        return named;
    }
    for (const QString& item : range.captured(4).split(u' ', Qt::SkipEmptyParts))
        named << char16_t(item.mid(1, 4).toInt(nullptr, 16));
    return named.size() == glyphs ? named : QList<char16_t>{};
}

// The CMap with each character it names passed through `shown`. A range that changes is
// written with a character for each of its glyphs, in the same place: the count of
// ranges before each "beginbfrange" stays true.
QByteArray cMapShown(const QByteArray& cmap, const std::function<char16_t(char16_t)>& shown) {
    static const QRegularExpression kRange(
        QStringLiteral(R"(^<([0-9A-F]{4})> <([0-9A-F]{4})> (?:<([0-9A-F]{4})>|\[((?:<[0-9A-F]{4}> )*)\])$)"),
        QRegularExpression::MultilineOption);
    const QString text = QString::fromLatin1(cmap);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& range : kRange.globalMatch(text)) {
        const int firstGlyph = range.captured(1).toInt(nullptr, 16);
        const int lastGlyph = range.captured(2).toInt(nullptr, 16);
        const QList<char16_t> named = namedBy(range, lastGlyph - firstGlyph + 1);
        QList<char16_t> renamed;
        for (char16_t c : named) renamed << shown(c);
        if (renamed == named) continue;
        QString characters;
        for (char16_t c : renamed) characters += u'<' + hex(c) + QStringLiteral("> ");
        result += text.mid(copied, range.capturedStart() - copied) +
                  QStringLiteral("<%1> <%2> [%3]").arg(range.captured(1), range.captured(2), characters);
        copied = range.capturedEnd();
    }
    if (copied == 0) return cmap;
    result += text.mid(copied);
    return result.toLatin1();
}

// The edit of object `object` at `offset` when it is a ToUnicode CMap, as QPdfWriter
// writes one ("N 0 obj\n<< /Length L >>\nstream\n" L bytes "\nendstream"), whose
// characters change.
std::optional<Edit> cMapEdit(const QByteArray& pdf, int object, qsizetype offset,
                             const std::function<char16_t(char16_t)>& shown) {
    const QByteArray objectStart = QByteArray::number(object) + " 0 obj\n";
    const QByteArray lengthStart = "<< /Length ";
    const QByteArray streamStart = " >>\nstream\n";
    const qsizetype dictionary = offset + objectStart.size();
    if (pdf.mid(offset, objectStart.size()) != objectStart || pdf.mid(dictionary, lengthStart.size()) != lengthStart)
        return std::nullopt;
    const qsizetype lengthAt = dictionary + lengthStart.size();
    const qsizetype lengthEnd = pdf.indexOf(streamStart, lengthAt);
    bool isNumber = false;
    const qsizetype length = lengthEnd < 0 ? 0 : pdf.mid(lengthAt, lengthEnd - lengthAt).toLongLong(&isNumber);
    const qsizetype body = lengthEnd + streamStart.size();
    if (!isNumber || length <= 0 || body + length > pdf.size()) return std::nullopt;
    if (pdf.mid(body, kCMapStart.size()) != kCMapStart || pdf.mid(body + length, 10) != "\nendstream")
        return std::nullopt;
    const QByteArray cmap = pdf.mid(body, length);
    const QByteArray renamed = cMapShown(cmap, shown);
    if (renamed == cmap) return std::nullopt;
    return Edit{dictionary, body + length, lengthStart + QByteArray::number(renamed.size()) + streamStart + renamed};
}

// The cross-reference table that the end of the file points at, as QPdfWriter writes it:
// "xref\n0 N\n", N entries, the trailer, "startxref\n" and the table's offset.
struct CrossReferences {
    struct Entry {
        QByteArray line;
        std::optional<qsizetype> offset;  // of an object in use
    };
    qsizetype start = 0;
    qsizetype entries = 0;  // where the first entry starts
    qsizetype end = 0;      // and the trailer
    qsizetype numberAt = 0;
    qsizetype numberEnd = 0;
    std::vector<Entry> table;
};

std::optional<CrossReferences> crossReferencesOf(const QByteArray& pdf) {
    CrossReferences refs;
    const qsizetype startxref = pdf.lastIndexOf("startxref\n");
    if (startxref < 0) return std::nullopt;
    refs.numberAt = startxref + qsizetype(sizeof("startxref\n") - 1);
    refs.numberEnd = refs.numberAt;
    while (refs.numberEnd < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[refs.numberEnd])))
        ++refs.numberEnd;
    bool isNumber = false;
    refs.start = pdf.mid(refs.numberAt, refs.numberEnd - refs.numberAt).toLongLong(&isNumber);
    const QByteArray tableStart = "xref\n0 ";
    if (!isNumber || refs.start <= 0 || refs.start >= startxref || pdf.mid(refs.start, tableStart.size()) != tableStart)
        return std::nullopt;
    const qsizetype countAt = refs.start + tableStart.size();
    const qsizetype countEnd = pdf.indexOf('\n', countAt);
    const int count = pdf.mid(countAt, countEnd - countAt).toInt(&isNumber);
    refs.entries = countEnd + 1;
    refs.end = refs.entries + count * kXrefEntrySize;
    // One section only, the trailer right after it.
    if (!isNumber || count <= 0 || refs.end > startxref || pdf.mid(refs.end, 8) != "trailer\n") return std::nullopt;
    for (int object = 0; object < count; ++object) {
        CrossReferences::Entry entry{pdf.mid(refs.entries + object * kXrefEntrySize, kXrefEntrySize), std::nullopt};
        if (!entry.line.endsWith(" \n")) return std::nullopt;
        if (entry.line[17] == 'n') {
            entry.offset = entry.line.left(10).toLongLong(&isNumber);
            if (!isNumber || *entry.offset >= refs.start) return std::nullopt;
        }
        refs.table.push_back(entry);
    }
    return refs;
}

}  // namespace

QByteArray withCharactersShown(const QByteArray& pdf, const std::function<char16_t(char16_t)>& shown) {
    const std::optional<CrossReferences> refs = crossReferencesOf(pdf);
    if (!refs) return pdf;
    std::vector<Edit> edits;
    for (int object = 0; object < int(refs->table.size()); ++object) {
        const std::optional<qsizetype> offset = refs->table[object].offset;
        if (!offset) continue;
        if (std::optional<Edit> edit = cMapEdit(pdf, object, *offset, shown)) edits.push_back(*edit);
    }
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.from < b.from; });
    const bool overlapping = std::adjacent_find(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
                                 return b.from < a.to;
                             }) != edits.end();
    if (edits.empty() || overlapping) return pdf;

    // Where a byte before the table comes to stand once the CMaps before it are edited.
    auto moved = [&edits](qsizetype at) {
        qsizetype by = 0;
        for (const Edit& edit : edits) {
            if (edit.from < at) by += edit.bytes.size() - (edit.to - edit.from);
        }
        return at + by;
    };
    QByteArray result;
    qsizetype copied = 0;
    for (const Edit& edit : edits) {
        result += pdf.mid(copied, edit.from - copied) + edit.bytes;
        copied = edit.to;
    }
    result += pdf.mid(copied, refs->entries - copied);
    for (const CrossReferences::Entry& entry : refs->table) {
        result += entry.offset ? QByteArray::number(moved(*entry.offset)).rightJustified(10, '0') + entry.line.mid(10)
                               : entry.line;
    }
    result += pdf.mid(refs->end, refs->numberAt - refs->end) + QByteArray::number(moved(refs->start)) +
              pdf.mid(refs->numberEnd);
    return result;
}

}  // namespace vz
