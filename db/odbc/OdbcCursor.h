#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/Backend_p.h"

#include <memory>
#include <vector>

namespace db::odbc {

class OdbcStatement;

/// The rows of a statement run through ODBC, read forward one at a time with
/// each column converted to the Value its declared type calls for. Owns the
/// statement, and so its handle and bound parameters.
class OdbcCursor : public Cursor
{
public:
    /// How the values of a column are fetched from the driver.
    enum class Reading { Integer, Decimal, Double, Text, DateTime, Blob };

    /// Runs \a statement and describes its result. Throws db::Error.
    explicit OdbcCursor(std::unique_ptr<OdbcStatement> statement);
    ~OdbcCursor() override;

    const std::vector<Column>& columns() const override { return columns_; }
    bool fetch(std::vector<Value>& row) override;
    /// Runs the statement again with the same bindings.
    void rewind() override;

private:
    void describe();
    void describeColumn(unsigned short number);

    std::unique_ptr<OdbcStatement> statement_;
    std::vector<Column> columns_;
    std::vector<Reading> readings_; ///< one per column
};

} // namespace db::odbc
