#pragma once
// A page's "校核:" selector and the grades that the code's check reads. Its first entry
// is the page's fixed check (the default), its second the code's; the grade selectors
// show under the code's check only. The controls stand left to right in rows just above
// the page's lower frame, as many to a row as the page is wide; where the code's grades
// need a second row, the page's table gives up that room. Every pick is kept from one
// run to the next, under "<group>/check" and "<group>/<key of the grade>".

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;

namespace vz {

class PageFrame;

class CheckSelectors : public QObject {
    Q_OBJECT
public:
    struct Grade {
        QString caption;  // "混凝土等级:"
        QStringList entries;
        int defaultPosition = 0;
        const char* key;           // of the kept choice: "concrete"
        const char* selectorName;  // the objectNames of the selector and its caption:
        const char* labelName;     // "cboMpConcrete", "lblMpConcrete"
    };

    // `checkName` and `checkLabelName` are the objectNames of the "校核:" selector and its
    // caption, `group` names the page's kept choices ("beamratio"); the lowest row ends
    // 30 twips above `bottom`. `picked` runs after each pick of the user's, once the pick
    // is kept and the rows are laid out anew.
    CheckSelectors(PageFrame* frame, const char* checkName, const char* checkLabelName, const QString& group,
                   const QStringList& checkEntries, std::vector<Grade> grades, int bottom,
                   std::function<void()> picked);

    bool codeCheck() const;
    // The entry picked in grade selector `grade` (in the order given).
    int position(std::size_t grade) const;
    QComboBox* checkSelector() const { return check_; }
    // The check and, under the code's, its grades as they read: "校核: GB 50010-2010".
    QStringList shownChoices() const;
    QComboBox* gradeSelector(std::size_t grade) const { return grades_[grade].selector; }
    // Twips the rows take beyond the one row of the fixed check: what the table above
    // them leaves free in addition.
    int extraHeight() const;

private:
    struct Control {
        QLabel* label = nullptr;
        QComboBox* selector = nullptr;
        QString key;
    };
    Control makeControl(const QString& caption, const QStringList& entries, int defaultPosition, const char* key,
                        const char* selectorName, const char* labelName);
    void layOut();

    PageFrame* frame_;
    QString group_;
    int bottom_;
    std::function<void()> picked_;
    QComboBox* check_ = nullptr;
    Control checkControl_;
    std::vector<Control> grades_;
    int rows_ = 1;
};

}  // namespace vz
