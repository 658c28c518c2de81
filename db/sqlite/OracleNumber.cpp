#include "db/sqlite/OracleNumber.h"

#include "db/sqlite/OracleErrors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace db::sqlite::ora {

// ------------------------------------------------------------------ numbers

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

} // namespace db::sqlite::ora
