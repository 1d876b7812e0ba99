// Choices kept from one run to the next, in a settings store of the test's own: what
// was kept comes back, and a store that is missing, holds something else, is damaged or
// cannot be written gives the defaults; the next choice starts a damaged one anew.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "general/Choices.h"
#include "unit/NamedCases.h"

using namespace vz;

namespace {

// Where the store lies below the folder of settings, which each test points at a folder
// of its own.
const QString kStorePath = QStringLiteral("Varavezu/Varavezu.ini");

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

    QTemporaryDir config_;
};

TEST_F(ChoicesTest, AKeptChoiceComesBackAndNothingKeptGivesTheDefault) {
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/edition"), 0, 2), 0);
    choices::remember(QStringLiteral("anchorage/edition"), 1);
    choices::remember(QStringLiteral("anchorage/lapShare"), 2);
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/edition"), 0, 2), 1);
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/lapShare"), 0, 3), 2);
    EXPECT_EQ(choices::remembered(QStringLiteral("beamratio/check"), 0, 2), 0);
    EXPECT_TRUE(storeBytes().contains("lapShare=2"));
}

// What a hand edit or a newer version may leave under a key of a selector of three
// entries whose default is the second.
struct StoredValue {
    const char* name;
    const char* stored;
    int read;
};

const StoredValue kStoredValues[] = {
    {"TheFirstEntry", "0", 0},
    {"TheLastEntry", "2", 2},
    {"OnePastTheLastEntry", "3", 1},
    {"FarPastTheEntries", "7", 1},
    {"BelowTheFirstEntry", "-1", 1},
    {"NotANumber", "abc", 1},
    {"Empty", "", 1},
};

void PrintTo(const StoredValue& value, std::ostream* os) {
    *os << value.name;
}

class StoredValueTest : public ChoicesTest, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(StoredValueTest, AValueThatIsNoEntryGivesTheDefault) {
    writeStore(QByteArray("[anchorage]\nlapShare=") + GetParam().stored + "\n");
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/lapShare"), 1, 3), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(ASelectorOfThree, StoredValueTest, ::testing::ValuesIn(kStoredValues), vz::testing::RowName());

TEST_F(ChoicesTest, ADamagedStoreGivesTheDefaultsAndTakesTheNextChoice) {
    writeStore("[anchorage\n\x01\x02\xff\xfe=edition\n=\n[[[\nedition=\xff\n");
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/edition"), 0, 2), 0);
    EXPECT_EQ(choices::remembered(QStringLiteral("edition"), 1, 2), 1);
    choices::remember(QStringLiteral("anchorage/edition"), 1);
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/edition"), 0, 2), 1);
}

TEST_F(ChoicesTest, ADamagedStoreGivesEveryDefaultAndTheNextChoiceStartsItAnew) {
    // A section without its closing bracket: the reader says the file is damaged, and
    // still takes in the entries below it.
    const QByteArray damaged = "[anchorage\nedition=1\nlapShare=2\n";
    const QString probe = config_.filePath(QStringLiteral("probe.ini"));
    {
        QFile file(probe);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    ASSERT_EQ(QSettings(probe, QSettings::IniFormat).status(), QSettings::FormatError);
    writeStore(damaged);

    // Every read of the run, not the first alone, and reading writes nothing.
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/edition"), 0, 2), 0);
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/lapShare"), 0, 3), 0);
    EXPECT_EQ(storeBytes(), damaged);

    choices::remember(QStringLiteral("anchorage/lapShare"), 1);
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/lapShare"), 0, 3), 1);
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/edition"), 0, 2), 0);
    // As the next run reads it: whole, with the choice alone.
    ASSERT_TRUE(QFile::remove(probe));
    ASSERT_TRUE(QFile::copy(storeFile(), probe));
    const QSettings next(probe, QSettings::IniFormat);
    EXPECT_EQ(next.status(), QSettings::NoError);
    EXPECT_EQ(next.allKeys(), QStringList{QStringLiteral("anchorage/lapShare")});
}

TEST_F(ChoicesTest, AStoreThatCannotBeWrittenIsLeftAsItIsWithNothingWrittenBesideIt) {
    // A folder where the file should be: nothing can write it, not even the superuser.
    ASSERT_TRUE(QDir(config_.path()).mkpath(kStorePath));
    EXPECT_EQ(choices::remembered(QStringLiteral("anchorage/edition"), 0, 2), 0);
    choices::remember(QStringLiteral("anchorage/edition"), 1);
    EXPECT_TRUE(QFileInfo(storeFile()).isDir());
    EXPECT_EQ(QDir(config_.filePath(QStringLiteral("Varavezu"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Varavezu.ini")});
}

}  // namespace
