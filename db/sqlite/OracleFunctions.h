#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/db_export.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

struct sqlite3;

namespace db::sqlite {

/// The languages of day and month names (NLS_DATE_LANGUAGE) the embedded
/// database knows: the plant's Brazilian Portuguese, Spanish and English.
enum class DateLanguage { Portuguese, Spanish, English };

/// The date language of an Oracle NLS language name ("BRAZILIAN PORTUGUESE",
/// "SPANISH", "AMERICAN", ...; any case, quotes allowed); nullopt for others.
DB_EXPORT std::optional<DateLanguage> dateLanguageNamed(QStringView name);

/// How many rows of a query block Oracle keeps under the condition
/// `ROWNUM op bound` (op one of = <> < > <= >=): a first run of rows, since a
/// row that fails does not use up its number. -1 when every row is kept.
DB_EXPORT qint64 rownumLimit(QStringView op, double bound);

/// Session settings the functions read; owned by the connection, must outlive it.
struct OracleSession
{
    QChar decimalSeparator =
        u'.';      // NLS numeric characters: decimal mark used when a number becomes text
    QString login; // returned by ora_user() in capitals
    qint64 clockOffsetSeconds = 0; // how far the server's clock is from this machine's
    DateLanguage dateLanguage = DateLanguage::Portuguese; // names of days and months
};

/// Registers every ora_* function on \a db, each reading \a session through its
/// user data (\a session is not owned and must outlive \a db). The functions
/// keep Oracle's semantics for the translated statements: no empty text (a
/// result that would be empty is NULL), dates as canonical text, errors as
/// "ORA-nnnnn: ..." messages. Throws db::Error if SQLite refuses one.
DB_EXPORT void registerOracleFunctions(sqlite3* db, OracleSession* session);

/// Oracle's number-to-text: 0.5 -> ".5", 2.0 -> "2", -0.25 -> "-.25"; at most
/// 15 significant digits, no trailing zeros, \a decimalSeparator as the mark.
/// Numbers whose plain text would pass 40 characters use an exponent ("1E+50").
DB_EXPORT QString numberToText(double v, QChar decimalSeparator);

/// True when \a text is a valid date in the canonical form "YYYY-MM-DD HH:MM:SS".
DB_EXPORT bool isCanonicalDate(QStringView text);

} // namespace db::sqlite
