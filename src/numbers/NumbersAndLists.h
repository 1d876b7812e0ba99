#pragma once
// List texts and number conventions shared by every page.
//
// All fixed value lists of the program (diameters, spacings, strengths, factors) are
// written as one delimited text and read item by item. Numbers are read from texts by
// their leading number, rounded halves-to-even on the exact double, and written back
// as the shortest plain decimal text.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vz {

// Item n (first item = 1) of a delimited list text, "" when there is none.
// The whole text is trimmed first, and blanks after a delimiter do not count,
// but an item keeps the blanks in front of its delimiter.
QString listItemAt(const QString& list, int n, const QString& delimiter);

// Number of items of a delimited list text; 0 for an empty or blank text.
// A delimiter of blanks only counts as one blank; an empty delimiter gives
// 0 for an empty text and 1 otherwise.
int listItemCount(const QString& list, const QString& delimiter);

// Every item of a delimited list text, in order.
QStringList listItems(const QString& list, const QString& delimiter = QStringLiteral(","));

// The leading whole number of every item of a delimited list text, in order.
std::vector<int> listNumbers(const QString& list, const QString& delimiter = QStringLiteral(","));
// Item `position` (first = 0) of a list of numbers; 0 for a position the list does not
// have, as for a selector that shows no entry.
int numberAt(const std::vector<int>& numbers, int position);

// The text's leading number: leading blanks skipped, then the longest decimal
// number (sign, digits, optional fraction); the rest is ignored. 0 when the text
// does not begin with a number: "6φ" -> 6, "150mm" -> 150, "abc" -> 0. Full-width
// digits and point, as a Chinese input method types them, count as the ASCII ones:
// "１５０" -> 150.
double leadingNumber(const QString& text);

// The whole text read as one number, as it is pasted from a spreadsheet or an analysis
// printout; none when it is anything else. Around the number, blanks (U+3000 too) are
// read past, and so is one of the units after it ("1520mm²", "1520 mm"). The number is
// a sign, digits, a point and a fraction, and an exponent ("1.52E+03"), the digits and
// the point ASCII or full-width; the whole part may be grouped by threes with one
// separator throughout: a comma (ASCII or full-width), a space, U+3000, a no-break or
// a thin space ("1,520", "１，５２０", "1 520 000"). So "1520/2", "1,52", "15 20" and a
// number too large for a double are none.
std::optional<double> wholeNumber(const QString& text, const QStringList& units = {});

// Nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);

// Nearest value with `decimals` decimals, halves to even, decided on the exact
// binary value of the double (0.285 -> 0.28 because the double lies below 0.285).
double roundToDecimals(double value, int decimals);

// The leading number of a text, made whole (halves to even).
int leadingWholeNumber(const QString& text);

// Shortest decimal text of a value with at most 15 significant digits: "." as the
// point, "0" before the point of a value below 1, no separators, no trailing zeros,
// no point for whole numbers, "-" for negatives.
QString numberText(double value);

}  // namespace vz
