#include "db/sqlite/Translator.h"

#include <QHash>

#include "db/Error.h"
#include "db/sqlite/OracleFunctions.h"
#include "db/sqlite/OuterJoins.h"
#include "db/sqlite/Parser.h"
#include "db/sqlite/ViewChain.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace db::sqlite {

using namespace Qt::StringLiterals;

namespace {

QString quoteName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString quoteText(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString joinNames(const std::vector<Name>& names, size_t count)
{
    QStringList parts;
    for (size_t i = 0; i < count && i < names.size(); ++i)
        parts << names[i].text;
    return parts.join(u'.');
}

// Oracle's default heading of an unnamed select item: the item's text with
// blanks removed and unquoted words in capitals.
QString defaultLabel(const QString& source)
{
    QString out;
    QChar quote;
    for (QChar c : source) {
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
        } else if (!c.isSpace()) {
            out += c.toUpper();
        }
    }
    return out;
}

struct Rendered
{
    QString sql;
    SqlType type = SqlType::Unknown;
    /// A NUMBER known to be whole (integer literal, NUMBER(p,0) column, COUNT):
    /// SQLite's own arithmetic on it is exact, so it needs no decimal function.
    bool integral = false;
};

// The columns of a query block read through a subquery that numbers its rows
// first (see Translator::block): each column the block's items, grouping and
// ordering read becomes a column of that subquery.
struct Capture
{
    QStringList inner;         // the columns as the subquery reads them
    QHash<QString, int> index; // position of each in `inner`
};

// One FROM entry as names resolve against it.
struct Source
{
    QString alias;                 // resolved alias (or table name)
    QString table;                 // SQLite table name, empty for an inline view
    const TableColumns* columns = nullptr;
    TableColumns viewColumns;      // an inline view's columns
    QString sqlAlias;              // a chained view's table: its name in the SQLite text
    bool chained = false;          // an inline view written as a chain of its tables
    QHash<QString, Rendered> chainedColumns; // the chained view's columns as expressions
    const TableColumns& known() const
    {
        static const TableColumns none;
        return columns ? *columns : (table.isEmpty() ? viewColumns : none);
    }
};

struct Scope
{
    std::vector<Source> sources;
    const Scope* parent = nullptr;
    std::shared_ptr<Capture> capture; // set while the block's columns go through ROWNUM$
};

const QString kRownumView = QStringLiteral("ROWNUM$");

// ROWNUM, SYSDATE and USER read like columns but are written as functions,
// which SQLite would name by their text; Oracle heads them by their name.
bool isPseudoColumn(const Expr& e)
{
    return e.kind == Expr::Kind::Column && e.names.size() == 1 && !e.names[0].quoted
           && (e.names[0].text == u"ROWNUM" || e.names[0].text == u"SYSDATE"
               || e.names[0].text == u"USER");
}
const QString kScalarLabel = QStringLiteral("SCALAR$");

bool isRownum(const Expr& e)
{
    return e.kind == Expr::Kind::Column && e.names.size() == 1 && !e.names[0].quoted &&
           e.names[0].text == u"ROWNUM";
}

// ROWNUM anywhere in \a e, subqueries apart: they number their own rows.
bool mentionsRownum(const Expr& e)
{
    if (isRownum(e))
        return true;
    return std::any_of(e.args.begin(), e.args.end(),
                       [](const ExprPtr& a) { return a && mentionsRownum(*a); });
}

bool isAggregateName(const QString& name)
{
    return name == u"COUNT" || name == u"SUM" || name == u"AVG" || name == u"MIN" || name == u"MAX";
}

// An aggregate call in \a e outside subqueries and analytic calls.
bool containsAggregate(const Expr& e)
{
    if (e.kind == Expr::Kind::Call && !e.over && e.names.size() == 1 &&
        isAggregateName(e.names[0].text))
        return true;
    return std::any_of(e.args.begin(), e.args.end(),
                       [](const ExprPtr& a) { return a && containsAggregate(*a); });
}

// One comparison of ROWNUM with a value: ROWNUM op value.
struct RownumBound
{
    QString op;
    const Expr* value;
};

// The bounds a top-level condition puts on ROWNUM, nullopt when it is no
// plain comparison of ROWNUM with a number or a parameter.
std::optional<std::vector<RownumBound>> rownumBounds(const Expr& e)
{
    const auto isValue = [](const Expr& v) {
        const Expr* inner = &v;
        if (v.kind == Expr::Kind::Unary && (v.text == u"-" || v.text == u"+"))
            inner = v.args[0].get();
        return inner->kind == Expr::Kind::Number || inner->kind == Expr::Kind::Param;
    };
    if (e.kind == Expr::Kind::Between && !e.negated && isRownum(*e.args[0]) &&
        isValue(*e.args[1]) && isValue(*e.args[2]))
        return std::vector<RownumBound>{{QStringLiteral(">="), e.args[1].get()},
                                        {QStringLiteral("<="), e.args[2].get()}};
    static const QStringList comparisons = {u"="_s, u"<>"_s, u"<"_s, u">"_s, u"<="_s, u">="_s};
    if (e.kind != Expr::Kind::Binary || !comparisons.contains(e.text))
        return std::nullopt;
    if (isRownum(*e.args[0]) && isValue(*e.args[1]))
        return std::vector<RownumBound>{{e.text, e.args[1].get()}};
    if (isRownum(*e.args[1]) && isValue(*e.args[0])) {
        static const QHash<QString, QString> flipped = {
            {u"<"_s, u">"_s}, {u">"_s, u"<"_s}, {u"<="_s, u">="_s}, {u">="_s, u"<="_s}};
        return std::vector<RownumBound>{{flipped.value(e.text, e.text), e.args[0].get()}};
    }
    return std::nullopt;
}

// A literal number as written, with its sign; nullopt for anything else.
std::optional<double> literalNumber(const Expr& e)
{
    if (e.kind == Expr::Kind::Unary && (e.text == u"-" || e.text == u"+")) {
        const auto v = literalNumber(*e.args[0]);
        return v ? std::optional<double>(e.text == u"-" ? -*v : *v) : std::nullopt;
    }
    if (e.kind != Expr::Kind::Number)
        return std::nullopt;
    return e.text.toDouble();
}

// The WHERE conditions of a block that limit ROWNUM, and the limit they set.
struct RownumFilter
{
    std::vector<const Expr*> conditions;
    std::vector<RownumBound> bounds;
    std::optional<qint64> folded; // every bound a literal: the rows kept (-1: all)
};

// Oracle numbers the rows that pass the rest of WHERE, one by one, and a row
// that fails the ROWNUM test does not use up its number: so `ROWNUM <= 10`
// keeps the first ten rows, and `ROWNUM > 1` or `ROWNUM = 2` keep none. Only
// top-level conditions of that form can be kept this way; ROWNUM under OR or
// in any other condition is refused.
RownumFilter rownumFilter(const QueryBlock& b)
{
    RownumFilter f;
    if (!b.where || !mentionsRownum(*b.where))
        return f;
    std::vector<const Expr*> terms;
    splitAnd(b.where.get(), terms);
    bool allLiteral = true;
    qint64 rows = -1;
    for (const Expr* t : terms) {
        if (!mentionsRownum(*t))
            continue;
        const auto bounds = rownumBounds(*t);
        if (!bounds)
            throw TranslationError(
                QStringLiteral("ORA-00900: the embedded database cannot translate this condition "
                               "on ROWNUM (position %1); compare ROWNUM with a number or a "
                               "parameter using <, <=, =, >, >=, <> or BETWEEN, joined by AND")
                    .arg(t->offset + 1));
        f.conditions.push_back(t);
        for (const RownumBound& bound : *bounds) {
            f.bounds.push_back(bound);
            const auto v = literalNumber(*bound.value);
            if (!v) {
                allLiteral = false;
                continue;
            }
            const qint64 limit = db::sqlite::rownumLimit(bound.op, *v);
            if (limit >= 0 && (rows < 0 || limit < rows))
                rows = limit;
        }
    }
    if (allLiteral)
        f.folded = rows;
    return f;
}

// A query that returns at most one row whatever its data: an aggregate
// without GROUP BY, or a ROWNUM limit of one.
bool returnsOneRowAtMost(const Select& s)
{
    if (s.blocks.size() != 1)
        return false;
    const QueryBlock& b = s.blocks[0];
    if (b.groupBy.empty() && std::any_of(b.items.begin(), b.items.end(), [](const SelectItem& i) {
            return containsAggregate(*i.expr);
        }))
        return true;
    const RownumFilter f = rownumFilter(b);
    return f.folded && *f.folded >= 0 && *f.folded <= 1;
}

// Oracle functions and the SQLite functions with Oracle's semantics that
// stand for them, with the Oracle type of their result.
struct BuiltIn
{
    const char16_t* oracle;
    const char16_t* sqlite;
    SqlType result; // Unknown: the type of the first argument
};

const BuiltIn builtIns[] = {
    {u"DECODE", u"ora_decode", SqlType::Unknown},
    {u"NVL", u"ifnull", SqlType::Unknown},
    {u"NVL2", u"ora_nvl2", SqlType::Unknown},
    {u"COALESCE", u"coalesce", SqlType::Unknown},
    {u"SUBSTR", u"ora_substr", SqlType::Text},
    {u"LTRIM", u"ora_ltrim", SqlType::Text},
    {u"RTRIM", u"ora_rtrim", SqlType::Text},
    {u"TRIM", u"ora_trim", SqlType::Text},
    {u"UPPER", u"ora_upper", SqlType::Text},
    {u"LOWER", u"ora_lower", SqlType::Text},
    {u"LENGTH", u"ora_length", SqlType::Number},
    {u"INSTR", u"ora_instr", SqlType::Number},
    {u"REPLACE", u"ora_replace", SqlType::Text},
    {u"LPAD", u"ora_lpad", SqlType::Text},
    {u"RPAD", u"ora_rpad", SqlType::Text},
    {u"TO_CHAR", u"ora_to_char", SqlType::Text},
    {u"TO_DATE", u"ora_to_date", SqlType::Date},
    {u"TO_NUMBER", u"ora_to_number", SqlType::Number},
    {u"TRUNC", u"ora_trunc", SqlType::Unknown},
    {u"ROUND", u"ora_round", SqlType::Unknown},
    {u"MOD", u"ora_mod", SqlType::Number},
    {u"SIGN", u"ora_sign", SqlType::Number},
    {u"ABS", u"abs", SqlType::Number},
    {u"GREATEST", u"ora_greatest", SqlType::Unknown},
    {u"LEAST", u"ora_least", SqlType::Unknown},
    {u"COUNT", u"count", SqlType::Number},
    {u"SUM", u"sum", SqlType::Number},
    {u"AVG", u"avg", SqlType::Number},
    {u"MIN", u"min", SqlType::Unknown},
    {u"MAX", u"max", SqlType::Unknown},
    {u"FLOOR", u"ora_floor", SqlType::Number},
    {u"CEIL", u"ora_ceil", SqlType::Number},
    {u"POWER", u"ora_power", SqlType::Number},
    {u"SQRT", u"ora_sqrt", SqlType::Number},
    {u"EXP", u"ora_exp", SqlType::Number},
    {u"LN", u"ora_ln", SqlType::Number},
    {u"LOG", u"ora_log", SqlType::Number},
    {u"REMAINDER", u"ora_remainder", SqlType::Number},
    {u"NULLIF", u"nullif", SqlType::Unknown},
    {u"CONCAT", u"ora_concat", SqlType::Text},
    {u"INITCAP", u"ora_initcap", SqlType::Text},
    {u"TRANSLATE", u"ora_translate", SqlType::Text},
    {u"ADD_MONTHS", u"ora_add_months", SqlType::Date},
    {u"LAST_DAY", u"ora_last_day", SqlType::Date},
    {u"NEXT_DAY", u"ora_next_day", SqlType::Date},
    {u"MONTHS_BETWEEN", u"ora_months_between", SqlType::Number},
    {u"EXTRACT", u"ora_extract", SqlType::Number},
    {u"REGEXP_LIKE", u"ora_regexp_like", SqlType::Unknown},
    {u"REGEXP_SUBSTR", u"ora_regexp_substr", SqlType::Text},
    {u"REGEXP_REPLACE", u"ora_regexp_replace", SqlType::Text},
    {u"REGEXP_INSTR", u"ora_regexp_instr", SqlType::Number},
    {u"REGEXP_COUNT", u"ora_regexp_count", SqlType::Number},
};

const BuiltIn* findBuiltIn(const QString& name)
{
    for (const BuiltIn& b : builtIns) {
        if (name == QStringView(b.oracle))
            return &b;
    }
    return nullptr;
}

SqlType paramSqlType(std::optional<Value::Type> t)
{
    switch (t.value_or(Value::Type::Null)) {
    case Value::Type::Integer:
    case Value::Type::Double:
        return SqlType::Number;
    case Value::Type::Text:
        return SqlType::Text;
    case Value::Type::DateTime:
        return SqlType::Date;
    default:
        return SqlType::Unknown;
    }
}

class Translator
{
public:
    explicit Translator(const TranslationContext& c) : ctx_(c) {}

