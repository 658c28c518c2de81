#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.
//
// The errors the embedded database's Oracle functions raise, in Oracle's words.

#include <QtGlobal>

#include <string>
#include <utility>

namespace db::sqlite::ora {

/// An Oracle error raised inside a function. The entry point of every function
/// turns it into sqlite3_result_error, so the statement fails with Oracle's text.
struct OraError
{
    std::string message;
};

[[noreturn]] inline void fail(std::string message)
{
    throw OraError{std::move(message)};
}

inline constexpr const char* kInvalidNumber = "ORA-01722: invalid number";
inline constexpr const char* kOverflow = "ORA-01426: numeric overflow";
inline constexpr const char* kDivisorZero = "ORA-01476: divisor is equal to zero";
inline constexpr const char* kNumberModel = "ORA-01481: invalid number format model";
inline constexpr const char* kDateModel = "ORA-01821: date format not recognized";
inline constexpr const char* kNotMonth = "ORA-01843: not a valid month";
inline constexpr const char* kDayOfMonth = "ORA-01847: day of month must be between 1 and last day of month";
inline constexpr const char* kYearRange =
    "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
inline constexpr const char* kLiteral = "ORA-01861: literal does not match format string";
inline constexpr const char* kNonNumeric =
    "ORA-01858: a non-numeric character was found where a numeric was expected";
inline constexpr const char* kInputLeft =
    "ORA-01830: date format picture ends before converting entire input string";
inline constexpr const char* kHour24 = "ORA-01850: hour must be between 0 and 23";
inline constexpr const char* kHour12 = "ORA-01849: hour must be between 1 and 12";
inline constexpr const char* kMinute = "ORA-01851: minutes must be between 0 and 59";
inline constexpr const char* kSecond = "ORA-01852: seconds must be between 0 and 59";
inline constexpr const char* kMeridian = "ORA-01855: AM/A.M. or PM/P.M. required";
inline constexpr const char* kTooFewArgs = "ORA-00938: not enough arguments for function";
inline constexpr const char* kNotWeekday = "ORA-01846: not a valid day of the week";
inline constexpr const char* kDayOfYear =
    "ORA-01848: day of year must be between 1 and 365 (366 for leap year)";
inline constexpr const char* kJulian = "ORA-01854: julian date must be between 1 and 5373484";
inline constexpr const char* kNotForInput = "ORA-01820: format code cannot appear in date input format";
inline constexpr const char* kNlsParameter = "ORA-12702: invalid NLS parameter string used in SQL function";
inline constexpr const char* kTooManyRows = "ORA-01427: single-row subquery returns more than one row";

/// Oracle's VARCHAR2 limit in PL/SQL; keeps LPAD(x, 1e9) from exhausting memory.
inline constexpr qint64 kMaxTextChars = 32767;

} // namespace db::sqlite::ora
