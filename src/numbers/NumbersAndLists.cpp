#include "numbers/NumbersAndLists.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace vz {

namespace {

// The blank of the list texts is the space character; other white space is content.
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ') ++first;
    while (last > first && text.at(last - 1) == u' ') --last;
    return text.mid(first, last - first);
}

QString trimLeadingBlanks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u' ') ++first;
    return text.mid(first);
}

bool isBlanksOnly(const QString& text) {
    for (QChar ch : text) {
        if (ch != u' ') return false;
    }
    return true;
}

// A Chinese input method in full-width mode types the digits and the point as
// U+FF10 to U+FF19 and U+FF0E; a number reads them as the ASCII ones. Digits of other
// scripts do not count as digits.
QChar asciiNumberChar(QChar ch) {
    if (ch >= u'\uFF10' && ch <= u'\uFF19') return QChar(u'0' + (ch.unicode() - 0xFF10));
    if (ch == u'\uFF0E') return QChar(u'.');
    return ch;
}

bool isAsciiDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

// The shortest fixed-point text that reads back as the value, or "" when it needs more
// than 15 significant digits.
QString shortestFixedText(double value) {
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (written.ec != std::errc()) return QString();
    int significant = 0;
    bool leading = true;
    for (const char* c = buffer; c != written.ptr; ++c) {
        if (*c < '0' || *c > '9') continue;
        if (leading && *c == '0') continue;
        leading = false;
        ++significant;
    }
    // Zeros closing a large whole part count too; such numbers take the longer way.
    if (significant > 15) return QString();
    return QString::fromLatin1(buffer, written.ptr - buffer);
}

bool isGroupSeparator(QChar ch) {
    switch (ch.unicode()) {
        case u',':
        case u'\uFF0C':
        case u' ':
        case u'\u3000':
        case u'\u00A0':
        case u'\u2009':
        case u'\u202F': return true;
        default: return false;
    }
}

// The text without the blanks around it and without one of the units at its end.
QString withoutBlanksAndUnit(const QString& text, const QStringList& units) {
    QString number = text.trimmed();
    for (const QString& unit : units) {
        if (number.endsWith(unit, Qt::CaseInsensitive)) {
            number.chop(unit.size());
            return number.trimmed();
        }
    }
    return number;
}

// The whole part as plain digits, its groups of three joined; "" when its separators
// are not between groups of three, or differ.
std::string wholeDigits(const QString& part) {
    std::string digits;
    QChar separator;
    int sinceSeparator = -1;  // digits since the last separator; -1 before the first
    for (const QChar ch : part) {
        if (isAsciiDigit(ch)) {
            digits += static_cast<char>(ch.unicode());
            if (sinceSeparator >= 0) ++sinceSeparator;
            continue;
        }
        const bool firstGroupFits = sinceSeparator < 0 && !digits.empty() && digits.size() <= 3;
        const bool groupOfThree = sinceSeparator == 3 && ch == separator;
        if (!isGroupSeparator(ch) || !(firstGroupFits || groupOfThree)) return {};
        separator = ch;
        sinceSeparator = 0;
    }
    return sinceSeparator < 0 || sinceSeparator == 3 ? digits : std::string();
}

}  // namespace

QString listItemAt(const QString& list, int n, const QString& delimiter) {
    QString rest = trimBlanks(list);
    if (rest.isEmpty()) return QString();
    QString result;
    for (int i = 1; i <= n; ++i) {
        const qsizetype p = delimiter.isEmpty() ? -1 : rest.indexOf(delimiter);
        if (p < 0) {
            return i == n ? rest : QString();
        }
        if (p == 0) {
            result.clear();
            rest = rest.mid(delimiter.size());
        } else {
            result = rest.left(p);
            rest = trimLeadingBlanks(rest.mid(p + delimiter.size()));
        }
    }
    return result;
}

int listItemCount(const QString& list, const QString& delimiter) {
    QString rest = trimBlanks(list);
    if (rest.isEmpty()) return 0;
    if (delimiter.isEmpty()) return 1;
    const QString delim = isBlanksOnly(delimiter) ? QStringLiteral(" ") : delimiter;
    int count = 0;
    for (;;) {
        ++count;
        const qsizetype p = rest.indexOf(delim);
        if (p < 0) return count;
        rest = trimBlanks(rest.mid(p + delim.size()));
    }
}

