#include "db/sqlite/OracleFunctions.h"

#include "db/Error.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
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
const char* const kNotWeekday = "ORA-01846: not a valid day of the week";
const char* const kDayOfYear =
    "ORA-01848: day of year must be between 1 and 365 (366 for leap year)";
const char* const kJulian = "ORA-01854: julian date must be between 1 and 5373484";
const char* const kNotForInput = "ORA-01820: format code cannot appear in date input format";
const char* const kNlsParameter = "ORA-12702: invalid NLS parameter string used in SQL function";
const char* const kTooManyRows = "ORA-01427: single-row subquery returns more than one row";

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

/// The decimal of at most 15 significant digits whose nearest double is \a v,
/// as (digits, places), found without going through text: the weights and
/// prices stored in the plant have a few decimals, and this runs for each
/// row a decimal sum reads. nullopt when \a v is no such decimal.
std::optional<std::pair<qint64, int>> shortDecimal(double v)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (!(std::fabs(v) < 1e15))
        return std::nullopt;
    for (int places = 0; places <= 15; ++places) {
        const double scaled = std::round(v * powers[places]);
        if (std::fabs(scaled) >= 1e15)
            return std::nullopt;
        // Both exact in a double, so the quotient is the double nearest the decimal.
        if (scaled / powers[places] == v)
            return std::pair{qint64(scaled), places};
    }
    return std::nullopt;
}

Number Number::real(double v)
{
    if (!std::isfinite(v))
        fail(kOverflow);
    if (const auto d = shortDecimal(v))
        return d->second == 0 ? integer(d->first) : Number{false, 0, v};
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

// ------------------------------------------------------------------ exact decimals

/// A NUMBER as Oracle computes with it: up to 38 decimal digits and the count
/// of them after the decimal mark (value = digits / 10^scale). Sums and
/// products of decimals are exact here, where binary doubles are not: 0.1 +
/// 0.2 is 0.3, and a column of weights sums to what the scale shows.
struct Exact
{
    __int128 digits = 0;
    int scale = 0;
};

constexpr int kMaxDigits = 38;

__int128 powerOf10(int n)
{
    static const auto powers = [] {
        std::array<__int128, kMaxDigits + 1> p{};
        p[0] = 1;
        for (size_t k = 1; k < p.size(); ++k)
            p[k] = p[k - 1] * 10;
        return p;
    }();
    return powers[size_t(n)];
}

/// The decimal a stored NUMBER stands for: an integer exactly, a double by its
/// 15 significant digits (as Number::real keeps it). nullopt past 38 digits.
std::optional<Exact> toExact(Number n)
{
    if (n.isInt)
        return Exact{n.i, 0};
    if (const auto d = shortDecimal(n.d))
        return Exact{d->first, d->second};
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, n.d, std::chars_format::scientific, 14);
    const std::string_view s(buf, size_t(r.ptr - buf)); // "-d.ddddddddddddddde+XX"
    const bool negative = s.front() == '-';
    const size_t first = negative ? 1 : 0, e = s.find('e');
    __int128 digits = s[first] - '0';
    for (size_t k = first + 2; k < e; ++k)
        digits = digits * 10 + (s[k] - '0');
    int exponent = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
    int scale = 14 - exponent;
    if (scale < 0) {
        if (-scale > kMaxDigits - 15)
            return std::nullopt;
        digits *= powerOf10(-scale);
        scale = 0;
    }
    if (scale > kMaxDigits)
        return std::nullopt;
    while (scale > 0 && digits % 10 == 0) {
        digits /= 10;
        --scale;
    }
    return Exact{negative ? -digits : digits, scale};
}

/// Drops digits past 15 significant ones, half away from zero: the precision
/// a result keeps once it is stored as a SQLite number.
Exact roundTo15(Exact x)
{
    const __int128 limit = powerOf10(15);
    while ((x.digits >= limit || x.digits <= -limit) && x.scale > 0) {
        const __int128 rest = x.digits % 10;
        x.digits /= 10;
        if (rest >= 5)
            ++x.digits;
        else if (rest <= -5)
            --x.digits;
        --x.scale;
    }
    while (x.scale > 0 && x.digits % 10 == 0) {
        x.digits /= 10;
        --x.scale;
    }
    return x;
}

std::string digitText(__int128 v)
{
    const bool negative = v < 0;
    unsigned __int128 u = negative ? 0 - static_cast<unsigned __int128>(v) : v;
    std::string out;
    do {
        out.insert(out.begin(), char('0' + int(u % 10)));
        u /= 10;
    } while (u != 0);
    return negative ? '-' + out : out;
}

Number fromExact(Exact x)
{
    x = roundTo15(x);
    if (x.scale == 0 && x.digits >= std::numeric_limits<qint64>::min() &&
        x.digits <= std::numeric_limits<qint64>::max())
        return Number::integer(qint64(x.digits));
    // Both operands exact in a double and the divisor a power of ten that a
    // double holds: the quotient is the double nearest the decimal.
    constexpr __int128 exactInDouble = __int128(1) << 53;
    if (x.scale <= 22 && x.digits < exactInDouble && x.digits > -exactInDouble) {
        static constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        return {false, 0, double(qint64(x.digits)) / exactPowers[x.scale]};
    }
    std::string text = digitText(x.digits);
    if (x.scale > 0)
        text += "e-" + std::to_string(x.scale);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return Number::real(v);
}

std::optional<Exact> exactSum(Exact a, Exact b)
{
    const int scale = std::max(a.scale, b.scale);
    __int128 x = 0, y = 0, sum = 0;
    if (__builtin_mul_overflow(a.digits, powerOf10(scale - a.scale), &x) ||
        __builtin_mul_overflow(b.digits, powerOf10(scale - b.scale), &y) ||
        __builtin_add_overflow(x, y, &sum))
        return std::nullopt;
    return Exact{sum, scale};
}

std::optional<Exact> exactProduct(Exact a, Exact b)
{
    __int128 product = 0;
    if (__builtin_mul_overflow(a.digits, b.digits, &product) || a.scale + b.scale > kMaxDigits)
        return std::nullopt;
    return Exact{product, a.scale + b.scale};
}

