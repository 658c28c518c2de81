#pragma once

#include "db/Column.h"
#include "db/Value.h"
#include "db/db_export.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {

class Connection;

/// One statement of the module in its Oracle SQL, held as a list of lines that
/// callers extend or edit line by line, with named parameters (`:NAME`, also
/// `:1`) bound once per name. Opening returns rows read forward and rewindable
/// to the first; executing runs a statement without rows. The statement handle
/// is released by close() and by the destructor, on every path.
class DB_EXPORT Query
{
public:
    /// \a connection must outlive the query.
    explicit Query(Connection& connection);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    /// The statement's lines; editing them does not touch an open result.
    QStringList& sql();
    const QStringList& sql() const;
    /// Replaces the lines by \a text split at line breaks.
    void setSql(const QString& text);
    void addLine(const QString& line);
    /// The lines joined by line breaks, as sent.
    QString text() const;

    /// Binds \a value to every occurrence of `:name` (letter case ignored).
    void bind(const QString& name, const Value& value);
    /// The bound value, null when unbound.
    Value param(const QString& name) const;
    void clearParams();

    /// Runs the statement and positions on its first row. Throws db::Error;
    /// a failed open leaves the query closed.
    void open();
    /// Runs a statement that returns no rows; the number of rows it changed.
    qint64 execute();
    void close();
    /// The statement as the connection's backend sends it.
    QString explain() const;

    bool isOpen() const;
    /// True past the last row (and at once for an empty result).
    bool eof() const;
    void next();
    /// Back to the first row.
    void first();

    const std::vector<Column>& columns() const;
    /// The position of the column named \a name (letter case ignored), -1 when none.
    int columnIndex(const QString& name) const;
    /// The current row's value in column \a i; null past the last row.
    /// Throws db::Error on a closed query or a column out of range.
    const Value& value(int i) const;
    /// The current row's value in the column named \a name; throws db::Error
    /// when the result has no such column.
    const Value& field(const QString& name) const;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace db
