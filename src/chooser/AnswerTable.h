#pragma once
// A table of answers, best first, ten to a page: a header row of column titles, a
// header column of ranks, two arrows that page through the answers (and the keys that
// go on past a page's rows), and a line under the table that says why it is empty. The
// page gives the number of answers and what each one reads; the table shows the page
// of them the arrows are on, and gives out every answer.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "grid/CellGrid.h"
#include "grid/CellView.h"

class QLabel;
class QWidget;

namespace vz {

class ArrowPair;
class PagingArrow;

class AnswerTable : public QObject {
    Q_OBJECT
public:
    struct Setup {
        QString tableName;              // what assistive technology calls it: "梁配筋方案"
        QStringList columnTitles;       // {"配筋", "面积", ...}
        std::vector<int> columnWidths;  // in twips, the rank column first
        int left = 0;                   // the table's top-left corner in the frame, in twips
        int top = 0;
    };
    // What the page tells of its answers: the texts of answer i's cells (first = 0) in
    // the order of the columns, and its explanation.
    struct Answers {
        int count = 0;
        std::function<QStringList(int answer)> rowTexts;
        std::function<QString(int answer)> explanation;
        // The bars of answer i as a drawing's text writes them.
        std::function<QString(int answer)> drawingText;
        // Why there are none.
        QString reason;
    };

    static constexpr int kAnswersPerPage = 10;

    AnswerTable(QWidget* frame, const Setup& setup);

    // The table made and laid out, to be filled by the show() that follows: one build
    // and its answers fill the table once. False when it cannot be made.
    bool build();
    // New answers, shown from the first page on; none with the reason why.
    void show(Answers answers);
    // The same answers again, from the first page on.
    void showFirstPage();
    // The explanation of the answer in the row of a cell; "" for a row without one.
    QString explanation(CellPos cell) const;
    // The bars of the answer in the row of a cell as a drawing writes them; "" for a row
    // without one.
    QString drawingText(CellPos cell) const;
    int answerCount() const { return answers_.count; }
    // Every answer, not only the page shown, in the table's colours, under the options.
    TableContent allAnswers(const QStringList& options) const;

    CellGrid* grid() const { return grid_; }
    QLabel* reasonLine() const { return reasonLine_; }
    ArrowPair* paging() const { return paging_; }
    PagingArrow* arrow(int index) const;

private:
    // The answer in a row of the page shown, or -1 when the row has none.
    int answerAt(int row) const;
    CellView cellView(int row, int column) const;
    void showPage();
    // The next page (step 1) or the one before (-1) shown; false when there is none.
    bool turnPage(int step);
    void setReason(const QString& reason);

    Setup setup_;
    CellGrid* grid_;
    QLabel* reasonLine_;
    ArrowPair* paging_;
    Answers answers_;
    // The rows of the page shown: their cells' texts and the tool tip of each cell.
    struct RowShown {
        QStringList texts;
        QString explanation;
    };
    std::vector<RowShown> pageRows_;
};

}  // namespace vz
