#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/Column.h"
#include "db/Value.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace db {

/// Bound parameters, names in capitals, one entry per name.
using ParamList = std::vector<std::pair<QString, Value>>;

/// One open row-returning statement of a backend. Owns its statement handle
/// and releases it when destroyed.
class Cursor
{
public:
    virtual ~Cursor() = default;
    virtual const std::vector<Column>& columns() const = 0;
    /// Reads the next row into \a row; false when there is none.
    virtual bool fetch(std::vector<Value>& row) = 0;
    /// Goes back before the first row (the statement runs again).
    virtual void rewind() = 0;
};

/// What Query needs of a database: open, execute and explain a statement
/// written in the module's Oracle SQL. Errors are db::Error.
class Backend
{
public:
    virtual ~Backend() = default;
    virtual std::unique_ptr<Cursor> open(const QString& sql, const ParamList& params) = 0;
    /// Runs a statement that returns no rows; the number of rows it changed.
    virtual qint64 execute(const QString& sql, const ParamList& params) = 0;
    /// The statement as this backend sends it to its engine.
    virtual QString explain(const QString& sql, const ParamList& params) = 0;
    /// Starts reading one database state: every later statement sees the
    /// data as it was when the first one ran, whatever other sessions commit,
    /// until endReadSnapshot(). Not nested (Connection counts the holders).
    virtual void beginReadSnapshot() = 0;
    /// Ends what beginReadSnapshot() started; the open cursors must be gone.
    virtual void endReadSnapshot() = 0;
};

} // namespace db
