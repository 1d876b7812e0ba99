#include "anchorage/AnchorageLogic.h"

#include <QStringList>
#include <algorithm>

#include "numbers/NumbersAndLists.h"

namespace vz::anchorage {

namespace {

constexpr double kRibbedThickBarFactor = 1.1;  // ζa of ribbed bars thicker than 25 mm
constexpr int kThickBarAbove = 25;             // mm
const QString kComma = QStringLiteral(",");

// What an edition of the code sets besides its table rows.
struct EditionRules {
    double minimum;               // least anchorage length, mm
    bool seismicFactorOnMinimum;  // see RowFactors
    int ftHeldAbove;              // fcu,k of the grade whose ft every higher grade takes
    EditionSteels steels;
};

// An edition's rules with what its steels give: the table rows and their list text.
struct EditionTable {
    EditionRules rules;
    SteelRows rows;
    QString rowList;
};

EditionTable withRows(EditionRules rules) {
    SteelRows rows;
    QStringList names;
    for (const int position : materials::positionsOf(rules.steels.table, rules.steels.names)) {
        rows.push_back(&rules.steels.table[static_cast<std::size_t>(position)]);
        names << materials::nameOf(*rows.back());
    }
    return {std::move(rules), std::move(rows), names.join(kComma)};
}

const EditionTable& tableOf(Edition edition) {
    // 2002: from C40 on ft stays that of C40; no anchorage length is shorter than
    // 250 mm (9.3.2), read as the edition's detailing atlas prints it: for the length
    // the table gives, seismic factor included.
    static const EditionTable gb2002 =
        withRows({250, false, 40, {materials::kSteelGrades2002, {"HPB235", "HRB335", "HRB400", "RRB400"}}});
    // 2010: ft rises to C60; above C60 it stays that of C60; la is at least 200 mm
    // (8.3.1) and laE = ζaE · la (11.1.7).
    static const EditionTable gb2010 =
        withRows({200, true, 60, {materials::kSteelGrades, {"HPB300", "HRB335", "HRB400", "HRB500"}}});
    return edition == Edition::Gb2010 ? gb2010 : gb2002;
}

// Table 8.3.1 of 2010 (9.3.1 of 2002): the shape factor α of plain and of ribbed bars.
double shapeFactor(const materials::SteelGrade& steel) {
    return steel.ribbed ? 0.14 : 0.16;
}

// The ft that the anchorage length of an edition reads for a concrete grade.
double anchorageFt(const materials::ConcreteGrade& concrete, const EditionRules& rules) {
    if (concrete.fcuk <= rules.ftHeldAbove) return concrete.ft;
    const auto held = std::find_if(materials::kConcreteGrades.begin(), materials::kConcreteGrades.end(),
                                   [&rules](const materials::ConcreteGrade& c) { return c.fcuk == rules.ftHeldAbove; });
    Q_ASSERT(held != materials::kConcreteGrades.end());
    return held->ft;
}

// Seismic anchorage factor ζaE by entry of the seismic grade selector (grades one ..
// four), the same in both editions.
const QString kSeismicFactorList = QStringLiteral("1.15,1.15,1.05,1");

// Item n (first = 1) of a factor list as a number.
double listValue(const QString& list, int n) {
    return leadingNumber(listItemAt(list, n, kComma));
}

bool isEntryOf(const QString& entries, int position) {
    return position >= 0 && position < listItemCount(entries, kComma);
}

// The list item of a selector's entry. A selector that shows no entry, or a position
// the list does not have, reads as the first entry, so ζaE never becomes 0.
double selectedValue(const QString& list, int position) {
    return listValue(list, isEntryOf(list, position) ? position + 1 : 1);
}

}  // namespace

Edition editionAt(int position) {
    return isEntryOf(kEditionList, position) ? static_cast<Edition>(position) : Edition::Gb2002;
}

LapShare lapShareAt(int position) {
    return isEntryOf(kLapShareList, position) ? static_cast<LapShare>(position) : LapShare::UpTo25;
}

double lapFactor(LapShare lapShare) {
    switch (lapShare) {
        case LapShare::Half: return 1.4;
        case LapShare::Full: return 1.6;
        case LapShare::UpTo25: break;
    }
    return 1.2;
}

const EditionSteels& editionSteels(Edition edition) {
    return tableOf(edition).rules.steels;
}

const SteelRows& steelRows(Edition edition) {
    return tableOf(edition).rows;
}

const QString& rowList(Edition edition) {
    return tableOf(edition).rowList;
}

RowFactors factorsOfRow(int row, int concretePosition, int seismicPosition, Edition edition) {
    const EditionTable& table = tableOf(edition);
    const EditionRules& rules = table.rules;
    Q_ASSERT_X(row >= 1 && row <= static_cast<int>(table.rows.size()), "anchorage::factorsOfRow", "no such table row");
    const materials::SteelGrade& steel = *table.rows.at(static_cast<std::size_t>(row - 1));
    RowFactors f;
    f.ft = anchorageFt(materials::concreteAt(concretePosition), rules);
    f.zeta = selectedValue(kSeismicFactorList, seismicPosition);
    f.alpha = shapeFactor(steel);
    f.fy = steel.fy;
    // Plain bars never get the factor for thick bars.
    f.ribbed = steel.ribbed;
    f.minimum = rules.minimum;
    f.seismicFactorOnMinimum = rules.seismicFactorOnMinimum;
    return f;
}

namespace {

// Both lengths of a bar before they are made whole, with what the rule alone gives.
struct Unrounded {
    double ruleAnchorage = 0;     // the rule without any minimum
    double minimumAnchorage = 0;  // the least length, seismic factor included where it applies
    double anchorage = 0;
    double lap = 0;
    double lapFactor = 0;
    bool anchorageAtMinimum = false;
    bool lapAtMinimum = false;
};

Unrounded unroundedLengths(const RowFactors& f, int d, LapShare lapShare) {
    Unrounded u;
    // A column without a diameter has no bar to anchor, and no minimum to meet.
    if (d <= 0) return u;
    const double c = f.ribbed && d > kThickBarAbove ? kRibbedThickBarFactor : 1.0;
    // One product order for both editions, multiplied from left to right and divided
    // last. The 2002 tables keep their last bit only in this order. The 2010 code
    // writes la = ζa · (α · fy / ft · d) instead, but its lists make many exact halves
    // (HRB500, C45, grade three, 20 mm: 710.5), and which whole number a half goes to
    // depends on the order of the roundings; with one order a bar whose factors the
    // two editions share (HRB335 and HRB400 up to C40) shows the same lengths in both.
    u.ruleAnchorage = c * f.zeta * f.alpha * f.fy * d / f.ft;
    u.minimumAnchorage = f.seismicFactorOnMinimum ? f.zeta * f.minimum : f.minimum;
    u.anchorageAtMinimum = u.ruleAnchorage < u.minimumAnchorage;
    u.anchorage = u.anchorageAtMinimum ? u.minimumAnchorage : u.ruleAnchorage;
    // The lap length comes from the unrounded anchorage length.
    u.lapFactor = lapFactor(lapShare);
    u.lapAtMinimum = u.lapFactor * u.anchorage < kMinLap;
    u.lap = u.lapAtMinimum ? kMinLap : u.lapFactor * u.anchorage;
    return u;
}

QString whole(double length) {
    return QString::number(static_cast<int>(roundHalfEven(length)));
}

CellView lengthCell(double length, bool atMinimum, QString toolTip) {
    CellView cell = plainCell(whole(length));
    if (atMinimum) {
        cell.foreground = CellColour::DarkBlue;
        cell.toolTip = std::move(toolTip);
    }
    return cell;
}

}  // namespace

Lengths lengthsOf(const RowFactors& f, int d, LapShare lapShare) {
    const Unrounded u = unroundedLengths(f, d, lapShare);
    return {static_cast<int>(roundHalfEven(u.anchorage)), static_cast<int>(roundHalfEven(u.lap)), u.anchorageAtMinimum,
            u.lapAtMinimum};
}

CellView anchorageCell(const RowFactors& f, int d, LapShare lapShare) {
    const Unrounded u = unroundedLengths(f, d, lapShare);
    // "计算值196，小于最小锚固长度250，取250"; where the seismic factor applies to the
    // least length, it reads "1.15×200=230".
    QString minimum = numberText(f.minimum);
    if (f.seismicFactorOnMinimum && f.zeta != 1)
        minimum = numberText(f.zeta) + u'×' + minimum + u'=' + whole(u.minimumAnchorage);
    return lengthCell(u.anchorage, u.anchorageAtMinimum,
                      QStringLiteral("计算值") + whole(u.ruleAnchorage) + QStringLiteral("，小于最小锚固长度") +
                          minimum + QStringLiteral("，取") + whole(u.anchorage));
}

CellView lapCell(const RowFactors& f, int d, LapShare lapShare) {
    const Unrounded u = unroundedLengths(f, d, lapShare);
    const QString computed = QStringLiteral("计算值") + whole(u.lapFactor * u.ruleAnchorage);
    const QString toolTip = u.lapAtMinimum ? computed + QStringLiteral("，小于最小搭接长度") + numberText(kMinLap) +
                                                 QStringLiteral("，取") + whole(u.lap)
                                           : computed + QStringLiteral("，按最小锚固长度") + whole(u.anchorage) +
                                                 QStringLiteral("取") + whole(u.lap);
    return lengthCell(u.lap, u.anchorageAtMinimum || u.lapAtMinimum, toolTip);
}

Lengths anchorageLengths(int row, int d, int concretePosition, int seismicPosition, Edition edition,
                         LapShare lapShare) {
    return lengthsOf(factorsOfRow(row, concretePosition, seismicPosition, edition), d, lapShare);
}

QString resultText(const QString& anchorage, const QString& lap) {
    return QStringLiteral("锚固长度: ") + anchorage + QStringLiteral("  搭接长度: ") + lap;
}

}  // namespace vz::anchorage
