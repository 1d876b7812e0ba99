#pragma once
// A table of answers, best first, ten to a page: a header row of column titles, a
// header column of ranks, two arrows that page through the answers, and a line under
// the table that says why it is empty. The page gives the number of answers and what
// each one reads; the table shows the page of them the arrows are on.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "grid/CellView.h"

class QLabel;
class QWidget;

namespace vz {

class ArrowPair;
class CellGrid;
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
    using RowTexts = std::function<QStringList(int answer)>;
    using Explanation = std::function<QString(int answer)>;

    static constexpr int kAnswersPerPage = 10;

    AnswerTable(QWidget* frame, const Setup& setup);

    // The table made and laid out, to be filled by the show() that follows: one build
    // and its answers fill the table once. False when it cannot be made.
    bool build();
    // New answers, shown from the first page on; none with the reason why.
    void show(int count, RowTexts rowTexts, Explanation explanation, const QString& reason);
    // The same answers again, from the first page on.
    void showFirstPage();
    // The explanation of the answer in the row of a cell; "" for a row without one.
    QString explanation(CellPos cell) const;
    int answerCount() const { return count_; }

    CellGrid* grid() const { return grid_; }
    QLabel* reasonLine() const { return reasonLine_; }
    ArrowPair* paging() const { return paging_; }
    PagingArrow* arrow(int index) const;

private:
    // The answer in a row of the page shown, or -1 when the row has none.
    int answerAt(int row) const;
    CellView cellView(int row, int column) const;
    void showPage();

    Setup setup_;
    CellGrid* grid_;
    QLabel* reasonLine_;
    ArrowPair* paging_;
    int count_ = 0;
    RowTexts rowTexts_;
    Explanation explanation_;
    // The cells' texts of the rows of the page shown.
    std::vector<QStringList> pageTexts_;
};

}  // namespace vz
