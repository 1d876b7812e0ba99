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

// The entry of object `object` (1, 2, ...) in the cross-reference table, from the offsets
// of all objects.
using EntryWriter = std::function<QByteArray(int object, const QList<qsizetype>& offsets)>;

// The entry as QPdfWriter writes it: where its object starts.
QByteArray soundEntry(int object, const QList<qsizetype>& offsets) {
    return number(offsets[object - 1]).rightJustified(10, '0') + " 00000 n \n";
}

// How objects 1, 2, ... are laid out: in that order, the last `afterTheTable` of them
// between the trailer and startxref, each listed in the cross-reference table as `entry`
// writes it.
struct Layout {
    qsizetype afterTheTable = 0;
    EntryWriter entry = soundEntry;
};

QByteArray objectText(qsizetype index, const QByteArray& object) {
    return number(index + 1) + " 0 obj\n" + object + "endobj\n";
}

// The objects, a cross-reference table with an entry for each and the trailer; the offsets
// as counted here.
QByteArray pdfOf(const QList<QByteArray>& objects, const Layout& layout = {}) {
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    const qsizetype beforeTheTable = objects.size() - layout.afterTheTable;
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < beforeTheTable; ++i) {
        offsets << pdf.size();
        pdf += objectText(i, objects[i]);
    }
    const qsizetype xref = pdf.size();
    const auto tableAndTrailer = [&](const QList<qsizetype>& at) {
        QByteArray table = "xref\n0 " + number(objects.size() + 1) + "\n0000000000 65535 f \n";
        for (int object = 1; object <= objects.size(); ++object) table += layout.entry(object, at);
        return table + "trailer\n<<\n/Size " + number(objects.size() + 1) + " \n/Info 1 0 R \n/Root 2 0 R \n>>\n";
    };
    // The table and the trailer take the same room whatever the offsets: the objects after
    // them start where they end.
    qsizetype next = xref + tableAndTrailer(QList<qsizetype>(objects.size(), 0)).size();
    QByteArray afterTheTable;
    for (qsizetype i = beforeTheTable; i < objects.size(); ++i) {
        offsets << next;
        const QByteArray text = objectText(i, objects[i]);
        afterTheTable += text;
        next += text.size();
    }
    return pdf + tableAndTrailer(offsets) + afterTheTable + "startxref\n" + number(xref) + " \n%%EOF\n";
}

// A stream whose dictionary gives `length` as its /Length.
QByteArray streamOf(const QByteArray& data, const QByteArray& length) {
    return "<< /Length " + length + " >>\nstream\n" + data + "\nendstream\n";
}

