#include "copy/TableOut.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableView>

#include "copy/CadCopy.h"
#include "copy/PdfText.h"
#include "copy/TableSheet.h"
#include "grid/CellGrid.h"

namespace vz {

namespace {

const QString kCsvFilter = QStringLiteral("CSV 文件 (*.csv)");
const QString kPdfFilter = QStringLiteral("PDF 文件 (*.pdf)");

QString askWithDialog(QWidget* parent, const QString& suggested, TableFileType& chosen) {
    QString filter = chosen == TableFileType::Pdf ? kPdfFilter : kCsvFilter;
    const QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("另存为"), suggested,
                                                      kCsvFilter + QStringLiteral(";;") + kPdfFilter, &filter);
    chosen = filter == kPdfFilter ? TableFileType::Pdf : TableFileType::Csv;
    return name;
}

bool askWithPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Paints the sheet from a fresh page of the device on; false when the device cannot take it.
bool paintOn(QPagedPaintDevice& device, const TableSheet& sheet) {
    setSheetPage(device);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    paintSheet(painter, sheet, [&device] { return device.newPage(); });
    return painter.end();
}

TableTexts textsOf(const QList<QList<CellLook>>& cells) {
    TableTexts texts;
    for (const QList<CellLook>& row : cells) {
        QStringList line;
        for (const CellLook& look : row) line << look.text;
        texts << line;
    }
    return texts;
}

// A CSV file's rows: the options, if they head it, each a row of its own and an empty
// row after them, then the table's.
TableTexts csvRowsOf(const TableContent& content) {
    TableTexts rows;
    if (content.optionsInCsv && !content.options.isEmpty()) {
        for (const QString& option : content.options) rows << QStringList{option};
        rows << QStringList{};
    }
    return rows + textsOf(content.cells);
}

// Writes the bytes to their end, a write that falls short taken up again where it
// stopped: a disk that fills makes the next write fail, with its reason.
bool writeAll(QIODevice& device, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

}  // namespace

TableOut::TableOut(CellGrid& grid, std::function<TableContent()> content)
    : QObject(grid.view()),
      grid_(grid),
      content_(std::move(content)),
      menu_(new QMenu(grid.view())),
      askFile_(askWithDialog),
      askPrinter_(askWithPrintDialog) {
    QTableView* view = grid.view();
    menu_->setObjectName(QStringLiteral("mnuTable"));
    connect(addItem(QStringLiteral("mnuCopyTable"), QStringLiteral("复制整表"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
            &QAction::triggered, this, &TableOut::copy);
    connect(addItem(QStringLiteral("mnuSaveTable"), QStringLiteral("另存为…"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &TableOut::saveAs);
    connect(addItem(QStringLiteral("mnuPrintTable"), QStringLiteral("打印…"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &TableOut::print);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, menu_,
            [this, view](const QPoint& at) { menu_->popup(view->viewport()->mapToGlobal(at)); });
}

QAction* TableOut::addItem(const QString& objectName, const QString& text, const QKeySequence& keys) {
    QAction* item = menu_->addAction(text);
    item->setObjectName(objectName);
    // Shown in the menu; an item of a pop-up menu alone never takes its key, which the
    // window binds once for every table.
    item->setShortcut(keys);
    return item;
}

void TableOut::addCadRowCopy(std::function<QString(CellPos cell)> drawingText, const CadSymbolChoice& symbol) {
    const auto copyRow = [drawingText, &symbol](CellPos cell) { copyCadText(drawingText(cell), symbol.current()); };
    grid_.setCopier(copyRow);
    menu_->addSeparator();
    QAction* item = menu_->addAction(QStringLiteral("复制为CAD文字"));
    item->setObjectName(QStringLiteral("mnuCopyRowCad"));
    item->setShortcut(QKeySequence::Copy);
    // Of the row lit, by the pointer that opened the menu or by the keyboard.
    connect(menu_, &QMenu::aboutToShow, item, [this, item, drawingText] {
        item->setEnabled(grid_.hovered().isDataCell() && !drawingText(grid_.hovered()).isEmpty());
    });
    connect(item, &QAction::triggered, this, [this, copyRow] {
        if (grid_.hovered().isDataCell()) copyRow(grid_.hovered());
    });
}

void TableOut::copy() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(tabSeparatedText(textsOf(content_().cells)));
}

bool TableOut::saveAs() {
    TableFileType chosen = TableFileType::Csv;
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(grid_.name());
    const QString name = askFile_(grid_.view()->window(), suggested, chosen);
    if (name.isEmpty()) return false;
    return save(tableFileFor(name, chosen));
}

std::optional<QByteArray> TableOut::fileBytes(TableFileType type) const {
    const TableContent content = content_();
    if (type == TableFileType::Csv) return csvBytes(csvRowsOf(content));
    const TableSheet sheet = sheetOf(grid_, content);
    QBuffer painted;
    painted.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&painted);
    pdf.setTitle(grid_.name());
    pdf.setCreator(QStringLiteral("Varavezu"));
    if (!paintOn(pdf, sheet)) return std::nullopt;
    // The PDF's text is named by the characters the sheet shows before it is written out.
    return withCharactersShown(painted.data(), shownCharacters(sheet));
}

bool TableOut::save(const TableFile& file) {
    // The file is written beside its place and takes it only when whole. QSaveFile's
    // commit takes no notice of a write that falls short (a disk that fills halfway), be
    // it its own buffer's or one past it: the file is made in memory and written
    // unbuffered, each write's count checked.
    const std::optional<QByteArray> bytes = fileBytes(file.type);
    QSaveFile out(file.path);
    const bool saved =
        bytes && out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(out, *bytes) && out.commit();
    if (!saved) {
        const QString reason = out.errorString();
        out.cancelWriting();
        QMessageBox::warning(grid_.view()->window(), QStringLiteral("另存为"),
                             QStringLiteral("无法保存文件 %1：%2").arg(QDir::toNativeSeparators(file.path), reason));
    }
    return saved;
}

void TableOut::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(grid_.name());
    if (!askPrinter_(grid_.view()->window(), printer)) return;
    // Printed to a PDF file, the sheet is the saved PDF, whose text reads as it shows.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        save({printer.outputFileName(), TableFileType::Pdf});
        return;
    }
    paintOn(printer, sheetOf(grid_, content_()));
}

}  // namespace vz
