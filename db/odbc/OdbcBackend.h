#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/Backend_p.h"
#include "db/odbc/OdbcHandle.h"

#include <QString>

#include <memory>

namespace db::odbc {

/// Connects through unixODBC with \a connectString (SQLDriverConnect form) and
/// returns a backend that passes the module's SQL to the server unchanged,
/// binding named parameters by position. \a user receives the session's login
/// as the driver reports it. Throws db::Error with the driver's diagnostics.
std::unique_ptr<Backend> connect(const QString& connectString, QString* user);

/// A session with a server through ODBC. Statements go to the server as
/// written, with `:NAME` markers turned into `?`; its cursors and statements
/// must be gone before it is.
///
/// Statement and connect texts, diagnostics and column names travel through
/// the narrow calls in UTF-8: the driver manager hands them to a driver without
/// wide entries untouched, where its own wide-to-narrow conversion would follow
/// the process locale and garble accents. Parameter and column values travel
/// as UTF-16, which needs no conversion on either side.
class OdbcBackend : public Backend
{
public:
    /// Opens the session; throws db::Error with the driver's diagnostics.
    explicit OdbcBackend(const QString& connectString);

    /// The login as the driver reports it, else the UID of the connect string.
    const QString& user() const { return user_; }

    std::unique_ptr<Cursor> open(const QString& sql, const ParamList& params) override;
    qint64 execute(const QString& sql, const ParamList& params) override;
    QString explain(const QString& sql, const ParamList& params) override;
    void beginReadSnapshot() override;
    void endReadSnapshot() override;

private:
    void restoreAfterSnapshot();

    OdbcHandle environment_; ///< declared first: freed after the connection
    OdbcHandle connection_;
    QString user_;
    quint64 isolation_ = 0; ///< the session's isolation before a snapshot
};

} // namespace db::odbc
