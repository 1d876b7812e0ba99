#pragma once
// A page's "校核:" selector and the grades that a standard's check reads. Its first entry
// is the page's fixed check (the default), then come the standards of
// designdata/Standards.h; under a standard the concrete grade and the steel show first, in
// the grades that standard offers (only concrete the steel allows), then the page's own
// grades. The controls stand left to right in rows just above the page's lower frame, as
// many to a row as the page is wide; where the grades need a second row, the page's table
// gives up that room. Every pick is kept from one run to the next by its entry's text,
// under "<group>/check" and "<group>/<key of the grade>" ("GB/T 50010-2010 (2024)",
// "30", "HRB400", "一级"): a pick of another standard shows the same grades where it
// offers them, and the defaults where it does not.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "designdata/Standards.h"

class QComboBox;
class QLabel;

namespace vz {

class PageFrame;

class CheckSelectors : public QObject {
    Q_OBJECT
public:
    // The objectNames of a selector and of its caption: "cboMpKangzhen", "lblMpKangzhen".
    struct ControlNames {
        const char* selector;
        const char* label;
    };
    struct Grade {
        QString caption;  // "抗震等级:"
        QStringList entries;
        int defaultPosition = 0;
        const char* key;  // of the kept choice: "seismic"
        ControlNames names;
    };
    // The names of the controls that every standard's check has.
    struct CheckNames {
        ControlNames check;
        ControlNames concrete;
        ControlNames steel;
    };

    // `group` names the page's kept choices ("beamratio"); `steelCaption` captions the
    // steel's selector ("钢筋:"), which follows the concrete's, and `grades` are the page's
    // own grades after them. The lowest row ends 30 twips above `bottom`. `picked` runs
    // after each pick of the user's, once the pick is kept and the rows are laid out anew.
    CheckSelectors(PageFrame* frame, const CheckNames& names, const QString& group, const QString& fixedCheck,
                   const QString& steelCaption, const std::vector<Grade>& grades, int bottom,
                   std::function<void()> picked);

    // The standard picked, nullptr under the fixed check.
    const standards::Standard* standard() const;
    bool codeCheck() const { return standard() != nullptr; }
    // What grade selector `grade` shows (-1 for none): the concrete's (0) and the steel's
    // (1) as positions of designdata/Materials.h, then the page's grades in the order given,
    // as positions of their entries.
    int position(std::size_t grade) const;
    QComboBox* checkSelector() const { return checkControl_.selector; }
    // The check and, under a standard, its grades as they read: "校核: GB 50010-2010".
    QStringList shownChoices() const;
    // In the order of `position`.
    QComboBox* gradeSelector(std::size_t grade) const { return grades_[grade].selector; }
    // Twips the rows take beyond the one row of the fixed check: what the table above
    // them leaves free in addition.
    int extraHeight() const;

private:
    struct Control {
        QLabel* label = nullptr;
        QComboBox* selector = nullptr;
        QString key;
        // What each entry stands for: a grade of designdata/Materials.h, or the entry's
        // place in the list of the check or of the page's grade.
        std::vector<int> values;
    };
    Control makeControl(const QString& caption, const char* key, ControlNames names);
    void offer(Control& control, const QStringList& names, std::vector<int> values, int wanted, int fallback);
    void offerMaterials(int concrete, int steel);
    void keep(const Control& control);
    void pickedIn(const Control& control);
    int checkSelectorWidth() const;
    void layOut();

    PageFrame* frame_;
    QString group_;
    int bottom_;
    std::function<void()> picked_;
    Control checkControl_;
    std::vector<Control> grades_;
    int rows_ = 1;
};

}  // namespace vz