    Translation run(const Statement& s)
    {
        Translation t;
        switch (s.kind) {
        case Statement::Kind::Select:
            t.returnsRows = true;
            t.steps.push_back(step(select(*s.select, nullptr, true).sql));
            t.columns = lastColumns_;
            break;
        case Statement::Kind::Block:
            for (const Statement& inner : s.body) {
                if (inner.kind == Statement::Kind::Call)
                    t.steps.push_back(
                        step(QStringLiteral("SELECT ") + routineCall(*inner.call, nullptr).sql));
                else if (inner.kind != Statement::Kind::Null)
                    t.steps.push_back(step(dml(inner)));
            }
            break;
        case Statement::Kind::SetRole: {
            TranslatedStep r;
            r.kind = TranslatedStep::Kind::SetRole;
            r.role = s.role;
            r.password = s.password;
            t.steps.push_back(r);
            break;
        }
        case Statement::Kind::AlterSession: {
            TranslatedStep r;
            r.kind = TranslatedStep::Kind::AlterSession;
            r.role = s.setting;
            r.password = s.settingValue;
            t.steps.push_back(r);
            break;
        }
        case Statement::Kind::Call:
            throw TranslationError(QStringLiteral("ORA-00900: invalid SQL statement"));
        default:
            t.steps.push_back(step(dml(s)));
        }
        return t;
    }

private:
    TranslatedStep step(const QString& sql)
    {
        TranslatedStep s;
        s.sql = positional(sql, params_, s.params);
        params_.clear();
        paramNumbers_.clear();
        return s;
    }

    // SQLite looks every numbered parameter (?N) up in a list while it
    // compiles a statement, so a list of thousands of product lines would
    // compile in quadratic time; plain ? parameters are numbered as they come.
    // Each ?N of \a sql (outside quoted text) becomes ?, and \a occurrences
    // lists the name of each, from \a names, in the order they stand.
    static QString positional(const QString& sql, const QStringList& names,
                              QStringList& occurrences)
    {
        QString out;
        out.reserve(sql.size());
        QChar quote;
        for (qsizetype i = 0; i < sql.size(); ++i) {
            const QChar c = sql[i];
            if (!quote.isNull() || c == u'\'' || c == u'"') {
                // A doubled quote closes and opens again: nothing is lost.
                quote = quote.isNull() ? c : (c == quote ? QChar() : quote);
                out += c;
                continue;
            }
            if (c != u'?' || i + 1 == sql.size() || !sql[i + 1].isDigit()) {
                out += c;
                continue;
            }
            qsizetype number = 0;
            while (i + 1 < sql.size() && sql[i + 1].isDigit())
                number = number * 10 + sql[++i].digitValue();
            occurrences << names.value(number - 1);
            out += u'?';
        }
        return out;
    }

