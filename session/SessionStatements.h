#pragma once

#include "session/session_export.h"

#include <QString>
#include <QStringList>

/// The texts of the session's statements - the handshake after connecting and
/// the small routines every window uses - each written once, for the routine
/// that sends it and for the statement corpus that runs it on the embedded
/// database. Each function returns the lines exactly as the routine's query
/// holds them; the routine binds the parameters named in its comment.
namespace session::statements {

/// The session parameters the host left on the server, in n_value order.
SESSION_EXPORT QStringList sessionParameters();
/// Deletes those parameters once read.
SESSION_EXPORT QStringList sessionParametersDelete();
/// The company's legal name as NOME; binds :empresa.
SESSION_EXPORT QStringList companyName();
/// The logo of the server session's company.
SESSION_EXPORT QStringList companyLogo();
/// The login of the session as USER.
SESSION_EXPORT QStringList databaseUser();
/// The server session's current company as EMPRESA.
SESSION_EXPORT QStringList currentCompany();
/// The server's date and time as "Data".
SESSION_EXPORT QStringList serverDateTime();
/// "SELECT field FROM table WHERE keyField = :1", then "AND (condition)" when
/// one is given; binds :1. The texts come from the calling code, never from
/// what the user types.
SESSION_EXPORT QStringList lookupValue(const QString& table, const QString& field,
                                       const QString& keyField, const QString& condition);

/// Takes up the ERP's role with \a password, quoted. The caller refuses a
/// password with a double quote first: it could end the quoting.
SESSION_EXPORT QStringList setRole(const QString& password);
/// The server's date and number formats for the session.
SESSION_EXPORT QStringList setNlsParameters();
/// Makes the company the server session's current one; binds :empresa.
SESSION_EXPORT QStringList setCompany();

} // namespace session::statements
