#include "db/sqlite/OracleFunctions.h"

#include "db/Error.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db::sqlite {

namespace {

// ------------------------------------------------------------------ errors

/// An Oracle error raised inside a function. The entry point of every function
/// turns it into sqlite3_result_error, so the statement fails with Oracle's text.
struct OraError
{
    std::string message;
};

[[noreturn]] void fail(std::string message)
{
    throw OraError{std::move(message)};
}

const char* const kInvalidNumber = "ORA-01722: invalid number";
const char* const kOverflow = "ORA-01426: numeric overflow";
const char* const kDivisorZero = "ORA-01476: divisor is equal to zero";
const char* const kNumberModel = "ORA-01481: invalid number format model";
const char* const kDateModel = "ORA-01821: date format not recognized";
const char* const kNotMonth = "ORA-01843: not a valid month";
const char* const kDayOfMonth = "ORA-01847: day of month must be between 1 and last day of month";
const char* const kYearRange =
    "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
const char* const kLiteral = "ORA-01861: literal does not match format string";
const char* const kNonNumeric =
    "ORA-01858: a non-numeric character was found where a numeric was expected";
const char* const kInputLeft =
    "ORA-01830: date format picture ends before converting entire input string";
const char* const kHour24 = "ORA-01850: hour must be between 0 and 23";
const char* const kHour12 = "ORA-01849: hour must be between 1 and 12";
const char* const kMinute = "ORA-01851: minutes must be between 0 and 59";
const char* const kSecond = "ORA-01852: seconds must be between 0 and 59";
const char* const kMeridian = "ORA-01855: AM/A.M. or PM/P.M. required";
const char* const kTooFewArgs = "ORA-00938: not enough arguments for function";

/// Oracle's VARCHAR2 limit in PL/SQL; keeps LPAD(x, 1e9) from exhausting memory.
constexpr qint64 kMaxTextChars = 32767;

// ------------------------------------------------------------------ numbers

/// Oracle NUMBER as the embedded database holds it: an exact integer, or a
/// double kept to the 15 significant digits that survive a round trip through
/// text, so that 0.1 + 0.2 equals 0.3 as it does on the server.
struct Number
{
    bool isInt = true;
    qint64 i = 0;
    double d = 0;

    static Number integer(qint64 v) { return {true, v, 0}; }
    /// Rounds \a v to 15 significant digits; a whole result becomes an integer.
    static Number real(double v);
    double value() const { return isInt ? double(i) : d; }
    bool isZero() const { return isInt ? i == 0 : d == 0; }
};

double roundTo15Digits(double v)
{
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    double out = v;
    std::from_chars(buf, r.ptr, out);
    return out;
}

Number Number::real(double v)
{
    if (!std::isfinite(v))
        fail(kOverflow);
    v = roundTo15Digits(v);
    if (v == std::trunc(v) && std::fabs(v) < 9.2e18)
        return integer(qint64(v));
    return {false, 0, v};
}

int compare(Number a, Number b)
{
    if (a.isInt && b.isInt)
        return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
    return a.value() < b.value() ? -1 : (a.value() > b.value() ? 1 : 0);
}

/// Parses plain ASCII number text ("-12", "1.5", "2e3"); out-of-range values
/// are Oracle's overflow.
std::optional<Number> numberFromAscii(const std::string& s, bool integral)
{
    const char* end = s.data() + s.size();
    if (integral) {
        qint64 v = 0;
        const auto r = std::from_chars(s.data(), end, v);
        if (r.ec == std::errc() && r.ptr == end)
            return Number::integer(v);
    }
    double v = 0;
    const auto r = std::from_chars(s.data(), end, v);
    if (r.ec == std::errc::result_out_of_range)
        fail(kOverflow);
    if (r.ec != std::errc() || r.ptr != end)
        return std::nullopt;
    return Number::real(v);
}

/// Oracle's implicit text-to-number: blanks around, optional sign, digits with
/// one decimal mark ('.' or the session's), optional exponent. Nothing else.
std::optional<Number> parseNumber(QStringView text, QChar decimalSeparator)
{
    const QStringView s = text.trimmed();
    std::string ascii;
    qsizetype i = 0;
    int digits = 0;
    const auto at = [&](qsizetype k) { return k < s.size() ? s[k] : QChar(); };
    const auto takeDigits = [&] {
        for (; at(i) >= u'0' && at(i) <= u'9'; ++i, ++digits)
            ascii += char(s[i].unicode());
    };
    if (at(i) == u'+' || at(i) == u'-')
        ascii += s[i++] == u'-' ? "-" : "";
    takeDigits();
    bool integral = true;
    if (at(i) == u'.' || at(i) == decimalSeparator) {
        ascii += '.';
        ++i;
        integral = false;
        takeDigits();
    }
    if (digits == 0)
        return std::nullopt;
    if (at(i) == u'e' || at(i) == u'E') {
        ascii += 'e';
        integral = false;
        if (at(++i) == u'+' || at(i) == u'-')
            ascii += char(s[i++].unicode());
        const int before = digits;
        takeDigits();
        if (digits == before)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    return numberFromAscii(ascii, integral);
}

Number add(Number a, Number b)
{
    qint64 r = 0;
    if (a.isInt && b.isInt && !__builtin_add_overflow(a.i, b.i, &r))
        return Number::integer(r);
    return Number::real(a.value() + b.value());
}

Number negate(Number a)
{
    if (a.isInt && a.i != std::numeric_limits<qint64>::min())
        return Number::integer(-a.i);
    return Number::real(-a.value());
}

Number multiply(Number a, Number b)
{
    qint64 r = 0;
    if (a.isInt && b.isInt && !__builtin_mul_overflow(a.i, b.i, &r))
        return Number::integer(r);
    return Number::real(a.value() * b.value());
}

Number divide(Number a, Number b)
{
    if (b.isZero())
        fail(kDivisorZero);
    if (a.isInt && b.isInt && b.i == -1)
        return negate(a);
    if (a.isInt && b.isInt && a.i % b.i == 0)
        return Number::integer(a.i / b.i);
    return Number::real(a.value() / b.value());
}

// ------------------------------------------------------------------ decimals

/// A number as decimal digits, for Oracle's decimal rounding and formatting.
/// intDigits has no leading zeros and fracDigits no trailing ones; zero is two
/// empty strings and never negative.
struct Decimal
{
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;

    bool isZero() const { return intDigits.empty() && fracDigits.empty(); }
    void normalize()
    {
        intDigits.erase(0, intDigits.find_first_not_of('0'));
        fracDigits.erase(fracDigits.find_last_not_of('0') + 1);
        if (isZero())
            negative = false;
    }
};

/// Exact for integers; a double gives its 15 significant digits.
Decimal toDecimal(Number n)
{
    Decimal out;
    if (n.isInt) {
        out.negative = n.i < 0;
        out.intDigits = std::to_string(n.i < 0 ? 0 - quint64(n.i) : quint64(n.i));
        out.normalize();
        return out;
    }
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, n.d, std::chars_format::scientific, 14);
    std::string_view s(buf, size_t(r.ptr - buf)); // "-d.ddddddddddddddde+XX"
    out.negative = s.front() == '-';
    if (out.negative)
        s.remove_prefix(1);
    const size_t e = s.find('e');
    const std::string digits = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
    const char* expBegin = s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0);
    int exponent = 0;
    std::from_chars(expBegin, s.data() + s.size(), exponent);
    const int point = exponent + 1; // digits before the decimal mark
    if (point <= 0) {
        out.fracDigits = std::string(size_t(-point), '0') + digits;
    } else if (point >= int(digits.size())) {
        out.intDigits = digits + std::string(size_t(point) - digits.size(), '0');
    } else {
        out.intDigits = digits.substr(0, size_t(point));
        out.fracDigits = digits.substr(size_t(point));
    }
    out.normalize();
    return out;
}

