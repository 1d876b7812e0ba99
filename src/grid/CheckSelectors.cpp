#include "grid/CheckSelectors.h"

#include <QComboBox>
#include <QLabel>

#include "general/Choices.h"
#include "grid/Controls.h"
#include "grid/PageFrame.h"
#include "grid/Twips.h"

namespace vz {

namespace {

constexpr int kLeft = 120;  // twips, as the page's other controls
constexpr int kSelectorHeight = 300;
constexpr int kRowPitch = 345;  // a selector and the gap to the next row
constexpr int kRowAboveBottom = 330;
constexpr int kLabelDrop = 23;  // a label's text stands level with its selector's
constexpr int kCaptionGap = 2;  // px between a caption and its selector
constexpr int kControlGap = 8;  // px between one selector and the next caption

}  // namespace

CheckSelectors::CheckSelectors(PageFrame* frame, const char* checkName, const char* checkLabelName,
                               const QString& group, const QStringList& checkEntries, std::vector<Grade> grades,
                               int bottom, std::function<void()> picked)
    : QObject(frame), frame_(frame), group_(group), bottom_(bottom), picked_(std::move(picked)) {
    checkControl_ = makeControl(QStringLiteral("校核:"), checkEntries, 0, "check", checkName, checkLabelName);
    check_ = checkControl_.selector;
    for (const Grade& grade : grades)
        grades_.push_back(makeControl(grade.caption, grade.entries, grade.defaultPosition, grade.key,
                                      grade.selectorName, grade.labelName));
    layOut();
}

CheckSelectors::Control CheckSelectors::makeControl(const QString& caption, const QStringList& entries,
                                                    int defaultPosition, const char* key, const char* selectorName,
                                                    const char* labelName) {
    Control control;
    control.key = group_ + u'/' + QString::fromLatin1(key);
    // Its row and width come with layOut; the tab order reads every selector by its box,
    // also a hidden one, and so it has its height from the start.
    control.selector = MakeSelector(frame_, kLeft, 0, 0, kSelectorHeight);
    control.selector->addItems(entries);
    control.selector->setCurrentIndex(choices::Remembered(control.key, defaultPosition, control.selector->count()));
    control.label = MakeLabel(frame_, caption, kLeft, 0, 0, 0, false);
    control.label->setBuddy(control.selector);
    control.selector->setObjectName(QString::fromLatin1(selectorName));
    control.label->setObjectName(QString::fromLatin1(labelName));
    OnPick(control.selector, this, [this, selector = control.selector, key = control.key] {
        choices::Remember(key, selector->currentIndex());
        layOut();
        picked_();
    });
    return control;
}

bool CheckSelectors::codeCheck() const {
    return check_->currentIndex() == 1;
}

int CheckSelectors::position(std::size_t grade) const {
    return grades_[grade].selector->currentIndex();
}

int CheckSelectors::extraHeight() const {
    return (rows_ - 1) * kRowPitch;
}

void CheckSelectors::layOut() {
    // Captions and selectors as wide as their texts, in the page's font; a row holds as
    // many as fit between the page's margins.
    std::vector<const Control*> shown{&checkControl_};
    for (const Control& grade : grades_) {
        grade.label->setVisible(codeCheck());
        grade.selector->setVisible(codeCheck());
        if (codeCheck()) shown.push_back(&grade);
    }
    const int left = TwipsRect(kLeft, 0, 0, 0).left();
    const int right = TwipsRect(0, 0, kPageFrameWidth - kLeft, 0).width();
    struct Place {
        int row, x, labelWidth, selectorWidth;
    };
    std::vector<Place> places;
    int row = 0;
    int x = left;
    for (const Control* c : shown) {
        const int labelWidth = c->label->fontMetrics().horizontalAdvance(c->label->text()) + kCaptionGap;
        const int selectorWidth = c->selector->sizeHint().width();
        if (x > left && x + labelWidth + selectorWidth > right) {
            ++row;
            x = left;
        }
        places.push_back({row, x, labelWidth, selectorWidth});
        x += labelWidth + selectorWidth + kControlGap;
    }
    rows_ = row + 1;
    const int lowestTop = bottom_ - kRowAboveBottom;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Place& p = places[i];
        const int rowTop = lowestTop - (rows_ - 1 - p.row) * kRowPitch;
        const QRect selectorBox = TwipsRect(0, rowTop, 0, kSelectorHeight);
        const QRect labelBox = TwipsRect(0, rowTop + kLabelDrop, 0, 255);
        shown[i]->label->setGeometry(p.x, labelBox.top(), p.labelWidth, labelBox.height());
        shown[i]->selector->setGeometry(p.x + p.labelWidth, selectorBox.top(), p.selectorWidth, selectorBox.height());
    }
    frame_->setReadingTabOrder();
}

QStringList CheckSelectors::shownChoices() const {
    QStringList choices{checkControl_.label->text() + u' ' + check_->currentText()};
    if (!codeCheck()) return choices;
    for (const Control& grade : grades_) choices << grade.label->text() + u' ' + grade.selector->currentText();
    return choices;
}

}  // namespace vz
