// What assistive technology reads of the real window, through Qt's accessibility
// interfaces: cells, result and sum boxes, selectors, toolbar buttons, paging arrows
// and the pin, each with a name that makes sense read aloud.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

#include "anchorage/AnchoragePage.h"
#include "app/PinPicture.h"
#include "app/frmTextGrid.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"
#include "grid/PageFrame.h"
#include "grid/PagingArrow.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Beam bar table rows of some diameters.
constexpr int kRow6 = 1, kRow20 = 8, kRow25 = 10, kRow40 = 15;

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

QString Name(QObject* o) { return Accessible(o)->text(QAccessible::Name); }
QString Value(QObject* o) { return Accessible(o)->text(QAccessible::Value); }
QString Description(QObject* o) { return Accessible(o)->text(QAccessible::Description); }

// The names of what labels the control: a label whose buddy it is, or its frame.
QStringList LabelNames(QObject* control) {
    QStringList names;
    for (const auto& [label, relation] : Accessible(control)->relations(QAccessible::Label)) {
        names << label->text(QAccessible::Name);
    }
    return names;
}

void Press(QObject* object) {
    QAccessibleActionInterface* actions = Accessible(object)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

bool IsUnavailable(QObject* object) { return Accessible(object)->state().disabled; }

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = OpenWindow();
        beamBars = window->beamBarPage();
    }
    QLineEdit* beamBarCell(int r, int c) const { return beamBars->grid()->cell(r, c); }
    void show(const char* key) { PressToolbarButton(*window, QString::fromLatin1(key)); }

    std::unique_ptr<frmTextGrid> window;
    BeamBarPage* beamBars = nullptr;
};

TEST_F(AccessibilityTest, CellOffersItsTextAsValueAndItsToolTipAsDescription) {
    QLineEdit* cell = beamBarCell(kRow20, 4);
    EXPECT_EQ(Accessible(cell)->role(), QAccessible::EditableText);
    EXPECT_TRUE(Accessible(cell)->state().readOnly);
    EXPECT_EQ(Value(cell), QStringLiteral("1257"));
    EXPECT_EQ(Description(cell), QString());  // no tool tip before the first hover

    MoveOver(cell);
    EXPECT_EQ(Description(cell), QStringLiteral("4φ20 = 1257  230/220"));
}

TEST_F(AccessibilityTest, CellIsNamedByItsHeaders) {
    struct Case {
        int row, column;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {kRow20, 4, "φ 20, n 4", "1257"},
        {kRow6, 1, "φ 6, n 1", "28"},
        {kRow40, 10, "φ 40, n 10", "12566"},
        {kRow20, 0, "φ", "20"},
        {0, 4, "n", "4"},
        {kRow25, 3, "φ 25, n 3", "1473"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Name(beamBarCell(c.row, c.column)), QString::fromUtf8(c.name));
        EXPECT_EQ(Value(beamBarCell(c.row, c.column)), QString::fromUtf8(c.value));
    }
}

TEST_F(AccessibilityTest, CellNamesFollowTheHeadersOfTheSecondPage) {
    Press(beamBars->arrow(1));
    ASSERT_TRUE(beamBars->secondPage());
    EXPECT_EQ(Name(beamBarCell(kRow20, 3)), QStringLiteral("φ 20, n 13"));
    EXPECT_EQ(Value(beamBarCell(kRow20, 3)), QStringLiteral("4084"));
    EXPECT_EQ(Name(beamBarCell(kRow40, 1)), QStringLiteral("φ 40, n 11"));
    EXPECT_EQ(Value(beamBarCell(kRow40, 1)), QStringLiteral("13823"));
}

TEST_F(AccessibilityTest, EveryPageNamesEveryCellItShows) {
    for (const char* key : {"mb", "mp", "ms", "tjpg", "mg"}) {
        SCOPED_TRACE(key);
        show(key);
        const PageFrame* frame = window->page(window->currentPage())->frame();
        int cells = 0;
        for (QLineEdit* box : frame->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || box->parentWidget() != frame) continue;
            ++cells;
            EXPECT_FALSE(Name(box).isEmpty()) << "cell at " << box->x() << "," << box->y();
        }
        EXPECT_GT(cells, 90);
    }
}

TEST_F(AccessibilityTest, ResultAndSumBoxesAreNamedByTheirFrameCaptions) {
    EXPECT_EQ(Name(beamBars->resultBox()), QStringLiteral("查询结果"));
    EXPECT_EQ(Name(beamBars->sumBox()), QStringLiteral("面积合计"));
    EXPECT_EQ(Name(window->slabBarPage()->resultBox()), QStringLiteral("查询结果"));
    EXPECT_EQ(Name(window->slabBarPage()->sumBox()), QStringLiteral("面积合计"));
    EXPECT_EQ(Name(window->anchoragePage()->resultBox()), QStringLiteral("查询结果"));
    EXPECT_EQ(Name(window->slabBarPage()->areaBox()), QStringLiteral("面积(mm2):"));

    MoveOver(beamBarCell(kRow20, 4));
    EXPECT_EQ(Value(beamBars->resultBox()), QStringLiteral("4φ20 = 1257"));
    Click(beamBarCell(kRow20, 4));
    Click(beamBarCell(kRow25, 3));
    EXPECT_EQ(Value(beamBars->sumBox()), QStringLiteral("4φ20 + 3φ25 = 2730"));
}

