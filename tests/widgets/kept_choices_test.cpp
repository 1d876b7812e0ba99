// Every choice the window keeps from one run to the next, by its entry's text: a pick is
// written as the text, a text kept comes back, a text that no entry has gives the
// default, a file of the version that kept positions shows the entries it kept and is
// written anew with their texts, and a file the settings reader finds damaged gives
// every default and takes the next choice alone, nothing half read from it written back.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A control that shows a kept choice: the entry it shows picked, and a user's pick of
// the entry of a text.
struct Control {
    std::function<QString(MainWindow&)> shown;
    std::function<void(MainWindow&, const QString&)> pick;
};

// A selector, found by its name.
Control selector(const char* objectName) {
    const auto find = [objectName](MainWindow& window) {
        return window.findChild<QComboBox*>(QString::fromLatin1(objectName));
    };
    return {[find, objectName](MainWindow& window) {
                const QComboBox* combo = find(window);
                return combo == nullptr ? QStringLiteral("(no %1)").arg(QString::fromLatin1(objectName))
                                        : combo->currentText();
            },
            [find](MainWindow& window, const QString& text) {
                QComboBox* combo = find(window);
                ASSERT_NE(combo, nullptr);
                ASSERT_GE(combo->findText(text), 0) << text.toStdString();
                pick(combo, combo->findText(text));
            }};
}

// The CAD symbol rules of the beam bar result box's menu: the one it shows checked when
// it opens, and a click on a rule.
QMenu* cadSymbolMenu(MainWindow& window) {
    return window.page<BeamBarPage>(PageId::BeamBars)->resultBox()->findChild<QMenu*>(QStringLiteral("mnuCadSymbol"));
}

Control cadSymbolRules() {
    return {[](MainWindow& window) {
                QMenu* menu = cadSymbolMenu(window);
                if (menu == nullptr) return QStringLiteral("(no mnuCadSymbol)");
                emit menu->aboutToShow();
                for (const QAction* item : menu->actions()) {
                    if (item->isChecked()) return item->text();
                }
                return QString();
            },
            [](MainWindow& window, const QString& text) {
                QMenu* menu = cadSymbolMenu(window);
                ASSERT_NE(menu, nullptr);
                for (QAction* item : menu->actions()) {
                    if (item->text() == text) return item->trigger();
                }
                FAIL() << "no rule " << text.toStdString();
            }};
}

struct KeptChoice {
    const char* name;
    PageId page;      // whose toolbar button shows the choice
    const char* key;  // in the settings file
    const char* defaultEntry;
    const char* keptEntry;  // another entry, the last where that is not the default
    Control control;
};

void PrintTo(const KeptChoice& choice, std::ostream* os) {
    *os << choice.name;
}

// The entry the user sees picked, on the choice's page.
QString shown(MainWindow& window, const KeptChoice& choice) {
    pressToolbarButton(window, choice.page);
    return choice.control.shown(window);
}

const KeptChoice kKeptChoices[] = {
    {"BeamRatioCheck", PageId::BeamRatio, "beamratio/check", "0.2% / 2.5% / 5%", "GB/T 50010-2010 (2024)",
     selector("cboMpJiaohe")},
    {"BeamRatioConcrete", PageId::BeamRatio, "beamratio/concrete", "30", "80", selector("cboMpConcrete")},
    {"BeamRatioSteel", PageId::BeamRatio, "beamratio/steel", "HRB400", "HRB500", selector("cboMpGangjin")},
    {"BeamRatioSeismic", PageId::BeamRatio, "beamratio/seismic", "非抗震", "四级", selector("cboMpKangzhen")},
    {"BeamRatioPlace", PageId::BeamRatio, "beamratio/place", "支座", "跨中", selector("cboMpWeizhi")},
    {"StirrupCheck", PageId::Stirrups, "stirrups/check", "0.4%", "GB/T 50010-2010 (2024)", selector("cboMtJiaohe")},
    {"StirrupConcrete", PageId::Stirrups, "stirrups/concrete", "30", "45", selector("cboMtConcrete")},
    {"StirrupSteel", PageId::Stirrups, "stirrups/steel", "HRB400", "HPB300", selector("cboMtGujin")},
    {"StirrupSeismic", PageId::Stirrups, "stirrups/seismic", "一级", "四级", selector("cboMtKangzhen")},
    {"StirrupAxialRatio", PageId::Stirrups, "stirrups/axialRatio", "≤0.3", "1.05", selector("cboMtZhouyabi")},
    {"StirrupForm", PageId::Stirrups, "stirrups/form", "普通箍、复合箍", "螺旋箍、复合螺旋箍",
     selector("cboMtXingshi")},
    {"AnchorageEdition", PageId::Anchorage, "anchorage/edition", "GB 50010-2002", "GB 50010-2010",
     selector("cboMgGuifan")},
    {"AnchorageLapShare", PageId::Anchorage, "anchorage/lapShare", "≤25%", "100%", selector("cboMgJietou")},
    {"ChooserPosition", PageId::Chooser, "chooser/position", "下部", "上部", selector("cboPjWeiZhi")},
    {"ChooserLayers", PageId::Chooser, "chooser/layers", "一排", "两排", selector("cboPjPaiShu")},
    {"ChooserCover", PageId::Chooser, "chooser/stirrupCover", "20", "50", selector("cboPjBaoHuCeng")},
    {"ChooserStirrup", PageId::Chooser, "chooser/stirrup", "8", "12", selector("cboPjGujingDia")},
    {"CadSymbol", PageId::BeamBars, "copy/cadSymbol", "按直径 (%%130 / %%131)", "HRB400 %%132", cadSymbolRules()},
};