Number fromDecimal(const Decimal& d)
{
    std::string s = d.negative ? "-" : "";
    s += d.intDigits.empty() ? "0" : d.intDigits;
    if (!d.fracDigits.empty())
        s += '.' + d.fracDigits;
    return *numberFromAscii(s, d.fracDigits.empty());
}

/// Adds one to a string of digits; true when it carries out of the first one.
bool incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

/// ROUND/TRUNC to \a places decimals (negative: tens, hundreds...), half away
/// from zero, on the decimal digits so that ROUND(1.005, 2) is 1.01 as on Oracle.
Decimal roundDecimal(const Decimal& d, int places, bool truncate)
{
    const std::string all = d.intDigits + d.fracDigits;
    qint64 point = qint64(d.intDigits.size());
    const qint64 cut = point + places;
    if (cut >= qint64(all.size()))
        return d;
    std::string kept = cut > 0 ? all.substr(0, size_t(cut)) : std::string();
    if (!truncate && cut >= 0 && all[size_t(cut)] >= '5' && incrementDigits(kept)) {
        kept.insert(0, 1, '1');
        ++point;
    }
    Decimal out;
    out.negative = d.negative;
    if (qint64(kept.size()) <= point) {
        out.intDigits = kept + std::string(size_t(point) - kept.size(), '0');
    } else {
        out.intDigits = kept.substr(0, size_t(point));
        out.fracDigits = kept.substr(size_t(point));
    }
    out.normalize();
    return out;
}