Number add(Number a, Number b)
{
    qint64 r = 0;
    if (a.isInt && b.isInt && !__builtin_add_overflow(a.i, b.i, &r))
        return Number::integer(r);
    const auto x = toExact(a), y = toExact(b);
    if (x && y)
        if (const auto sum = exactSum(*x, *y))
            return fromExact(*sum);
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
    const auto x = toExact(a), y = toExact(b);
    if (x && y)
        if (const auto product = exactProduct(*x, *y))
            return fromExact(*product);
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

enum class DateUnit {
    Century,
    Year,
    IsoYear,
    Quarter,
    Month,
    WeekOfYear,  ///< WW: weeks that start on the weekday of 1 January
    IsoWeek,     ///< IW: weeks that start on Monday
    WeekOfMonth, ///< W: weeks that start on the weekday of the 1st
    Week,        ///< D, DY, DAY: the territory's week, Sunday to Saturday in Brazil
    Day,
    Hour,
    Minute
};

/// The unit of TRUNC(date, fmt) and ROUND(date, fmt).
DateUnit dateUnit(const QString& fmt)
{
    static const std::pair<const char16_t*, DateUnit> units[] = {
        {u"CC", DateUnit::Century},    {u"SCC", DateUnit::Century}, {u"YYYY", DateUnit::Year},
        {u"SYYYY", DateUnit::Year},    {u"YEAR", DateUnit::Year},   {u"SYEAR", DateUnit::Year},
        {u"YYY", DateUnit::Year},      {u"YY", DateUnit::Year},     {u"Y", DateUnit::Year},
        {u"IYYY", DateUnit::IsoYear},  {u"IYY", DateUnit::IsoYear}, {u"IY", DateUnit::IsoYear},
        {u"I", DateUnit::IsoYear},     {u"Q", DateUnit::Quarter},   {u"MM", DateUnit::Month},
        {u"MON", DateUnit::Month},     {u"MONTH", DateUnit::Month}, {u"RM", DateUnit::Month},
        {u"WW", DateUnit::WeekOfYear}, {u"IW", DateUnit::IsoWeek},  {u"W", DateUnit::WeekOfMonth},
        {u"D", DateUnit::Week},        {u"DY", DateUnit::Week},     {u"DAY", DateUnit::Week},
        {u"DD", DateUnit::Day},        {u"DDD", DateUnit::Day},     {u"J", DateUnit::Day},
        {u"HH", DateUnit::Hour},       {u"HH12", DateUnit::Hour},   {u"HH24", DateUnit::Hour},
        {u"MI", DateUnit::Minute}};
    const QString f = fmt.trimmed().toUpper();
    for (const auto& [name, unit] : units)
        if (f == QStringView(name))
            return unit;
    fail(kDateModel);
}

/// Monday of ISO week 1 of the ISO year \a d belongs to.
QDate isoYearStart(QDate d)
{
    int isoYear = 0;
    d.weekNumber(&isoYear);
    const QDate jan4(isoYear, 1, 4);
    return jan4.addDays(1 - jan4.dayOfWeek());
}

/// The first day of the week unit that holds \a d.
QDate weekStart(QDate d, DateUnit unit)
{
    switch (unit) {
    case DateUnit::WeekOfYear:
        return d.addDays(-((d.dayOfYear() - 1) % 7));
    case DateUnit::IsoWeek:
        return d.addDays(1 - d.dayOfWeek());
    case DateUnit::WeekOfMonth:
        return d.addDays(-((d.day() - 1) % 7));
    default:
        return d.addDays(-(d.dayOfWeek() % 7)); // back to Sunday
    }
}

DateTime truncDate(const DateTime& t, DateUnit unit)
{
    const QDate day(t.year, t.month, t.day);
    switch (unit) {
    case DateUnit::Century:
        return {(t.year - 1) / 100 * 100 + 1, 1, 1};
    case DateUnit::IsoYear:
        return fromDate(isoYearStart(day));
    case DateUnit::Quarter:
        return {t.year, (t.month - 1) / 3 * 3 + 1, 1};
    case DateUnit::WeekOfYear:
    case DateUnit::IsoWeek:
    case DateUnit::WeekOfMonth:
    case DateUnit::Week:
        return fromDate(weekStart(day, unit));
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

/// ROUND(date, unit): from the middle of the unit up (noon, the 16th, July,
/// the 16th of a quarter's second month, half a week, the year 51).
DateTime roundDate(const DateTime& t, DateUnit unit)
{
    const DateTime base = truncDate(t, unit);
    const QDate day(base.year, base.month, base.day);
    switch (unit) {
    case DateUnit::Century:
        return t.year - base.year >= 50 ? fromDate(day.addYears(100)) : base;
    case DateUnit::IsoYear:
        return t.month >= 7 ? fromDate(isoYearStart(QDate(t.year + 1, 7, 1))) : base;
    case DateUnit::Quarter: {
        const int intoQuarter = t.month - base.month;
        return intoQuarter == 2 || (intoQuarter == 1 && t.day >= 16) ? fromDate(day.addMonths(3))
                                                                     : base;
    }
    case DateUnit::WeekOfYear:
    case DateUnit::IsoWeek:
    case DateUnit::WeekOfMonth:
    case DateUnit::Week:
        return toSeconds(t) - toSeconds(base) >= 7 * 86400 / 2 ? fromDate(day.addDays(7)) : base;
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
    FillMode,
    DayOfYear,   ///< DDD
    DayOfWeek,   ///< D: 1 for Sunday
    DayAbbrev,   ///< DY
    DayName,     ///< DAY
    MonthAbbrev, ///< MON
    MonthName,   ///< MONTH
    RomanMonth,  ///< RM
    Quarter,     ///< Q
    WeekOfYear,  ///< WW
    IsoWeek,     ///< IW
    WeekOfMonth, ///< W
    Julian,      ///< J: days since 1 January 4712 BC
    Century      ///< CC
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
    // Where one name starts another, the longer comes first (MONTH, MON, MM).
    static const std::pair<const char16_t*, DateElement> names[] = {
        {u"HH24", DateElement::Hour24},     {u"HH12", DateElement::Hour12},
        {u"YYYY", DateElement::Year4},      {u"RRRR", DateElement::RoundYear4},
        {u"MONTH", DateElement::MonthName}, {u"MON", DateElement::MonthAbbrev},
        {u"DDD", DateElement::DayOfYear},   {u"DAY", DateElement::DayName},
        {u"HH", DateElement::Hour12},       {u"YY", DateElement::Year2},
        {u"RR", DateElement::RoundYear2},   {u"RM", DateElement::RomanMonth},
        {u"DD", DateElement::Day},          {u"DY", DateElement::DayAbbrev},
        {u"MM", DateElement::Month},        {u"MI", DateElement::Minute},
        {u"SS", DateElement::Second},       {u"AM", DateElement::Meridian},
        {u"PM", DateElement::Meridian},     {u"FM", DateElement::FillMode},
        {u"WW", DateElement::WeekOfYear},   {u"IW", DateElement::IsoWeek},
        {u"CC", DateElement::Century},      {u"Q", DateElement::Quarter},
        {u"J", DateElement::Julian},        {u"W", DateElement::WeekOfMonth},
        {u"D", DateElement::DayOfWeek}};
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

/// Day and month names as Oracle writes them in capitals for one date
/// language; days from Sunday.
struct DateNames
{
    const char* months[12];
    const char* monthAbbrevs[12];
    const char* days[7];
    const char* dayAbbrevs[7];
};

const DateNames& dateNames(DateLanguage language)
{
    static const DateNames portuguese = {
        {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO",
         "OUTUBRO", "NOVEMBRO", "DEZEMBRO"},
        {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"},
        {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA",
         "SÁBADO"},
        {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"}};
    static const DateNames spanish = {
        {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO", "SEPTIEMBRE",
         "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"},
        {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"},
        {"DOMINGO", "LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO"},
        {"DOM", "LUN", "MAR", "MIÉ", "JUE", "VIE", "SÁB"}};
    static const DateNames english = {
        {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
         "OCTOBER", "NOVEMBER", "DECEMBER"},
        {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"},
        {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"},
        {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}};
    switch (language) {
    case DateLanguage::Spanish:
        return spanish;
    case DateLanguage::English:
        return english;
    default:
        return portuguese;
    }
}

/// The longest of \a names in characters: Oracle pads MONTH and DAY to it.
qsizetype longestName(const char* const* names, int count)
{
    qsizetype longest = 0;
    for (int i = 0; i < count; ++i)
        longest = std::max(longest, QString::fromUtf8(names[i]).size());
    return longest;
}

/// A name in the case the element is written in: MONTH, Month or month.
QString nameInCase(const char* name, const QString& element)
{
    const QString upper = QString::fromUtf8(name);
    if (element.front().isLower())
        return upper.toLower();
    if (element.size() > 1 && element[1].isLower()) {
        // As INITCAP writes it: each word of the name capitalised (Sexta-Feira).
        QString out = upper.toLower();
        bool inWord = false;
        for (QChar& ch : out) {
            if (!inWord)
                ch = ch.toUpper();
            inWord = ch.isLetterOrNumber();
        }
        return out;
    }
    return upper;
}

QString romanMonth(int month)
{
    static const char* const numerals[] = {"I",   "II",   "III", "IV", "V",  "VI",
                                           "VII", "VIII", "IX",  "X",  "XI", "XII"};
    return QString::fromLatin1(numerals[month - 1]);
}

/// D: the day of the week from Sunday, as the Brazilian territory counts it.
int dayOfWeekFromSunday(QDate d)
{
    return d.dayOfWeek() % 7 + 1;
}

QString formatDate(const DateTime& t, const DateModel& model, DateLanguage language)
{
    QString out;
    bool fill = false;
    const QDate date(t.year, t.month, t.day);
    const DateNames& names = dateNames(language);
    const auto number = [&](qint64 v, int width) {
        out += fill ? QString::number(v) : QString::number(v).rightJustified(width, u'0');
    };
    // FM drops the blanks that pad a name to the language's longest.
    const auto name = [&](const char* const* all, int count, int index, const DateToken& token,
                          bool padded) {
        const QString text = nameInCase(all[index], token.literal);
        out += fill || !padded ? text : text.leftJustified(longestName(all, count));
    };
    for (const DateToken& token : model) {
        switch (token.element) {
        case DateElement::DayOfYear:
            number(date.dayOfYear(), 3);
            break;
        case DateElement::DayOfWeek:
            number(dayOfWeekFromSunday(date), 1);
            break;
        case DateElement::DayAbbrev:
            name(names.dayAbbrevs, 7, dayOfWeekFromSunday(date) - 1, token, false);
            break;
        case DateElement::DayName:
            name(names.days, 7, dayOfWeekFromSunday(date) - 1, token, true);
            break;
        case DateElement::MonthAbbrev:
            name(names.monthAbbrevs, 12, t.month - 1, token, false);
            break;
        case DateElement::MonthName:
            name(names.months, 12, t.month - 1, token, true);
            break;
        case DateElement::RomanMonth: {
            const QString roman = token.literal.front().isLower() ? romanMonth(t.month).toLower()
                                                                  : romanMonth(t.month);
            out += fill ? roman : roman.leftJustified(4);
            break;
        }
        case DateElement::Quarter:
            number((t.month - 1) / 3 + 1, 1);
            break;
        case DateElement::WeekOfYear:
            number((date.dayOfYear() - 1) / 7 + 1, 2);
            break;
        case DateElement::IsoWeek:
            number(date.weekNumber(), 2);
            break;
        case DateElement::WeekOfMonth:
            number((t.day - 1) / 7 + 1, 1);
            break;
        case DateElement::Julian:
            number(date.toJulianDay(), 7);
            break;
        case DateElement::Century:
            number((t.year + 99) / 100, 2);
            break;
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
    DateParser(QStringView input, DateLanguage language) : s_(input), names_(dateNames(language)) {}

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
        case DateElement::MonthAbbrev:
        case DateElement::MonthName:
            month_ = readName(names_.months, names_.monthAbbrevs, 12, kNotMonth) + 1;
            return;
        case DateElement::DayAbbrev:
        case DateElement::DayName:
            readName(names_.days, names_.dayAbbrevs, 7, kNotWeekday); // checked by no date
            return;
        case DateElement::DayOfWeek:
            return store(weekday_, number(1), 1, 7, kNotWeekday);
        case DateElement::DayOfYear:
            return store(dayOfYear_, number(3), 1, 366, kDayOfYear);
        case DateElement::Julian:
            return store(julian_, number(7), 1, 5373484, kJulian);
        case DateElement::RomanMonth:
            return readRomanMonth();
        case DateElement::Quarter:
        case DateElement::WeekOfYear:
        case DateElement::IsoWeek:
        case DateElement::WeekOfMonth:
        case DateElement::Century:
            fail(kNotForInput);
        }
    }

    /// A day or month name, full or abbreviated, in any case; its index.
    int readName(const char* const* full, const char* const* abbrevs, int count, const char* error)
    {
        const QStringView rest = s_.mid(pos_);
        for (const char* const* list : {full, abbrevs}) {
            for (int i = 0; i < count; ++i) {
                const QString name = QString::fromUtf8(list[i]);
                if (rest.startsWith(name, Qt::CaseInsensitive)) {
                    pos_ += name.size();
                    return i;
                }
            }
        }
        fail(error);
    }

    void readRomanMonth()
    {
        const QStringView rest = s_.mid(pos_);
        // Longest numeral first, so that VIII is not read as V.
        for (int month : {8, 3, 7, 12, 2, 4, 6, 9, 11, 1, 5, 10}) {
            const QString roman = romanMonth(month);
            if (rest.startsWith(roman, Qt::CaseInsensitive)) {
                pos_ += roman.size();
                month_ = month;
                return;
            }
        }
        fail(kNotMonth);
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
        if (julian_ > 0) {
            const QDate d = QDate::fromJulianDay(julian_);
            return {d.year(), d.month(), d.day(), hour_, minute_, second_};
        }
        if (dayOfYear_ > 0) {
            const QDate d = QDate(year_, 1, 1).addDays(dayOfYear_ - 1);
            if (d.year() != year_)
                fail(kDayOfYear);
            return {d.year(), d.month(), d.day(), hour_, minute_, second_};
        }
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
    int weekday_ = 0, dayOfYear_ = 0, julian_ = 0;
    const DateNames& names_;
    bool hour12_ = false;
    std::optional<bool> pm_;
};

DateTime parseDate(QStringView text, const DateModel& model, DateLanguage language)
{
    return DateParser(text, language).run(model);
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
    DateLanguage language() const { return session().dateLanguage; }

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
    void setResult(sqlite3_value* v) { sqlite3_result_value(ctx_, v); }

    /// The data SQLite keeps with a constant argument for the statement's life.
    void* auxdata(int i) const { return sqlite3_get_auxdata(ctx_, i); }
    void setAuxdata(int i, void* data, void (*destroy)(void*))
    {
        sqlite3_set_auxdata(ctx_, i, data, destroy);
    }
    /// An aggregate's state, zeroed on first use; nullptr for \a bytes 0 before any row.
    void* aggregate(int bytes) { return sqlite3_aggregate_context(ctx_, bytes); }
    /// A copy of argument \a i that outlives the call; the caller frees it.
    sqlite3_value* duplicate(int i) const
    {
        sqlite3_value* v = sqlite3_value_dup(argv_[i]);
        if (!v)
            throw std::bad_alloc();
        return v;
    }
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

DateLanguage nlsDateLanguage(const QString& parameter);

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
    return d ? formatDate(*d, sessionDateModel(), c.language()) : c.text(i);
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
    const DateLanguage language = c.count() > 2 ? nlsDateLanguage(c.text(2)) : c.language();
    if (const auto d = c.date(0))
        return c.setText(formatDate(*d, dateModelOrFail(fmt), language));
    if (c.isNumber(0))
        return c.setText(formatNumber(c.number(0), numberModelOrFail(fmt), c.separator()));
    if (const auto m = parseNumberModel(fmt))
        return c.setText(formatNumber(c.number(0), *m, c.separator()));
    if (const auto m = parseDateModel(fmt))
        return c.setText(
            formatDate(parseDate(c.text(0), sessionDateModel(), language), *m, language));
    fail(kNumberModel);
}

/// TO_DATE: a DATE argument goes through the session's format first, so its
/// time of day is dropped, as on Oracle.
void oraToDate(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const DateModel model = c.count() > 1 ? dateModelOrFail(c.text(1)) : sessionDateModel();
    const DateLanguage language = c.count() > 2 ? nlsDateLanguage(c.text(2)) : c.language();
    c.setDate(parseDate(defaultText(c, 0), model, language));
}

/// A DATE met by `||`: the session's format; anything else unchanged.
void oraDateText(Call& c)
{
    const auto d = c.date(0);
    d ? c.setText(formatDate(*d, sessionDateModel(), c.language())) : c.setValue(0);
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

// ------------------------------------------------------------------ more numbers

/// FLOOR and CEIL on the decimal digits, so that FLOOR(-0.5) is -1 exactly.
Number wholeTowards(Number n, bool up)
{
    if (n.isInt)
        return n;
    const Number cut = fromDecimal(roundDecimal(toDecimal(n), 0, true));
    const int side = compare(n, cut);
    if (side == 0)
        return cut;
    if (up && side > 0)
        return add(cut, Number::integer(1));
    if (!up && side < 0)
        return add(cut, Number::integer(-1));
    return cut;
}

void oraFloor(Call& c)
{
    c.isNull(0) ? c.setNull() : c.setNumber(wholeTowards(c.number(0), false));
}

void oraCeil(Call& c)
{
    c.isNull(0) ? c.setNull() : c.setNumber(wholeTowards(c.number(0), true));
}

[[noreturn]] void outOfRange(Number n)
{
    fail("ORA-01428: argument '" + decimalText(toDecimal(n), u'.').toStdString() +
         "' is out of range");
}

/// POWER: a whole exponent multiplies out exactly (POWER(1.1, 2) is 1.21);
/// a negative base takes only a whole exponent.
void oraPower(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const Number base = c.number(0), exponent = c.number(1);
    if (exponent.isInt && exponent.i >= 0 && exponent.i <= 64) {
        Number r = Number::integer(1);
        for (qint64 k = 0; k < exponent.i; ++k)
            r = multiply(r, base);
        return c.setNumber(r);
    }
    if (base.value() < 0 && !exponent.isInt)
        outOfRange(base);
    if (base.isZero() && exponent.value() < 0)
        fail(kDivisorZero);
    c.setNumber(Number::real(std::pow(base.value(), exponent.value())));
}

void oraSqrt(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    const Number n = c.number(0);
    if (n.value() < 0)
        outOfRange(n);
    c.setNumber(Number::real(std::sqrt(n.value())));
}

void oraExp(Call& c)
{
    c.isNull(0) ? c.setNull() : c.setNumber(Number::real(std::exp(c.number(0).value())));
}

void oraLn(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    const Number n = c.number(0);
    if (n.value() <= 0)
        outOfRange(n);
    c.setNumber(Number::real(std::log(n.value())));
}

/// LOG(base, n)
void oraLog(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const Number base = c.number(0), n = c.number(1);
    if (base.value() <= 0 || base.value() == 1)
        outOfRange(base);
    if (n.value() <= 0)
        outOfRange(n);
    c.setNumber(Number::real(std::log(n.value()) / std::log(base.value())));
}

/// REMAINDER(n2, n1) = n2 - n1 * N, N the integer nearest n2 / n1 and, for a
/// half, the even one: REMAINDER(10, 4) is 2, REMAINDER(11, 4) is -1. MOD
/// truncates instead and keeps the sign of n2.
void oraRemainder(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const Number a = c.number(0), b = c.number(1);
    if (b.isZero())
        fail(kDivisorZero);
    const Number r = modulo(a, b); // a - b * trunc(a / b), exact
    // r and b * 0.5 decide whether the nearest multiple is the next one.
    const Number twice = multiply(r, Number::integer(2));
    const Number absTwice = compare(twice, Number::integer(0)) < 0 ? negate(twice) : twice;
    const Number absB = compare(b, Number::integer(0)) < 0 ? negate(b) : b;
    const int side = compare(absTwice, absB);
    const Number q = fromDecimal(roundDecimal(toDecimal(divide(add(a, negate(r)), b)), 0, true));
    const bool qOdd = q.isInt ? (q.i % 2 != 0) : std::fmod(q.value(), 2.0) != 0;
    if (side < 0 || (side == 0 && !qOdd))
        return c.setNumber(r);
    // One multiple further, towards the sign of r.
    const bool sameSign =
        (compare(r, Number::integer(0)) > 0) == (compare(b, Number::integer(0)) > 0);
    c.setNumber(sameSign ? add(r, negate(b)) : add(r, b));
}

// ------------------------------------------------------------------ more text

/// INITCAP: each word's first letter in capitals and the rest in small
/// letters; a word is a run of letters and digits.
void oraInitcap(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    QString s = c.text(0);
    bool inWord = false;
    for (QChar& ch : s) {
        ch = inWord ? ch.toLower() : ch.toUpper();
        inWord = ch.isLetterOrNumber();
    }
    c.setText(s);
}

/// TRANSLATE(s, from, to): each character of `from` becomes the one at the
/// same place in `to`, or is removed when `to` is shorter.
void oraTranslate(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const std::u32string s = toChars(c.text(0)), from = toChars(c.text(1)), to = toChars(c.text(2));
    std::u32string out;
    for (const char32_t ch : s) {
        const size_t at = from.find(ch);
        if (at == std::u32string::npos)
            out += ch;
        else if (at < to.size())
            out += to[at];
    }
    c.setText(fromChars(out));
}

// ------------------------------------------------------------------ more dates

/// A DATE argument; text is read in the session's date format, as Oracle
/// converts it implicitly.
DateTime dateArg(const Call& c, int i)
{
    if (const auto d = c.date(i))
        return *d;
    if (c.isNumber(i))
        fail("ORA-00932: inconsistent datatypes: expected DATE got NUMBER");
    return parseDate(c.text(i), sessionDateModel(), c.language());
}

bool isLastDayOfMonth(const DateTime& t)
{
    return t.day == QDate(t.year, t.month, 1).daysInMonth();
}

/// ADD_MONTHS: the last day of a month, or a day the new month lacks, gives
/// the new month's last day (31/01 + 1 is 29/02 in a leap year).
void oraAddMonths(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const DateTime t = dateArg(c, 0);
    const qint64 months = c.whole(1);
    if (std::abs(months) > 12 * 10000)
        fail(kYearRange);
    const QDate first = QDate(t.year, t.month, 1).addMonths(int(months));
    const int day =
        isLastDayOfMonth(t) ? first.daysInMonth() : std::min(t.day, first.daysInMonth());
    DateTime r = fromDate(QDate(first.year(), first.month(), day));
    r.hour = t.hour, r.minute = t.minute, r.second = t.second;
    c.setDate(r);
}

void oraLastDay(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    DateTime t = dateArg(c, 0);
    t.day = QDate(t.year, t.month, 1).daysInMonth();
    c.setDate(t);
}

/// MONTHS_BETWEEN(d1, d2): whole months when the days of the month are the
/// same or both are the last; otherwise the rest counts in 31sts of a month,
/// time of day included.
void oraMonthsBetween(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const DateTime a = dateArg(c, 0), b = dateArg(c, 1);
    const qint64 months = (qint64(a.year) - b.year) * 12 + (a.month - b.month);
    if (a.day == b.day || (isLastDayOfMonth(a) && isLastDayOfMonth(b)))
        return c.setNumber(Number::integer(months));
    const auto secondOfDay = [](const DateTime& t) {
        return t.hour * 3600 + t.minute * 60 + t.second;
    };
    const double days = (a.day - b.day) + (secondOfDay(a) - secondOfDay(b)) / 86400.0;
    c.setNumber(Number::real(double(months) + days / 31.0));
}

/// NEXT_DAY(d, name): the first later date on that day of the week, named in
/// the session's date language (full or abbreviated); same time of day.
void oraNextDay(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const DateTime t = dateArg(c, 0);
    const QString wanted = c.text(1).trimmed();
    const DateNames& names = dateNames(c.language());
    int weekday = -1;
    for (int i = 0; i < 7 && weekday < 0; ++i)
        if (wanted.compare(QString::fromUtf8(names.days[i]), Qt::CaseInsensitive) == 0 ||
            wanted.compare(QString::fromUtf8(names.dayAbbrevs[i]), Qt::CaseInsensitive) == 0)
            weekday = i + 1;
    if (weekday < 0)
        fail(kNotWeekday);
    const QDate day(t.year, t.month, t.day);
    const int ahead = (weekday - dayOfWeekFromSunday(day) + 6) % 7 + 1;
    DateTime r = fromDate(day.addDays(ahead));
    r.hour = t.hour, r.minute = t.minute, r.second = t.second;
    c.setDate(r);
}

/// EXTRACT(field FROM date): a DATE has YEAR, MONTH and DAY; its time of day
/// belongs to TIMESTAMP fields, which Oracle refuses on a DATE.
void oraExtract(Call& c)
{
    if (c.isNull(1))
        return c.setNull();
    const QString field = c.text(0);
    const DateTime t = dateArg(c, 1);
    if (field == u"YEAR")
        return c.setNumber(Number::integer(t.year));
    if (field == u"MONTH")
        return c.setNumber(Number::integer(t.month));
    if (field == u"DAY")
        return c.setNumber(Number::integer(t.day));
    fail("ORA-30076: invalid extract field for extract source");
}

/// The date language of TO_CHAR's and TO_DATE's third argument,
/// 'NLS_DATE_LANGUAGE = SPANISH'.
DateLanguage nlsDateLanguage(const QString& parameter)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*NLS_DATE_LANGUAGE\\s*=\\s*(.+?)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(parameter);
    const auto language = m.hasMatch() ? dateLanguageNamed(m.capturedView(1)) : std::nullopt;
    if (!language)
        fail(kNlsParameter);
    return *language;
}

// ------------------------------------------------------------------ regular expressions

/// A compiled pattern with the match flags it was compiled for; kept with the
/// statement while the pattern argument stays the same.
struct CompiledPattern
{
    QString flags;
    QRegularExpression re;
};

/// Oracle's match parameter: i and c (the last one wins), n (. matches a
/// newline), m (^ and $ at each line), x (blanks in the pattern ignored).
QRegularExpression::PatternOptions matchOptions(const QString& flags)
{
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    for (const QChar f : flags) {
        switch (f.unicode()) {
        case u'i':
            options |= QRegularExpression::CaseInsensitiveOption;
            break;
        case u'c':
            options &= ~QRegularExpression::CaseInsensitiveOption;
            break;
        case u'n':
            options |= QRegularExpression::DotMatchesEverythingOption;
            break;
        case u'm':
            options |= QRegularExpression::MultilineOption;
            break;
        case u'x':
            options |= QRegularExpression::ExtendedPatternSyntaxOption;
            break;
        default:
            fail("ORA-01760: illegal argument for function");
        }
    }
    return options;
}

/// The pattern of argument \a p with the flags of argument \a f (-1: none),
/// compiled once per statement for a constant pattern.
const QRegularExpression& pattern(Call& c, int p, int f)
{
    const QString flags = f >= 0 && f < c.count() && !c.isNull(f) ? c.text(f) : QString();
    auto* cached = static_cast<CompiledPattern*>(c.auxdata(p));
    if (cached && cached->flags == flags)
        return cached->re;
    auto compiled = std::make_unique<CompiledPattern>();
    compiled->flags = flags;
    compiled->re = QRegularExpression(c.text(p), matchOptions(flags));
    if (!compiled->re.isValid()) {
        const QString why = compiled->re.errorString();
        if (why.contains(u"parenthes"))
            fail("ORA-12725: unmatched parentheses in regular expression");
        if (why.contains(u"]") || why.contains(u"bracket"))
            fail("ORA-12726: unmatched bracket in regular expression");
        fail("ORA-12722: regular expression internal error: " + why.toStdString());
    }
    CompiledPattern* kept = compiled.release();
    c.setAuxdata(p, kept, [](void* data) { delete static_cast<CompiledPattern*>(data); });
    // SQLite may drop the data at once when the argument is not constant.
    cached = static_cast<CompiledPattern*>(c.auxdata(p));
    if (cached)
        return cached->re;
    thread_local CompiledPattern last;
    last.flags = flags;
    last.re = QRegularExpression(c.text(p), matchOptions(flags));
    return last.re;
}

/// Argument \a i as a position or occurrence of at least \a low, or \a fallback when absent.
qint64 countArg(const Call& c, int i, qint64 fallback, qint64 low)
{
    if (i >= c.count())
        return fallback;
    const qint64 v = c.whole(i);
    if (v < low)
        fail("ORA-01428: argument '" + std::to_string(v) + "' is out of range");
    return v;
}

/// The \a occurrence-th match at or after character \a position (1-based).
QRegularExpressionMatch nthMatch(const QRegularExpression& re, const QString& s, qint64 position,
                                 qint64 occurrence)
{
    if (position > s.size())
        return {};
    QRegularExpressionMatchIterator it = re.globalMatch(s, qsizetype(position - 1));
    QRegularExpressionMatch m;
    for (qint64 k = 0; k < occurrence; ++k) {
        if (!it.hasNext())
            return {};
        m = it.next();
    }
    return m;
}

void oraRegexpLike(Call& c)
{
    if (c.isNull(0) || c.isNull(1))
        return c.setNull();
    c.setNumber(Number::integer(pattern(c, 1, 2).match(c.text(0)).hasMatch() ? 1 : 0));
}

/// REGEXP_SUBSTR(s, pattern, position, occurrence, flags, subexpression)
void oraRegexpSubstr(Call& c)
{
    if (c.isNull(0) || c.isNull(1))
        return c.setNull();
    const qint64 position = countArg(c, 2, 1, 1), occurrence = countArg(c, 3, 1, 1);
    const qint64 group = countArg(c, 5, 0, 0);
    const QRegularExpression& re = pattern(c, 1, 4);
    const QRegularExpressionMatch m = nthMatch(re, c.text(0), position, occurrence);
    if (!m.hasMatch() || group > re.captureCount())
        return c.setNull();
    c.setText(m.captured(int(group)));
}

/// REGEXP_INSTR(s, pattern, position, occurrence, return option, flags, subexpression):
/// where the match starts, or just after it ends with return option 1; 0 for none.
void oraRegexpInstr(Call& c)
{
    if (c.isNull(0) || c.isNull(1))
        return c.setNull();
    const qint64 position = countArg(c, 2, 1, 1), occurrence = countArg(c, 3, 1, 1);
    const qint64 after = countArg(c, 4, 0, 0), group = countArg(c, 6, 0, 0);
    const QRegularExpression& re = pattern(c, 1, 5);
    const QRegularExpressionMatch m = nthMatch(re, c.text(0), position, occurrence);
    if (!m.hasMatch() || group > re.captureCount())
        return c.setNumber(Number::integer(0));
    const int g = int(group);
    c.setNumber(Number::integer(after ? m.capturedEnd(g) + 1 : m.capturedStart(g) + 1));
}

void oraRegexpCount(Call& c)
{
    if (c.isNull(0) || c.isNull(1))
        return c.setNull();
    const qint64 position = countArg(c, 2, 1, 1);
    const QString s = c.text(0);
    if (position > s.size())
        return c.setNumber(Number::integer(0));
    QRegularExpressionMatchIterator it = pattern(c, 1, 3).globalMatch(s, qsizetype(position - 1));
    qint64 n = 0;
    for (; it.hasNext(); it.next())
        ++n;
    c.setNumber(Number::integer(n));
}

/// The replacement text of one match: \1 to \9 are its subexpressions.
QString expandReplacement(const QString& replacement, const QRegularExpressionMatch& m)
{
    QString out;
    for (qsizetype k = 0; k < replacement.size(); ++k) {
        const QChar ch = replacement[k];
        if (ch == u'\\' && k + 1 < replacement.size() && replacement[k + 1].isDigit()) {
            out += m.captured(replacement[++k].digitValue());
            continue;
        }
        out += ch;
    }
    return out;
}

/// REGEXP_REPLACE(s, pattern, replacement, position, occurrence, flags):
/// occurrence 0 replaces every match; a NULL replacement removes them.
void oraRegexpReplace(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    const QString s = c.text(0);
    if (c.isNull(1))
        return c.setText(s);
    const QString replacement = c.count() > 2 && !c.isNull(2) ? c.text(2) : QString();
    const qint64 position = countArg(c, 3, 1, 1), occurrence = countArg(c, 4, 0, 0);
    if (position > s.size())
        return c.setText(s);
    QRegularExpressionMatchIterator it = pattern(c, 1, 5).globalMatch(s, qsizetype(position - 1));
    QString out;
    qsizetype copied = 0;
    for (qint64 n = 1; it.hasNext(); ++n) {
        const QRegularExpressionMatch m = it.next();
        if (occurrence != 0 && n != occurrence)
            continue;
        out += QStringView(s).mid(copied, m.capturedStart() - copied);
        out += expandReplacement(replacement, m);
        copied = m.capturedEnd();
        if (occurrence != 0)
            break;
    }
    out += QStringView(s).mid(copied);
    c.setText(out);
}

// ------------------------------------------------------------------ ROWNUM

/// ora_rownum_limit(op, bound, op, bound, ...): the rows the ROWNUM
/// conditions of one query block keep, -1 for all; bounds from parameters.
void oraRownumLimit(Call& c)
{
    qint64 rows = -1;
    for (int i = 0; i + 1 < c.count(); i += 2) {
        if (c.isNull(i + 1))
            return c.setNumber(Number::integer(0)); // ROWNUM compared with NULL is never true
        const qint64 limit = rownumLimit(c.text(i), c.number(i + 1).value());
        if (limit >= 0 && (rows < 0 || limit < rows))
            rows = limit;
    }
    c.setNumber(Number::integer(rows));
}

// ------------------------------------------------------------------ aggregates

/// SUM and AVG of NUMBER with decimals, summed exactly; past 38 digits the
/// sum goes on in floating point. Also an analytic function (OVER), whose
/// rows leaving the window are taken out again.
struct DecimalSum
{
    Exact exact;
    double inexact = 0;
    bool overflowed = false;
    qint64 count = 0;

    void add(Number n, int sign)
    {
        count += sign;
        const auto x = toExact(n);
        if (!overflowed && x) {
            const Exact signedX{sign * x->digits, x->scale};
            if (const auto s = exactSum(exact, signedX)) {
                exact = *s;
                return;
            }
        }
        if (!overflowed) {
            overflowed = true;
            inexact = fromExact(exact).value();
        }
        inexact += sign * n.value();
    }
    Number total() const { return overflowed ? Number::real(inexact) : fromExact(exact); }
};

/// The sum SQLite keeps for one group. Its memory is only 8-byte aligned and
/// the 128-bit digits need 16, so the sum sits at the first 16-byte boundary
/// inside it. nullptr before the first row when \a create is false.
DecimalSum* groupSum(Call& c, bool create)
{
    constexpr int align = alignof(DecimalSum);
    void* raw = c.aggregate(create ? int(sizeof(DecimalSum) + align) : 0);
    if (!raw) {
        if (create)
            throw std::bad_alloc();
        return nullptr;
    }
    const auto at = (reinterpret_cast<quintptr>(raw) + align - 1) & ~quintptr(align - 1);
    auto* sum = reinterpret_cast<DecimalSum*>(at);
    // SQLite zeroes new memory, which is already an empty DecimalSum.
    return sum;
}

template <int Sign> void sumStep(Call& c)
{
    if (c.isNull(0))
        return;
    groupSum(c, true)->add(c.number(0), Sign);
}

template <bool Average> void sumValue(Call& c)
{
    const DecimalSum* sum = groupSum(c, false);
    if (!sum || sum->count == 0)
        return c.setNull();
    c.setNumber(Average ? divide(sum->total(), Number::integer(sum->count)) : sum->total());
}

/// The one value of a scalar subquery; ORA-01427 at its second row.
struct SingleRow
{
    sqlite3_value* value;
    bool seen;
};

void singleRowStep(Call& c)
{
    auto* row = static_cast<SingleRow*>(c.aggregate(sizeof(SingleRow)));
    if (!row)
        throw std::bad_alloc();
    if (row->seen)
        fail(kTooManyRows);
    row->seen = true;
    row->value = c.duplicate(0);
}

void singleRowFinal(Call& c)
{
    auto* row = static_cast<SingleRow*>(c.aggregate(0));
    if (!row || !row->value)
        return c.setNull();
    c.setResult(row->value);
    sqlite3_value_free(row->value);
    row->value = nullptr;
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

/// The entry of an aggregate's final or current value.
template <Impl F> void resultEntry(sqlite3_context* ctx)
{
    entry<F>(ctx, 0, nullptr);
}

struct AggregateDef
{
    const char* name;
    void (*step)(sqlite3_context*, int, sqlite3_value**);
    void (*final)(sqlite3_context*);
    void (*value)(sqlite3_context*); ///< nullptr: no analytic use
    void (*inverse)(sqlite3_context*, int, sqlite3_value**);
};

const AggregateDef kAggregates[] = {
    {"ora_sum", entry<sumStep<1>>, resultEntry<sumValue<false>>, resultEntry<sumValue<false>>,
     entry<sumStep<-1>>},
    {"ora_avg", entry<sumStep<1>>, resultEntry<sumValue<true>>, resultEntry<sumValue<true>>,
     entry<sumStep<-1>>},
    {"ora_single_row", entry<singleRowStep>, resultEntry<singleRowFinal>, nullptr, nullptr},
};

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
    {"ora_to_char", 3, entry<oraToChar>},
    {"ora_to_date", 3, entry<oraToDate>},
    {"ora_floor", 1, entry<oraFloor>},
    {"ora_ceil", 1, entry<oraCeil>},
    {"ora_power", 2, entry<oraPower>},
    {"ora_sqrt", 1, entry<oraSqrt>},
    {"ora_exp", 1, entry<oraExp>},
    {"ora_ln", 1, entry<oraLn>},
    {"ora_log", 2, entry<oraLog>},
    {"ora_remainder", 2, entry<oraRemainder>},
    {"ora_initcap", 1, entry<oraInitcap>},
    {"ora_translate", 3, entry<oraTranslate>},
    {"ora_add_months", 2, entry<oraAddMonths>},
    {"ora_last_day", 1, entry<oraLastDay>},
    {"ora_months_between", 2, entry<oraMonthsBetween>},
    {"ora_next_day", 2, entry<oraNextDay>},
    {"ora_extract", 2, entry<oraExtract>},
    {"ora_regexp_like", 2, entry<oraRegexpLike>},
    {"ora_regexp_like", 3, entry<oraRegexpLike>},
    {"ora_regexp_substr", -1, entry<oraRegexpSubstr>},
    {"ora_regexp_instr", -1, entry<oraRegexpInstr>},
    {"ora_regexp_replace", -1, entry<oraRegexpReplace>},
    {"ora_regexp_count", -1, entry<oraRegexpCount>},
    {"ora_rownum_limit", -1, entry<oraRownumLimit>},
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
    for (const AggregateDef& a : kAggregates) {
        const int rc =
            sqlite3_create_window_function(db, a.name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                           session, a.step, a.final, a.value, a.inverse, nullptr);
        if (rc != SQLITE_OK)
            throw Error(QStringLiteral("Cannot register the SQL function %1: %2")
                            .arg(QLatin1String(a.name), QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

std::optional<DateLanguage> dateLanguageNamed(QStringView name)
{
    QString n = name.trimmed().toString().toUpper();
    if (n.size() >= 2 && (n.front() == u'\'' || n.front() == u'"') && n.back() == n.front())
        n = n.mid(1, n.size() - 2).trimmed();
    if (n == u"BRAZILIAN PORTUGUESE" || n == u"PORTUGUESE" || n == u"PTB" || n == u"PT")
        return DateLanguage::Portuguese;
    if (n == u"SPANISH" || n == u"LATIN AMERICAN SPANISH" || n == u"MEXICAN SPANISH" ||
        n == u"ESA" || n == u"ESM" || n == u"E")
        return DateLanguage::Spanish;
    if (n == u"AMERICAN" || n == u"ENGLISH" || n == u"US" || n == u"GB")
        return DateLanguage::English;
    return std::nullopt;
}

qint64 rownumLimit(QStringView op, double bound)
{
    constexpr double most = 9.0e18;
    const double b = std::min(bound, most);
    if (op == u"<=")
        return b < 1 ? 0 : qint64(std::floor(b));
    if (op == u"<")
        return b <= 1 ? 0 : qint64(std::ceil(b)) - 1;
    if (op == u"=")
        return b == 1 ? 1 : 0;
    if (op == u">")
        return b < 1 ? -1 : 0;
    if (op == u">=")
        return b <= 1 ? -1 : 0;
    // <>: the row numbered `bound` fails, and every later row takes its number.
    return b >= 1 && b == std::floor(b) ? qint64(b) - 1 : -1;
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