    // -- names ----------------------------------------------------------------
    Source tableSource(const std::vector<Name>& names, const Name& alias)
    {
        Source s;
        QStringList parts;
        for (const Name& n : names)
            parts << n.text;
        s.table = sqliteTableName(parts);
        s.columns = ctx_.table ? ctx_.table(s.table) : nullptr;
        s.alias = alias.text.isEmpty() ? names.back().text : alias.text;
        return s;
    }

    // The FROM entry of the current scope a column names, or -1.
    int sourceIndex(const Scope& scope, const Expr& column) const
    {
        const auto& n = column.names;
        if (n.size() >= 2) {
            const QString qualifier = n[n.size() - 2].text;
            for (size_t i = 0; i < scope.sources.size(); ++i) {
                const Source& s = scope.sources[i];
                if (s.alias == qualifier
                    && (n.size() == 2 || s.table == joinNames(n, n.size() - 1)))
                    return int(i);
            }
            return -1;
        }
        int found = -1;
        for (size_t i = 0; i < scope.sources.size(); ++i) {
            if (scope.sources[i].known().contains(n[0].text)) {
                if (found >= 0)
                    throw TranslationError(
                        QStringLiteral("ORA-00918: column ambiguously defined: %1").arg(n[0].text));
                found = int(i);
            }
        }
        return found;
    }

    bool qualifierInScope(const Scope* scope, const QString& qualifier) const
    {
        for (; scope; scope = scope->parent) {
            for (const Source& s : scope->sources) {
                if (s.alias == qualifier)
                    return true;
            }
        }
        return false;
    }

    // The FROM entry of this or an enclosing block a column names, or nullptr;
    // \a owner receives the block's scope.
    const Source* columnSource(const Scope* scope, const Expr& column,
                               const Scope** owner = nullptr) const
    {
        for (; scope; scope = scope->parent) {
            const int i = sourceIndex(*scope, column);
            if (i >= 0) {
                if (owner)
                    *owner = scope;
                return &scope->sources[size_t(i)];
            }
        }
        return nullptr;
    }

    // A table under its alias; a schema-qualified table without one is known
    // by its own name, as Oracle knows ZETRA_FIS.EMPRESA as EMPRESA.
    static QString aliased(const Source& s)
    {
        return s.alias == s.table ? quoteName(s.table)
                                  : quoteName(s.table) + u" AS "_s + quoteName(s.alias);
    }

    // -- queries --------------------------------------------------------------
    Rendered select(const Select& s, const Scope* parent, bool outermost)
    {
        QStringList parts;
        Scope firstScope;
        SqlType firstType = SqlType::Unknown;
        TableColumns firstColumns;
        for (size_t i = 0; i < s.blocks.size(); ++i) {
            if (i > 0)
                parts << (s.operators[i - 1] == u"MINUS"_s ? QStringLiteral("EXCEPT")
                                                         : s.operators[i - 1]);
            Scope scope;
            scope.parent = parent;
            BlockOutput out;
            // A lone block writes the ORDER BY itself: its ROWNUM may put its
            // rows through a subquery that the keys must read from.
            const bool alone = s.blocks.size() == 1;
            parts << block(s.blocks[i], scope, outermost && i == 0, alone ? &s.orderBy : nullptr,
                           out);
            if (!out.orderBy.isEmpty())
                parts << out.orderBy;
            if (i == 0) {
                firstScope = std::move(scope);
                firstType = out.firstType;
                firstColumns = std::move(out.columns);
            }
        }
        if (!s.orderBy.empty() && s.blocks.size() > 1) {
            QStringList keys;
            for (const OrderItem& o : s.orderBy)
                keys << orderKey(o, firstScope);
            parts << QStringLiteral("ORDER BY ") + keys.join(QStringLiteral(", "));
        }
        lastColumns_ = std::move(firstColumns);
        return {parts.join(u' '), firstType};
    }

    QString orderKey(const OrderItem& o, const Scope& scope)
    {
        // Oracle sorts NULLs last going up and first going down; SQLite the
        // other way round, so every key says it.
        QString key = expr(*o.expr, &scope).sql + (o.descending ? u" DESC"_s : u" ASC"_s);
        const bool nullsFirst = o.nulls == OrderItem::Nulls::Default
                                    ? o.descending
                                    : o.nulls == OrderItem::Nulls::First;
        return key + (nullsFirst ? u" NULLS FIRST"_s : u" NULLS LAST"_s);
    }

    struct BlockOutput
    {
        TableColumns columns;
        SqlType firstType = SqlType::Unknown;
        QString orderBy; // "ORDER BY ..." of a lone block, empty when none
    };

    // One query block. With a ROWNUM limit Oracle numbers the rows after WHERE
    // and before grouping, DISTINCT and ORDER BY: a block that only lists rows
    // gets a LIMIT; any other reads its rows through a subquery ROWNUM$ that
    // applies WHERE and the LIMIT first (its columns captured as they are
    // read, see Capture).
    QString block(const QueryBlock& b, Scope& scope, bool labelItems,
                  const std::vector<OrderItem>* orderBy, BlockOutput& out)
    {
        const bool scalar = std::exchange(scalarLabel_, false);
        const RownumFilter rownum = rownumFilter(b);
        rownumConditions_.insert(rownum.conditions.begin(), rownum.conditions.end());
        QString where;
        QString from = fromClause(b, scope, where);
        const bool limited = !rownum.conditions.empty();
        const bool ordered = orderBy && !orderBy->empty();
        const bool throughView =
            limited && (b.distinct || !b.groupBy.empty() || b.having || ordered ||
                        std::any_of(b.items.begin(), b.items.end(), [](const SelectItem& i) {
                            return containsAggregate(*i.expr);
                        }));
        if (throughView) {
            if (hasStar(b))
                throw TranslationError(QStringLiteral(
                    "ORA-00900: the embedded database cannot translate SELECT * with ROWNUM and "
                    "ORDER BY, GROUP BY, DISTINCT or an aggregate in one query block; name the "
                    "columns"));
            scope.capture = std::make_shared<Capture>();
            // OFFSET 0 keeps SQLite from merging ROWNUM$ into the block, which
            // would move the LIMIT after the ORDER BY or the grouping.
        }
        const QString items = selectList(b, scope, labelItems, scalar, out);
        QString tail;
        if (!b.groupBy.empty()) {
            QStringList keys;
            for (const auto& g : b.groupBy)
                keys << expr(*g, &scope).sql;
            tail += u" GROUP BY "_s + keys.join(QStringLiteral(", "));
        }
        if (b.having)
            tail += u" HAVING "_s + expr(*b.having, &scope).sql;
        if (ordered) {
            QStringList keys;
            for (const OrderItem& o : *orderBy)
                keys << orderKey(o, scope);
            out.orderBy = QStringLiteral("ORDER BY ") + keys.join(QStringLiteral(", "));
        }
        const QString limit = limited ? rownumLimitSql(rownum, scope) : QString();
        if (throughView) {
            const Capture& c = *scope.capture;
            QStringList columns;
            for (qsizetype i = 0; i < c.inner.size(); ++i)
                columns << c.inner[i] + u" AS "_s + quoteName(u"C"_s + QString::number(i + 1));
            from = u"(SELECT "_s + (columns.isEmpty() ? u"1"_s : columns.join(u", "_s)) +
                   u" FROM "_s + from + (where.isEmpty() ? QString() : u" WHERE "_s + where) +
                   u" LIMIT "_s + limit + u" OFFSET 0) AS "_s + quoteName(kRownumView);
            where.clear();
            scope.capture.reset();
        }
        QString sql = QStringLiteral("SELECT ") +
                      (b.distinct ? QStringLiteral("DISTINCT ") : QString()) + items + u" FROM "_s +
                      from;
        if (!where.isEmpty())
            sql += u" WHERE "_s + where;
        sql += tail;
        if (limited && !throughView) {
            sql += u" LIMIT "_s + limit;
            // SQLite takes no LIMIT inside one operand of UNION and the like.
            if (!orderBy)
                sql = u"SELECT * FROM ("_s + sql + u')';
        }
        return sql;
    }

