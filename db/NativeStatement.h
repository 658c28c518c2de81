#pragma once

#include "db/Value.h"
#include "db/db_export.h"

#include <QString>

#include <memory>

namespace db {

class Connection;

/// A statement in SQLite's own SQL, prepared once and run many times: how the
/// embedded server loads its data in bulk. Embedded connections only; the
/// statement is finalised by the destructor.
class DB_EXPORT NativeStatement
{
public:
    /// Prepares \a sqliteSql on \a connection, which must outlive the
    /// statement. Throws db::Error (also for an ODBC connection).
    NativeStatement(Connection& connection, const QString& sqliteSql);
    ~NativeStatement();
    NativeStatement(const NativeStatement&) = delete;
    NativeStatement& operator=(const NativeStatement&) = delete;

    /// Binds \a value to the 1-based position \a index; dates in canonical
    /// text, empty text as NULL, numbers as they are.
    void bind(int index, const Value& value);
    /// Runs the statement with the bound values, then makes it ready for the
    /// next run (bindings are kept). Throws db::Error.
    void run();
    /// Steps to the next row of a statement that returns rows; false at the
    /// end, when the statement is ready to run again. Throws db::Error.
    bool next();
    /// The current row's value in column \a i (text stays text).
    Value value(int i) const;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace db
