#pragma once

#include "reportrun/reportrun_export.h"

#include "db/Value.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace db {
class Query;
}

namespace report {

/// One statement as the report window sends it: its lines, and the values
/// bound by name in the order they were first bound. Kept apart from the
/// query that runs it, so that the batch command can show what was sent and
/// the statement can be assembled without a database.
struct REPORTRUN_EXPORT Statement
{
    QStringList lines;
    std::vector<std::pair<QString, db::Value>> params;

    void addLine(const QString& line) { lines << line; }
    /// Binds \a value to \a name; binding a name again replaces its value,
    /// as one binding serves every occurrence of the name.
    void bind(const QString& name, const db::Value& value);
    /// The value bound to \a name (letter case ignored), null when unbound.
    db::Value param(const QString& name) const;

    /// Closes \a query and gives it these lines and only these bindings.
    void applyTo(db::Query& query) const;
};

} // namespace report