    QString selectList(const QueryBlock& b, const Scope& scope, bool labelItems, bool scalar,
                       BlockOutput& out)
    {
        QStringList items;
        for (size_t i = 0; i < b.items.size(); ++i) {
            const SelectItem& item = b.items[i];
            Rendered r = expr(*item.expr, &scope);
            if (i == 0)
                out.firstType = r.type;
            QString name;
            if (scalar && i == 0)
                name = kScalarLabel;
            else if (!item.alias.text.isEmpty())
                name = item.alias.text;
            else if (item.expr->kind == Expr::Kind::Column)
                name = item.expr->names.back().text;
            else if (item.expr->kind != Expr::Kind::Star)
                name = defaultLabel(item.sourceText);
            if (item.expr->kind == Expr::Kind::Star) {
                items << r.sql;
                continue;
            }
            out.columns.insert(name, r.integral ? SqlType::Integer : r.type);
            const bool needsAlias = !item.alias.text.isEmpty() || (scalar && i == 0) ||
                                    (labelItems && item.expr->kind != Expr::Kind::Column) ||
                                    readsChainedView(*item.expr, &scope) ||
                                    (item.expr->kind == Expr::Kind::Column &&
                                     (scope.capture || isPseudoColumn(*item.expr)));
            items << (needsAlias ? r.sql + u" AS "_s + quoteName(name) : r.sql);
        }
        return items.join(QStringLiteral(", "));
    }

    // The rows a ROWNUM filter keeps, for LIMIT: the number when every bound
    // is written out, else worked out when the statement runs (parameters).
    QString rownumLimitSql(const RownumFilter& f, const Scope& scope)
    {
        if (f.folded)
            return QString::number(*f.folded);
        QStringList args;
        for (const RownumBound& bound : f.bounds)
            args << quoteText(bound.op) << expr(*bound.value, &scope).sql;
        return u"ora_rownum_limit("_s + args.join(u", "_s) + u')';
    }

    // Builds the scope of the block, then writes FROM with its joins; \a where
    // receives the conditions that stay in WHERE.
    QString fromClause(const QueryBlock& b, Scope& scope, QString& where)
    {
        std::vector<QString> tables;
        bool ansi = false;
        for (const TableRef& t : b.from) {
            if (t.join != TableRef::Join::Comma)
                ansi = true;
            if (t.view) {
                Source s;
                Rendered view = select(*t.view, scope.parent, false);
                s.alias = t.alias.text;
                s.viewColumns = lastColumns_;
                tables.push_back(u'(' + view.sql + (groupsOneView(b) ? u" LIMIT -1"_s : QString())
                                 + u')'
                                 + (s.alias.isEmpty() ? QString() : u" AS "_s + quoteName(s.alias)));
                scope.sources.push_back(std::move(s));
            } else if (t.names.size() == 1 && t.names[0].text == u"DUAL"_s) {
                Source s;
                s.alias = t.alias.text.isEmpty() ? QStringLiteral("DUAL") : t.alias.text;
                s.viewColumns.insert(QStringLiteral("DUMMY"), SqlType::Text);
                tables.push_back(QStringLiteral("(SELECT 'X' AS \"DUMMY\") AS ") + quoteName(s.alias));
                scope.sources.push_back(std::move(s));
            } else {
                Source s = tableSource(t.names, t.alias);
                tables.push_back(aliased(s));
                scope.sources.push_back(std::move(s));
            }
        }
        if (ansi)
            return ansiFrom(b, scope, tables, where);
        return commaFrom(b, scope, tables, where);
    }

    // A block that only groups the rows of one inline view, as the analytic
    // report groups its boxes. Merged into the grouping, SQLite (without
    // statistics) reads the boxes in the order of a grouped column through a
    // whole index instead of by the filters; kept apart (LIMIT -1, no limit),
    // the view runs on its own plan and feeds the grouping. No condition is
    // lost: the block has no WHERE that could have reached into the view.
    static bool groupsOneView(const QueryBlock& b)
    {
        return b.from.size() == 1 && b.from[0].view && !b.where && !b.groupBy.empty();
    }

    QString ansiFrom(const QueryBlock& b, const Scope& scope, const std::vector<QString>& tables,
                     QString& where)
    {
        if (b.where && hasOuterMarker(*b.where))
            throw TranslationError(QStringLiteral(
                "ORA-25156: old style outer join (+) cannot be used with ANSI joins"));
        QString out = tables[0];
        for (size_t i = 1; i < b.from.size(); ++i) {
            const TableRef& t = b.from[i];
            static const char16_t* const words[] = {u", ",          u" JOIN ",       u" LEFT JOIN ",
                                                    u" RIGHT JOIN ", u" FULL JOIN ", u" CROSS JOIN "};
            if (t.join == TableRef::Join::Right || t.join == TableRef::Join::Full)
                throw TranslationError(QStringLiteral(
                    "ORA-00900: the embedded database cannot translate RIGHT or FULL OUTER JOIN"));
            out += QString::fromUtf16(words[int(t.join)]) + tables[i];
            if (t.on)
                out += u" ON "_s + expr(*t.on, &scope).sql;
        }
        if (b.where)
            where = expr(*b.where, &scope).sql;
        return out;
    }

    QString commaFrom(const QueryBlock& b, Scope& scope, const std::vector<QString>& tables,
                      QString& where)
    {
        const JoinPlan plan = planOuterJoins(int(tables.size()), b.where.get(),
                                             [&](const Expr& c) { return sourceIndex(scope, c); });
        // Chained views change how their columns read, so they are planned
        // before any condition or item of the block is written.
        std::map<int, ChainedView> chains;
        if (!scope.parent && !hasStar(b)) {
            for (const JoinPlan::Step& s : plan.steps) {
                if (s.leftJoin && b.from[size_t(s.source)].view)
                    chainView(*b.from[size_t(s.source)].view, s, scope, chains);
            }
        }
        QString out;
        for (const JoinPlan::Step& s : plan.steps) {
            const auto chain = chains.find(s.source);
            if (chain != chains.end()) {
                out += chainJoins(chain->second, scope);
                continue;
            }
            if (!out.isEmpty())
                out += s.leftJoin ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(", ");
            out += tables[size_t(s.source)];
            if (s.leftJoin)
                out += u" ON "_s + conjunction(s.on, scope);
        }
        where = conjunction(plan.where, scope);
        return out;
    }

    // -- outer-joined views as chains of their tables (see ViewChain.h) ---------
    struct ChainedView
    {
        ViewChain plan;
        Scope scope; // the view's own tables under their names in the SQLite text
    };

    static bool hasStar(const QueryBlock& b)
    {
        return std::any_of(b.items.begin(), b.items.end(), [](const SelectItem& i) {
            return i.expr->kind == Expr::Kind::Star;
        });
    }

