#include "db/sqlite/OracleCall.h"

#include <QDateTime>

namespace db::sqlite::ora {

namespace {

// ------------------------------------------------------------------ session

void oraSysdate(Call& c)
{
    const QDateTime now = QDateTime::currentDateTime().addSecs(c.session().clockOffsetSeconds);
    const QTime time = now.time();
    c.setDate(fromDate(now.date(), time.hour() * 3600 + time.minute() * 60 + time.second()));
}

void oraUser(Call& c)
{
    c.setText(c.session().login.toUpper());
}

// ------------------------------------------------------------------ ROWNUM

/// ora_rownum_limit(op, bound, op, bound, ...): the rows the ROWNUM
/// conditions of one query block keep, -1 for all; bounds from parameters.
void oraRownumLimit(Call& c)
{
    qint64 rows = -1;
    for (int i = 0; i + 1 < c.count(); i += 2) {
        if (c.isNull(i + 1))
            return c.setNumber(Number::integer(0)); // ROWNUM compared with NULL is never true
        const qint64 limit = rownumLimit(c.text(i), c.number(i + 1).value());
        if (limit >= 0 && (rows < 0 || limit < rows))
            rows = limit;
    }
    c.setNumber(Number::integer(rows));
}

const FunctionDef kFunctions[] = {
    {"ora_rownum_limit", -1, entry<oraRownumLimit>},
    {"ora_sysdate", 0, entry<oraSysdate>, false},
    {"ora_user", 0, entry<oraUser>, false},
};

} // namespace

std::span<const FunctionDef> sessionFunctions()
{
    return kFunctions;
}

} // namespace db::sqlite::ora
