#include "copy/TableSheet.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <algorithm>
#include <vector>

#include "grid/CellGrid.h"
#include "grid/CornerPicture.h"
#include "grid/Fonts.h"

namespace vz {

namespace {

const QColor kRule{128, 128, 128};
// A table is drawn smaller to fit one page down to this scale; longer, it takes more pages.
constexpr double kMinLengthScale = 0.6;
// How far a row may reach below the page's end, allowing for the rounding of its height.
constexpr double kSlack = 0.01;
const QColor kDiagonal{0, 0, 0};

// The window's CJK face behind a Latin one of the same kind. Drawn in the CJK face, a
// PDF's letters and digits next to each other (HPB235, GB 50010) lose the digits when
// its text is read back or searched.
QFont sheetFont(const QString& name, int pointSize, bool bold = false) {
    QFont font = cjkFont(name, pointSize, bold);
    const QString latin =
        name == QStringLiteral("黑体") ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Serif");
    font.setFamilies({latin, font.family()});
    return font;
}

struct SheetFonts {
    QFont title;
    QFont text;
    QFont bold;
};

SheetFonts fontsOfSheet() {
    return {sheetFont(QStringLiteral("黑体"), 14, true), sheetFont(QStringLiteral("宋体"), 10),
            sheetFont(QStringLiteral("宋体"), 10, true)};
}

// The options, as many to a line as the width takes: a line breaks between two options
// only, as a caption broken in two (钢 / 筋) is found by no search of the sheet.
QString optionLines(const QStringList& options, const QFontMetricsF& metrics, double width) {
    const QString gap = QStringLiteral("    ");
    QString lines;
    QString line;
    for (const QString& option : options) {
        const QString longer = line.isEmpty() ? option : line + gap + option;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines += line + u'\n';
            line = option;
        } else {
            line = longer;
        }
    }
    return lines + line;
}

// The glyph of the character in the face; 0 for none.
quint32 glyphOf(const QRawFont& face, char16_t c) {
    return face.glyphIndexesForString(QString(QChar(c))).value(0);
}

}  // namespace

TableSheet sheetOf(const CellGrid& grid, const TableContent& content) {
    return {grid.name(), content.options, grid.rowLabel(), grid.columnLabel(), content.cells};
}

void setSheetPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
}

