#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.
//
// Date format models of TO_CHAR and TO_DATE, and the names of days and months.

#include "db/sqlite/OracleDate.h"
#include "db/sqlite/OracleFunctions.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace db::sqlite::ora {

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

bool isDateSeparator(QChar c);
std::optional<DateModel> parseDateModel(QStringView fmt);
DateModel dateModelOrFail(QStringView fmt);
const DateModel& sessionDateModel();

/// Day and month names as Oracle writes them in capitals for one date
/// language; days from Sunday.
struct DateNames
{
    const char* months[12];
    const char* monthAbbrevs[12];
    const char* days[7];
    const char* dayAbbrevs[7];
};

const DateNames& dateNames(DateLanguage language);
int dayOfWeekFromSunday(QDate d);
QString formatDate(const DateTime& t, const DateModel& model, DateLanguage language);
DateTime parseDate(QStringView text, const DateModel& model, DateLanguage language);
DateLanguage nlsDateLanguage(const QString& parameter);

} // namespace db::sqlite::ora
