#pragma once

#include "db/Column.h"
#include "db/Query.h"
#include "db/Value.h"

#include <vector>

namespace db {

/// Rows read forward, one at a time, as a writer of files takes them: the
/// columns, typed, and the current row's values. A query is one such reader
/// (QueryRows); a report read one span of orders after the other is another,
/// so that a spreadsheet starts writing as soon as the first span is read.
class Rows
{
public:
    virtual ~Rows() = default;

    /// False for rows that have not run yet; open() runs them (db::Error).
    virtual bool isOpen() const = 0;
    virtual void open() = 0;
    virtual const std::vector<Column>& columns() const = 0;
    /// Back to the first row.
    virtual void first() = 0;
    virtual void next() = 0;
    /// True past the last row.
    virtual bool eof() const = 0;
    /// The current row's value in column \a i.
    virtual const Value& value(int i) const = 0;
};

/// A query's rows as Rows.
class QueryRows final : public Rows
{
public:
    explicit QueryRows(Query& query) : query_(query) {}

    bool isOpen() const override { return query_.isOpen(); }
    void open() override { query_.open(); }
    const std::vector<Column>& columns() const override { return query_.columns(); }
    void first() override { query_.first(); }
    void next() override { query_.next(); }
    bool eof() const override { return query_.eof(); }
    const Value& value(int i) const override { return query_.value(i); }

private:
    Query& query_;
};

} // namespace db
