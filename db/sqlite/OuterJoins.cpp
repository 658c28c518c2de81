/*
 * Works out how the comma-joined tables of one query block become SQLite joins when its WHERE
 * clause carries Oracle's (+) markers. planOuterJoins() runs a fresh ConditionScan over each
 * AND-ed condition, notes per table the ON conditions and the tables they depend on, then emits
 * join steps in an order that meets those dependencies. The plan holds raw pointers into the WHERE
 * tree, so that tree must outlive it.
 */
#include "db/sqlite/OuterJoins.h"

#include "db/Error.h"

#include <algorithm>
#include <set>

namespace db::sqlite {

namespace {

[[noreturn]] void refuse(const char* message, const Expr& at)
{
    throw TranslationError(
        QStringLiteral("%1 (position %2)").arg(QString::fromLatin1(message)).arg(at.offset + 1));
}

// Walks one condition without entering subqueries, which are blocks of their
// own: collects the FROM entries of marked columns and of all columns, and
// refuses markers where Oracle refuses them.
struct ConditionScan
{
    const SourceResolver& resolve;
    std::set<int> marked;
    std::set<int> mentioned;

    void scan(const Expr& e, bool underOrOrIn)
    {
        if (e.kind == Expr::Kind::Column) {
            const int source = resolve(e);
            // A negative index means a column of an enclosing query: it is fixed while this block
            // runs, so it adds no join dependency.
            if (source >= 0)
                mentioned.insert(source);
            if (e.outer) {
                if (underOrOrIn)
                    refuse("ORA-01719: outer join operator (+) not allowed in operand of OR or IN",
                           e);
                if (source >= 0)
                    marked.insert(source);
            }
            return;
        }
        // The flag only turns on on the way down, so in (a.x(+) = 1 OR b.y = 2) the marked column
        // is refused however deep it sits below the OR.
        const bool orOrIn = (e.kind == Expr::Kind::Binary && e.text == u"OR")
                            || e.kind == Expr::Kind::In;
        for (const auto& a : e.args)
            scan(*a, underOrOrIn || orOrIn);
    }
};

bool comparesWithSubquery(const Expr& e)
{
    if (e.kind == Expr::Kind::In && e.sub)
        return true;
    for (const auto& a : e.args) {
        if (a->kind == Expr::Kind::Subquery)
            return true;
    }
    return false;
}

} // namespace

bool hasOuterMarker(const Expr& e)
{
    if (e.kind == Expr::Kind::Column)
        return e.outer;
    return std::any_of(e.args.begin(), e.args.end(),
                       [](const ExprPtr& a) { return hasOuterMarker(*a); });
}

JoinPlan planOuterJoins(int sourceCount, const Expr* where, const SourceResolver& resolve)
{
    std::vector<const Expr*> conjuncts;
    splitAnd(where, conjuncts);

    JoinPlan plan;
    std::vector<std::vector<const Expr*>> on{size_t(sourceCount)};
    std::vector<std::set<int>> dependsOn{size_t(sourceCount)};
    // Parentheses are needed here: in braces the two values would be read as a list of bool
    // elements.
    std::vector<bool> optional(size_t(sourceCount), false);

    for (const Expr* c : conjuncts) {
        ConditionScan scan{resolve, {}, {}};
        scan.scan(*c, false);
        if (scan.marked.empty()) {
            plan.where.push_back(c);
            continue;
        }
        if (scan.marked.size() > 1)
            refuse("ORA-01468: a predicate may reference only one outer-joined table", *c);
        if (comparesWithSubquery(*c))
            refuse("ORA-01799: a column may not be outer-joined to a subquery", *c);
        const int table = *scan.marked.begin();
        optional[size_t(table)] = true;
        on[size_t(table)].push_back(c);
        // A table must not wait for itself. For FROM a, b WHERE a.id = b.id(+), mentioned is {0,
        // 1} and marked is {1}, which leaves b depending on {0}.
        scan.mentioned.erase(table);
        dependsOn[size_t(table)].insert(scan.mentioned.begin(), scan.mentioned.end());
    }

    std::set<int> placed;
    for (int i = 0; i < sourceCount; ++i) {
        if (!optional[size_t(i)]) {
            plan.steps.push_back({i, false, {}});
            placed.insert(i);
        }
    }
    // With every table optional, the first one without dependencies leads and
    // its conditions filter it like a WHERE clause, as a lone outer-joined
    // table does in Oracle.
    if (placed.empty() && sourceCount > 0) {
        for (int i = 0; i < sourceCount; ++i) {
            if (dependsOn[size_t(i)].empty()) {
                plan.steps.push_back({i, false, {}});
                plan.where.insert(plan.where.end(), on[size_t(i)].begin(), on[size_t(i)].end());
                placed.insert(i);
                break;
            }
        }
    }
    while (int(placed.size()) < sourceCount) {
        int next = -1;
        for (int i = 0; i < sourceCount && next < 0; ++i) {
            // std::includes needs sorted ranges, which std::set gives. Each round takes the lowest
            // FROM index whose dependencies are all placed.
            if (!placed.count(i)
                && std::includes(placed.begin(), placed.end(), dependsOn[size_t(i)].begin(),
                                 dependsOn[size_t(i)].end()))
                next = i;
        }
        // Nothing is ready, so the rest form or wait on a cycle, as in a.x = b.x(+) AND b.y =
        // a.y(+).
        if (next < 0)
            refuse("ORA-01416: two tables cannot be outer-joined to each other", *where);
        plan.steps.push_back({next, true, on[size_t(next)]});
        placed.insert(next);
    }
    return plan;
}

} // namespace db::sqlite
