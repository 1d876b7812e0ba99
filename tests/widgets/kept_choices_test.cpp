// Every choice the window keeps from one run to the next, read back from a settings file
// as a hand edit or a newer version may leave it: the last entry comes back, a position
// one past it (or a text that no entry has) gives the default, and a file the settings
// reader finds damaged gives every default and takes the next choice alone, nothing half
// read from it written back.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <functional>

#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

QSettings store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varavezu"),
                     QStringLiteral("Varavezu"));
}

// The entry a selector shows, found by its name.
std::function<QString(MainWindow&)> selector(const char* objectName) {
    return [objectName](MainWindow& window) {
        const auto* selector = window.findChild<QComboBox*>(QString::fromLatin1(objectName));
        return selector == nullptr ? QStringLiteral("(no %1)").arg(QString::fromLatin1(objectName))
                                   : selector->currentText();
    };
}

// The CAD symbol rule that the beam bar result box's menu shows checked when it opens.
QString checkedCadSymbol(MainWindow& window) {
    auto* menu = window.beamBarPage()->resultBox()->findChild<QMenu*>(QStringLiteral("mnuCadSymbol"));
    if (menu == nullptr) return QStringLiteral("(no mnuCadSymbol)");
    emit menu->aboutToShow();
    for (const QAction* item : menu->actions()) {
        if (item->isChecked()) return item->text();
    }
    return QString();
}

struct KeptChoice {
    const char* name;
    PageId page;      // whose toolbar button shows the choice
    const char* key;  // in the settings file
    int entries;      // as many as the user sees in the list
    bool byText;      // kept as the entry's text rather than its position
    const char* defaultEntry;
    const char* lastEntry;
    std::function<QString(MainWindow&)> shown;
};

void PrintTo(const KeptChoice& choice, std::ostream* os) {
    *os << choice.name;
}

// The entry the user sees picked, on the choice's page.
QString shown(MainWindow& window, const KeptChoice& choice) {
    pressToolbarButton(window, choice.page);
    return choice.shown(window);
}

const KeptChoice kKeptChoices[] = {
    {"BeamRatioCheck", PageId::BeamRatio, "beamratio/check", 3, false, "0.2% / 2.5% / 5%", "GB/T 50010-2010 (2024)",
     selector("cboMpJiaohe")},
    {"BeamRatioConcrete", PageId::BeamRatio, "beamratio/concrete", 14, false, "30", "80", selector("cboMpConcrete")},
    {"BeamRatioSteel", PageId::BeamRatio, "beamratio/steel", 4, false, "HRB400", "HRB500", selector("cboMpGangjin")},
    {"BeamRatioSeismic", PageId::BeamRatio, "beamratio/seismic", 5, false, "非抗震", "四级", selector("cboMpKangzhen")},
    {"BeamRatioPlace", PageId::BeamRatio, "beamratio/place", 2, false, "支座", "跨中", selector("cboMpWeizhi")},
    {"StirrupCheck", PageId::Stirrups, "stirrups/check", 3, false, "0.4%", "GB/T 50010-2010 (2024)",
     selector("cboMtJiaohe")},
    {"StirrupConcrete", PageId::Stirrups, "stirrups/concrete", 14, false, "30", "80", selector("cboMtConcrete")},
    {"StirrupSteel", PageId::Stirrups, "stirrups/steel", 4, false, "HRB400", "HRB500", selector("cboMtGujin")},
    {"StirrupSeismic", PageId::Stirrups, "stirrups/seismic", 4, false, "一级", "四级", selector("cboMtKangzhen")},
    {"StirrupAxialRatio", PageId::Stirrups, "stirrups/axialRatio", 9, false, "≤0.3", "1.05", selector("cboMtZhouyabi")},
    {"StirrupForm", PageId::Stirrups, "stirrups/form", 2, false, "普通箍、复合箍", "螺旋箍、复合螺旋箍",
     selector("cboMtXingshi")},
    {"AnchorageEdition", PageId::Anchorage, "anchorage/edition", 2, false, "GB 50010-2002", "GB 50010-2010",
     selector("cboMgGuifan")},
    {"AnchorageLapShare", PageId::Anchorage, "anchorage/lapShare", 3, false, "≤25%", "100%", selector("cboMgJietou")},
    {"ChooserLayers", PageId::Chooser, "chooser/layers", 2, true, "一排", "两排", selector("cboPjPaiShu")},
    {"ChooserCover", PageId::Chooser, "chooser/stirrupCover", 8, true, "20", "50", selector("cboPjBaoHuCeng")},
    {"ChooserStirrup", PageId::Chooser, "chooser/stirrup", 4, true, "8", "12", selector("cboPjGujingDia")},
    {"CadSymbol", PageId::BeamBars, "copy/cadSymbol", 4, false, "按直径 (%%130 / %%131)", "HRB400 %%132",
     checkedCadSymbol},
};

