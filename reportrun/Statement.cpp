/*
 * Binds values by name, ignoring case, and loads a statement's lines and values into a query in
 * place of its earlier ones.
 */
#include "reportrun/Statement.h"

#include "db/Query.h"

#include <algorithm>

namespace report {

void Statement::bind(const QString& name, const db::Value& value)
{
    const auto same = [&name](const auto& p) {
        return p.first.compare(name, Qt::CaseInsensitive) == 0;
    };
    const auto it = std::find_if(params.begin(), params.end(), same);
    // Binding "lote" after "LOTE" overwrites that entry, which keeps its first spelling and
    // position.
    if (it != params.end())
        it->second = value;
    else
        params.emplace_back(name, value);
}

db::Value Statement::param(const QString& name) const
{
    for (const auto& [bound, value] : params) {
        if (bound.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void Statement::applyTo(db::Query& query) const
{
    query.close();
    query.sql() = lines;
    // Bindings of a reused query's previous statement must not linger beside these.
    query.clearParams();
    for (const auto& [name, value] : params)
        query.bind(name, value);
}

} // namespace report