    // Plans the chain of the view joined by step \a s; when it can be chained,
    // the view's entry of \a scope reads its columns from the chain's tables.
    void chainView(const Select& view, const JoinPlan::Step& s, Scope& scope,
                   std::map<int, ChainedView>& chains)
    {
        Source& entry = scope.sources[size_t(s.source)];
        if (view.blocks.size() != 1)
            return;
        ChainedView chained;
        chained.scope.parent = scope.parent;
        for (const TableRef& t : view.blocks[0].from) {
            if (t.view || t.names.empty())
                return;
            Source table = tableSource(t.names, t.alias);
            if (!table.columns)
                return; // no such table: the plain subquery fails with SQLite's message
            table.sqlAlias = entry.alias + u'.' + table.alias;
            chained.scope.sources.push_back(std::move(table));
        }
        const QueryBlock& body = view.blocks[0];
        const auto itemOf = [&](const Expr& c) {
            if (sourceIndex(scope, c) != s.source)
                return -1;
            for (size_t i = 0; i < body.items.size(); ++i) {
                if (itemName(body.items[i]) == c.names.back().text)
                    return int(i);
            }
            return -2;
        };
        std::optional<ViewChain> plan = planViewChain(
            view, s.on, [&](const Expr& c) { return sourceIndex(chained.scope, c); }, itemOf);
        if (!plan)
            return;
        chained.plan = std::move(*plan);
        const QString anchor = anchorOf(chained);
        for (size_t i = 0; i < body.items.size(); ++i) {
            Rendered r = expr(*body.items[i].expr, &chained.scope);
            if (chained.plan.plainColumn[i] < 0)
                r.sql = u"CASE WHEN "_s + anchor + u" IS NOT NULL THEN "_s + r.sql + u" END"_s;
            entry.chainedColumns.insert(itemName(body.items[i]), r);
        }
        entry.chained = true;
        chains.emplace(s.source, std::move(chained));
    }

    // The column name a select item gives its block, as block() labels it.
    // A column of a chained view is an expression in the SQLite text, which
    // SQLite would label with that text instead of the column's name.
    bool readsChainedView(const Expr& e, const Scope* scope) const
    {
        if (e.kind != Expr::Kind::Column)
            return false;
        const Source* source = columnSource(scope, e);
        return source && source->chained;
    }

    static QString itemName(const SelectItem& item)
    {
        if (!item.alias.text.isEmpty())
            return item.alias.text;
        if (item.expr->kind == Expr::Kind::Column)
            return item.expr->names.back().text;
        return defaultLabel(item.sourceText);
    }

    static QString anchorOf(const ChainedView& c)
    {
        return quoteName(c.scope.sources[size_t(c.plan.anchorTable)].sqlAlias) + u'.'
               + quoteName(c.plan.anchorColumn);
    }

    // One LEFT JOIN per table of the view; each joins only rows the tables
    // after it can complete, so the chain yields the view's rows exactly.
    QString chainJoins(const ChainedView& c, const Scope& outer)
    {
        const auto& links = c.plan.links;
        std::vector<QStringList> conditions(links.size());
        for (size_t i = 0; i < links.size(); ++i) {
            for (const ViewChain::Condition& cond : links[i].on)
                conditions[i] << expr(*cond.expr, cond.inView ? &c.scope : &outer).sql;
        }
        const auto declare = [&](const ViewChain::Link& l) {
            const Source& t = c.scope.sources[size_t(l.table)];
            return quoteName(t.table) + u" AS "_s + quoteName(t.sqlAlias);
        };
        QString out;
        for (size_t i = 0; i < links.size(); ++i) {
            QStringList on = conditions[i];
            if (links[i].needsAnchor)
                on.prepend(u'(' + anchorOf(c) + u" IS NOT NULL)"_s);
            QStringList rest, restConditions;
            for (size_t j = i + 1; j < links.size(); ++j) {
                rest << declare(links[j]);
                restConditions << conditions[j];
            }
            if (!rest.isEmpty())
                on << u"EXISTS (SELECT 1 FROM "_s + rest.join(u", "_s)
                          + (restConditions.isEmpty() ? QString()
                                                      : u" WHERE "_s + restConditions.join(u" AND "_s))
                          + u')';
            out += u" LEFT JOIN "_s + declare(links[i]) + u" ON "_s + on.join(u" AND "_s);
        }
        return out;
    }

    QString conjunction(const std::vector<const Expr*>& conditions, const Scope& scope)
    {
        QStringList parts;
        for (const Expr* c : conditions)
            parts << expr(*c, &scope).sql;
        return parts.join(QStringLiteral(" AND "));
    }

    // -- DML --------------------------------------------------------------------
    QString dml(const Statement& s)
    {
        Scope scope;
        Source target = tableSource(s.table, s.alias);
        const QString table = aliased(target);
        scope.sources.push_back(target);
        switch (s.kind) {
        case Statement::Kind::Insert:
            return insert(s, scope);
        case Statement::Kind::Update: {
            QStringList sets;
            for (size_t i = 0; i < s.columns.size(); ++i)
                sets << quoteName(s.columns[i].text) + u" = "_s + expr(*s.values[i], &scope).sql;
            return QStringLiteral("UPDATE ") + table + u" SET "_s + sets.join(QStringLiteral(", "))
                   + whereClause(s, scope);
        }
        case Statement::Kind::Delete:
            return QStringLiteral("DELETE FROM ") + table + whereClause(s, scope);
        default:
            throw TranslationError(QStringLiteral("ORA-00900: invalid SQL statement"));
        }
    }

    QString whereClause(const Statement& s, const Scope& scope)
    {
        return s.where ? u" WHERE "_s + expr(*s.where, &scope).sql : QString();
    }

    QString insert(const Statement& s, const Scope& scope)
    {
        QString out = QStringLiteral("INSERT INTO ") + quoteName(scope.sources[0].table);
        if (!s.columns.empty()) {
            QStringList names;
            for (const Name& n : s.columns)
                names << quoteName(n.text);
            out += u" ("_s + names.join(QStringLiteral(", ")) + u')';
        }
        if (s.select)
            return out + u' ' + select(*s.select, nullptr, false).sql;
        QStringList values;
        for (const auto& v : s.values)
            values << expr(*v, &scope).sql;
        return out + u" VALUES ("_s + values.join(QStringLiteral(", ")) + u')';
    }

    // -- expressions --------------------------------------------------------------
    Rendered expr(const Expr& e, const Scope* scope)
    {
        // A ROWNUM condition became the block's LIMIT; in WHERE it holds.
        if (!rownumConditions_.empty() && rownumConditions_.count(&e))
            return {QStringLiteral("1"), SqlType::Unknown};
        switch (e.kind) {
        case Expr::Kind::String:
            return {quoteText(e.text), SqlType::Text};
        case Expr::Kind::Number:
            return numberLiteral(e.text);
        case Expr::Kind::Null:
            return {QStringLiteral("NULL"), SqlType::Unknown};
        case Expr::Kind::Param:
            return param(e);
        case Expr::Kind::Column:
            return column(e, scope);
        case Expr::Kind::Star:
            return {e.names.empty() ? QStringLiteral("*") : quoteName(e.names.back().text) + u".*"_s,
                    SqlType::Unknown};
        case Expr::Kind::Call:
            return call(e, scope);
        case Expr::Kind::Unary: {
            Rendered a = expr(*e.args[0], scope);
            if (e.text == u"NOT"_s)
                return {u"(NOT "_s + a.sql + u')', SqlType::Unknown};
            if (e.args[0]->kind == Expr::Kind::Number && isBeyondInteger(e.args[0]->text))
                return numberLiteral(e.text + e.args[0]->text);
            return {u'(' + e.text + a.sql + u')', SqlType::Number, a.integral};
        }
        case Expr::Kind::Binary:
            return binary(e, scope);
        case Expr::Kind::Case:
            return caseExpr(e, scope);
        case Expr::Kind::In:
            return inList(e, scope);
        case Expr::Kind::Between:
            return between(e, scope);
        case Expr::Kind::Like:
            return like(e, scope);
        case Expr::Kind::IsNull:
            return {u'(' + expr(*e.args[0], scope).sql
                        + (e.negated ? u" IS NOT NULL)"_s : u" IS NULL)"_s),
                    SqlType::Unknown};
        case Expr::Kind::Exists:
            return {u'(' + QString(e.negated ? u"NOT "_s : u""_s) + u"EXISTS ("_s
                        + subSelect(*e.sub, scope).sql + u"))"_s,
                    SqlType::Unknown};
        case Expr::Kind::Subquery:
            return scalarSubquery(e, scope);
        }
        return {};
    }

