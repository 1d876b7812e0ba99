#include "BareWindow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QToolBar>

#include "app/Pictures.h"
#include "beambars/MbLogic.h"
#include "general/modGeneral.h"
#include "grid/Colours.h"
#include "grid/Fonts.h"
#include "grid/GridLayout.h"
#include "grid/PageFrame.h"
#include "grid/Twips.h"

namespace vz {

std::unique_ptr<QMainWindow> MakeBareWindow() {
    struct Button {
        const char* caption;
        const char* picture;
    };
    static const Button kButtons[] = {{"梁钢筋表", "l"},    {"梁配筋率表", "p"}, {"板钢筋表", "b"},
                                      {"体积配箍率", "tj"}, {"锚固长度", "d"},   {"退出", "tc"}};
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("BareWindow"));
    window->setFixedSize(TwipsToPixels(8310), TwipsToPixels(6075));
    // The captions in the window's font, after the room the pin keeps on the left.
    window->setFont(CjkFont(QStringLiteral("宋体"), 9));
    QToolBar* toolbar = window->addToolBar(QStringLiteral("t"));
    toolbar->setMovable(false);
    auto* pinRoom = new QWidget(toolbar);
    pinRoom->setFixedSize(TwipsToPixels(120 + 255), 1);
    toolbar->addWidget(pinRoom);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const Button& b : kButtons) {
        if (QByteArray(b.picture) == "tc") toolbar->addSeparator();
        toolbar->addAction(ToolbarIcon(QString::fromLatin1(b.picture)), QString::fromUtf8(b.caption));
    }
    return window;
}

namespace {

constexpr int kCounts = 10;      // bar counts on the start table's first page
constexpr int kFrameTop = 600;   // the page frames' place in the window, in twips
constexpr int kKeptBelow = 615;  // the room the start page keeps below its table

class StartTable : public QWidget {
public:
    explicit StartTable(QWidget* parent)
        : QWidget(parent),
          diameters_(ListNumbers(kBarDiameterList)),
          size_(StandardCellSize(kPageFrameHeight, kPageFrameWidth, static_cast<int>(diameters_.size()) + 1,
                                 kCounts + 1, kKeptBelow)),
          font_(CjkFont(QStringLiteral("宋体"), 9)),
          cornerFont_(CjkFont(QStringLiteral("黑体"), 10)) {
        setGeometry(TwipsRect(kGridMargin, kFrameTop, kPageFrameWidth, kPageFrameHeight));
        // The start page's result boxes lay out their text in the bold font.
        QFontMetrics(CjkFont(QStringLiteral("宋体"), 9, true)).height();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font_);
        for (int row = 0; row <= static_cast<int>(diameters_.size()); ++row) {
            for (int column = 0; column <= kCounts; ++column) paintCell(painter, row, column);
        }
        // The captions of the page's boxes below the table.
        struct Caption {
            const char* text;
            int left;
        };
        static const Caption kCaptions[] = {{"查询结果:", 120}, {"面积合计:", 2040}, {"保护层厚度:", 5160}};
        for (const Caption& c : kCaptions) {
            painter.drawText(TwipsRect(c.left, 4680, 1455, 240), Qt::AlignLeft | Qt::AlignTop,
                             QString::fromUtf8(c.text));
        }
    }

private:
    void paintCell(QPainter& painter, int row, int column) const {
        const TwipsBox t = StandardCellBox(row, column, size_);
        const QRect box = TwipsRect(t.left, t.top, t.width, t.height);
        painter.fillRect(box, row == 0 || column == 0 ? colours::kHeader : QColor(Qt::white));
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        if (row == 0 && column == 0) {
            painter.setFont(cornerFont_);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("φ"));
            painter.drawText(box, Qt::AlignRight | Qt::AlignTop, QStringLiteral("n"));
            painter.setFont(font_);
            return;
        }
        const int d = row == 0 ? 0 : NumberAt(diameters_, row - 1);
        const QString text = row == 0      ? QString::number(column)
                             : column == 0 ? QString::number(d)
                                           : QString::number(MbArea(d, column));
        painter.drawText(box, Qt::AlignCenter, text);
    }

    std::vector<int> diameters_;
    CellSize size_;
    QFont font_;
    QFont cornerFont_;
};

}  // namespace

std::unique_ptr<QMainWindow> MakeBareWindowWithStartTable() {
    auto window = MakeBareWindow();
    new StartTable(window.get());
    return window;
}

}  // namespace vz
