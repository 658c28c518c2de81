#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.
//
// Oracle NUMBER in the embedded database: exact integers, doubles kept to 15
// significant digits, exact decimals for sums and products.

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <utility>

namespace db::sqlite::ora {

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

int compare(Number a, Number b);
std::optional<std::pair<qint64, int>> shortDecimal(double v);
std::optional<Number> numberFromAscii(const std::string& s, bool integral);
std::optional<Number> parseNumber(QStringView text, QChar decimalSeparator);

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

std::optional<Exact> toExact(Number n);
Number fromExact(Exact x);
std::optional<Exact> exactSum(Exact a, Exact b);

Number add(Number a, Number b);
Number negate(Number a);
Number multiply(Number a, Number b);
Number divide(Number a, Number b);
Number modulo(Number a, Number b);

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

Decimal toDecimal(Number n);
Number fromDecimal(const Decimal& d);
Decimal roundDecimal(const Decimal& d, int places, bool truncate);
QString latin1(const std::string& s);
QString decimalText(const Decimal& d, QChar decimalSeparator);

} // namespace db::sqlite::ora
