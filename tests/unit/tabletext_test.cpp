// A whole table as tab-separated text, as CSV, and the file a save writes.

#include <gtest/gtest.h>

#include "NamedCases.h"
#include "copy/TableText.h"

using namespace vz;

namespace {

// Both the tab text and the CSV tests read this table, so their expected texts differ in
// separators, line ends and the leading mark but not in the cells. The φ takes both through a
// character beyond ASCII.
const TableTexts kBeamCorner = {
    {QStringLiteral("φ/n"), QStringLiteral("1"), QStringLiteral("2")},
    {QStringLiteral("6"), QStringLiteral("28"), QStringLiteral("57")},
    {QStringLiteral("8"), QStringLiteral("-"), QStringLiteral("101")},
};

TEST(TabSeparatedText, WritesALinePerRowWithTheCellsBetweenTabs) {
    EXPECT_EQ(tabSeparatedText(kBeamCorner), QStringLiteral("φ/n\t1\t2\n6\t28\t57\n8\t-\t101\n"));
    // No rows give no text at all, not a lone line end. Null and empty QStrings compare equal, so
    // either would pass.
    EXPECT_EQ(tabSeparatedText({}), QString());
    // A cell can never break the grid it lands in.
    EXPECT_EQ(tabSeparatedText({{QStringLiteral("a\tb"), QStringLiteral("c\nd\re")}}), QStringLiteral("a b\tc d e\n"));
    // Empty cells keep their place.
    EXPECT_EQ(tabSeparatedText({{QString(), QStringLiteral("x"), QString()}}), QStringLiteral("\tx\t\n"));
}

struct FieldCase {
    const char* name;
    const char* text;
    const char* field;
};

// A comma, a quote, a line feed, a carriage return or a space at either end calls for quotes; a
// semicolon or an inner space does not. A quote inside the field is doubled, so "x" is written
// ""x"".
const FieldCase kFields[] = {
    {"Number", "1257", "1257"},
    {"Dash", "-", "-"},
    {"Corner", "φ/n", "φ/n"},
    {"Empty", "", ""},
    {"Comma", "4φ20, 2φ16", "\"4φ20, 2φ16\""},
    {"Quote", "say \"x\"", "\"say \"\"x\"\"\""},
    {"LineBreak", "a\nb", "\"a\nb\""},
    {"CarriageReturn", "a\rb", "\"a\rb\""},
    {"LeadingSpace", " 25", "\" 25\""},
    {"TrailingSpace", "25 ", "\"25 \""},
    {"InnerSpace", "C 30", "C 30"},
    {"Semicolon", "a;b", "a;b"},
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, QuotesOnlyWhatWouldOtherwiseBeReadDifferently) {
    EXPECT_EQ(csvField(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().field));
}

INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldTest, ::testing::ValuesIn(kFields), vz::testing::RowName());

TEST(CsvBytes, IsUtf8WithItsMarkAndARecordPerRow) {
    const QByteArray bytes = csvBytes(kBeamCorner);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), QStringLiteral("φ/n,1,2\r\n6,28,57\r\n8,-,101\r\n"));
    // Compared as raw bytes, mark included. The escaped quote ends the hex escape before it; a
    // letter from a to f in that place would be read as part of the escape.
    EXPECT_EQ(csvBytes({{QStringLiteral("a,b"), QStringLiteral("c")}}), QByteArray("\xEF\xBB\xBF\"a,b\",c\r\n"));
    EXPECT_EQ(csvBytes({}), QByteArray("\xEF\xBB\xBF"));
}

struct FileCase {
    const char* name;
    const char* typed;
    TableFileType chosen;
    const char* path;
    TableFileType type;
};

// The ending counts only in the last part of the path and in either case: /t.pdf/beam still
// becomes /t.pdf/beam.csv. An ending of another kind is kept and the chosen one added after it.
const FileCase kFiles[] = {
    {"CsvChosen", "/t/beam", TableFileType::Csv, "/t/beam.csv", TableFileType::Csv},
    {"PdfChosen", "/t/beam", TableFileType::Pdf, "/t/beam.pdf", TableFileType::Pdf},
    {"TypedPdfOverCsv", "/t/beam.pdf", TableFileType::Csv, "/t/beam.pdf", TableFileType::Pdf},
    {"TypedCsvOverPdf", "/t/beam.csv", TableFileType::Pdf, "/t/beam.csv", TableFileType::Csv},
    {"UpperCase", "/t/BEAM.PDF", TableFileType::Csv, "/t/BEAM.PDF", TableFileType::Pdf},
    {"OtherExtension", "/t/beam.txt", TableFileType::Csv, "/t/beam.txt.csv", TableFileType::Csv},
    {"DotInFolder", "/t.pdf/beam", TableFileType::Csv, "/t.pdf/beam.csv", TableFileType::Csv},
    {"ExtensionInName", "/t/pdf", TableFileType::Csv, "/t/pdf.csv", TableFileType::Csv},
};

class TableFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(TableFileTest, TheTypedExtensionWinsOverTheTypeChosen) {
    const FileCase& c = GetParam();
    // The parentheses round TableFile keep the comma between its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(tableFileFor(QString::fromUtf8(c.typed), c.chosen), (TableFile{QString::fromUtf8(c.path), c.type}));
}

INSTANTIATE_TEST_SUITE_P(Names, TableFileTest, ::testing::ValuesIn(kFiles), vz::testing::RowName());

}  // namespace