    // A whole number past SQLite's 64-bit integers, up to NUMBER's 38 digits.
    static bool isBeyondInteger(const QString& literal)
    {
        static const QRegularExpression digits(QStringLiteral("^[-+]?0*([0-9]{19,38})$"));
        const QRegularExpressionMatch m = digits.match(literal);
        if (!m.hasMatch())
            return false;
        bool fits = false;
        literal.toLongLong(&fits);
        return !fits;
    }

    // A numeric literal. A whole number past 64 bits would lose its last
    // digits as SQLite's double; it goes as its text, which the functions
    // read as the number and print as written.
    static Rendered numberLiteral(const QString& literal)
    {
        if (isBeyondInteger(literal))
            return {quoteText(literal.startsWith(u'+') ? literal.mid(1) : literal), SqlType::Number};
        return {literal, SqlType::Number,
                !literal.contains(u'.') && !literal.contains(u'e', Qt::CaseInsensitive)};
    }

    // A subquery as a value must give one row at most: ORA-01427 for a second.
    // SQLite would take the first, so unless the query cannot return two rows,
    // its first column goes through ora_single_row.
    Rendered scalarSubquery(const Expr& e, const Scope* scope)
    {
        if (returnsOneRowAtMost(*e.sub)) {
            Rendered r = subSelect(*e.sub, scope);
            return {u'(' + r.sql + u')', r.type};
        }
        scalarLabel_ = true;
        Rendered r = subSelect(*e.sub, scope);
        scalarLabel_ = false;
        return {u"(SELECT ora_single_row("_s + quoteName(kScalarLabel) + u") FROM ("_s + r.sql +
                    u"))"_s,
                r.type};
    }

    Rendered subSelect(const Select& s, const Scope* scope)
    {
        const TableColumns saved = lastColumns_;
        Rendered r = select(s, scope, false);
        lastColumns_ = saved;
        return r;
    }

    Rendered param(const Expr& e)
    {
        if (ctx_.paramType && !ctx_.paramType(e.text))
            throw Error(QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(e.text));
        // Each name takes one SQLite parameter however often it occurs.
        qsizetype n = paramNumbers_.value(e.text, -1);
        if (n < 0) {
            n = params_.size();
            params_ << e.text;
            paramNumbers_.insert(e.text, n);
        }
        return {u'?' + QString::number(n + 1),
                ctx_.paramType ? paramSqlType(ctx_.paramType(e.text)) : SqlType::Unknown};
    }

    Rendered column(const Expr& e, const Scope* scope)
    {
        const Scope* owner = nullptr;
        Rendered r = columnIn(e, scope, owner);
        if (!owner || !owner->capture)
            return r;
        Capture& c = *owner->capture;
        int i = c.index.value(r.sql, -1);
        if (i < 0) {
            i = int(c.inner.size());
            c.inner << r.sql;
            c.index.insert(r.sql, i);
        }
        r.sql = quoteName(kRownumView) + u'.' + quoteName(u"C"_s + QString::number(i + 1));
        return r;
    }

    // A column as its FROM entry reads it; \a owner receives the scope of
    // that entry, nullptr for what no table holds.
    Rendered columnIn(const Expr& e, const Scope* scope, const Scope*& owner)
    {
        const auto& n = e.names;
        if (n.size() == 1 && !n[0].quoted) {
            if (n[0].text == u"SYSDATE"_s)
                return {QStringLiteral("ora_sysdate()"), SqlType::Date};
            if (n[0].text == u"USER"_s)
                return {QStringLiteral("ora_user()"), SqlType::Text};
            // The rows' numbers in the order they leave WHERE (after the
            // ROWNUM$ subquery when there is one), before any ORDER BY.
            if (n[0].text == u"ROWNUM"_s)
                return {QStringLiteral("row_number() OVER ()"), SqlType::Number, true};
            if (n[0].text == u"LEVEL"_s || n[0].text == u"SYSTIMESTAMP"_s)
                throw TranslationError(
                    QStringLiteral("ORA-00900: the embedded database cannot translate %1")
                        .arg(n[0].text));
        }
        // A dotted name whose qualifier is no table in scope may be a server
        // routine called without parentheses (ZETRA.PKG_ZETRA.GET_EMPRESA).
        if (n.size() >= 2 && !qualifierInScope(scope, n[n.size() - 2].text)
            && ctx_.routine && ctx_.routine(joinNames(n, n.size())))
            return routineCall(e, scope);
        if (n.size() > 3)
            throw TranslationError(
                QStringLiteral("ORA-00904: \"%1\": invalid identifier").arg(joinNames(n, n.size())));
        const Source* source = columnSource(scope, e, &owner);
        const QString& name = n.back().text;
        SqlType type = source ? source->known().value(name, SqlType::Unknown) : SqlType::Unknown;
        const bool integral = type == SqlType::Integer;
        if (integral)
            type = SqlType::Number;
        if (source && source->chained) {
            const auto found = source->chainedColumns.constFind(name);
            if (found == source->chainedColumns.constEnd())
                throw TranslationError(
                    QStringLiteral("ORA-00904: \"%1\": invalid identifier").arg(joinNames(n, n.size())));
            return *found;
        }
        if (source && !source->sqlAlias.isEmpty())
            return {quoteName(source->sqlAlias) + u'.' + quoteName(name), type, integral};
        QString sql;
        if (n.size() == 3)
            sql = quoteName(n[1].text) + u'.' + quoteName(n[2].text);
        else
            for (const Name& part : n)
                sql += (sql.isEmpty() ? QString() : QStringLiteral(".")) + quoteName(part.text);
        return {sql, type, integral};
    }

    Rendered call(const Expr& e, const Scope* scope)
    {
        if (e.names.size() > 1)
            return routineCall(e, scope);
        const QString name = e.names[0].text;
        if (name == u"CAST"_s && e.args.size() >= 2 && e.args[1]->kind == Expr::Kind::String)
            return cast(e, scope);
        const BuiltIn* b = findBuiltIn(name);
        if (!b) {
            if (ctx_.routine && ctx_.routine(name))
                return routineCall(e, scope);
            throw TranslationError(
                QStringLiteral("ORA-00904: \"%1\": invalid identifier (unknown function)").arg(name));
        }
        std::vector<Rendered> args;
        for (const auto& a : e.args)
            args.push_back(expr(*a, scope));
        for (const int i : dateArguments(name)) {
            if (size_t(i) < args.size())
                markText(args[size_t(i)], *e.args[size_t(i)]);
        }
        QStringList sqlArgs;
        for (const Rendered& a : args)
            sqlArgs << a.sql;
        const bool integral = integralResult(name, args);
        QString function = QString::fromUtf16(b->sqlite);
        // SQLite sums fractions in binary floating point; whole numbers it
        // sums exactly, so only a NUMBER with decimals takes the decimal sum.
        if ((name == u"SUM"_s || name == u"AVG"_s) && !(args.size() == 1 && args[0].integral))
            function = name == u"SUM"_s ? u"ora_sum"_s : u"ora_avg"_s;
        QString sql = function + u'(' + (e.distinct ? QStringLiteral("DISTINCT ") : QString()) +
                      (e.args.empty() && name == u"COUNT"_s ? QStringLiteral("*")
                                                            : sqlArgs.join(QStringLiteral(", "))) +
                      u')';
        if (e.over)
            sql += u" OVER ("_s + window(*e.over, scope) + u')';
        return {sql, resultType(*b, args), integral};
    }

