/*
 * Converts Oracle DATE values between DateTime fields, the fixed 19-character text and a count of
 * seconds, and does the date arithmetic. Text comes in through parseCanonical and goes out through
 * canonicalText. addDays works on seconds and returns through fromSeconds and fromDate, which
 * refuses years outside 1 to 9999. truncDate cuts a date to the start of a unit found by dateUnit,
 * and roundDate builds on it, stepping to the next start once the middle is reached.
 */
#include "db/sqlite/OracleDate.h"

#include "db/sqlite/OracleErrors.h"

#include <cmath>
#include <utility>

namespace db::sqlite::ora {

// ------------------------------------------------------------------ dates

/// The value of \a n ASCII digits at \a pos, -1 when one is not a digit.
int digitsAt(QStringView s, qsizetype pos, qsizetype n)
{
    // The caller must make sure that pos + n lies within s; the loop does not check it.
    int v = 0;
    for (qsizetype k = pos; k < pos + n; ++k) {
        if (s[k] < u'0' || s[k] > u'9')
            return -1;
        v = v * 10 + (s[k].unicode() - u'0');
    }
    return v;
}

// Accepts only the exact shape that canonicalText writes, without trimming blanks, and answers
// nullopt for anything else.
std::optional<DateTime> parseCanonical(QStringView s)
{
    if (s.size() != 19 || s[4] != u'-' || s[7] != u'-' || s[10] != u' ' || s[13] != u':' ||
        s[16] != u':')
        return std::nullopt;
    const DateTime t{digitsAt(s, 0, 4),  digitsAt(s, 5, 2),  digitsAt(s, 8, 2),
                     digitsAt(s, 11, 2), digitsAt(s, 14, 2), digitsAt(s, 17, 2)};
    // A field with a non-digit arrives as -1 and fails its lower bound here, so digitsAt needs no
    // check of its own.
    if (t.year < 1 || !QDate::isValid(t.year, t.month, t.day) || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return t;
}

// The zero-padded fixed widths make text order equal to time order for years 1 to 9999.
QString canonicalText(const DateTime& t)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                             t.minute, t.second);
}

qint64 toSeconds(const DateTime& t)
{
    // The 64-bit day number comes first, so the product with 86400 does not overflow int.
    return QDate(t.year, t.month, t.day).toJulianDay() * 86400 + t.hour * 3600 + t.minute * 60 +
           t.second;
}

DateTime fromDate(QDate d, qint64 secondOfDay)
{
    // Date steps past the calendar's ends stop here: rounding noon of 9999-12-31 to the day gives
    // year 10000 and kYearRange.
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
    // Division truncates toward zero, so a negative count needs a borrow: -1 becomes day -1,
    // second 86399.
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
    // Years 1 to 9999 span about 3.65 million days, so the limit rejects no reachable result and
    // keeps the multiplication by 86400 within qint64.
    if (std::fabs(days.value()) > 4e6)
        fail(kYearRange);
    const qint64 seconds = days.isInt ? days.i * 86400 : std::llround(days.d * 86400.0);
    return fromSeconds(toSeconds(t) + seconds);
}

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
    // 4 January lies in ISO week 1 of its year. For 2021-01-01 the ISO year is 2020, whose 4
    // January is a Saturday, so the result is 2019-12-30.
    const QDate jan4(isoYear, 1, 4);
    return jan4.addDays(1 - jan4.dayOfWeek());
}

/// The first day of the week unit that holds \a d.
QDate weekStart(QDate d, DateUnit unit)
{
    switch (unit) {
    case DateUnit::WeekOfYear:
        // Day 10 of the year goes back (10 - 1) % 7 = 2 days to day 8, which has the weekday of 1
        // January.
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
        // Centuries start in year 1 of the hundred: 2000 gives 1901, 2001 gives 2001. Fields left
        // out of the braces take DateTime's defaults, midnight included.
        return {(t.year - 1) / 100 * 100 + 1, 1, 1};
    case DateUnit::IsoYear:
        return fromDate(isoYearStart(day));
    case DateUnit::Quarter:
        return {t.year, (t.month - 1) / 3 * 3 + 1, 1};
    case DateUnit::WeekOfYear:
    case DateUnit::IsoWeek:
    case DateUnit::WeekOfMonth:
    case DateUnit::Week:
        // A week can begin in the previous year, so the result passes through fromDate's year
        // check.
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
        // 1 July is well inside its ISO year, so it picks the next one without the doubt that
        // dates around New Year bring.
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
        // Half a week is 302400 seconds, so the step up begins at noon of the fourth day.
        return toSeconds(t) - toSeconds(base) >= 7 * 86400 / 2 ? fromDate(day.addDays(7)) : base;
    case DateUnit::Year:
        return t.month >= 7 ? fromDate(day.addYears(1)) : base;
    case DateUnit::Month:
        return t.day >= 16 ? fromDate(day.addMonths(1)) : base;
    case DateUnit::Day:
        return t.hour >= 12 ? fromDate(day.addDays(1)) : base;
    case DateUnit::Hour:
        // Adding seconds instead of raising the hour field carries 23:45 over to midnight of the
        // next day.
        return t.minute >= 30 ? fromSeconds(toSeconds(base) + 3600) : base;
    case DateUnit::Minute:
        return t.second >= 30 ? fromSeconds(toSeconds(base) + 60) : base;
    }
    return base;
}

} // namespace db::sqlite::ora
