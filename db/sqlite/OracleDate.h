#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.
//
// Oracle DATE in the embedded database: whole seconds, stored as canonical
// text "YYYY-MM-DD HH:MM:SS".

#include "db/sqlite/OracleNumber.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace db::sqlite::ora {

/// An Oracle DATE: calendar date and time of day in whole seconds, no zone.
struct DateTime
{
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

int digitsAt(QStringView s, qsizetype pos, qsizetype n);
std::optional<DateTime> parseCanonical(QStringView s);
QString canonicalText(const DateTime& t);
qint64 toSeconds(const DateTime& t);
DateTime fromDate(QDate d, qint64 secondOfDay = 0);
DateTime fromSeconds(qint64 s);
DateTime addDays(const DateTime& t, Number days);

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

DateUnit dateUnit(const QString& fmt);
DateTime truncDate(const DateTime& t, DateUnit unit);
DateTime roundDate(const DateTime& t, DateUnit unit);

} // namespace db::sqlite::ora
