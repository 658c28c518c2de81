#pragma once

#include "session/session_export.h"

#include "db/Value.h"

#include <QDateTime>
#include <QImage>
#include <QString>

namespace db {
class Query;
}

/// The small database routines every window of the module shares. Each runs
/// one statement on its own temporary query on the alias "Data_Base" and frees
/// it on every path; database errors propagate as db::Error unless a routine
/// says otherwise.
namespace session {

/// The session parameters the host left in zetra.zetra_session, one
/// "name=value" line each (the "*BDE*" prefix removed, a null value empty), in
/// n_value order, every line ended by a line break; the rows are deleted.
SESSION_EXPORT QString ReadSessionParameters();

/// The company's name in capitals (letters a to z only); "<Todas>" for a code
/// of 0 or less; empty for a code that names no company.
SESSION_EXPORT QString CompanyName(double company);

/// The logo of the server session's company; a null image when it has none
/// or it cannot be read (every failure is swallowed).
SESSION_EXPORT QImage CompanyLogo();

/// The login of the session as the server spells it.
SESSION_EXPORT QString DatabaseUser();

/// The first column of the first row of "SELECT field FROM table WHERE
/// keyField = :1" plus "AND (condition)" when one is given, with the key bound
/// as text; null when no row. The texts come from the calling code, never
/// from what the user types.
SESSION_EXPORT db::Value LookupValue(const QString& table, const QString& field,
                                     const QString& keyField, const db::Value& key,
                                     const QString& condition);

/// The server session's current company; 0 when none is set.
SESSION_EXPORT qint64 CurrentCompany();

/// The server's date and time.
SESSION_EXPORT QDateTime ServerDateTime();

/// \a text with every occurrence of \a oldText replaced by \a newText,
/// scanning left to right and never rescanning what was inserted; an empty
/// \a oldText changes nothing.
SESSION_EXPORT QString ReplaceAll(const QString& text, const QString& oldText,
                                  const QString& newText);

/// ReplaceAll on every line of \a query's text; the number of lines stays.
SESSION_EXPORT void ReplaceInQuerySQL(db::Query& query, const QString& oldText,
                                      const QString& newText);

} // namespace session
