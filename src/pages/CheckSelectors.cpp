#include "pages/CheckSelectors.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "designdata/Materials.h"
#include "grid/Twips.h"
#include "keptchoices/Choices.h"
#include "numbers/NumbersAndLists.h"
#include "pages/Controls.h"
#include "pages/PageFrame.h"

namespace vz {

namespace {

constexpr int kLeft = 120;  // twips, as the page's other controls
constexpr int kSelectorHeight = 300;
constexpr int kRowPitch = 345;  // a selector and the gap to the next row
constexpr int kRowAboveBottom = 330;
constexpr int kLabelDrop = 23;  // a label's text stands level with its selector's
constexpr int kCaptionGap = 2;  // px between a caption and its selector
constexpr int kControlGap = 8;  // px between one selector and the next caption

// The grade selectors that every standard's check has, before the page's own.
constexpr std::size_t kConcrete = 0;
constexpr std::size_t kSteel = 1;

std::vector<int> positions(qsizetype count) {
    std::vector<int> positions(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int>(i);
    return positions;
}

int indexOf(const std::vector<int>& values, int value) {
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

}  // namespace

CheckSelectors::CheckSelectors(PageFrame* frame, const CheckNames& names, const QString& group,
                               const QString& fixedCheck, const QString& steelCaption, const std::vector<Grade>& grades,
                               int bottom, std::function<void()> picked)
    : QObject(frame), frame_(frame), group_(group), bottom_(bottom), picked_(std::move(picked)) {
    QStringList checks{fixedCheck};
    for (const standards::Standard* standard : standards::kStandards) checks << standard->name;
    checkControl_ = makeControl(QStringLiteral("校核:"), "check", names.check);
    offer(checkControl_, checks, positions(checks.size()), choices::rememberedEntry(checkControl_.key, checks, 0), 0);

    grades_.push_back(makeControl(QStringLiteral("混凝土等级:"), "concrete", names.concrete));
    grades_.push_back(makeControl(steelCaption, "steel", names.steel));
    for (const Grade& grade : grades) {
        Control control = makeControl(grade.caption, grade.key, grade.names);
        offer(control, grade.entries, positions(grade.entries.size()),
              choices::rememberedEntry(control.key, grade.entries, grade.defaultPosition), grade.defaultPosition);
        grades_.push_back(control);
    }
    // The grade kept, found among all the grades of its table: the standard picked may
    // not offer it.
    offerMaterials(choices::rememberedEntry(grades_[kConcrete].key, listItems(materials::kConcreteGradeList),
                                            materials::kDefaultConcretePosition),
                   choices::rememberedEntry(grades_[kSteel].key, listItems(materials::kSteelGradeList),
                                            materials::kDefaultSteelPosition));

    onPick(checkControl_.selector, this, [this] { pickedIn(checkControl_); });
    // grades_ holds all its controls now: the references stay good.
    for (const Control& grade : grades_) onPick(grade.selector, this, [this, &grade] { pickedIn(grade); });
    layOut();
}

CheckSelectors::Control CheckSelectors::makeControl(const QString& caption, const char* key, ControlNames names) {
    Control control;
    control.key = group_ + u'/' + QString::fromLatin1(key);
    // Its entries come with the standard, its row and width with layOut; the tab order
    // reads every selector by its box, also a hidden one, and so it has its height from
    // the start.
    control.selector = makeSelector(frame_, kLeft, 0, 0, kSelectorHeight);
    control.label = makeLabel(frame_, caption, kLeft, 0, 0, 0, false);
    control.label->setBuddy(control.selector);
    control.selector->setObjectName(QString::fromLatin1(names.selector));
    control.label->setObjectName(QString::fromLatin1(names.label));
    return control;
}

// The entries named by `values` (items of `names`), showing the one that stands for
// `wanted` or else the one for `fallback`; from code, so no pick runs.
void CheckSelectors::offer(Control& control, const QStringList& names, std::vector<int> values, int wanted,
                           int fallback) {
    QStringList entries;
    for (int value : values) entries << names.value(value);
    const int index = indexOf(values, wanted);
    fillSelector(control.selector, entries, index >= 0 ? index : indexOf(values, fallback));
    control.values = std::move(values);
}

// The concrete and steel grades of the standard picked (of the first standard while the
// fixed check hides them), showing the grades asked for where it offers them. A concrete
// that the standard offers, but not with the steel shown, is raised to the lowest grade
// that the steel allows, and the concrete's tool tip says so.
void CheckSelectors::offerMaterials(int concrete, int steel) {
    const standards::Standard& standard = codeCheck() ? *this->standard() : *standards::kStandards.front();
    offer(grades_[kSteel], listItems(materials::kSteelGradeList), standards::steelGrades(standard), steel,
          materials::kDefaultSteelPosition);
    const int steelShown = position(kSteel);
    std::vector<int> concretes = standards::concreteGrades(standard, steelShown);
    const bool raised = standards::tooLowForTheSteel(standard, concrete, steelShown);
    const int lowest = concretes.front();
    offer(grades_[kConcrete], listItems(materials::kConcreteGradeList), std::move(concretes),
          raised ? lowest : concrete, materials::kDefaultConcretePosition);
    grades_[kConcrete].selector->setToolTip(raised ? standards::raisedConcreteNote(standard, steelShown) : QString());
}

void CheckSelectors::keep(const Control& control) {
    keepEntry(control.selector, control.key);
}

void CheckSelectors::pickedIn(const Control& control) {
    keep(control);
    if (codeCheck() && (&control == &checkControl_ || &control == &grades_[kSteel])) {
        // The standard or the steel can change the grades offered; the concrete and the
        // steel keep what they then show.
        offerMaterials(position(kConcrete), position(kSteel));
        keep(grades_[kConcrete]);
        keep(grades_[kSteel]);
    }
    // A concrete picked is no longer the raised one.
    if (&control == &grades_[kConcrete]) control.selector->setToolTip(QString());
    layOut();
    picked_();
}

const standards::Standard* CheckSelectors::standard() const {
    const int check = checkControl_.selector->currentIndex();
    return check > 0 ? standards::kStandards[static_cast<std::size_t>(check - 1)] : nullptr;
}

int CheckSelectors::position(std::size_t grade) const {
    const Control& control = grades_[grade];
    const int index = control.selector->currentIndex();
    return index >= 0 ? control.values[static_cast<std::size_t>(index)] : -1;
}

int CheckSelectors::extraHeight() const {
    return (rows_ - 1) * kRowPitch;
}

// The check selector is as wide as the entry shown needs, and at least as wide as the
// fixed check and the first standard need: a pick between those two moves nothing.
int CheckSelectors::checkSelectorWidth() const {
    const QComboBox* check = checkControl_.selector;
    const QFontMetrics metrics = check->fontMetrics();
    const auto textWidth = [&metrics](const QString& text) { return metrics.boundingRect(text).width(); };
    int widest = 0;
    for (int i = 0; i < check->count(); ++i) widest = std::max(widest, textWidth(check->itemText(i)));
    const int needed =
        std::max({textWidth(check->itemText(0)), textWidth(check->itemText(1)), textWidth(check->currentText())});
    // The size hint is the widest entry's text with the style's frame and arrow around it.
    return check->sizeHint().width() - widest + needed;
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
    const int left = twipsRect(kLeft, 0, 0, 0).left();
    const int right = twipsRect(0, 0, kPageFrameWidth - kLeft, 0).width();
    struct Place {
        int row, x, labelWidth, selectorWidth;
    };
    std::vector<Place> places;
    int row = 0;
    int x = left;
    for (const Control* c : shown) {
        const int labelWidth = c->label->fontMetrics().horizontalAdvance(c->label->text()) + kCaptionGap;
        const int selectorWidth = c == &checkControl_ ? checkSelectorWidth() : c->selector->sizeHint().width();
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
        const QRect selectorBox = twipsRect(0, rowTop, 0, kSelectorHeight);
        const QRect labelBox = twipsRect(0, rowTop + kLabelDrop, 0, 255);
        shown[i]->label->setGeometry(p.x, labelBox.top(), p.labelWidth, labelBox.height());
        shown[i]->selector->setGeometry(p.x + p.labelWidth, selectorBox.top(), p.selectorWidth, selectorBox.height());
    }
    frame_->setReadingTabOrder();
}

QStringList CheckSelectors::shownChoices() const {
    QStringList choices{checkControl_.label->text() + u' ' + checkControl_.selector->currentText()};
    if (!codeCheck()) return choices;
    for (const Control& grade : grades_) choices << grade.label->text() + u' ' + grade.selector->currentText();
    return choices;
}

}  // namespace vz
