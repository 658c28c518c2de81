/*
 * Implements the arithmetic and numeric SQL functions of the embedded database as callbacks that
 * read their arguments from a Call and leave one result in it. Each callback settles NULL first,
 * then picks a date or a number path where both exist, and raises Oracle's error through fail for
 * arguments it cannot take. Sums, products and remainders go through the Number helpers, while
 * roots, powers and logarithms use the C math library and are cut to 15 digits by Number::real.
 * The table at the end ties SQL names and argument counts to the callbacks, which share no state.
 */
#include "db/sqlite/OracleCall.h"

namespace db::sqlite::ora {

namespace {

// ------------------------------------------------------------------ arithmetic

/// `+`: numbers, DATE + days and days + DATE.
void oraAdd(Call& c)
{
    // Comes before the type checks, so a NULL beside a DATE gives NULL and not an error.
    if (c.anyNull())
        return c.setNull();
    const auto a = c.date(0), b = c.date(1);
    if (a && b)
        fail("ORA-00975: date + date not allowed");
    // Exactly one side is a DATE here; the index picks the other one as the day count.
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
    // Seconds over 86400 give days with a fraction: 12 hours apart is 0.5, and 48 hours becomes
    // the integer 2.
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

// Shared by TRUNC and ROUND: a DATE first argument makes the second a unit, by default the day;
// otherwise the second is a count of decimal places, by default 0.
void roundOrTrunc(Call& c, bool truncate)
{
    if (c.anyNull())
        return c.setNull();
    if (const auto d = c.date(0)) {
        const DateUnit unit = c.count() > 1 ? dateUnit(c.text(1)) : DateUnit::Day;
        return c.setDate(truncate ? truncDate(*d, unit) : roundDate(*d, unit));
    }
    // Clamped while still 64 bits wide, so that a huge count cannot wrap in the cast to int.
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
    // The comparison result is the answer itself, so SIGN relies on compare returning exactly -1,
    // 0 or 1.
    c.setNumber(Number::integer(compare(c.number(0), Number::integer(0))));
}

// ------------------------------------------------------------------ more numbers

/// FLOOR and CEIL on the decimal digits, so that FLOOR(-0.5) is -1 exactly.
Number wholeTowards(Number n, bool up)
{
    if (n.isInt)
        return n;
    // Truncation goes towards zero, so at most one step is missing: -2.5 is cut to -2, which FLOOR
    // moves to -3 and CEIL keeps.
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

// Callers go on without a return after this call, so it must never come back.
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
    // Exponent 0 skips the loop and gives 1, also for base 0. Other exponents go through std::pow
    // below.
    if (exponent.isInt && exponent.i >= 0 && exponent.i <= 64) {
        Number r = Number::integer(1);
        for (qint64 k = 0; k < exponent.i; ++k)
            r = multiply(r, base);
        return c.setNumber(r);
    }
    if (base.value() < 0 && !exponent.isInt)
        outOfRange(base);
    // std::pow would return infinity here.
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
    // Base 1 has logarithm 0, which would be the divisor below.
    if (base.value() <= 0 || base.value() == 1)
        outOfRange(base);
    if (n.value() <= 0)
        outOfRange(n);
    // The quotient can miss a whole result by a last bit; rounding to 15 digits makes LOG(10,
    // 1000) the integer 3.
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
    // a - r is a multiple of b, so the quotient is whole, and truncating drops any residue of the
    // division. Only its parity matters, for a tie: REMAINDER(6, 4) has r = 2 and q = 1, odd, so
    // the result moves on to -2.
    const Number q = fromDecimal(roundDecimal(toDecimal(divide(add(a, negate(r)), b)), 0, true));
    const bool qOdd = q.isInt ? (q.i % 2 != 0) : std::fmod(q.value(), 2.0) != 0;
    if (side < 0 || (side == 0 && !qOdd))
        return c.setNumber(r);
    // One multiple further, towards the sign of r.
    const bool sameSign =
        (compare(r, Number::integer(0)) > 0) == (compare(b, Number::integer(0)) > 0);
    // r cannot be zero here. With equal signs b is taken off, 3 - 4 = -1 for (11, 4); with
    // opposite signs it is added, -3 + 4 = 1 for (-11, 4).
    c.setNumber(sameSign ? add(r, negate(b)) : add(r, b));
}

// The callbacks index their arguments by these counts; a name with an optional argument needs one
// row per count.
const FunctionDef kFunctions[] = {
    {"ora_add", 2, entry<oraAdd>},
    {"ora_sub", 2, entry<oraSub>},
    {"ora_mul", 2, entry<oraMul>},
    {"ora_div", 2, entry<oraDiv>},
    {"ora_mod", 2, entry<oraMod>},
    {"ora_trunc", 1, entry<oraTrunc>},
    {"ora_trunc", 2, entry<oraTrunc>},
    {"ora_round", 1, entry<oraRound>},
    {"ora_round", 2, entry<oraRound>},
    {"ora_sign", 1, entry<oraSign>},
    {"ora_floor", 1, entry<oraFloor>},
    {"ora_ceil", 1, entry<oraCeil>},
    {"ora_power", 2, entry<oraPower>},
    {"ora_sqrt", 1, entry<oraSqrt>},
    {"ora_exp", 1, entry<oraExp>},
    {"ora_ln", 1, entry<oraLn>},
    {"ora_log", 2, entry<oraLog>},
    {"ora_remainder", 2, entry<oraRemainder>},
};

} // namespace

std::span<const FunctionDef> numberFunctions()
{
    return kFunctions;
}

} // namespace db::sqlite::ora
