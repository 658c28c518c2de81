#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/Backend_p.h"

#include <memory>

struct sqlite3;

namespace db {
class ServerRegistry;
}

namespace db::sqlite {

/// The embedded database: a SQLite file whose statements arrive in the
/// module's Oracle SQL and are translated when they run. Owns its sqlite3
/// handle, the server routines registered on it and a cache of translations.
class SqliteBackend : public Backend
{
public:
    /// Opens the existing database file \a path (":memory:" for a private
    /// in-memory one) for the login \a user. Throws db::Error, naming the path
    /// when the file does not exist.
    static std::unique_ptr<SqliteBackend> open(const QString& path, const QString& user);
    /// Creates the database file \a path, which must not exist, readable and
    /// writable by its owner only, and opens it. Throws db::Error.
    static std::unique_ptr<SqliteBackend> create(const QString& path, const QString& user);
    ~SqliteBackend() override;

    ServerRegistry& registry();
    /// The SQLite handle, for statements in SQLite's own SQL; owned here.
    sqlite3* handle() const;
    /// Runs SQLite's own SQL untranslated (schema and data of the server).
    void executeNative(const QString& sqliteSql);

    std::unique_ptr<Cursor> open(const QString& sql, const ParamList& params) override;
    qint64 execute(const QString& sql, const ParamList& params) override;
    QString explain(const QString& sql, const ParamList& params) override;
    void beginReadSnapshot() override;
    void endReadSnapshot() override;

private:
    SqliteBackend();
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace db::sqlite