void paintSheet(QPainter& painter, const TableSheet& sheet, const std::function<bool()>& newPage) {
    QPaintDevice* device = painter.device();
    const double width = device->width();
    const double height = device->height();
    const double point = device->logicalDpiY() / 72.0;

    // Plain variables, not a structured binding: the row painter below captures them,
    // which clang before 16 (and so clang-tidy) cannot compile.
    const SheetFonts fonts = fontsOfSheet();
    const QFont& titleFont = fonts.title;
    const QFont& textFont = fonts.text;
    const QFont& boldFont = fonts.bold;

    // The title and the options, wrapped to the page's width.
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    QRectF titleBox =
        painter.boundingRect(QRectF(0, 0, width, height), Qt::AlignHCenter | Qt::TextWordWrap, sheet.title);
    painter.drawText(QRectF(0, 0, width, titleBox.height()), Qt::AlignHCenter | Qt::TextWordWrap, sheet.title);
    double top = titleBox.height() + 6 * point;
    painter.setFont(textFont);
    const QString options = optionLines(sheet.options, QFontMetricsF(textFont, device), width);
    const QRectF optionsBox = painter.boundingRect(QRectF(0, top, width, height - top), Qt::TextWordWrap, options);
    painter.drawText(QRectF(0, top, width, optionsBox.height()), Qt::TextWordWrap, options);
    top += optionsBox.height() + 10 * point;

    // The columns as wide as their widest text, the whole spread over the page's width.
    const int rows = static_cast<int>(sheet.cells.size());
    const int columns = rows > 0 ? static_cast<int>(sheet.cells.front().size()) : 0;
    if (rows == 0 || columns == 0) return;
    const QFontMetricsF metrics(boldFont, device);
    const double padding = 4 * point;
    std::vector<double> columnWidths(static_cast<std::size_t>(columns), 0);
    for (const QList<CellLook>& row : sheet.cells) {
        for (int c = 0; c < columns; ++c) {
            const double w = metrics.horizontalAdvance(row[c].text) + 2 * padding;
            columnWidths[c] = std::max(columnWidths[c], w);
        }
    }
    columnWidths[0] =
        std::max(columnWidths[0], 2 * metrics.horizontalAdvance(sheet.rowLabel + sheet.columnLabel) + 4 * padding);
    double natural = 0;
    for (double w : columnWidths) natural += w;
    const double rowHeight = metrics.height() + 2 * padding;
    const double cornerHeight = 2 * rowHeight;
    const double tableHeight = cornerHeight + (rows - 1) * rowHeight;
    // A table too wide for the page is drawn smaller, a narrow one is widened to the page;
    // one a little too long for the page is drawn smaller still, a longer one goes on
    // over more pages.
    const double widthScale = std::min(1.0, width / natural);
    const double lengthScale = (height - top) / tableHeight;
    const double scale = lengthScale >= kMinLengthScale ? std::min(widthScale, lengthScale) : widthScale;
    const double extra = natural * scale < width ? (width / scale - natural) / columns : 0;

    const auto paintRow = [&](int r, double y) {
        const double h = r == 0 ? cornerHeight : rowHeight;
        double x = 0;
        for (int c = 0; c < columns; ++c) {
            const double w = columnWidths[c] + extra;
            const QRectF box(x, y, w, h);
            const CellLook& look = sheet.cells[r][c];
            if (r == 0 && c == 0) {
                paintCornerPicture(painter, box.toRect(), box.toRect(), sheet.rowLabel, sheet.columnLabel, kDiagonal);
            } else {
                painter.fillRect(box, look.background);
                painter.setPen(look.foreground);
                painter.setFont(look.bold ? boldFont : textFont);
                painter.drawText(box, Qt::AlignCenter, look.text);
            }
            painter.setPen(QPen(kRule, 0.5 * point));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            x += w;
        }
        return y + h;
    };

    painter.save();
    painter.translate(0, top);
    painter.scale(scale, scale);
    double pageBottom = (height - top) / scale;
    double y = paintRow(0, 0);
    for (int r = 1; r < rows; ++r) {
        if (y + rowHeight > pageBottom + kSlack) {
            // The rows go on on the next page, under the header row again.
            if (!newPage()) break;
            painter.restore();
            painter.save();
            painter.scale(scale, scale);
            pageBottom = height / scale;
            y = paintRow(0, 0);
        }
        y = paintRow(r, y);
    }
    painter.restore();
}

std::function<char16_t(char16_t)> shownCharacters(const TableSheet& sheet) {
    QString text = sheet.title + sheet.options.join(QString()) + sheet.rowLabel + sheet.columnLabel;
    for (const QList<CellLook>& row : sheet.cells) {
        for (const CellLook& look : row) text += look.text;
    }
    QSet<char16_t> onSheet;
    for (QChar c : text) onSheet.insert(c.unicode());

    // Each face that draws the sheet, for its letters and for its ideographs, with the
    // characters of the sheet by their glyphs.
    struct Face {
        QRawFont font;
        QHash<quint32, char16_t> characters;
    };
    std::vector<Face> faces;
    const SheetFonts fonts = fontsOfSheet();
    for (const QFont& font : {fonts.title, fonts.text, fonts.bold, cornerPictureFont()}) {
        for (QFontDatabase::WritingSystem script : {QFontDatabase::Latin, QFontDatabase::SimplifiedChinese}) {
            Face face{QRawFont::fromFont(font, script), {}};
            for (char16_t c : onSheet) {
                if (const quint32 glyph = glyphOf(face.font, c)) face.characters.insert(glyph, c);
            }
            faces.push_back(face);
        }
    }
    return [onSheet, faces](char16_t named) {
        if (onSheet.contains(named)) return named;
        for (const Face& face : faces) {
            const quint32 glyph = glyphOf(face.font, named);
            if (glyph != 0 && face.characters.contains(glyph)) return face.characters.value(glyph);
        }
        return named;
    };
}

}  // namespace vz
