#include "controls/NumberFormat.h"

#include <cfloat>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <string>

namespace controls {

namespace {

// Significant digits the fixed format keeps; beyond them a whole part is
// written in exponent form. A long double holds 18 decimal digits exactly
// (its digits10): text of at most 18 read into one and written back with 18
// is the same text, so a value never drifts when the field is left and
// entered again.
constexpr int keptDigits = NumberFormat::exactDigits;

QChar firstOf(const QString& text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.front();
}

// Adds one unit in the last place of a string of decimal digits; a carry out
// of the first digit grows the string.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

void groupThousands(std::string& whole, char marker)
{
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(std::string::size_type(i), 1, marker);
}

} // namespace

NumberFormat::NumberFormat(const QLocale& locale)
    : decimal_(firstOf(locale.decimalPoint(), u',')),
      thousands_(firstOf(locale.groupSeparator(), u'.'))
{
}

QString NumberFormat::fixed(long double value, int decimals) const
{
    return format(value, decimals, false);
}

QString NumberFormat::withSeparators(long double value, int decimals) const
{
    return format(value, decimals, true);
}

QString NumberFormat::format(long double value, int decimals, bool grouped) const
{
    if (std::isnan(value))
        value = 0;
    else if (std::isinf(value))
        value = std::copysign(LDBL_MAX, value);

    // The value rounded to its significant digits, as "d.ddd...e+XX".
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, keptDigits - 1);
    const std::string scientific(buffer, written.ptr);
    const bool negative = scientific.front() == '-';
    const auto e = scientific.find('e');
    std::string digits = scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.erase(1, 1); // the point after the first digit
    const int exponent = std::stoi(scientific.substr(e + 1));

    if (exponent >= keptDigits) {
        digits.erase(digits.find_last_not_of('0') + 1);
        QString text = negative ? QStringLiteral("-") : QString();
        text += QLatin1Char(digits.front());
        if (digits.size() > 1)
            text += decimal_ + QString::fromLatin1(digits.substr(1));
        return text + QStringLiteral("E+") + QString::number(exponent);
    }

    // Whole and fractional digits of the exact 18-digit decimal.
    const int pointAt = exponent + 1;
    std::string whole = pointAt > 0 ? digits.substr(0, std::string::size_type(pointAt)) : "0";
    std::string fraction;
    if (pointAt >= 0)
        fraction = digits.substr(std::string::size_type(pointAt));
    else if (-pointAt <= decimals + 1)
        fraction = std::string(std::string::size_type(-pointAt), '0') + digits;

    const auto kept = std::string::size_type(decimals);
    if (fraction.size() > kept) {
        const bool roundUp = fraction[kept] >= '5';
        fraction.resize(kept);
        if (roundUp) {
            std::string all = whole + fraction;
            incrementDigits(all);
            whole = all.substr(0, all.size() - kept);
            fraction = all.substr(all.size() - kept);
        }
    }
    fraction.resize(kept, '0');
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));

    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    if (grouped)
        groupThousands(whole, '\x01');

    QString text = QString::fromLatin1(whole);
    text.replace(QChar(1), thousands_);
    if (!fraction.empty())
        text += decimal_ + QString::fromLatin1(fraction);
    return negative && !zero ? QStringLiteral("-") + text : text;
}

namespace {

// Where the exponent that fixed() writes for a large value ("E+25") begins,
// or the text's size when there is none.
qsizetype exponentAt(QStringView text)
{
    const qsizetype e = text.lastIndexOf(u'E');
    if (e <= 0)
        return text.size();
    QStringView rest = text.mid(e + 1);
    if (rest.startsWith(u'+') || rest.startsWith(u'-'))
        rest = rest.mid(1);
    if (rest.isEmpty())
        return text.size();
    for (const QChar c : rest) {
        if (c < u'0' || c > u'9')
            return text.size();
    }
    return e;
}

// The exponent's value, saturated far beyond what any long double reaches.
long long exponentValue(QStringView exponent)
{
    long long value = 0;
    for (const QChar c : exponent.mid(exponent.startsWith(u'-') || exponent.startsWith(u'+') ? 1 : 0))
        value = std::min(value * 10 + (c.unicode() - u'0'), 1'000'000'000LL);
    return exponent.startsWith(u'-') ? -value : value;
}

// The power of ten of the leading digit of \a digits ("0" then the whole
// digits, "." and the decimals), 0 for a zero value.
long long leadingPower(const std::string& digits)
{
    const auto point = std::min(digits.find('.'), digits.size());
    const auto first = digits.find_first_not_of("0.");
    if (first == std::string::npos)
        return 0;
    return first < point ? (long long)(point - first) - 1 : -(long long)(first - point);
}

} // namespace

long double NumberFormat::textToValue(QStringView text) const
{
    const qsizetype e = exponentAt(text);
    // The leading 0 makes an empty text read 0 and ",5" read 0.5.
    std::string work = "0";
    bool separatorSeen = false;
    for (const QChar c : text.left(e)) {
        if (c >= u'0' && c <= u'9') {
            work += char(c.unicode());
        } else if (c == decimal_ && !separatorSeen) {
            work += '.';
            separatorSeen = true;
        }
    }
    const long long exponent = e < text.size() ? exponentValue(text.mid(e + 1)) : 0;
    const std::string number = work + "e" + std::to_string(exponent);
    long double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        const bool zero = work.find_first_not_of("0.") == std::string::npos;
        value = !zero && leadingPower(work) + exponent > 0 ? LDBL_MAX : 0;
    }
    if (value != 0 && text.startsWith(u'-'))
        value = -value;
    return value;
}

int NumberFormat::significantDigits(QStringView text) const
{
    std::string digits;
    bool separatorSeen = false;
    qsizetype decimalsFrom = -1;
    for (const QChar c : text.left(exponentAt(text))) {
        if (c >= u'0' && c <= u'9') {
            if (!digits.empty() || c != u'0')
                digits += char(c.unicode());
        } else if (c == decimal_ && !separatorSeen) {
            separatorSeen = true;
            decimalsFrom = qsizetype(digits.size());
        }
    }
    // Zeros at the end of the decimals change nothing; in the whole part they
    // are digits the user typed.
    qsizetype count = qsizetype(digits.size());
    while (separatorSeen && count > std::max<qsizetype>(decimalsFrom, 0) && digits[size_t(count - 1)] == '0')
        --count;
    return int(count);
}

} // namespace controls
