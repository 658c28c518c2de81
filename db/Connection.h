#pragma once

#include "db/db_export.h"

#include <QString>

#include <functional>
#include <memory>

struct sqlite3;

namespace db {

class Backend;
class ServerRegistry;
namespace sqlite {
class SqliteBackend;
}

/// An open database session: what the ERP host opens and hands to the module
/// as an opaque pointer. Every Query runs in this session. The module adopts a
/// connection and never closes it; whoever opened it destroys it.
class DB_EXPORT Connection
{
public:
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Opens the embedded database in \a path (":memory:" for a private
    /// in-memory one) for the login \a user, which USER returns in capitals.
    /// The file must exist: a missing one throws db::Error naming the path,
    /// and nothing is created. Throws db::Error.
    static std::unique_ptr<Connection> openEmbedded(const QString& path, const QString& user);
    /// As openEmbedded(), on a new, empty database file \a path that it
    /// creates readable and writable by its owner only. An existing file is
    /// an error. Only whoever builds a plant (init-db, tests, benchmarks)
    /// creates one. Throws db::Error.
    static std::unique_ptr<Connection> createEmbedded(const QString& path, const QString& user);

    /// Sets what every later openEmbedded() runs on its new connection before
    /// returning it: how the process that hosts the embedded ERP server (the
    /// host program, a test) puts the server's packages on every session,
    /// including the sessions the module opens by itself.
    static void setEmbeddedServer(std::function<void(Connection&)> install);

    /// Opens an ODBC connection with \a connectString as SQLDriverConnect takes
    /// it ("DRIVER=...;..." or "DSN=...;UID=...;PWD=..."). Statements pass to the
    /// server untranslated. Throws db::Error with the driver's diagnostic.
    static std::unique_ptr<Connection> openOdbc(const QString& connectString);

    /// The login of the session.
    QString user() const;
    bool isEmbedded() const;

    /// The embedded server's routines; nullptr for an ODBC connection.
    ServerRegistry* serverRegistry();

    /// Runs SQLite's own SQL, untranslated, one or more statements: how the
    /// embedded server creates its schema and loads its data. Throws db::Error,
    /// also on an ODBC connection.
    void executeNative(const QString& sqliteSql);

    /// Starts or joins the session's read snapshot: from the first statement
    /// on, every statement of the session reads one database state, whatever
    /// other sessions commit, until the last holder ends it. On the embedded
    /// database a transaction (in write-ahead-log mode other sessions go on
    /// writing); on ODBC a serializable, read-only transaction. Use
    /// ReadSnapshot rather than these two. Throws db::Error.
    void beginReadSnapshot();
    /// Lets go of one hold; the last one ends the snapshot. Every query
    /// opened under it must be gone. Throws db::Error.
    void endReadSnapshot();

    /// Calls \a log with the text of every statement a Query of this session
    /// sends from now on (an empty function stops it): how a test or a
    /// benchmark sees what one report run reads. The statements an embedded
    /// server routine runs while a statement executes are its own, not the
    /// session's, and are not logged.
    void setStatementLog(std::function<void(const QString& sql)> log);
    /// Not part of the API: Query tells the log what it sends, and when it
    /// is inside the backend, where only a server routine sends statements.
    void statementSent(const QString& sql);
    void enterBackend();
    void leaveBackend();

    /// Not part of the API: the backend Query talks to.
    Backend& backend();

private:
    friend class NativeStatement;
    Connection();
    static std::unique_ptr<Connection>
    adoptEmbedded(std::unique_ptr<sqlite::SqliteBackend> backend, const QString& user);
    /// The embedded database's sqlite3 handle, nullptr for ODBC.
    ::sqlite3* nativeHandle() const;
    struct Private;
    std::unique_ptr<Private> const d;
};

/// One hold on a session's read snapshot, for as long as it lives or until
/// release(): what a report run keeps so that its spans, summary and checks
/// read the same state.
class DB_EXPORT ReadSnapshot
{
public:
    /// Begins (or joins) the snapshot of \a connection, which must outlive
    /// this hold. Throws db::Error.
    explicit ReadSnapshot(Connection& connection);
    /// Releases the hold; an error ending it is not thrown from here.
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    /// Releases the hold now. Throws db::Error when the snapshot cannot end.
    void release();

private:
    Connection* connection_;
};

} // namespace db