QStringList listItems(const QString& list, const QString& delimiter) {
    QStringList items;
    const int count = listItemCount(list, delimiter);
    for (int n = 1; n <= count; ++n) items << listItemAt(list, n, delimiter);
    return items;
}

std::vector<int> listNumbers(const QString& list, const QString& delimiter) {
    std::vector<int> numbers;
    for (const QString& item : listItems(list, delimiter)) numbers.push_back(leadingWholeNumber(item));
    return numbers;
}

int numberAt(const std::vector<int>& numbers, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < numbers.size()
               ? numbers[static_cast<std::size_t>(position)]
               : 0;
}

std::optional<double> wholeNumber(const QString& text, const QStringList& units) {
    QString number;
    for (const QChar ch : withoutBlanksAndUnit(text, units)) number += asciiNumberChar(ch);
    std::string ascii;
    qsizetype i = 0;
    if (i < number.size() && (number.at(i) == u'-' || number.at(i) == u'+')) {
        if (number.at(i) == u'-') ascii += '-';
        ++i;
    }
    // The whole part runs to the point or the exponent; the rest holds no separator.
    qsizetype wholeEnd = i;
    while (wholeEnd < number.size() && number.at(wholeEnd) != u'.' && number.at(wholeEnd).toLower() != u'e') ++wholeEnd;
    const std::string whole = wholeDigits(number.mid(i, wholeEnd - i));
    if (whole.empty() && wholeEnd > i) return std::nullopt;
    ascii += whole;
    // The fraction and the exponent: digits, the point, "e" and its sign alone (no
    // "inf" or "nan", which the conversion would take).
    for (const QChar ch : number.mid(wholeEnd)) {
        if (!isAsciiDigit(ch) && !QStringView(u".eE+-").contains(ch)) return std::nullopt;
        ascii += static_cast<char>(ch.unicode());
    }
    double value = 0;
    const char* end = ascii.data() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.data(), end, value);
    // A number too large for a double is out of range, and so none.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value == 0.0 ? 0.0 : value;
}

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && text.at(i) == u' ') ++i;
    const auto at = [&text](qsizetype k) { return asciiNumberChar(text.at(k)); };

    std::string number;
    if (i < size && (at(i) == u'-' || at(i) == u'+')) {
        number += static_cast<char>(at(i).unicode());
        ++i;
    }
    bool anyDigit = false;
    while (i < size && isAsciiDigit(at(i))) {
        number += static_cast<char>(at(i).unicode());
        anyDigit = true;
        ++i;
    }
    if (i + 1 < size && at(i) == u'.' && isAsciiDigit(at(i + 1))) {
        number += '.';
        ++i;
        while (i < size && isAsciiDigit(at(i))) {
            number += static_cast<char>(at(i).unicode());
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit) return 0.0;
    const double value = std::strtod(number.c_str(), nullptr);
    return value == 0.0 ? 0.0 : value;  // "-0" reads as plain 0
}

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode; the program never leaves the
    // default round-to-nearest-even mode.
    return std::nearbyint(value);
}

double roundToDecimals(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // to_chars rounds the exact binary value correctly, halves to even; scaling by
    // 10^k first would add an error of its own.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return value;
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

int leadingWholeNumber(const QString& text) {
    const double value = roundHalfEven(leadingNumber(text));
    if (!(value > -2147483648.0 && value < 2147483647.0)) return 0;
    return static_cast<int>(value);
}

QString numberText(double value) {
    if (std::isnan(value)) return QStringLiteral("0");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (value == 0.0) return QStringLiteral("0");

    // Whole numbers, the most common cell values, need no digit juggling.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return QString::number(static_cast<qint64>(value));

    // The shortest text that reads back as the value is the answer when it has at most
    // 15 significant digits (ratios rounded to 2 or 3 decimals always do): the value
    // then lies far closer to it than to any other 15-digit decimal.
    if (QString shortest = shortestFixedText(value); !shortest.isEmpty()) return shortest;

    // 15 significant digits as d.dddddddddddddde±x, then written out positionally.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string text(buffer, written.ptr);
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    const auto ePos = text.find('e');
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (exponent < 0) {
        out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
        out = digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
              digits.substr(static_cast<size_t>(exponent) + 1);
    }
    if (negative) out.insert(0, 1, '-');
    return QString::fromLatin1(out.c_str());
}

}  // namespace vz