TEST_F(AccessibilityTest, SelectorsOfferTheirEntryAndAreLabelled) {
    struct Case {
        const char* what;
        QComboBox* selector;
        const char* label;
    };
    const Case cases[] = {
        {"beam bar cover", beamBars->coverSelector(), "保护层厚度:"},
        {"slab diameter", window->slabBarPage()->diameterSelector(), "直径φ: "},
        {"slab spacing", window->slabBarPage()->spacingSelector(), "间距@:"},
        {"concrete", window->anchoragePage()->concreteSelector(), "混凝土等级:"},
        {"seismic grade", window->anchoragePage()->seismicSelector(), "抗震等级:"},
        {"beam ratio count 2", window->beamRatioPage()->countSelector(1), "根数:"},
        {"beam ratio diameter 1", window->beamRatioPage()->diameterSelector(0), "直径: "},
        {"beam ratio cover", window->beamRatioPage()->coverSelector(), "保护层厚度:"},
        {"stirrup legs across b", window->stirrupPage()->legsAcrossBSelector(), "肢数b:"},
        {"stirrup spacing", window->stirrupPage()->spacingSelector(), "箍筋间距:"},
    };
    show("mp");
    show("tjpg");
    show("ms");
    show("mg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Accessible(c.selector)->role(), QAccessible::ComboBox);
        EXPECT_FALSE(c.selector->currentText().isEmpty());
        EXPECT_EQ(Value(c.selector), c.selector->currentText());
        EXPECT_TRUE(LabelNames(c.selector).contains(QString::fromUtf8(c.label)))
            << LabelNames(c.selector).join(u'|').toStdString();
    }

    Pick(beamBars->coverSelector(), 2);
    EXPECT_EQ(Value(beamBars->coverSelector()), QStringLiteral("25"));
}

TEST_F(AccessibilityTest, ToolbarButtonsAreNamedByTheirCaptions) {
    struct Case {
        const char* key;
        const char* caption;
        const char* toolTip;
    };
    const Case cases[] = {
        {"mb", "梁钢筋表", "梁钢筋面积查询表"}, {"mp", "梁配筋率表", "梁配筋率查询表"},
        {"ms", "板钢筋表", "板钢筋面积查询表"}, {"tjpg", "体积配箍率", "体积配箍率"},
        {"mg", "锚固长度", "锚固长度"},         {"exit", "退出", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QWidget* button = window->toolbar()->widgetForAction(window->button(QString::fromLatin1(c.key)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Accessible(button)->role(), QAccessible::Button);
        EXPECT_EQ(Name(button), QString::fromUtf8(c.caption));
        EXPECT_EQ(Description(button), QString::fromUtf8(c.toolTip));
    }
}

TEST_F(AccessibilityTest, BeamBarArrowsAreButtonsNamedByDirectionThatCanBePressed) {
    PagingArrow* back = beamBars->arrow(0);
    PagingArrow* forward = beamBars->arrow(1);
    EXPECT_EQ(Accessible(back)->role(), QAccessible::Button);
    EXPECT_EQ(Name(back), QStringLiteral("前一页"));
    EXPECT_EQ(Name(forward), QStringLiteral("后一页"));
    EXPECT_TRUE(IsUnavailable(back));
    EXPECT_FALSE(IsUnavailable(forward));
    EXPECT_TRUE(Accessible(back)->actionInterface()->actionNames().isEmpty());

    Press(forward);
    EXPECT_TRUE(beamBars->secondPage());
    EXPECT_EQ(beamBarCell(0, 1)->text(), QStringLiteral("11"));
    EXPECT_FALSE(IsUnavailable(back));
    EXPECT_TRUE(IsUnavailable(forward));

    Press(back);
    EXPECT_FALSE(beamBars->secondPage());
    EXPECT_EQ(beamBarCell(0, 1)->text(), QStringLiteral("1"));
}

TEST_F(AccessibilityTest, TwoWayArrowsAreNamedByTheirToolTips) {
    struct Case {
        const char* page;
        PagingArrow* arrow;
        const char* name;
    };
    BeamRatioPage* ratio = window->beamRatioPage();
    StirrupPage* stirrups = window->stirrupPage();
    const Case cases[] = {
        {"beam ratio", ratio->columnArrow(0), "前一页"},  {"beam ratio", ratio->columnArrow(1), "后一页"},
        {"beam ratio", ratio->rowArrow(0), "上一页"},     {"beam ratio", ratio->rowArrow(1), "下一页"},
        {"stirrups", stirrups->columnArrow(0), "前一页"}, {"stirrups", stirrups->columnArrow(1), "后一页"},
        {"stirrups", stirrups->rowArrow(0), "上一页"},    {"stirrups", stirrups->rowArrow(1), "下一页"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.name);
        EXPECT_EQ(Accessible(c.arrow)->role(), QAccessible::Button);
        EXPECT_EQ(Name(c.arrow), QString::fromUtf8(c.name));
    }

    show("mp");
    PagingArrow* down = ratio->rowArrow(1);
    MoveOver(down);
    ASSERT_TRUE(down->isHighlighted());
    EXPECT_EQ(Description(down), QStringLiteral("下一页"));
    Press(down);
    EXPECT_EQ(ratio->grid()->cell(1, 0)->text(), QStringLiteral("700"));
    EXPECT_EQ(Name(ratio->grid()->cell(1, 1)), QStringLiteral("b 700, h 150"));
}

TEST_F(AccessibilityTest, PinIsAButtonNamedByItsToolTipThatCanBePressed) {
    PinPicture* pin = window->pin();
    EXPECT_EQ(Accessible(pin)->role(), QAccessible::Button);
    EXPECT_EQ(Name(pin), QStringLiteral("总在最前"));
    EXPECT_EQ(Description(pin), QStringLiteral("总在最前"));

    Press(pin);
    EXPECT_FALSE(pin->isPinned());
    EXPECT_EQ(Name(pin), QStringLiteral("普通"));
    Press(pin);
    EXPECT_TRUE(pin->isPinned());
    EXPECT_EQ(Name(pin), QStringLiteral("总在最前"));
}

}  // namespace
