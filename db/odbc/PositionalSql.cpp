#include "db/odbc/PositionalSql.h"

#include "db/Error.h"
#include "db/SqlLexer.h"

#include <algorithm>

namespace db::odbc {

PositionalSql::PositionalSql(const QString& sql)
{
    // Without a colon there is no parameter; such text goes out without being
    // lexed, so statements in the server's own syntax pass whatever they hold.
    if (!sql.contains(u':')) {
        text_ = sql;
        return;
    }
    qsizetype copied = 0;
    for (const SqlToken& token : lexSql(sql, /*passThrough=*/true)) {
        if (token.kind != SqlToken::Kind::Parameter)
            continue;
        text_ += QStringView(sql).mid(copied, token.offset - copied);
        text_ += u'?';
        copied = token.offset + token.length;
        names_.append(token.text.toUpper());
    }
    text_ += QStringView(sql).mid(copied);
}

std::vector<Value> PositionalSql::values(const ParamList& params) const
{
    std::vector<Value> out;
    out.reserve(size_t(names_.size()));
    for (const QString& name : names_) {
        const auto bound = std::find_if(params.begin(), params.end(),
                                        [&](const auto& p) { return p.first == name; });
        if (bound == params.end())
            throw Error(QStringLiteral("ORA-01008: not all variables bound"));
        out.push_back(bound->second);
    }
    return out;
}

} // namespace db::odbc