// What a settings file keeps for the choice's last entry: its position or its text.
QVariant lastEntryKept(const KeptChoice& choice) {
    return choice.byText ? QVariant(QString::fromUtf8(choice.lastEntry)) : QVariant(choice.entries - 1);
}

// The window opened on a settings file that keeps `value` for the choice.
class KeptPositionTest : public ::testing::TestWithParam<KeptChoice> {
protected:
    QString shownWhenKept(const QVariant& value) {
        store().setValue(QString::fromLatin1(GetParam().key), value);
        window = openWindow();
        return shown(*window, GetParam());
    }
    std::unique_ptr<MainWindow> window;
};

TEST_P(KeptPositionTest, TheLastEntryComesBack) {
    EXPECT_EQ(shownWhenKept(lastEntryKept(GetParam())), QString::fromUtf8(GetParam().lastEntry));
}

TEST_P(KeptPositionTest, APositionOnePastTheLastEntryGivesTheDefault) {
    const QVariant pastTheLast = GetParam().byText ? QVariant(QStringLiteral("999")) : QVariant(GetParam().entries);
    EXPECT_EQ(shownWhenKept(pastTheLast), QString::fromUtf8(GetParam().defaultEntry));
}

INSTANTIATE_TEST_SUITE_P(EveryKeptChoice, KeptPositionTest, ::testing::ValuesIn(kKeptChoices), vz::testing::RowName());

// Every choice kept at its last entry, in a file whose last line, a section without its
// closing bracket, makes the settings reader report it damaged (QSettings::FormatError);
// the reader still takes in the entries above that line.
void writeADamagedFileKeepingEveryLastEntry() {
    {
        QSettings settings = store();
        for (const KeptChoice& choice : kKeptChoices)
            settings.setValue(QString::fromLatin1(choice.key), lastEntryKept(choice));
    }
    QFile file(store().fileName());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("[unclosed\n");
}

// The chooser once kept its cover as the distance to the main bars, a position in the
// list 15 to 80: read as the cover to the stirrups, it would put the bars too near the
// face, so the page starts at the cover of 20 instead.
TEST(KeptChoices, TheCoverKeptToTheBarsIsNotTakenAsTheCoverToTheStirrups) {
    store().setValue(QStringLiteral("chooser/cover"), 3);  // 30 to the bars
    store().setValue(QStringLiteral("chooser/position"), 0);
    auto window = openWindow();
    pressToolbarButton(*window, PageId::Chooser);
    EXPECT_EQ(selector("cboPjBaoHuCeng")(*window), QStringLiteral("20"));
    // The other inputs kept carry over.
    EXPECT_EQ(selector("cboPjWeiZhi")(*window), QStringLiteral("上部"));
}

TEST(KeptChoices, ADamagedFileGivesEveryDefaultAndTakesTheNextChoiceAlone) {
    ASSERT_NO_FATAL_FAILURE(writeADamagedFileKeepingEveryLastEntry());
    auto window = openWindow();
    for (const KeptChoice& choice : kKeptChoices)
        EXPECT_EQ(shown(*window, choice), QString::fromUtf8(choice.defaultEntry)) << choice.name;

    // The next choice starts the file anew: the next run has it, and nothing of the
    // damaged file.
    auto* lapShare = window->findChild<QComboBox*>(QStringLiteral("cboMgJietou"));
    ASSERT_NE(lapShare, nullptr);
    pick(lapShare, 1);
    window.reset();
    window = openWindow();
    for (const KeptChoice& choice : kKeptChoices) {
        const char* expected = choice.key == std::string("anchorage/lapShare") ? "50%" : choice.defaultEntry;
        EXPECT_EQ(shown(*window, choice), QString::fromUtf8(expected)) << choice.name;
    }
}

}  // namespace
