/*
 * Decides whether an outer-joined inline view can be unrolled into joins of its own tables, and in
 * which order. planViewChain turns away a view that is not a plain join, then hands its single
 * block to a Planner. The planner notes which tables each select item reads, picks the anchor,
 * orders the other tables behind it and gives each ON and WHERE condition to the first link where
 * its tables are present. No SQL is written here: the result is a plan whose conditions point into
 * the caller's expressions.
 */
#include "db/sqlite/ViewChain.h"

#include <algorithm>
#include <set>

namespace db::sqlite {

namespace {

// The view tables an expression reads. A subquery may read any of them
// through a correlated name, so it counts as reading all of them, which only
// moves its condition to the end of the chain.
struct Tables
{
    // Indexes into the view's FROM list.
    std::set<int> tables;
    bool all = false;
    bool unknownItem = false; ///< names a column the view does not have

    void add(const Tables& o)
    {
        tables.insert(o.tables.begin(), o.tables.end());
        all |= o.all;
        unknownItem |= o.unknownItem;
    }
};

// Walks down to the columns and lets columnTables say what each one reads, so one walk serves both
// the view's own names (inView) and the enclosing block's (outer).
template <typename ColumnTables>
void collect(const Expr& e, Tables& out, const ColumnTables& columnTables)
{
    if (e.kind == Expr::Kind::Column) {
        out.add(columnTables(e));
        return;
    }
    if (e.sub)
        out.all = true;
    for (const auto& a : e.args)
        collect(*a, out, columnTables);
}

bool isAggregate(const Expr& e)
{
    if (e.kind == Expr::Kind::Call) {
        // A windowed call counts as well, since its value depends on other rows of the block. Only
        // arguments are searched below, so an aggregate inside a subquery does not count.
        if (e.over)
            return true;
        if (e.names.size() == 1) {
            const QString& n = e.names[0].text;
            if (n == u"COUNT" || n == u"SUM" || n == u"AVG" || n == u"MIN" || n == u"MAX")
                return true;
        }
    }
    return std::any_of(e.args.begin(), e.args.end(),
                       [](const ExprPtr& a) { return isAggregate(*a); });
}

// A plain comma join of named tables, one block, nothing that merges or
// orders rows, no (+) of its own.
bool isPlainJoin(const Select& view)
{
    if (view.blocks.size() != 1 || !view.orderBy.empty())
        return false;
    const QueryBlock& b = view.blocks[0];
    if (b.distinct || !b.groupBy.empty() || b.having || b.from.size() < 2)
        return false;
    for (const TableRef& t : b.from) {
        if (t.view || t.names.empty() || t.join != TableRef::Join::Comma ||
            (t.names.size() == 1 && t.names[0].text == u"DUAL"))
            return false;
    }
    if (b.where && hasOuterMarker(*b.where))
        return false;
    for (const SelectItem& item : b.items) {
        // Later steps address items by position, and a star has no single expression to stand at
        // one.
        if (item.expr->kind == Expr::Kind::Star || isAggregate(*item.expr))
            return false;
    }
    return true;
}

// The state of one planning run. describeItems must come first, because outer and columnTable read
// the per-item lists; findAnchor must precede order, which starts from the anchor table. The lists
// only grow, so a planner serves one view.
struct Planner
{
    const QueryBlock& block;
    const SourceResolver& resolveInView;
    const ViewItemResolver& itemOf;
    std::vector<Tables> itemTables;
    ViewChain chain;

    Tables inView(const Expr& e) const
    {
        Tables t;
        collect(e, t, [this](const Expr& c) {
            Tables one;
            const int i = resolveInView(c);
            if (i >= 0)
                one.tables.insert(i);
            return one;
        });
        return t;
    }

    Tables outer(const Expr& e) const
    {
        Tables t;
        collect(e, t, [this](const Expr& c) {
            const int item = itemOf(c);
            if (item >= 0)
                return itemTables[size_t(item)];
            Tables none;
            // Without this mark the column would look like one of another table, and its condition
            // would be taken as reading nothing of the view.
            none.unknownItem = item == -2;
            return none;
        });
        return t;
    }

    // The view table a bare column stands for, or -1.
    int columnTable(const Expr& e, bool isInView) const
    {
        if (e.kind != Expr::Kind::Column)
            return -1;
        if (isInView)
            return resolveInView(e);
        const int item = itemOf(e);
        return item >= 0 ? chain.plainColumn[size_t(item)] : -1;
    }

    void describeItems()
    {
        for (const SelectItem& item : block.items) {
            itemTables.push_back(inView(*item.expr));
            const bool plain = item.expr->kind == Expr::Kind::Column;
            chain.plainColumn.push_back(plain ? resolveInView(*item.expr) : -1);
        }
    }

