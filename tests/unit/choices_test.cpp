// Choices kept from one run to the next, in a settings store of the test's own: what
// was kept comes back by its text, also where the list around it changed, and a store
// that is missing, holds something else, is damaged or cannot be written gives the
// defaults; the next choice starts a damaged one anew. A store of the version that kept
// positions reads as the same entries, once carried over to texts.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "keptchoices/Choices.h"
#include "unit/NamedCases.h"

using namespace vz;

namespace {

// Where the store lies below the folder of settings, which each test points at a folder
// of its own.
const QString kStorePath = QStringLiteral("Varavezu/Varavezu.ini");
// What heads a store that this version writes: it keeps texts.
const QByteArray kTextsMark = "[General]\nsettingsFormat=2\n";

const QString kEditionKey = QStringLiteral("anchorage/edition");
const QString kLapShareKey = QStringLiteral("anchorage/lapShare");
const QStringList kEditions = {"GB 50010-2002", "GB 50010-2010"};
const QStringList kLapShares = {"≤25%", "50%", "100%"};

class ChoicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
        ASSERT_TRUE(QDir(config_.path()).mkpath(QStringLiteral("Varavezu")));
    }
    QString storeFile() const { return config_.filePath(kStorePath); }
    void writeStore(const QByteArray& bytes) const {
        QFile file(storeFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray storeBytes() const {
        QFile file(storeFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The store as the next run reads it, from a copy that this run's reads never saw.
    QStringList keysOfTheNextRun(QSettings::Status* status = nullptr) const {
        const QString probe = config_.filePath(QStringLiteral("next.ini"));
        QFile::remove(probe);
        if (!QFile::copy(storeFile(), probe)) return {QStringLiteral("(no store)")};
        const QSettings next(probe, QSettings::IniFormat);
        if (status != nullptr) *status = next.status();
        return next.allKeys();
    }
    QVariant nextRunValue(const QString& key) const {
        const QString probe = config_.filePath(QStringLiteral("next.ini"));
        QFile::remove(probe);
        if (!QFile::copy(storeFile(), probe)) return QStringLiteral("(no store)");
        return QSettings(probe, QSettings::IniFormat).value(key);
    }

    QTemporaryDir config_;
};

TEST_F(ChoicesTest, AKeptChoiceComesBackByItsTextAndNothingKeptGivesTheDefault) {
    EXPECT_EQ(choices::rememberedEntry(kEditionKey, kEditions, 0), 0);
    EXPECT_FALSE(QFileInfo::exists(storeFile())) << "a read wrote the store";
    choices::rememberText(kEditionKey, QStringLiteral("GB 50010-2010"));
    choices::rememberText(kLapShareKey, QStringLiteral("100%"));
    EXPECT_EQ(choices::rememberedEntry(kEditionKey, kEditions, 0), 1);
    EXPECT_EQ(choices::rememberedEntry(kLapShareKey, kLapShares, 0), 2);
    EXPECT_EQ(choices::rememberedEntry(QStringLiteral("beamratio/check"), kEditions, 0), 0);
    EXPECT_EQ(choices::rememberedText(kLapShareKey, QString()), QStringLiteral("100%"));
    // In the file as the texts themselves, marked as a store of texts.
    EXPECT_EQ(nextRunValue(kLapShareKey), QVariant(QStringLiteral("100%")));
    EXPECT_EQ(nextRunValue(kEditionKey), QVariant(QStringLiteral("GB 50010-2010")));
    EXPECT_EQ(nextRunValue(QStringLiteral("settingsFormat")).toInt(), 2);
}

// A list that changed around the entry kept: what was picked is still what shows.
struct ChangedList {
    const char* name;
    QStringList entries;
    int read;
};

void PrintTo(const ChangedList& list, std::ostream* os) {
    *os << list.name;
}

class ChangedListTest : public ChoicesTest, public ::testing::WithParamInterface<ChangedList> {};

TEST_P(ChangedListTest, ShowsTheEntryKeptWhereTheListStillHoldsIt) {
    choices::rememberText(QStringLiteral("beamratio/steel"), QStringLiteral("HRB400"));
    EXPECT_EQ(choices::rememberedEntry(QStringLiteral("beamratio/steel"), GetParam().entries, 1), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    TheSteelsOfACheck, ChangedListTest,
    ::testing::Values(ChangedList{"AsItWas", {"HPB300", "HRB335", "HRB400", "HRB500"}, 2},
                      ChangedList{"AnEntryInsertedBefore", {"HPB300", "HRB335", "HRBF400", "HRB400", "HRB500"}, 3},
                      ChangedList{"AnEntryBeforeDropped", {"HPB300", "HRB400", "HRB500"}, 1},
                      ChangedList{"AnEntryAddedAfter", {"HPB300", "HRB335", "HRB400", "HRB500", "HRB600"}, 2},
                      ChangedList{"ReorderedLast", {"HRB500", "HPB300", "HRB335", "HRB400"}, 3},
                      // The default, not the entry now at the place it had.
                      ChangedList{"TheEntryDropped", {"HPB300", "HRB335", "HRB500", "HRB600"}, 1}),
    vz::testing::RowName());

// What a hand edit or a newer version may leave in a store of texts under the key of a
// selector of three entries (≤25%, 50%, 100%) whose default is the second.
struct StoredValue {
    const char* name;
    const char* stored;
    int read;
};

const StoredValue kStoredValues[] = {
    {"TheFirstEntry", "≤25%", 0}, {"TheLastEntry", "100%", 2}, {"NoEntrysText", "75%", 1}, {"AnotherCase", "100 %", 1},
    {"APosition", "2", 1},        {"AList", "50%,100%", 1},    {"Empty", "", 1},
};

void PrintTo(const StoredValue& value, std::ostream* os) {
    *os << value.name;
}

class StoredValueTest : public ChoicesTest, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(StoredValueTest, AValueThatIsNoEntrysTextGivesTheDefault) {
    writeStore(kTextsMark + "[anchorage]\nlapShare=" + GetParam().stored + "\n");
    EXPECT_EQ(choices::rememberedEntry(kLapShareKey, kLapShares, 1), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(ASelectorOfThree, StoredValueTest, ::testing::ValuesIn(kStoredValues), vz::testing::RowName());

TEST_F(ChoicesTest, ADamagedStoreGivesTheDefaultsAndTakesTheNextChoice) {
    writeStore("[anchorage\n\x01\x02\xff\xfe=edition\n=\n[[[\nedition=\xff\n");
    EXPECT_EQ(choices::rememberedEntry(kEditionKey, kEditions, 0), 0);
    EXPECT_EQ(choices::rememberedEntry(QStringLiteral("edition"), kEditions, 1), 1);
    choices::rememberText(kEditionKey, QStringLiteral("GB 50010-2010"));
    EXPECT_EQ(choices::rememberedEntry(kEditionKey, kEditions, 0), 1);
}

TEST_F(ChoicesTest, ADamagedStoreGivesEveryDefaultAndTheNextChoiceStartsItAnew) {
    // A section without its closing bracket: the reader says the file is damaged, and
    // still takes in the entries below it, texts and positions alike.
    const QByteArray damaged = "[anchorage\nedition=GB 50010-2010\nlapShare=2\n";
    const QString probe = config_.filePath(QStringLiteral("probe.ini"));
    {
        QFile file(probe);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    ASSERT_EQ(QSettings(probe, QSettings::IniFormat).status(), QSettings::FormatError);
    writeStore(damaged);

    // Every read of the run, not the first alone, and reading writes nothing: nothing
    // of it is carried over.
    EXPECT_EQ(choices::rememberedEntry(kEditionKey, kEditions, 0), 0);
    EXPECT_EQ(choices::rememberedEntry(kLapShareKey, kLapShares, 0), 0);
    EXPECT_EQ(storeBytes(), damaged);

    choices::rememberText(kLapShareKey, QStringLiteral("50%"));
    EXPECT_EQ(choices::rememberedEntry(kLapShareKey, kLapShares, 0), 1);
    EXPECT_EQ(choices::rememberedEntry(kEditionKey, kEditions, 0), 0);
    // As the next run reads it: whole, with the choice alone, as a store of texts.
    QSettings::Status status = QSettings::AccessError;
    EXPECT_EQ(keysOfTheNextRun(&status), QStringList({"anchorage/lapShare", "settingsFormat"}));
    EXPECT_EQ(status, QSettings::NoError);
}

TEST_F(ChoicesTest, AStoreThatCannotBeWrittenIsLeftAsItIsWithNothingWrittenBesideIt) {
    // A folder where the file should be: nothing can write it, not even the superuser.
    ASSERT_TRUE(QDir(config_.path()).mkpath(kStorePath));
    EXPECT_EQ(choices::rememberedEntry(kEditionKey, kEditions, 0), 0);
    choices::rememberText(kEditionKey, QStringLiteral("GB 50010-2010"));
    EXPECT_TRUE(QFileInfo(storeFile()).isDir());
    EXPECT_EQ(QDir(config_.filePath(QStringLiteral("Varavezu"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Varavezu.ini")});
}

// A choice as the version that kept positions wrote it, and the text it reads as: the
// entry at that position in the list as that version had it. A position that version
// read as its default reads as nothing kept.
struct KeptPosition {
    const char* name;
    const char* key;
    const char* stored;
    const char* read;  // nullptr: nothing kept
};

void PrintTo(const KeptPosition& kept, std::ostream* os) {
    *os << kept.name;
}

const KeptPosition kKeptPositions[] = {
    {"BeamRatioCheck", "beamratio/check", "1", "GB 50010-2010"},
    {"BeamRatioCheckLast", "beamratio/check", "2", "GB/T 50010-2010 (2024)"},
    {"BeamRatioConcrete", "beamratio/concrete", "3", "30"},
    {"BeamRatioConcreteLast", "beamratio/concrete", "13", "80"},
    {"BeamRatioSteel", "beamratio/steel", "1", "HRB335"},
    {"BeamRatioSeismic", "beamratio/seismic", "4", "四级"},
    {"BeamRatioPlace", "beamratio/place", "1", "跨中"},
    {"StirrupCheck", "stirrups/check", "0", "0.4%"},
    {"StirrupConcrete", "stirrups/concrete", "0", "15"},
    {"StirrupSteel", "stirrups/steel", "3", "HRB500"},
    {"StirrupSeismic", "stirrups/seismic", "2", "三级"},
    {"StirrupAxialRatio", "stirrups/axialRatio", "8", "1.05"},
    {"StirrupForm", "stirrups/form", "1", "螺旋箍、复合螺旋箍"},
    {"AnchorageEdition", "anchorage/edition", "1", "GB 50010-2010"},
    {"AnchorageLapShare", "anchorage/lapShare", "0", "≤25%"},
    {"CadSymbol", "copy/cadSymbol", "2", "HRB335 %%131"},
    {"ChooserPosition", "chooser/position", "0", "上部"},
    {"OnePastTheList", "beamratio/steel", "4", nullptr},
    {"BelowTheList", "anchorage/edition", "-1", nullptr},
    {"NotANumber", "stirrups/seismic", "abc", nullptr},
    {"Empty", "chooser/position", "", nullptr},
    // The chooser kept these by their texts already.
    {"ChooserLayers", "chooser/layers", "两排", "两排"},
    {"ChooserStirrupCover", "chooser/stirrupCover", "30", "30"},
    {"ChooserStirrup", "chooser/stirrup", "1", "1"},
    {"ChooserBeamArea", "chooser/beamArea", "1520", "1520"},
};

class KeptPositionTest : public ChoicesTest, public ::testing::WithParamInterface<KeptPosition> {};

TEST_P(KeptPositionTest, ReadsAsTheTextOfItsEntryAndIsWrittenSo) {
    const KeptPosition& c = GetParam();
    const QString key = QString::fromLatin1(c.key);
    const qsizetype slash = key.indexOf(u'/');
    writeStore("[" + key.left(slash).toLatin1() + "]\n" + key.mid(slash + 1).toLatin1() + "=" + c.stored + "\n");
    const QString nothing = QStringLiteral("(nothing kept)");
    const QString expected = c.read == nullptr ? nothing : QString::fromUtf8(c.read);
    EXPECT_EQ(choices::rememberedText(key, nothing), expected);
    // Written back so: the next run reads the text, not a position.
    EXPECT_EQ(nextRunValue(key).toString(), c.read == nullptr ? QString() : expected);
    EXPECT_EQ(nextRunValue(QStringLiteral("settingsFormat")).toInt(), 2);
    // Read again in this run, the text is not taken for a position of its own.
    EXPECT_EQ(choices::rememberedText(key, nothing), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, KeptPositionTest, ::testing::ValuesIn(kKeptPositions), vz::testing::RowName());

TEST_F(ChoicesTest, AStoreOfPositionsIsCarriedOverWholeOnceAndTheOldCoverStaysApart) {
    writeStore(
        "[anchorage]\nedition=1\nlapShare=2\n[beamratio]\nconcrete=3\ncheck=7\n"
        "[chooser]\ncover=3\nposition=0\nbeamWidth=300\n");
    // The first read carries the whole store over, not only the key read.
    EXPECT_EQ(choices::rememberedEntry(kEditionKey, kEditions, 0), 1);
    EXPECT_EQ(keysOfTheNextRun(),
              QStringList({"anchorage/edition", "anchorage/lapShare", "beamratio/concrete", "chooser/beamWidth",
                           "chooser/cover", "chooser/position", "settingsFormat"}));
    EXPECT_EQ(nextRunValue(kLapShareKey).toString(), QStringLiteral("100%"));
    EXPECT_EQ(nextRunValue(QStringLiteral("beamratio/concrete")).toString(), QStringLiteral("30"));
    EXPECT_EQ(nextRunValue(QStringLiteral("chooser/position")).toString(), QStringLiteral("上部"));
    EXPECT_EQ(nextRunValue(QStringLiteral("chooser/beamWidth")).toString(), QStringLiteral("300"));
    // The cover to the main bars stays as it was, and is no cover to the stirrups.
    EXPECT_EQ(nextRunValue(QStringLiteral("chooser/cover")).toString(), QStringLiteral("3"));
    EXPECT_EQ(choices::rememberedText(QStringLiteral("chooser/stirrupCover"), QStringLiteral("none")),
              QStringLiteral("none"));
}

TEST_F(ChoicesTest, AStoreOfTextsIsNotCarriedOver) {
    // "3" is a text here, which no concrete grade has, not the position of C30.
    const QByteArray texts = kTextsMark + "[beamratio]\nconcrete=3\nsteel=HRB500\n";
    writeStore(texts);
    EXPECT_EQ(choices::rememberedText(QStringLiteral("beamratio/concrete"), QString()), QStringLiteral("3"));
    EXPECT_EQ(choices::rememberedText(QStringLiteral("beamratio/steel"), QString()), QStringLiteral("HRB500"));
    EXPECT_EQ(storeBytes(), texts);
}

}  // namespace
