// The text layer of a PDF renamed: the characters of its ToUnicode CMaps, the objects
// after them and the cross-reference table. The PDFs are laid out here as QPdfWriter
// lays them out, object by object, with their offsets counted anew: a renamed PDF must
// be the one laid out from the renamed CMaps, byte for byte.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <functional>

#include "NamedCases.h"
#include "copy/PdfText.h"

using namespace vz;

namespace {

// What the sheet shows of the radicals that the CJK faces draw its ideographs with.
char16_t shown(char16_t named) {
    switch (named) {
        case 0x2F1F: return 0x571F;  // ⼟ -> 土
        case 0x2ED3: return 0x957F;  // ⻓ -> 长
        default: return named;
    }
}

QByteArray number(qsizetype n) {
    return QByteArray::number(n);
}

// Objects 1, 2, ... in that order, a cross-reference table with an entry for each and the
// trailer; the offsets as counted here.
QByteArray pdfOf(const QList<QByteArray>& objects) {
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += number(i + 1) + " 0 obj\n" + objects[i] + "endobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets) pdf += number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + number(objects.size() + 1) + " \n/Info 1 0 R \n/Root 2 0 R \n>>\nstartxref\n" +
           number(xref) + " \n%%EOF\n";
    return pdf;
}

QByteArray streamOf(const QByteArray& data) {
    return "<< /Length " + number(data.size()) + " >>\nstream\n" + data + "\nendstream\n";
}

// A ToUnicode CMap with the bfrange entries given, and the CMap entry of glyph 0 first.
QByteArray cMapOf(const QByteArray& ranges) {
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
           number(ranges.count('\n') + 1) + " beginbfrange\n<0000> <0000> <0000>\n" + ranges +
           "endbfrange\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// Two fonts with a CMap each, and objects before, between and after them.
QByteArray sheetPdf(const QByteArray& ranges) {
    return pdfOf({"<<\n/Producer (Qt 6.4.2)\n>>\n", "<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n",
                  streamOf("q 1 0 0 1 0 0 cm BT /F4 10 Tf <0003> Tj ET Q"), streamOf(cMapOf(ranges)),
                  "<< /Type /Font\n/Subtype /Type0\n/ToUnicode 4 0 R>>\n", streamOf(cMapOf(ranges)),
                  "<< /Type /Font\n/Subtype /Type0\n/ToUnicode 6 0 R>>\n"});
}

struct RenameCase {
    const char* name;
    const char* ranges;
    const char* shown;
};

const RenameCase kRenames[] = {
    {"OneGlyph", "<0003> <0003> <2F1F>\n", "<0003> <0003> [<571F> ]\n"},
    {"GlyphsEachWithItsOwn", "<0004> <0006> [<6DF7> <2F1F> <7B49> ]\n", "<0004> <0006> [<6DF7> <571F> <7B49> ]\n"},
    {"ARunOfGlyphs", "<0010> <0019> <2ECE>\n",
     "<0010> <0019> [<2ECE> <2ECF> <2ED0> <2ED1> <2ED2> <957F> <2ED4> <2ED5> <2ED6> <2ED7> ]\n"},
    {"OnlyTheRangeThatChanges", "<0001> <0002> [<0030> <0031> ]\n<0003> <0003> <2ED3>\n<0004> <000D> <0041>\n",
     "<0001> <0002> [<0030> <0031> ]\n<0003> <0003> [<957F> ]\n<0004> <000D> <0041>\n"},
};

class PdfRenameTest : public ::testing::TestWithParam<RenameCase> {};

TEST_P(PdfRenameTest, EachCMapNamesTheCharactersShownAndTheObjectsAfterItMove) {
    const QByteArray renamed = withCharactersShown(sheetPdf(GetParam().ranges), shown);
    EXPECT_EQ(renamed.toStdString(), sheetPdf(GetParam().shown).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Ranges, PdfRenameTest, ::testing::ValuesIn(kRenames), vz::testing::RowName());

TEST(PdfRename, APdfWhoseCMapsNameTheCharactersShownStaysAsItIs) {
    const QByteArray pdf = sheetPdf("<0003> <0005> [<571F> <0031> <957F> ]\n<0006> <000F> <0030>\n");
    EXPECT_EQ(withCharactersShown(pdf, shown), pdf);
}

struct DamageCase {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
};

QByteArray replaced(QByteArray pdf, const QByteArray& before, const QByteArray& after) {
    return pdf.replace(before, after);
}

// PDFs that QPdfWriter does not write, each of which the renaming would spoil.
const DamageCase kDamages[] = {
    {"NoStartxref", [](QByteArray pdf) { return replaced(pdf, "startxref", "startXref"); }},
    {"StartxrefElsewhere", [](QByteArray pdf) { return replaced(pdf, "startxref\n", "startxref\n1"); }},
    {"TableCutShort", [](QByteArray pdf) { return replaced(pdf, "xref\n0 8\n", "xref\n0 80\n"); }},
    {"TableOfTwoSections", [](QByteArray pdf) { return replaced(pdf, "xref\n0 8\n", "xref\n0 5\n"); }},
    {"ALengthThatIsNoNumber", [](QByteArray pdf) { return replaced(pdf, "<< /Length ", "<< /Length 4 0 R "); }},
    {"ALengthTooShort",
     [](QByteArray pdf) { return replaced(pdf, "\nendcmap\nCMapName", "\nendcmap\nCMapName currentdict"); }},
};

class PdfDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PdfDamageTest, APdfLaidOutOtherwiseComesBackAsItWas) {
    const QByteArray pdf = GetParam().damage(sheetPdf("<0003> <0003> <2F1F>\n"));
    ASSERT_NE(pdf, sheetPdf("<0003> <0003> <2F1F>\n")) << "the damage is done";
    EXPECT_EQ(withCharactersShown(pdf, shown), pdf);
}

INSTANTIATE_TEST_SUITE_P(Damages, PdfDamageTest, ::testing::ValuesIn(kDamages), vz::testing::RowName());

TEST(PdfRename, AStreamThatIsNoCMapStaysAsItIs) {
    const QByteArray pdf = pdfOf({"<<\n/Type /Catalog\n>>\n", streamOf("<0003> <0003> <2F1F>\n")});
    EXPECT_EQ(withCharactersShown(pdf, shown), pdf);
}

}  // namespace