    // The first ON condition "outer = VIEW.COLUMN" on a plain column: its
    // table leads the chain and the column tells a match from no match.
    bool findAnchor(const std::vector<const Expr*>& on)
    {
        for (const Expr* c : on) {
            if (c->kind != Expr::Kind::Binary || c->text != u"=")
                continue;
            // The view's column may stand on either side. With B.ID AS BOX_ID in the view, ON P.ID
            // = V.BOX_ID succeeds on side 1: P.ID reads nothing of the view, B becomes the anchor
            // table, and the anchor column is ID, the table's own name and not the item's label.
            for (int side = 0; side < 2; ++side) {
                const Expr& mine = *c->args[size_t(side)];
                const Tables other = outer(*c->args[size_t(1 - side)]);
                const int table = columnTable(mine, false);
                if (table >= 0 && other.tables.empty() && !other.all && !other.unknownItem) {
                    chain.anchorTable = table;
                    chain.anchorColumn = block.items[size_t(itemOf(mine))].expr->names.back().text;
                    return true;
                }
            }
        }
        return false;
    }

    // Tables in join order: each next one reached from those placed by an
    // equality of the view's WHERE where there is one, in FROM order.
    std::vector<int> order(const std::vector<std::pair<const Expr*, Tables>>& where) const
    {
        // For FROM A, B, C with A.X = B.X AND B.Y = C.Y and anchor C (2), B is reached first
        // through C, then A through B: the result is 2, 1, 0.
        std::vector<int> placed{chain.anchorTable};
        const int count = int(block.from.size());
        while (int(placed.size()) < count) {
            // The start rank of 3 is worse than any real one, so a table that no condition reaches
            // is still chosen and the loop ends. Ties go to the lower FROM index.
            int best = -1, bestRank = 3;
            for (int t = 0; t < count; ++t) {
                if (std::find(placed.begin(), placed.end(), t) != placed.end())
                    continue;
                int rank = 2;
                for (const auto& [e, tables] : where) {
                    if (tables.all || !tables.tables.count(t))
                        continue;
                    bool reaches = false, within = true;
                    for (int u : tables.tables) {
                        const bool isPlaced =
                            std::find(placed.begin(), placed.end(), u) != placed.end();
                        reaches |= isPlaced;
                        within &= isPlaced || u == t;
                    }
                    // A filter on t alone reaches no placed table and leaves the rank at 2.
                    if (reaches && within)
                        rank = std::min(rank,
                                        e->kind == Expr::Kind::Binary && e->text == u"=" ? 0 : 1);
                }
                if (rank < bestRank) {
                    best = t;
                    bestRank = rank;
                }
            }
            placed.push_back(best);
        }
        return placed;
    }

    // Whether \a c fails for a NULL column of a link before \a link.
    bool rejectsUnmatched(const ViewChain::Condition& c, const std::vector<int>& position,
                          int link) const
    {
        const Expr& e = *c.expr;
        // An equality with NULL is never true, whereas other forms, such as IS NULL or an OR, may
        // accept NULL, so nothing is claimed for them.
        if (e.kind != Expr::Kind::Binary || e.text != u"=")
            return false;
        for (const auto& side : e.args) {
            const int t = columnTable(*side, c.inView);
            if (t >= 0 && position[size_t(t)] < link)
                return true;
        }
        return false;
    }

    std::optional<ViewChain> plan(const std::vector<const Expr*>& on)
    {
        describeItems();
        if (!findAnchor(on))
            return std::nullopt;
        std::vector<const Expr*> whereParts;
        splitAnd(block.where.get(), whereParts);
        std::vector<std::pair<const Expr*, Tables>> where;
        for (const Expr* e : whereParts)
            where.emplace_back(e, inView(*e));

        const std::vector<int> tables = order(where);
        std::vector<int> position(tables.size());
        for (size_t i = 0; i < tables.size(); ++i) {
            position[size_t(tables[i])] = int(i);
            chain.links.push_back({tables[i], {}, false});
        }
        const auto place = [&](const Expr* e, const Tables& t, bool isInView) {
            // A condition that reads no table of the view lands on the first link.
            int link = t.all ? int(tables.size()) - 1 : 0;
            for (int table : t.tables)
                link = std::max(link, position[size_t(table)]);
            // Only the pointer is kept, so the view and the ON expressions must outlive the chain.
            chain.links[size_t(link)].on.push_back({e, isInView});
        };
        for (const Expr* c : on) {
            const Tables t = outer(*c);
            if (t.unknownItem)
                return std::nullopt;
            place(c, t, false);
        }
        for (const auto& [e, t] : where)
            place(e, t, true);
        // The first link is left out because the anchor equality itself is placed there. A link
        // without conditions gets needsAnchor, as none_of is true for an empty list.
        for (size_t i = 1; i < chain.links.size(); ++i) {
            ViewChain::Link& link = chain.links[i];
            link.needsAnchor = std::none_of(link.on.begin(), link.on.end(), [&](const auto& c) {
                return rejectsUnmatched(c, position, int(i));
            });
        }
        return chain;
    }
};

} // namespace

std::optional<ViewChain> planViewChain(const Select& view, const std::vector<const Expr*>& on,
                                       const SourceResolver& resolveInView,
                                       const ViewItemResolver& itemOf)
{
    if (!isPlainJoin(view))
        return std::nullopt;
    Planner p{view.blocks[0], resolveInView, itemOf, {}, {}};
    return p.plan(on);
}

} // namespace db::sqlite