class KeptChoiceTest : public ::testing::TestWithParam<KeptChoice> {
protected:
    QString key() const { return QString::fromLatin1(GetParam().key); }
    QString keptEntry() const { return QString::fromUtf8(GetParam().keptEntry); }
    // The window opened on a settings file of this version that keeps `text` for the choice.
    QString shownWhenKept(const QString& text) {
        keepText(key(), text);
        window = openWindow();
        return shown(*window, GetParam());
    }
    std::unique_ptr<MainWindow> window;
};

TEST_P(KeptChoiceTest, APickIsKeptAsTheEntrysText) {
    // Under a standard, whose grades a user sees and picks.
    keepText(QStringLiteral("beamratio/check"), QStringLiteral("GB 50010-2010"));
    keepText(QStringLiteral("stirrups/check"), QStringLiteral("GB 50010-2010"));
    window = openWindow();
    pressToolbarButton(*window, GetParam().page);
    ASSERT_NO_FATAL_FAILURE(GetParam().control.pick(*window, keptEntry()));
    EXPECT_EQ(keptStore().value(key()), QVariant(keptEntry()));
}

TEST_P(KeptChoiceTest, TheEntryKeptComesBack) {
    EXPECT_EQ(shownWhenKept(keptEntry()), keptEntry());
}

TEST_P(KeptChoiceTest, ATextThatNoEntryHasGivesTheDefault) {
    EXPECT_EQ(shownWhenKept(QStringLiteral("999")), QString::fromUtf8(GetParam().defaultEntry));
}

INSTANTIATE_TEST_SUITE_P(EveryKeptChoice, KeptChoiceTest, ::testing::ValuesIn(kKeptChoices), vz::testing::RowName());

// A settings file as the version that kept positions wrote it, with every choice at the
// entry kKeptChoices keeps: positions into the lists as that version had them, the
// chooser's layers, cover and stirrup by their texts already, and its old cover to the
// main bars (chooser/cover, 30 at position 3), which is no cover to the stirrups.
const char kFileOfPositions[] = R"([anchorage]
edition=1
lapShare=2

[beamratio]
check=2
concrete=13
place=1
seismic=4
steel=3

[chooser]
beamArea=1520
cover=3
layers=两排
position=0
stirrup=12
stirrupCover=50

[copy]
cadSymbol=3

[stirrups]
axialRatio=8
check=2
concrete=6
form=1
seismic=3
steel=0
)";

void writeStore(const QByteArray& bytes) {
    QFile file(keptStore().fileName());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The file as the next run reads it, from a copy that this run's reads never saw.
QVariant nextRunValue(const QString& key) {
    const QString copy = keptStore().fileName() + QStringLiteral(".next");
    QFile::remove(copy);
    if (!QFile::copy(keptStore().fileName(), copy)) return QStringLiteral("(no file)");
    const QVariant value = QSettings(copy, QSettings::IniFormat).value(key);
    QFile::remove(copy);
    return value;
}

TEST(KeptChoices, AFileOfPositionsShowsTheSameEntriesAndIsWrittenAnewWithTheirTexts) {
    ASSERT_NO_FATAL_FAILURE(writeStore(kFileOfPositions));
    auto window = openWindow();
    for (const KeptChoice& choice : kKeptChoices)
        EXPECT_EQ(shown(*window, choice), QString::fromUtf8(choice.keptEntry)) << choice.name;
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("txtPjMianji"))->text(), QStringLiteral("1520"));

    for (const KeptChoice& choice : kKeptChoices) {
        EXPECT_EQ(nextRunValue(QString::fromLatin1(choice.key)), QVariant(QString::fromUtf8(choice.keptEntry)))
            << choice.name;
    }
    EXPECT_EQ(nextRunValue(QStringLiteral("chooser/beamArea")), QVariant(QStringLiteral("1520")));
    EXPECT_EQ(nextRunValue(QStringLiteral("settingsFormat")).toInt(), 2);

    // The next run shows them again, from the texts.
    window.reset();
    window = openWindow();
    for (const KeptChoice& choice : kKeptChoices)
        EXPECT_EQ(shown(*window, choice), QString::fromUtf8(choice.keptEntry)) << choice.name;
}

// The chooser once kept its cover as the distance to the main bars, a position in the
// list 15 to 80: read as the cover to the stirrups, it would put the bars too near the
// face, so the page starts at the cover of 20 instead.
TEST(KeptChoices, TheCoverKeptToTheBarsIsNotTakenAsTheCoverToTheStirrups) {
    keptStore().setValue(QStringLiteral("chooser/cover"), 3);  // 30 to the bars
    keptStore().setValue(QStringLiteral("chooser/position"), 0);
    auto window = openWindow();
    pressToolbarButton(*window, PageId::Chooser);
    EXPECT_EQ(selector("cboPjBaoHuCeng").shown(*window), QStringLiteral("20"));
    // The other inputs kept carry over.
    EXPECT_EQ(selector("cboPjWeiZhi").shown(*window), QStringLiteral("上部"));
}

// Every choice kept at its other entry, in a file whose last line, a section without its
// closing bracket, makes the settings reader report it damaged (QSettings::FormatError);
// the reader still takes in the entries above that line.
void writeADamagedFileKeepingEveryOtherEntry() {
    for (const KeptChoice& choice : kKeptChoices)
        keepText(QString::fromLatin1(choice.key), QString::fromUtf8(choice.keptEntry));
    QFile file(keptStore().fileName());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("[unclosed\n");
}

TEST(KeptChoices, ADamagedFileGivesEveryDefaultAndTakesTheNextChoiceAlone) {
    ASSERT_NO_FATAL_FAILURE(writeADamagedFileKeepingEveryOtherEntry());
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
