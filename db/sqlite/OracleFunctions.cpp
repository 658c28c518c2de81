/*
 * Installs the Oracle-style functions on a SQLite connection and holds helpers for date language
 * names, ROWNUM conditions, number text and date text. Registration walks the tables of the
 * function families, then the aggregates, handing SQLite the same session pointer as user data for
 * each entry. The helpers take no session, so they work without a connection.
 */
#include "db/sqlite/OracleFunctions.h"

#include "db/Error.h"
#include "db/sqlite/OracleCall.h"

#include <cmath>

namespace db::sqlite {

using namespace ora;

void registerOracleFunctions(sqlite3* db, OracleSession* session)
{
    Q_ASSERT(db && session);
    const std::span<const FunctionDef> families[] = {
        numberFunctions(),     textFunctions(),   conversionFunctions(), dateFunctions(),
        comparisonFunctions(), regexpFunctions(), sessionFunctions()};
    for (const auto& family : families) {
        for (const FunctionDef& f : family) {
            // SQLITE_SUBTYPE keeps SQLite from evaluating an argument apart,
            // which would lose ora_text's mark on it.
            int flags = SQLITE_UTF8 | SQLITE_SUBTYPE | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
#ifdef SQLITE_RESULT_SUBTYPE
            // Declares that a function may put a subtype on its result; older SQLite headers lack
            // the flag, hence the guard.
            flags |= SQLITE_RESULT_SUBTYPE;
#endif
            const int rc = sqlite3_create_function_v2(db, f.name, f.arity, flags, session, f.entry,
                                                      nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
                throw Error(QStringLiteral("Cannot register the SQL function %1: %2")
                                .arg(QLatin1String(f.name), QString::fromUtf8(sqlite3_errmsg(db))));
        }
    }
    // Aggregates take one argument; the value and inverse callbacks let them also run over a
    // moving window frame.
    for (const AggregateDef& a : aggregates()) {
        const int rc =
            sqlite3_create_window_function(db, a.name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                           session, a.step, a.final, a.value, a.inverse, nullptr);
        if (rc != SQLITE_OK)
            throw Error(QStringLiteral("Cannot register the SQL function %1: %2")
                            .arg(QLatin1String(a.name), QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

std::optional<DateLanguage> dateLanguageNamed(QStringView name)
{
    QString n = name.trimmed().toString().toUpper();
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (n.size() >= 2 && (n.front() == u'\'' || n.front() == u'"') && n.back() == n.front())
        n = n.mid(1, n.size() - 2).trimmed();
    if (n == u"BRAZILIAN PORTUGUESE" || n == u"PORTUGUESE" || n == u"PTB" || n == u"PT")
        return DateLanguage::Portuguese;
    if (n == u"SPANISH" || n == u"LATIN AMERICAN SPANISH" || n == u"MEXICAN SPANISH" ||
        n == u"ESA" || n == u"ESM" || n == u"E")
        return DateLanguage::Spanish;
    if (n == u"AMERICAN" || n == u"ENGLISH" || n == u"US" || n == u"GB")
        return DateLanguage::English;
    return std::nullopt;
}

qint64 rownumLimit(QStringView op, double bound)
{
    // Keeps the casts below within qint64; low bounds return before any cast.
    constexpr double most = 9.0e18;
    const double b = std::min(bound, most);
    if (op == u"<=")
        return b < 1 ? 0 : qint64(std::floor(b));
    // A fractional bound keeps the row below it: < 3.5 gives 3, < 3 gives 2.
    if (op == u"<")
        return b <= 1 ? 0 : qint64(std::ceil(b)) - 1;
    // The first row is always tried as number 1, so = 2 never matches.
    if (op == u"=")
        return b == 1 ? 1 : 0;
    if (op == u">")
        return b < 1 ? -1 : 0;
    if (op == u">=")
        return b <= 1 ? -1 : 0;
    // <>: the row numbered `bound` fails, and every later row takes its number.
    return b >= 1 && b == std::floor(b) ? qint64(b) - 1 : -1;
}

QString numberToText(double v, QChar decimalSeparator)
{
    // NaN and infinities must leave before toDecimal, which expects digits and an exponent.
    if (std::isnan(v))
        return QStringLiteral("Nan");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    return decimalText(toDecimal(Number{false, 0, v}), decimalSeparator);
}

bool isCanonicalDate(QStringView text)
{
    return parseCanonical(text).has_value();
}

} // namespace db::sqlite