QString latin1(const std::string& s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

/// Mantissa and exponent, for magnitudes Oracle would not print in full.
QString scientificText(const Decimal& d, QChar decimalSeparator)
{
    std::string digits = d.intDigits + d.fracDigits;
    const size_t lead = digits.find_first_not_of('0');
    const int exponent = d.intDigits.empty() ? -int(lead) - 1 : int(d.intDigits.size()) - 1;
    digits.erase(0, lead);
    digits.erase(digits.find_last_not_of('0') + 1);
    QString out = d.negative ? QStringLiteral("-") : QString();
    out += QChar(u'0' + (digits[0] - '0'));
    if (digits.size() > 1)
        out += decimalSeparator + latin1(digits.substr(1));
    out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    out += QString::number(std::abs(exponent)).rightJustified(2, u'0');
    return out;
}

QString decimalText(const Decimal& d, QChar decimalSeparator)
{
    if (d.isZero())
        return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    out += latin1(d.intDigits);
    if (!d.fracDigits.empty())
        out += decimalSeparator + latin1(d.fracDigits);
    return out.size() > 40 ? scientificText(d, decimalSeparator) : out;
}

/// Oracle's MOD is decimal: MOD(0.3, 0.1) is 0, which a binary fmod misses.
/// Works on both operands scaled to integers; nullopt when they do not fit.
std::optional<Number> decimalMod(Number a, Number b)
{
    const Decimal da = toDecimal(a), db = toDecimal(b);
    const size_t scale = std::max(da.fracDigits.size(), db.fracDigits.size());
    const auto scaled = [scale](const Decimal& d) -> std::optional<qint64> {
        const std::string s =
            d.intDigits + d.fracDigits + std::string(scale - d.fracDigits.size(), '0');
        qint64 v = 0;
        if (std::from_chars(s.data(), s.data() + s.size(), v).ec != std::errc())
            return std::nullopt;
        return d.negative ? -v : v;
    };
    const auto x = scaled(da), y = scaled(db);
    if (!x || !y || *y == 0)
        return std::nullopt;
    const qint64 r = *y == -1 ? 0 : *x % *y;
    return Number::real(double(r) / std::pow(10.0, double(scale)));
}

/// MOD(a, 0) is a; the result has the sign of a.
Number modulo(Number a, Number b)
{
    if (b.isZero())
        return a;
    if (a.isInt && b.isInt)
        return Number::integer(b.i == -1 ? 0 : a.i % b.i);
    if (const auto r = decimalMod(a, b))
        return *r;
    return Number::real(std::fmod(a.value(), b.value()));
}

// ------------------------------------------------------------------ number format models

/// A TO_CHAR/TO_NUMBER number model: 9 and 0 digits, '.' or D, ',' or G, FM.
struct NumberModel
{
    QString body;             ///< the elements in capitals, without FM
    bool fillMode = false;    ///< FM: no sign blank, no padding, no trailing 9-zeros
    bool nls = false;         ///< D and G: the session's marks instead of '.' and ','
    int intDigits = 0;        ///< digit positions before the decimal mark
    int fracDigits = 0;       ///< digit positions after it
    int firstZero = -1;       ///< integer position of the leftmost '0', -1 without one
    qsizetype decimalAt = -1; ///< index of the decimal mark in body, -1 without one
};

std::optional<NumberModel> parseNumberModel(QStringView fmt)
{
    NumberModel m;
    m.body = fmt.toString().toUpper();
    if (m.body.startsWith(u"FM")) {
        m.fillMode = true;
        m.body.remove(0, 2);
    }
    bool plain = false;
    for (qsizetype k = 0; k < m.body.size(); ++k) {
        const char16_t c = m.body[k].unicode();
        if (c == u'0' && m.decimalAt < 0 && m.firstZero < 0)
            m.firstZero = m.intDigits;
        if (c == u'0' || c == u'9') {
            ++(m.decimalAt < 0 ? m.intDigits : m.fracDigits);
        } else if ((c == u'.' || c == u'D') && m.decimalAt < 0) {
            m.decimalAt = k;
            (c == u'D' ? m.nls : plain) = true;
        } else if ((c == u',' || c == u'G') && m.decimalAt < 0 && m.intDigits > 0) {
            (c == u'G' ? m.nls : plain) = true;
        } else {
            return std::nullopt;
        }
    }
    if (m.intDigits + m.fracDigits == 0 || (m.nls && plain))
        return std::nullopt;
    return m;
}

NumberModel numberModelOrFail(QStringView fmt)
{
    auto m = parseNumberModel(fmt);
    if (!m)
        fail(kNumberModel);
    return *m;
}

QChar groupSeparatorFor(QChar decimalSeparator)
{
    return decimalSeparator == u'.' ? u',' : u'.';
}

/// The character at integer digit position \a k (from the left) of the model.
/// '9' blanks a leading zero, '0' forces it; a zero value still shows one '0'
/// when the model has no decimal mark.
QChar integerDigit(const Decimal& v, const NumberModel& m, int k, bool& started)
{
    const int fromRight = m.intDigits - 1 - k;
    const int have = int(v.intDigits.size());
    started = started || fromRight < have || (m.firstZero >= 0 && k >= m.firstZero) ||
              (fromRight == 0 && m.decimalAt < 0);
    if (fromRight < have)
        return QChar(u'0' + (v.intDigits[size_t(have - 1 - fromRight)] - '0'));
    return started ? QChar(u'0') : QChar(u' ');
}

/// The model's characters filled in, one for one, before the sign is placed.
QString fillNumberModel(const Decimal& v, const NumberModel& m, QChar decimalSeparator)
{
    QString out;
    int intPos = 0;
    size_t fracPos = 0;
    bool started = false;
    for (const QChar c : m.body) {
        const bool digit = c == u'9' || c == u'0';
        const bool afterDecimal = m.decimalAt >= 0 && out.size() > m.decimalAt;
        if (digit && !afterDecimal) {
            out += integerDigit(v, m, intPos++, started);
        } else if (digit) {
            const bool have = fracPos < v.fracDigits.size();
            out += have ? QChar(u'0' + (v.fracDigits[fracPos] - '0')) : QChar(u'0');
            ++fracPos;
        } else if (c == u'.' || c == u'D') {
            out += c == u'D' ? decimalSeparator : QChar(u'.');
        } else {
            const QChar group = c == u'G' ? groupSeparatorFor(decimalSeparator) : QChar(u',');
            out += started ? group : QChar(u' ');
        }
    }
    return out;
}

qsizetype firstNonBlank(const QString& s)
{
    const auto it = std::find_if(s.begin(), s.end(), [](QChar c) { return c != u' '; });
    return qsizetype(it - s.begin());
}

/// FM: no blanks in front, and the '9' positions of the fraction drop their
/// trailing zeros (TO_CHAR(1.5, 'FM9.99') is "1.5").
QString fillModeText(QString out, const NumberModel& m, bool negative)
{
    qsizetype end = out.size();
    while (m.decimalAt >= 0 && end > m.decimalAt + 1 && m.body[end - 1] == u'9' &&
           out[end - 1] == u'0')
        --end;
    out.truncate(end);
    out.remove(0, firstNonBlank(out));
    return negative ? u'-' + out : out;
}

/// TO_CHAR(number, model): the model's width plus one for the sign, which is a
/// blank for a value that is not negative; '#' over the whole width when the
/// integer part does not fit. The sign is the value's own, so a negative value
/// that rounds to zero keeps its '-' as on Oracle.
QString formatNumber(Number n, const NumberModel& m, QChar decimalSeparator)
{
    const Decimal v = roundDecimal(toDecimal(n), m.fracDigits, false);
    if (qsizetype(v.intDigits.size()) > m.intDigits)
        return QString(m.body.size() + 1, u'#');
    const bool negative = compare(n, Number::integer(0)) < 0;
    QString out = fillNumberModel(v, m, decimalSeparator);
    if (m.fillMode)
        return fillModeText(out, m, negative);
    out.insert(negative ? firstNonBlank(out) : 0, negative ? u'-' : u' ');
    return out;
}

/// TO_NUMBER(text, model): the model's group marks are dropped, its decimal
/// mark read, and the digits must fit the model's positions.
Number parseWithModel(const QString& text, const NumberModel& m, QChar decimalSeparator)
{
    QString t = text.trimmed();
    t.remove(m.nls ? groupSeparatorFor(decimalSeparator) : QChar(u','));
    if (m.nls && decimalSeparator != u'.')
        t.replace(decimalSeparator, u'.');
    const qsizetype point = t.indexOf(u'.');
    const QStringView intPart = QStringView(t).left(point < 0 ? t.size() : point);
    const qsizetype intDigits =
        intPart.size() - (intPart.startsWith(u'-') || intPart.startsWith(u'+'));
    const qsizetype fracDigits = point < 0 ? 0 : t.size() - point - 1;
    const auto n = t.contains(u'e', Qt::CaseInsensitive) ? std::nullopt : parseNumber(t, u'.');
    if (!n || intDigits > m.intDigits || fracDigits > m.fracDigits)
        fail(kInvalidNumber);
    return *n;
}

// ------------------------------------------------------------------ dates

/// An Oracle DATE: calendar date and time of day in whole seconds, no zone.
struct DateTime
{
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// The value of \a n ASCII digits at \a pos, -1 when one is not a digit.
int digitsAt(QStringView s, qsizetype pos, qsizetype n)
{
    int v = 0;
    for (qsizetype k = pos; k < pos + n; ++k) {
        if (s[k] < u'0' || s[k] > u'9')
            return -1;
        v = v * 10 + (s[k].unicode() - u'0');
    }
    return v;
}

std::optional<DateTime> parseCanonical(QStringView s)
{
    if (s.size() != 19 || s[4] != u'-' || s[7] != u'-' || s[10] != u' ' || s[13] != u':' ||
        s[16] != u':')
        return std::nullopt;
    const DateTime t{digitsAt(s, 0, 4),  digitsAt(s, 5, 2),  digitsAt(s, 8, 2),
                     digitsAt(s, 11, 2), digitsAt(s, 14, 2), digitsAt(s, 17, 2)};
    if (t.year < 1 || !QDate::isValid(t.year, t.month, t.day) || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return t;
}

QString canonicalText(const DateTime& t)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                             t.minute, t.second);
}

qint64 toSeconds(const DateTime& t)
{
    return QDate(t.year, t.month, t.day).toJulianDay() * 86400 + t.hour * 3600 + t.minute * 60 +
           t.second;
}

DateTime fromDate(QDate d, qint64 secondOfDay = 0)
{
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        fail(kYearRange);
    return {d.year(),
            d.month(),
            d.day(),
            int(secondOfDay / 3600),
            int(secondOfDay / 60 % 60),
            int(secondOfDay % 60)};
}

DateTime fromSeconds(qint64 s)
{
    qint64 day = s / 86400, rest = s % 86400;
    if (rest < 0) {
        rest += 86400;
        --day;
    }
    return fromDate(QDate::fromJulianDay(day), rest);
}

/// DATE + days. Oracle DATE keeps whole seconds: the added time is rounded to
/// the nearest second, so D + 0.99999 is 23:59:59 of day D.
DateTime addDays(const DateTime& t, Number days)
{
    if (std::fabs(days.value()) > 4e6)
        fail(kYearRange);
    const qint64 seconds = days.isInt ? days.i * 86400 : std::llround(days.d * 86400.0);
    return fromSeconds(toSeconds(t) + seconds);
}

enum class DateUnit { Year, Month, Day, Hour, Minute };

/// The unit of TRUNC(date, fmt) and ROUND(date, fmt).
DateUnit dateUnit(const QString& fmt)
{
    static const std::pair<const char16_t*, DateUnit> units[] = {
        {u"YYYY", DateUnit::Year},   {u"SYYYY", DateUnit::Year}, {u"YEAR", DateUnit::Year},
        {u"SYEAR", DateUnit::Year},  {u"YYY", DateUnit::Year},   {u"YY", DateUnit::Year},
        {u"Y", DateUnit::Year},      {u"MM", DateUnit::Month},   {u"MON", DateUnit::Month},
        {u"MONTH", DateUnit::Month}, {u"RM", DateUnit::Month},   {u"DD", DateUnit::Day},
        {u"DDD", DateUnit::Day},     {u"J", DateUnit::Day},      {u"HH", DateUnit::Hour},
        {u"HH12", DateUnit::Hour},   {u"HH24", DateUnit::Hour},  {u"MI", DateUnit::Minute}};
    const QString f = fmt.trimmed().toUpper();
    for (const auto& [name, unit] : units)
        if (f == QStringView(name))
            return unit;
    fail(kDateModel);
}

DateTime truncDate(const DateTime& t, DateUnit unit)
{
    switch (unit) {
    case DateUnit::Year:
        return {t.year, 1, 1};
    case DateUnit::Month:
        return {t.year, t.month, 1};
    case DateUnit::Day:
        return {t.year, t.month, t.day};
    case DateUnit::Hour:
        return {t.year, t.month, t.day, t.hour};
    case DateUnit::Minute:
        return {t.year, t.month, t.day, t.hour, t.minute};
    }
    return t;
}

/// ROUND(date, unit): from the middle of the unit up (noon, the 16th, July).
DateTime roundDate(const DateTime& t, DateUnit unit)
{
    const DateTime base = truncDate(t, unit);
    const QDate day(base.year, base.month, base.day);
    switch (unit) {
    case DateUnit::Year:
        return t.month >= 7 ? fromDate(day.addYears(1)) : base;
    case DateUnit::Month:
        return t.day >= 16 ? fromDate(day.addMonths(1)) : base;
    case DateUnit::Day:
        return t.hour >= 12 ? fromDate(day.addDays(1)) : base;
    case DateUnit::Hour:
        return t.minute >= 30 ? fromSeconds(toSeconds(base) + 3600) : base;
    case DateUnit::Minute:
        return t.second >= 30 ? fromSeconds(toSeconds(base) + 60) : base;
    }
    return base;
}

// ------------------------------------------------------------------ date format models

enum class DateElement {
    Literal,
    Day,
    Month,
    Year4,
    Year2,
    RoundYear4,
    RoundYear2,
    Hour24,
    Hour12,
    Minute,
    Second,
    Meridian,
    FillMode
};

struct DateToken
{
    DateElement element = DateElement::Literal;
    QString literal; ///< the text of a Literal; an element's name as written
};

using DateModel = std::vector<DateToken>;

bool isDateSeparator(QChar c)
{
    return QStringView(u" /:-.,;").contains(c);
}

/// Splits a date model into elements (names in any case), separators and
/// "quoted text"; nullopt for anything else.
std::optional<DateModel> parseDateModel(QStringView fmt)
{
    static const std::pair<const char16_t*, DateElement> names[] = {
        {u"HH24", DateElement::Hour24},   {u"HH12", DateElement::Hour12},
        {u"YYYY", DateElement::Year4},    {u"RRRR", DateElement::RoundYear4},
        {u"HH", DateElement::Hour12},     {u"YY", DateElement::Year2},
        {u"RR", DateElement::RoundYear2}, {u"DD", DateElement::Day},
        {u"MM", DateElement::Month},      {u"MI", DateElement::Minute},
        {u"SS", DateElement::Second},     {u"AM", DateElement::Meridian},
        {u"PM", DateElement::Meridian},   {u"FM", DateElement::FillMode}};
    DateModel model;
    for (qsizetype i = 0; i < fmt.size();) {
        if (fmt[i] == u'"') {
            const qsizetype close = fmt.indexOf(u'"', i + 1);
            if (close < 0)
                return std::nullopt;
            model.push_back({DateElement::Literal, fmt.mid(i + 1, close - i - 1).toString()});
            i = close + 1;
            continue;
        }
        if (isDateSeparator(fmt[i])) {
            model.push_back({DateElement::Literal, QString(fmt[i++])});
            continue;
        }
        const auto* it = std::find_if(std::begin(names), std::end(names), [&](const auto& n) {
            return fmt.mid(i).startsWith(QStringView(n.first), Qt::CaseInsensitive);
        });
        if (it == std::end(names))
            return std::nullopt;
        const qsizetype length = QStringView(it->first).size();
        model.push_back({it->second, fmt.mid(i, length).toString()});
        i += length;
    }
    return model;
}

DateModel dateModelOrFail(QStringView fmt)
{
    auto model = parseDateModel(fmt);
    if (!model)
        fail(kDateModel);
    return *model;
}

/// The session's NLS_DATE_FORMAT, used where a DATE becomes text implicitly.
const DateModel& sessionDateModel()
{
    static const DateModel model = *parseDateModel(u"DD/MM/YYYY");
    return model;
}

QString formatDate(const DateTime& t, const DateModel& model)
{
    QString out;
    bool fill = false;
    const auto number = [&](int v, int width) {
        out += fill ? QString::number(v) : QString::number(v).rightJustified(width, u'0');
    };
    for (const DateToken& token : model) {
        switch (token.element) {
        case DateElement::Literal:
            out += token.literal;
            break;
        case DateElement::Day:
            number(t.day, 2);
            break;
        case DateElement::Month:
            number(t.month, 2);
            break;
        case DateElement::Year4:
        case DateElement::RoundYear4:
            number(t.year, 4);
            break;
        case DateElement::Year2:
        case DateElement::RoundYear2:
            number(t.year % 100, 2);
            break;
        case DateElement::Hour24:
            number(t.hour, 2);
            break;
        case DateElement::Hour12:
            number(t.hour % 12 == 0 ? 12 : t.hour % 12, 2);
            break;
        case DateElement::Minute:
            number(t.minute, 2);
            break;
        case DateElement::Second:
            number(t.second, 2);
            break;
        case DateElement::Meridian: {
            const QString meridian = t.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += token.literal.front().isLower() ? meridian.toLower() : meridian;
            break;
        }
        case DateElement::FillMode:
            fill = !fill;
            break;
        }
    }
    return out;
}

/// TO_DATE's reading of a text with a date model. Oracle is lenient: any
/// punctuation matches any punctuation, punctuation may be left out, numbers
/// may have fewer digits than their element, and a text that ends early leaves
/// the remaining elements at their defaults (current year and month, day 1,
/// midnight).
class DateParser
{
public:
    explicit DateParser(QStringView input) : s_(input) {}

    DateTime run(const DateModel& model)
    {
        for (const DateToken& token : model) {
            if (restIsBlank())
                break;
            read(token);
        }
        if (!restIsBlank())
            fail(kInputLeft);
        return result();
    }

private:
    QChar at(qsizetype k) const { return k < s_.size() ? s_[k] : QChar(); }
    bool restIsBlank() const { return s_.mid(pos_).trimmed().isEmpty(); }

    void read(const DateToken& token)
    {
        switch (token.element) {
        case DateElement::Literal:
            return matchLiteral(token.literal);
        case DateElement::Day:
            return store(day_, number(2), 1, 31, kDayOfMonth);
        case DateElement::Month:
            return store(month_, number(2), 1, 12, kNotMonth);
        case DateElement::Year4:
            return store(year_, number(4), 1, 9999, kYearRange);
        case DateElement::Year2:
            year_ = today_.year() / 100 * 100 + number(2);
            return;
        case DateElement::RoundYear2:
            year_ = roundYear(number(2));
            return;
        case DateElement::RoundYear4:
            return readRoundYear4();
        case DateElement::Hour24:
            return store(hour_, number(2), 0, 23, kHour24);
        case DateElement::Hour12:
            hour12_ = true;
            return store(hour_, number(2), 1, 12, kHour12);
        case DateElement::Minute:
            return store(minute_, number(2), 0, 59, kMinute);
        case DateElement::Second:
            return store(second_, number(2), 0, 59, kSecond);
        case DateElement::Meridian:
            return readMeridian();
        case DateElement::FillMode:
            return;
        }
    }

    static void store(int& field, int v, int low, int high, const char* error)
    {
        if (v < low || v > high)
            fail(error);
        field = v;
    }

    /// Up to \a maxDigits digits after optional blanks.
    int number(int maxDigits)
    {
        while (at(pos_) == u' ')
            ++pos_;
        const qsizetype start = pos_;
        int v = 0;
        while (pos_ - start < maxDigits && at(pos_) >= u'0' && at(pos_) <= u'9')
            v = v * 10 + (s_[pos_++].unicode() - u'0');
        if (pos_ == start)
            fail(kNonNumeric);
        lastDigits_ = int(pos_ - start);
        return v;
    }

    /// RR: a two-digit year lands within 50 years of the current one.
    int roundYear(int yy) const
    {
        const int century = today_.year() / 100 * 100;
        const bool thisHalf = today_.year() % 100 < 50;
        if (thisHalf)
            return yy < 50 ? century + yy : century - 100 + yy;
        return yy < 50 ? century + 100 + yy : century + yy;
    }

    void readRoundYear4()
    {
        const int v = number(4);
        store(year_, lastDigits_ <= 2 ? roundYear(v) : v, 1, 9999, kYearRange);
    }

    void readMeridian()
    {
        const QStringView rest = s_.mid(pos_);
        if (!rest.startsWith(u"AM", Qt::CaseInsensitive) &&
            !rest.startsWith(u"PM", Qt::CaseInsensitive))
            fail(kMeridian);
        pm_ = rest.front().toUpper() == u'P';
        pos_ += 2;
    }

    void matchLiteral(const QString& literal)
    {
        for (const QChar c : literal) {
            const QChar in = at(pos_);
            if (isDateSeparator(c) && !in.isLetterOrNumber() && !in.isNull())
                ++pos_;
            else if (isDateSeparator(c) && (in.isDigit() || in.isNull()))
                continue; // punctuation left out of the input
            else if (in.toUpper() == c.toUpper() && !in.isNull())
                ++pos_;
            else
                fail(kLiteral);
        }
    }

    DateTime result() const
    {
        int hour = hour_;
        if (hour12_ || pm_)
            hour = hour % 12 + (pm_.value_or(false) ? 12 : 0);
        if (!QDate::isValid(year_, month_, day_))
            fail(kDayOfMonth);
        return {year_, month_, day_, hour, minute_, second_};
    }

    QStringView s_;
    qsizetype pos_ = 0;
    QDate today_ = QDate::currentDate();
    int year_ = today_.year(), month_ = today_.month(), day_ = 1;
    int hour_ = 0, minute_ = 0, second_ = 0;
    int lastDigits_ = 0;
    bool hour12_ = false;
    std::optional<bool> pm_;
};

DateTime parseDate(QStringView text, const DateModel& model)
{
    return DateParser(text).run(model);
}

// ------------------------------------------------------------------ text

std::u32string toChars(const QString& s)
{
    const QList<uint> ucs4 = s.toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

QString fromChars(std::u32string_view s)
{
    return QString::fromUcs4(s.data(), qsizetype(s.size()));
}

// ------------------------------------------------------------------ calls

/// The arguments and the result of one call, read and written Oracle's way.
/// Empty text counts as NULL everywhere, since Oracle has no empty text.
class Call
{
public:
    Call(sqlite3_context* ctx, int argc, sqlite3_value** argv) : ctx_(ctx), argc_(argc), argv_(argv)
    {
    }

    int count() const { return argc_; }
    const OracleSession& session() const
    {
        return *static_cast<const OracleSession*>(sqlite3_user_data(ctx_));
    }
    QChar separator() const { return session().decimalSeparator; }

    int type(int i) const { return sqlite3_value_type(argv_[i]); }
    bool isNull(int i) const
    {
        return type(i) == SQLITE_NULL || (type(i) != SQLITE_INTEGER && type(i) != SQLITE_FLOAT &&
                                          sqlite3_value_bytes(argv_[i]) == 0);
    }
    bool anyNull() const
    {
        for (int i = 0; i < argc_; ++i)
            if (isNull(i))
                return true;
        return false;
    }
    bool isNumber(int i) const { return type(i) == SQLITE_INTEGER || type(i) == SQLITE_FLOAT; }

    /// The argument as a DATE when it is a text in the canonical form.
    std::optional<DateTime> date(int i) const
    {
        if (type(i) != SQLITE_TEXT || sqlite3_value_bytes(argv_[i]) != 19)
            return std::nullopt;
        return parseCanonical(text(i));
    }
    bool isDate(int i) const { return date(i).has_value(); }

    /// Numbers become text Oracle's way (".5", "2") with the session's mark.
    QString text(int i) const
    {
        if (type(i) == SQLITE_INTEGER)
            return QString::number(sqlite3_value_int64(argv_[i]));
        if (type(i) == SQLITE_FLOAT)
            return numberToText(sqlite3_value_double(argv_[i]), separator());
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv_[i]));
        return QString::fromUtf8(p, sqlite3_value_bytes(argv_[i]));
    }

    /// Text becomes a number as Oracle converts it implicitly; ORA-01722 otherwise.
    Number number(int i) const
    {
        if (type(i) == SQLITE_INTEGER)
            return Number::integer(sqlite3_value_int64(argv_[i]));
        if (type(i) == SQLITE_FLOAT)
            return Number::real(sqlite3_value_double(argv_[i]));
        const auto n = parseNumber(text(i), separator());
        if (!n)
            fail(kInvalidNumber);
        return *n;
    }

    /// A position or length: the number truncated toward zero, kept in range.
    qint64 whole(int i) const
    {
        const Number n = number(i);
        constexpr qint64 limit = 1'000'000'000'000;
        return n.isInt ? std::clamp(n.i, -limit, limit)
                       : qint64(std::clamp(std::trunc(n.d), -double(limit), double(limit)));
    }

    void setNull() { sqlite3_result_null(ctx_); }
    void setText(const QString& s)
    {
        if (s.isEmpty())
            return setNull();
        const QByteArray utf8 = s.toUtf8();
        sqlite3_result_text(ctx_, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void setNumber(Number n)
    {
        if (n.isInt)
            sqlite3_result_int64(ctx_, n.i);
        else
            sqlite3_result_double(ctx_, n.d);
    }
    void setDate(const DateTime& t) { setText(canonicalText(t)); }
    void setValue(int i)
    {
        if (isNull(i))
            return setNull();
        sqlite3_result_value(ctx_, argv_[i]);
    }

private:
    sqlite3_context* ctx_;
    int argc_;
    sqlite3_value** argv_;
};

// ------------------------------------------------------------------ functions

/// `||`: NULL is empty text; only two NULLs give NULL.
void oraConcat(Call& c)
{
    QString out;
    for (int i = 0; i < c.count(); ++i)
        if (!c.isNull(i))
            out += c.text(i);
    c.setText(out);
}

/// `+`: numbers, DATE + days and days + DATE.
void oraAdd(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const auto a = c.date(0), b = c.date(1);
    if (a && b)
        fail("ORA-00975: date + date not allowed");
    if (a || b)
        return c.setDate(addDays(a ? *a : *b, c.number(a ? 1 : 0)));
    c.setNumber(add(c.number(0), c.number(1)));
}

/// `-`: numbers, DATE - days, and DATE - DATE in days.
void oraSub(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const auto a = c.date(0), b = c.date(1);
    if (a && b)
        return c.setNumber(Number::real(double(toSeconds(*a) - toSeconds(*b)) / 86400.0));
    if (a)
        return c.setDate(addDays(*a, negate(c.number(1))));
    if (b)
        fail("ORA-00932: inconsistent datatypes: expected NUMBER got DATE");
    c.setNumber(add(c.number(0), negate(c.number(1))));
}

void oraMul(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    c.setNumber(multiply(c.number(0), c.number(1)));
}

void oraDiv(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    c.setNumber(divide(c.number(0), c.number(1)));
}

void oraMod(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    c.setNumber(modulo(c.number(0), c.number(1)));
}

/// Search value \a s against DECODE's expression, in the type of the first
/// search value; NULL matches NULL.
bool decodeMatches(const Call& c, int s, bool numeric)
{
    if (c.isNull(0) || c.isNull(s))
        return c.isNull(0) && c.isNull(s);
    if (numeric)
        return compare(c.number(0), c.number(s)) == 0;
    return c.text(0) == c.text(s);
}

/// Argument \a r as DECODE's result, in the type of the first result.
void decodeResult(Call& c, int r)
{
    if (c.isNull(r))
        return c.setNull();
    if (c.isNumber(2))
        return c.setNumber(c.number(r));
    c.setText(c.text(r));
}

void oraDecode(Call& c)
{
    if (c.count() < 3)
        fail(kTooFewArgs);
    const bool numeric = c.isNumber(1);
    int s = 1;
    for (; s + 1 < c.count(); s += 2)
        if (decodeMatches(c, s, numeric))
            return decodeResult(c, s + 1);
    if (s < c.count())
        return decodeResult(c, s);
    c.setNull();
}

void oraNvl(Call& c)
{
    c.setValue(c.isNull(0) ? 1 : 0);
}

void oraNvl2(Call& c)
{
    c.setValue(c.isNull(0) ? 2 : 1);
}

/// SUBSTR: p = 0 is 1, negative p counts from the end; a start outside the
/// text or a length below 1 gives NULL.
void oraSubstr(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const std::u32string s = toChars(c.text(0));
    const qint64 length = qint64(s.size());
    const qint64 p = c.whole(1);
    const qint64 start = p > 0 ? p - 1 : (p == 0 ? 0 : length + p);
    if (start < 0 || start >= length)
        return c.setNull();
    qint64 n = length - start;
    if (c.count() > 2)
        n = std::min(n, c.whole(2));
    if (n < 1)
        return c.setNull();
    c.setText(fromChars(std::u32string_view(s).substr(size_t(start), size_t(n))));
}

void trimChars(Call& c, bool left, bool right)
{
    if (c.anyNull())
        return c.setNull();
    const std::u32string s = toChars(c.text(0));
    const std::u32string set = c.count() > 1 ? toChars(c.text(1)) : std::u32string(U" ");
    const size_t begin = left ? s.find_first_not_of(set) : 0;
    if (begin == std::u32string::npos)
        return c.setNull();
    const size_t end = right ? s.find_last_not_of(set) + 1 : s.size();
    c.setText(fromChars(std::u32string_view(s).substr(begin, end - begin)));
}

void oraLtrim(Call& c)
{
    trimChars(c, true, false);
}

void oraRtrim(Call& c)
{
    trimChars(c, false, true);
}

void oraTrim(Call& c)
{
    trimChars(c, true, true);
}

void oraUpper(Call& c)
{
    c.isNull(0) ? c.setNull() : c.setText(c.text(0).toUpper());
}

void oraLower(Call& c)
{
    c.isNull(0) ? c.setNull() : c.setText(c.text(0).toLower());
}

void oraLength(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    c.setNumber(Number::integer(qint64(toChars(c.text(0)).size())));
}

/// 1-based start of the \a occurrence-th \a sub in \a s, searching forward
/// from \a pos or, when \a pos is negative, backward from that many characters
/// before the end; 0 when there is none. Occurrences may overlap.
qint64 findOccurrence(const std::u32string& s, const std::u32string& sub, qint64 pos,
                      qint64 occurrence)
{
    if (pos > 0) {
        for (size_t from = size_t(pos - 1);; ++from) {
            from = s.find(sub, from);
            if (from == std::u32string::npos)
                return 0;
            if (--occurrence == 0)
                return qint64(from) + 1;
        }
    }
    const qint64 last = qint64(s.size()) + pos;
    if (last < 0)
        return 0;
    for (size_t from = size_t(last);; --from) {
        from = s.rfind(sub, from);
        if (from == std::u32string::npos)
            return 0;
        if (--occurrence == 0)
            return qint64(from) + 1;
        if (from == 0)
            return 0;
    }
}

void oraInstr(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const qint64 pos = c.count() > 2 ? c.whole(2) : 1;
    const qint64 occurrence = c.count() > 3 ? c.whole(3) : 1;
    if (occurrence < 1)
        fail("ORA-01428: argument '" + std::to_string(occurrence) + "' is out of range");
    if (pos == 0)
        return c.setNumber(Number::integer(0));
    const qint64 at = findOccurrence(toChars(c.text(0)), toChars(c.text(1)), pos, occurrence);
    c.setNumber(Number::integer(at));
}

/// REPLACE: a NULL search returns the text, a NULL replacement removes.
void oraReplace(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    QString s = c.text(0);
    if (c.isNull(1))
        return c.setText(s);
    const QString by = c.count() > 2 && !c.isNull(2) ? c.text(2) : QString();
    c.setText(s.replace(c.text(1), by));
}

/// LPAD/RPAD to \a n characters, cutting the text when it is longer.
void pad(Call& c, bool left)
{
    if (c.anyNull())
        return c.setNull();
    const qint64 n = std::min(c.whole(1), kMaxTextChars);
    if (n < 1)
        return c.setNull();
    const std::u32string s = toChars(c.text(0));
    if (qint64(s.size()) >= n)
        return c.setText(fromChars(std::u32string_view(s).substr(0, size_t(n))));
    const std::u32string with = c.count() > 2 ? toChars(c.text(2)) : std::u32string(U" ");
    std::u32string fill;
    while (qint64(fill.size() + s.size()) < n)
        fill += with;
    fill.resize(size_t(n) - s.size());
    c.setText(fromChars(left ? fill + s : s + fill));
}

void oraLpad(Call& c)
{
    pad(c, true);
}

void oraRpad(Call& c)
{
    pad(c, false);
}

void oraToNumber(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    if (c.count() < 2 || c.isNumber(0)) {
        if (c.count() > 1)
            numberModelOrFail(c.text(1));
        return c.setNumber(c.number(0));
    }
    c.setNumber(parseWithModel(c.text(0), numberModelOrFail(c.text(1)), c.separator()));
}

/// TO_CHAR(x): a DATE in the session's format, a number Oracle's way.
QString defaultText(const Call& c, int i)
{
    const auto d = c.date(i);
    return d ? formatDate(*d, sessionDateModel()) : c.text(i);
}

/// TO_CHAR(x, fmt): a DATE takes a date model, a number a number model; other
/// text is read as a number for a number model, as a date in the session's
/// format for a date model.
void oraToChar(Call& c)
{
    if (c.isNull(0) || (c.count() > 1 && c.isNull(1)))
        return c.setNull();
    if (c.count() == 1)
        return c.setText(defaultText(c, 0));
    const QString fmt = c.text(1);
    if (const auto d = c.date(0))
        return c.setText(formatDate(*d, dateModelOrFail(fmt)));
    if (c.isNumber(0))
        return c.setText(formatNumber(c.number(0), numberModelOrFail(fmt), c.separator()));
    if (const auto m = parseNumberModel(fmt))
        return c.setText(formatNumber(c.number(0), *m, c.separator()));
    if (const auto m = parseDateModel(fmt))
        return c.setText(formatDate(parseDate(c.text(0), sessionDateModel()), *m));
    fail(kNumberModel);
}

/// TO_DATE: a DATE argument goes through the session's format first, so its
/// time of day is dropped, as on Oracle.
void oraToDate(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const DateModel model = c.count() > 1 ? dateModelOrFail(c.text(1)) : sessionDateModel();
    c.setDate(parseDate(defaultText(c, 0), model));
}

/// A DATE met by `||`: the session's format; anything else unchanged.
void oraDateText(Call& c)
{
    const auto d = c.date(0);
    d ? c.setText(formatDate(*d, sessionDateModel())) : c.setValue(0);
}

void roundOrTrunc(Call& c, bool truncate)
{
    if (c.anyNull())
        return c.setNull();
    if (const auto d = c.date(0)) {
        const DateUnit unit = c.count() > 1 ? dateUnit(c.text(1)) : DateUnit::Day;
        return c.setDate(truncate ? truncDate(*d, unit) : roundDate(*d, unit));
    }
    const int places = c.count() > 1 ? int(std::clamp<qint64>(c.whole(1), -400, 400)) : 0;
    c.setNumber(fromDecimal(roundDecimal(toDecimal(c.number(0)), places, truncate)));
}

void oraTrunc(Call& c)
{
    roundOrTrunc(c, true);
}

void oraRound(Call& c)
{
    roundOrTrunc(c, false);
}

void oraSign(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    c.setNumber(Number::integer(compare(c.number(0), Number::integer(0))));
}

/// GREATEST (\a direction 1) and LEAST (-1): NULL when any argument is; compared
/// and returned in the type of the first argument, text by code point.
void extreme(Call& c, int direction)
{
    if (c.count() < 1)
        fail(kTooFewArgs);
    if (c.anyNull())
        return c.setNull();
    if (c.isNumber(0)) {
        Number best = c.number(0);
        for (int i = 1; i < c.count(); ++i)
            if (const Number v = c.number(i); compare(v, best) * direction > 0)
                best = v;
        return c.setNumber(best);
    }
    std::string best = c.text(0).toStdString();
    for (int i = 1; i < c.count(); ++i)
        if (std::string v = c.text(i).toStdString(); v.compare(best) * direction > 0)
            best = std::move(v);
    c.setText(QString::fromStdString(best));
}

void oraGreatest(Call& c)
{
    extreme(c, 1);
}

void oraLeast(Call& c)
{
    extreme(c, -1);
}

void oraSysdate(Call& c)
{
    const QDateTime now = QDateTime::currentDateTime().addSecs(c.session().clockOffsetSeconds);
    const QTime time = now.time();
    c.setDate(fromDate(now.date(), time.hour() * 3600 + time.minute() * 60 + time.second()));
}

void oraUser(Call& c)
{
    c.setText(c.session().login.toUpper());
}

// ------------------------------------------------------------------ registration

using Impl = void (*)(Call&);

/// The C entry point SQLite calls: runs \a F and turns an Oracle error or an
/// exhausted memory into the call's error result.
template <Impl F> void entry(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    try {
        Call call(ctx, argc, argv);
        F(call);
    } catch (const OraError& e) {
        sqlite3_result_error(ctx, e.message.c_str(), int(e.message.size()));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    }
}

struct FunctionDef
{
    const char* name;
    int arity; ///< -1: any number of arguments, checked by the function
    void (*entry)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic = true;
};

const FunctionDef kFunctions[] = {
    {"ora_concat", 2, entry<oraConcat>},
    {"ora_add", 2, entry<oraAdd>},
    {"ora_sub", 2, entry<oraSub>},
    {"ora_mul", 2, entry<oraMul>},
    {"ora_div", 2, entry<oraDiv>},
    {"ora_mod", 2, entry<oraMod>},
    {"ora_decode", -1, entry<oraDecode>},
    {"ora_nvl", 2, entry<oraNvl>},
    {"ora_nvl2", 3, entry<oraNvl2>},
    {"ora_substr", 2, entry<oraSubstr>},
    {"ora_substr", 3, entry<oraSubstr>},
    {"ora_ltrim", 1, entry<oraLtrim>},
    {"ora_ltrim", 2, entry<oraLtrim>},
    {"ora_rtrim", 1, entry<oraRtrim>},
    {"ora_rtrim", 2, entry<oraRtrim>},
    {"ora_trim", 1, entry<oraTrim>},
    {"ora_upper", 1, entry<oraUpper>},
    {"ora_lower", 1, entry<oraLower>},
    {"ora_length", 1, entry<oraLength>},
    {"ora_instr", 2, entry<oraInstr>},
    {"ora_instr", 3, entry<oraInstr>},
    {"ora_instr", 4, entry<oraInstr>},
    {"ora_replace", 2, entry<oraReplace>},
    {"ora_replace", 3, entry<oraReplace>},
    {"ora_lpad", 2, entry<oraLpad>},
    {"ora_lpad", 3, entry<oraLpad>},
    {"ora_rpad", 2, entry<oraRpad>},
    {"ora_rpad", 3, entry<oraRpad>},
    {"ora_to_number", 1, entry<oraToNumber>},
    {"ora_to_number", 2, entry<oraToNumber>},
    {"ora_to_char", 1, entry<oraToChar>},
    {"ora_to_char", 2, entry<oraToChar>},
    {"ora_to_date", 1, entry<oraToDate>},
    {"ora_to_date", 2, entry<oraToDate>},
    {"ora_date_text", 1, entry<oraDateText>},
    {"ora_trunc", 1, entry<oraTrunc>},
    {"ora_trunc", 2, entry<oraTrunc>},
    {"ora_round", 1, entry<oraRound>},
    {"ora_round", 2, entry<oraRound>},
    {"ora_sign", 1, entry<oraSign>},
    {"ora_greatest", -1, entry<oraGreatest>},
    {"ora_least", -1, entry<oraLeast>},
    {"ora_sysdate", 0, entry<oraSysdate>, false},
    {"ora_user", 0, entry<oraUser>, false},
};

} // namespace

void registerOracleFunctions(sqlite3* db, OracleSession* session)
{
    Q_ASSERT(db && session);
    for (const FunctionDef& f : kFunctions) {
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        const int rc = sqlite3_create_function_v2(db, f.name, f.arity, flags, session, f.entry,
                                                  nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw Error(QStringLiteral("Cannot register the SQL function %1: %2")
                            .arg(QLatin1String(f.name), QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

QString numberToText(double v, QChar decimalSeparator)
{
    if (std::isnan(v))
        return QStringLiteral("Nan");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    return decimalText(toDecimal(Number{false, 0, v}), decimalSeparator);
}

bool isCanonicalDate(QStringView text)
{
    return parseCanonical(text).has_value();
}

} // namespace db::sqlite
