#include "db/sqlite/OracleCall.h"
#include "db/sqlite/OracleDateFormat.h"

namespace db::sqlite::ora {

namespace {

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
/// the session's date language (full or abbreviated, whatever follows the
/// name ignored, as on the server); same time of day.
void oraNextDay(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const DateTime t = dateArg(c, 0);
    const QString wanted = c.text(1).trimmed();
    const DateNames& names = dateNames(c.language());
    int weekday = -1;
    for (const char* const* list : {names.days, names.dayAbbrevs})
        for (int i = 0; i < 7 && weekday < 0; ++i)
            if (wanted.startsWith(QString::fromUtf8(list[i]), Qt::CaseInsensitive))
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

const FunctionDef kFunctions[] = {
    {"ora_add_months", 2, entry<oraAddMonths>},
    {"ora_last_day", 1, entry<oraLastDay>},
    {"ora_months_between", 2, entry<oraMonthsBetween>},
    {"ora_next_day", 2, entry<oraNextDay>},
    {"ora_extract", 2, entry<oraExtract>},
};

} // namespace

std::span<const FunctionDef> dateFunctions()
{
    return kFunctions;
}

} // namespace db::sqlite::ora