    // The arguments of a built-in that may be a DATE or a text: the function
    // must learn which one the statement gives.
    static std::vector<int> dateArguments(const QString& name)
    {
        static const QHash<QString, std::vector<int>> positions = {
            {u"TO_CHAR"_s, {0}},        {u"TO_DATE"_s, {0}},   {u"TRUNC"_s, {0}},
            {u"ROUND"_s, {0}},          {u"ADD_MONTHS"_s, {0}}, {u"LAST_DAY"_s, {0}},
            {u"NEXT_DAY"_s, {0}},       {u"MONTHS_BETWEEN"_s, {0, 1}},
            {u"EXTRACT"_s, {1}}};
        return positions.value(name);
    }

    // A value of a text type (a literal, a VARCHAR2 column or bind, a text
    // function's result) stays text whatever it looks like: the function it
    // is handed to is told so. A DATE comes only from a DATE column or bind, a
    // date function, date arithmetic or a date literal. A literal that could
    // not pass for a date needs no mark.
    static void markText(Rendered& r, const Expr& source)
    {
        if (r.type != SqlType::Text)
            return;
        if (source.kind == Expr::Kind::String && !isCanonicalDate(source.text))
            return;
        r.sql = u"ora_text("_s + r.sql + u')';
    }

    // CAST(value AS type): a text type cuts the text to its length and CHAR
    // pads it with blanks to it; NUMBER and DATE convert as TO_NUMBER and
    // TO_DATE do, NUMBER(p, s) rounding to s places.
    Rendered cast(const Expr& e, const Scope* scope)
    {
        Rendered v = expr(*e.args[0], scope);
        const QString& type = e.args[1]->text;
        const std::optional<qint64> length =
            e.args.size() > 2 ? std::optional<qint64>(e.args[2]->text.toLongLong()) : std::nullopt;
        static const QSet<QString> fixed = {u"CHAR"_s, u"NCHAR"_s, u"CHARACTER"_s};
        static const QSet<QString> varying = {u"VARCHAR2"_s, u"VARCHAR"_s, u"NVARCHAR2"_s};
        if (fixed.contains(type) || varying.contains(type)) {
            const qint64 n = length.value_or(fixed.contains(type) ? 1 : 4000);
            if (n < 1 || n > (fixed.contains(type) ? 2000 : 4000))
                throw TranslationError(QStringLiteral(
                    "ORA-00910: specified length too long for its datatype (position %1)")
                                           .arg(e.offset + 1));
            markText(v, *e.args[0]);
            return {u"ora_cast_text("_s + v.sql + u", "_s + QString::number(n) +
                        (fixed.contains(type) ? u", 1)"_s : u", 0)"_s),
                    SqlType::Text};
        }
        if (type == u"NUMBER"_s || type == u"INTEGER"_s || type == u"INT"_s ||
            type == u"DECIMAL"_s || type == u"NUMERIC"_s) {
            QString sql = u"ora_to_number("_s + v.sql + u')';
            const bool whole = type.startsWith(u"INT"_s) || (length && e.args.size() == 3);
            if (whole || e.args.size() > 3)
                sql = u"ora_round("_s + sql + u", "_s + (whole ? u"0"_s : e.args[3]->text) + u')';
            return {sql, SqlType::Number};
        }
        if (type == u"DATE"_s) {
            if (v.type == SqlType::Date)
                return v;
            markText(v, *e.args[0]);
            return {u"ora_to_date("_s + v.sql + u')', SqlType::Date};
        }
        throw TranslationError(
            QStringLiteral("ORA-00902: invalid datatype %1 (position %2)").arg(type).arg(e.offset + 1));
    }

    // A value Oracle holds as CHAR: a text literal or a CAST to CHAR.
    static bool isCharValue(const Expr& e)
    {
        if (e.kind == Expr::Kind::String)
            return true;
        return e.kind == Expr::Kind::Call && e.names.size() == 1 && e.names[0].text == u"CAST"_s &&
               e.args.size() >= 2 && e.args[1]->kind == Expr::Kind::String &&
               (e.args[1]->text == u"CHAR"_s || e.args[1]->text == u"NCHAR"_s ||
                e.args[1]->text == u"CHARACTER"_s);
    }

    // Whether a built-in's result is a whole number whenever its arguments are.
    static bool integralResult(const QString& name, const std::vector<Rendered>& args)
    {
        static const QSet<QString> always = {u"COUNT"_s,        u"LENGTH"_s,      u"INSTR"_s,
                                             u"FLOOR"_s,        u"CEIL"_s,        u"SIGN"_s,
                                             u"REGEXP_INSTR"_s, u"REGEXP_COUNT"_s};
        static const QSet<QString> ofArguments = {u"NVL"_s,   u"COALESCE"_s, u"GREATEST"_s,
                                                  u"LEAST"_s, u"ABS"_s,      u"SUM"_s,
                                                  u"MIN"_s,   u"MAX"_s,      u"MOD"_s};
        if (always.contains(name))
            return true;
        if ((name == u"ROUND"_s || name == u"TRUNC"_s) && args.size() == 1)
            return args[0].type == SqlType::Number;
        return ofArguments.contains(name) && !args.empty() &&
               std::all_of(args.begin(), args.end(),
                           [](const Rendered& a) { return a.integral || a.sql == u"NULL"_s; });
    }

    QString window(const Window& w, const Scope* scope)
    {
        QStringList parts;
        if (!w.partition.empty()) {
            QStringList keys;
            for (const auto& p : w.partition)
                keys << expr(*p, scope).sql;
            parts << u"PARTITION BY "_s + keys.join(u", "_s);
        }
        if (!w.order.empty()) {
            QStringList keys;
            for (const OrderItem& o : w.order)
                keys << orderKey(o, scope ? *scope : Scope{});
            parts << u"ORDER BY "_s + keys.join(u", "_s);
        }
        return parts.join(u' ');
    }

    // A server routine; its arguments see the query's tables.
    Rendered routineCall(const Expr& e, const Scope* scope)
    {
        const QString name = joinNames(e.names, e.names.size());
        const ServerRegistry::Entry* r = ctx_.routine ? ctx_.routine(name) : nullptr;
        if (!r)
            throw TranslationError(
                QStringLiteral("ORA-00904: \"%1\": invalid identifier").arg(name));
        if (r->argCount >= 0 && size_t(r->argCount) != e.args.size())
            throw TranslationError(
                QStringLiteral("ORA-06553: PLS-306: wrong number or types of arguments in call to '%1'")
                    .arg(name));
        QStringList args;
        for (const auto& a : e.args)
            args << expr(*a, scope).sql;
        return {quoteName(r->sqlName) + u'(' + args.join(QStringLiteral(", ")) + u')',
                SqlType::Unknown};
    }

    static SqlType resultType(const BuiltIn& b, const std::vector<Rendered>& args)
    {
        if (b.result != SqlType::Unknown)
            return b.result;
        const QStringView name(b.oracle);
        if (name == u"DECODE"_s)
            return args.size() >= 3 ? args[2].type : SqlType::Unknown;
        if (name == u"NVL2"_s)
            return args.size() >= 2 ? args[1].type : SqlType::Unknown;
        if ((name == u"TRUNC"_s || name == u"ROUND"_s) && !args.empty() &&
            args[0].type != SqlType::Date)
            return SqlType::Number;
        for (const Rendered& a : args) {
            if (a.type != SqlType::Unknown)
                return a.type;
        }
        return SqlType::Unknown;
    }