QByteArray streamOf(const QByteArray& data) {
    return streamOf(data, number(data.size()));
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

// Two fonts with a CMap each (objects 4 and 6), and objects before, between and after them.
QList<QByteArray> sheetObjects(const QByteArray& cMapStream) {
    return {"<<\n/Producer (Qt 6.4.2)\n>>\n",
            "<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n",
            streamOf("q 1 0 0 1 0 0 cm BT /F4 10 Tf <0003> Tj ET Q"),
            cMapStream,
            "<< /Type /Font\n/Subtype /Type0\n/ToUnicode 4 0 R>>\n",
            cMapStream,
            "<< /Type /Font\n/Subtype /Type0\n/ToUnicode 6 0 R>>\n"};
}

QByteArray sheetPdf(const QByteArray& ranges, const Layout& layout = {}) {
    return pdfOf(sheetObjects(streamOf(cMapOf(ranges))), layout);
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
    {"LatinBesideARadical", "<0004> <0006> [<0031> <2F1F> <0041> ]\n", "<0004> <0006> [<0031> <571F> <0041> ]\n"},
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

// A run of glyphs names characters of 16 bits: one that ends at U+FFFF is renamed, one
// that would go past it is no range of this CMap's kind and stays as it is.
TEST(PdfRename, ARunNamesCharactersUpToUFFFF) {
    const auto shownAtTheEnd = [](char16_t named) { return named == 0xFFFE ? char16_t(0x571F) : named; };
    EXPECT_EQ(withCharactersShown(sheetPdf("<0003> <0004> <FFFE>\n"), shownAtTheEnd).toStdString(),
              sheetPdf("<0003> <0004> [<571F> <FFFF> ]\n").toStdString());
    const QByteArray past = sheetPdf("<0003> <0005> <FFFE>\n");
    EXPECT_EQ(withCharactersShown(past, shownAtTheEnd).toStdString(), past.toStdString());
}

struct DamageCase {
    const char* name;
    QByteArray (*pdf)();
};

// A CMap that the renaming changes, in every PDF of the damages.
const QByteArray kRenamed = "<0003> <0003> <2F1F>\n";

QByteArray soundPdf() {
    return sheetPdf(kRenamed);
}

// The sound PDF with `before` made `after`, where no offset of the table moves.
QByteArray replaced(const QByteArray& before, const QByteArray& after) {
    return QByteArray(soundPdf()).replace(before, after);
}

// The sound PDF with startxref `by` bytes off the table.
QByteArray startxrefMovedBy(qsizetype by) {
    const qsizetype table = soundPdf().indexOf("xref\n0 ");
    return replaced("startxref\n" + number(table), "startxref\n" + number(table + by));
}

// Both CMaps as `stream` makes the stream of the CMap.
QByteArray withCMapStreams(QByteArray (*stream)(const QByteArray& cmap)) {
    return pdfOf(sheetObjects(stream(cMapOf(kRenamed))));
}

// PDFs that QPdfWriter does not write, each laid out as the sound one but for one damage,
// which the renaming would spoil.
const DamageCase kDamages[] = {
    // The end of the file, where the table is found.
    {"NoStartxref", [] { return replaced("startxref", "startXref"); }},
    {"StartxrefPastItself", [] { return replaced("startxref\n", "startxref\n1"); }},
    {"StartxrefAfterTheTablesStart", [] { return startxrefMovedBy(1); }},
    {"StartxrefBeforeTheTable", [] { return startxrefMovedBy(-1); }},
    // The table.
    {"TableCutShort", [] { return replaced("xref\n0 8\n", "xref\n0 80\n"); }},
    {"TableOfTwoSections", [] { return replaced("xref\n0 8\n", "xref\n0 5\n"); }},
    {"EntriesEndingInCrLf", [] { return replaced(" 00000 n \n", " 00000 n\r\n"); }},
    {"AnEntryThatIsNoNumber",
     [] {
         return sheetPdf(kRenamed, {0, [](int object, const QList<qsizetype>& offsets) {
                                        return object == 1 ? QByteArray("00000000x5 00000 n \n")
                                                           : soundEntry(object, offsets);
                                    }});
     }},
    {"TheCMapsEntriesSwapped",
     [] {
         return sheetPdf(kRenamed, {0, [](int object, const QList<qsizetype>& offsets) {
                                        const int swapped = object == 4 ? 6 : object == 6 ? 4 : object;
                                        return soundEntry(swapped, offsets);
                                    }});
     }},
    // The second font and its CMap stand between the trailer and startxref.
    {"EntriesPastTheTable", [] { return sheetPdf(kRenamed, {2}); }},
    // Both CMaps, damaged alike.
    {"ALengthThatIsNoNumber", [] { return withCMapStreams([](const QByteArray& c) { return streamOf(c, "9 0 R"); }); }},
    {"ALengthUnderAnotherKey",
     [] {
         return withCMapStreams([](const QByteArray& c) {
             return "<< /Length1 " + number(c.size()) + " >>\nstream\n" + c + "\nendstream\n";
         });
     }},
    {"ALengthTooShort",
     [] { return withCMapStreams([](const QByteArray& c) { return streamOf(c, number(c.size() - 1)); }); }},
    {"ALengthTooLong",
     [] { return withCMapStreams([](const QByteArray& c) { return streamOf(c, number(c.size() + 1)); }); }},
    {"ARangeOfFewerCharactersThanGlyphs", [] { return sheetPdf("<0003> <0005> [<2F1F> <7B49> ]\n"); }},
    {"ARangeOfMoreCharactersThanGlyphs", [] { return sheetPdf("<0003> <0004> [<2F1F> <7B49> <6DF7> ]\n"); }},
};

class PdfDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PdfDamageTest, APdfLaidOutOtherwiseComesBackAsItWas) {
    ASSERT_NE(withCharactersShown(soundPdf(), shown), soundPdf()) << "without the damage the PDF is renamed";
    const QByteArray pdf = GetParam().pdf();
    ASSERT_NE(pdf, soundPdf()) << "the damage is done";
    EXPECT_EQ(withCharactersShown(pdf, shown).toStdString(), pdf.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Damages, PdfDamageTest, ::testing::ValuesIn(kDamages), vz::testing::RowName());

TEST(PdfRename, AStreamThatIsNoCMapStaysAsItIs) {
    const QByteArray pdf = pdfOf({"<<\n/Type /Catalog\n>>\n", streamOf("<0003> <0003> <2F1F>\n")});
    EXPECT_EQ(withCharactersShown(pdf, shown), pdf);
}

}  // namespace
