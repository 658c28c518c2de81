#pragma once

#include <QString>

#include <memory>

namespace db {
class Connection;
}

namespace host {

/// How the host opens its database session.
struct HostOptions
{
    QString database;   ///< embedded database file
    QString odbc;       ///< ODBC data source, instead of the file
    QString user = QStringLiteral("CONFERENTE");
    int company = 1;
    int language = 1;
};

/// The ERP host's own session: opened with its login (role enabled with the
/// role password setting, company set), with the session parameters written
/// into the session table for the module to read when it attaches.
class HostSession
{
public:
    /// Opens the session; throws db::Error.
    explicit HostSession(const HostOptions& options);
    ~HostSession();

    db::Connection& connection();
    /// Writes the parameters the module reads in DBSync: the server, the
    /// account, the default company and the interface language. The password
    /// is never written: the session table is readable data.
    void leaveSessionParameters();

private:
    void setRole();

    HostOptions options_;
    std::unique_ptr<db::Connection> connection_;
};

} // namespace host
