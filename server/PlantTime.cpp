#include "server/PlantTime.h"

namespace server {

// Days from and to the proleptic Gregorian calendar, after H. Hinnant's
// public-domain "chrono-compatible low-level date algorithms".
qint64 PlantTime::midnight(int year, int month, int dayOfMonth)
{
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + dayOfMonth - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return (qint64(era) * 146097 + dayOfEra - 719468) * day;
}

PlantTime::Civil PlantTime::civil(qint64 moment)
{
    const qint64 z = moment / day + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 dayOfEra = z - era * 146097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    const int d = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yearOfEra + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

int PlantTime::weekday(qint64 moment)
{
    // 1970-01-01 was a Thursday.
    return int((moment / day + 4) % 7);
}

namespace {

void put(char*& out, int value, int digits)
{
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
    out += digits;
}

} // namespace

QString PlantTime::text(qint64 moment)
{
    const Civil c = civil(moment);
    const int seconds = int(moment % day);
    char buffer[19];
    char* out = buffer;
    put(out, c.year, 4), *out++ = '-', put(out, c.month, 2), *out++ = '-', put(out, c.day, 2);
    *out++ = ' ';
    put(out, seconds / 3600, 2), *out++ = ':', put(out, seconds / 60 % 60, 2), *out++ = ':';
    put(out, seconds % 60, 2);
    return QString::fromLatin1(buffer, 19);
}

QString PlantTime::ddmmyy(qint64 moment)
{
    const Civil c = civil(moment);
    char buffer[6];
    char* out = buffer;
    put(out, c.day, 2), put(out, c.month, 2), put(out, c.year % 100, 2);
    return QString::fromLatin1(buffer, 6);
}

QString PlantTime::yymmdd(qint64 moment)
{
    const Civil c = civil(moment);
    char buffer[6];
    char* out = buffer;
    put(out, c.year % 100, 2), put(out, c.month, 2), put(out, c.day, 2);
    return QString::fromLatin1(buffer, 6);
}

QString PlantTime::ddmmyyyy(qint64 moment)
{
    const Civil c = civil(moment);
    char buffer[10];
    char* out = buffer;
    put(out, c.day, 2), *out++ = '/', put(out, c.month, 2), *out++ = '/', put(out, c.year, 4);
    return QString::fromLatin1(buffer, 10);
}

} // namespace server