    // Oracle compares text with a number as numbers, and text with a date as
    // dates; SQLite compares them by storage class, so the conversion is written.
    static void coerce(std::vector<Rendered*> operands)
    {
        bool number = false, date = false;
        for (const Rendered* r : operands) {
            number |= r->type == SqlType::Number;
            date |= r->type == SqlType::Date;
        }
        for (Rendered* r : operands) {
            if (r->type != SqlType::Text)
                continue;
            if (number)
                r->sql = u"ora_to_number("_s + r->sql + u')';
            else if (date)
                r->sql = u"ora_to_date(ora_text("_s + r->sql + u"))"_s;
        }
    }

    static QString asText(const Rendered& r)
    {
        return r.type == SqlType::Date ? u"ora_date_text("_s + r.sql + u')' : r.sql;
    }

    Rendered binary(const Expr& e, const Scope* scope)
    {
        Rendered l = expr(*e.args[0], scope);
        Rendered r = expr(*e.args[1], scope);
        const QString& op = e.text;
        if (op == u"AND"_s || op == u"OR"_s)
            return {u'(' + l.sql + u' ' + op + u' ' + r.sql + u')', SqlType::Unknown};
        if (op == u"||"_s)
            return {u"ora_concat("_s + asText(l) + u", "_s + asText(r) + u')', SqlType::Text};
        if (op == u"+"_s || op == u"-"_s) {
            markText(l, *e.args[0]);
            markText(r, *e.args[1]);
            return additive(op, l, r);
        }
        if (op == u"/"_s)
            return {u"ora_div("_s + l.sql + u", "_s + r.sql + u')', SqlType::Number};
        if (op == u"*"_s) {
            if (l.integral && r.integral)
                return {u'(' + l.sql + u" * "_s + r.sql + u')', SqlType::Number, true};
            return {u"ora_mul("_s + numeric(l) + u", "_s + numeric(r) + u')', SqlType::Number};
        }
        coerce({&l, &r});
        // Two CHAR values compare with blank-padded semantics: trailing
        // blanks do not count ('abcde  ' = 'abcde   ').
        if (isCharValue(*e.args[0]) && isCharValue(*e.args[1])) {
            l.sql = u"rtrim("_s + l.sql + u", ' ')"_s;
            r.sql = u"rtrim("_s + r.sql + u", ' ')"_s;
        }
        return {u'(' + l.sql + u' ' + op + u' ' + r.sql + u')', SqlType::Unknown};
    }

    static QString numeric(const Rendered& r)
    {
        return r.type == SqlType::Text ? u"ora_to_number("_s + r.sql + u')' : r.sql;
    }

    static Rendered additive(const QString& op, const Rendered& l, const Rendered& r)
    {
        // Whole numbers add exactly in SQLite; decimals go through the exact
        // decimal sum, so that 0.1 + 0.2 = 0.3 as on Oracle.
        if (l.integral && r.integral)
            return {u'(' + l.sql + u' ' + op + u' ' + r.sql + u')', SqlType::Number, true};
        SqlType type = SqlType::Number;
        if (l.type == SqlType::Date || r.type == SqlType::Date)
            type = (op == u"-"_s && l.type == SqlType::Date && r.type == SqlType::Date)
                       ? SqlType::Number
                       : SqlType::Date;
        else if (l.type == SqlType::Unknown && r.type == SqlType::Unknown)
            type = SqlType::Unknown;
        const QString fn = op == u"+"_s ? QStringLiteral("ora_add(") : QStringLiteral("ora_sub(");
        return {fn + l.sql + u", "_s + r.sql + u')', type};
    }

    Rendered caseExpr(const Expr& e, const Scope* scope)
    {
        QString sql = QStringLiteral("CASE");
        SqlType type = SqlType::Unknown;
        bool integral = true;
        const auto result = [&](const Rendered& r) {
            if (type == SqlType::Unknown)
                type = r.type;
            integral = integral && (r.integral || r.sql == u"NULL"_s);
        };
        size_t i = 0;
        if (e.caseOperand)
            sql += u' ' + expr(*e.args[i++], scope).sql;
        const size_t pairsEnd = e.hasElse ? e.args.size() - 1 : e.args.size();
        for (; i + 1 < pairsEnd + 1 && i < pairsEnd; i += 2) {
            const Rendered when = expr(*e.args[i], scope);
            const Rendered then = expr(*e.args[i + 1], scope);
            result(then);
            sql += u" WHEN "_s + when.sql + u" THEN "_s + then.sql;
        }
        if (e.hasElse) {
            const Rendered otherwise = expr(*e.args.back(), scope);
            result(otherwise);
            sql += u" ELSE "_s + otherwise.sql;
        }
        return {sql + u" END"_s, type, integral && type == SqlType::Number};
    }

    Rendered inList(const Expr& e, const Scope* scope)
    {
        Rendered lhs = expr(*e.args[0], scope);
        QString list;
        if (e.sub) {
            list = subSelect(*e.sub, scope).sql;
        } else {
            std::vector<Rendered> items;
            for (size_t i = 1; i < e.args.size(); ++i)
                items.push_back(expr(*e.args[i], scope));
            std::vector<Rendered*> all{&lhs};
            for (Rendered& r : items)
                all.push_back(&r);
            coerce(all);
            QStringList parts;
            for (const Rendered& r : items)
                parts << r.sql;
            list = parts.join(QStringLiteral(", "));
        }
        return {u'(' + lhs.sql + (e.negated ? u" NOT IN ("_s : u" IN ("_s) + list + u"))"_s,
                SqlType::Unknown};
    }

    Rendered between(const Expr& e, const Scope* scope)
    {
        Rendered a = expr(*e.args[0], scope);
        Rendered lo = expr(*e.args[1], scope);
        Rendered hi = expr(*e.args[2], scope);
        coerce({&a, &lo, &hi});
        return {u'(' + a.sql + (e.negated ? u" NOT BETWEEN "_s : u" BETWEEN "_s) + lo.sql + u" AND "_s
                    + hi.sql + u')',
                SqlType::Unknown};
    }

    Rendered like(const Expr& e, const Scope* scope)
    {
        QString sql = u'(' + asText(expr(*e.args[0], scope))
                      + (e.negated ? u" NOT LIKE "_s : u" LIKE "_s) + asText(expr(*e.args[1], scope));
        if (e.args.size() > 2)
            sql += u" ESCAPE "_s + expr(*e.args[2], scope).sql;
        return {sql + u')', SqlType::Unknown};
    }

    const TranslationContext& ctx_;
    QStringList params_;
    QHash<QString, qsizetype> paramNumbers_; ///< the place of each name in params_
    TableColumns lastColumns_;
    std::set<const Expr*> rownumConditions_; // WHERE conditions that became a LIMIT
    bool scalarLabel_ = false;               // the next block labels its first item SCALAR$
};

} // namespace

QString sqliteTableName(const QStringList& parts)
{
    return parts.join(u'.');
}

Translation translate(QStringView oracleSql, const TranslationContext& context)
{
    const Statement s = parseStatement(oracleSql);
    return Translator(context).run(s);
}

QString describe(const Translation& t)
{
    QStringList out;
    for (const TranslatedStep& s : t.steps) {
        if (s.kind == TranslatedStep::Kind::SetRole)
            out << QStringLiteral("SET ROLE %1 IDENTIFIED BY ********").arg(s.role);
        else if (s.kind == TranslatedStep::Kind::AlterSession)
            out << QStringLiteral("ALTER SESSION SET %1 = %2").arg(s.role, s.password);
        else
            out << s.sql + u';';
    }
    return out.join(u'\n');
}

} // namespace db::sqlite
