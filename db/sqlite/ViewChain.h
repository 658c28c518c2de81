#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/sqlite/Ast.h"
#include "db/sqlite/OuterJoins.h"

#include <functional>
#include <optional>
#include <vector>

namespace db::sqlite {

/// An outer-joined inline view that is a plain join of tables, written as a
/// chain of LEFT JOINs of its own tables. SQLite cannot merge a join into the
/// optional side of a LEFT JOIN, so it would build the whole view (every
/// quartered carcass of the plant) before joining one packing list's boxes;
/// as a chain, each table is reached through an index by the join key.
///
/// The chain gives exactly the view's rows, duplicates included: a table of
/// link i joins only the rows that the remaining links can complete (an
/// EXISTS over the tables after it with every condition not yet applied), so
/// each full match of the view comes out once and a partial match never does;
/// a row without any match gets NULL in every table, as the outer join gives
/// NULL in every column of the view. A column of the view that is not a plain
/// column of one of its tables is read only where the anchor (a column of the
/// first link equated with the enclosing query, never NULL in a match) is not
/// NULL, so that DECODE(LA.RASTREADO, 1, ..., '-') stays NULL without a match.
struct ViewChain
{
    struct Condition
    {
        const Expr* expr = nullptr;
        bool inView = false; ///< the view's own WHERE; else the enclosing block's ON
    };
    struct Link
    {
        int table = 0;             ///< index into the view's FROM list
        std::vector<Condition> on; ///< the conditions first decidable at this link
        bool needsAnchor = false;  ///< no condition of `on` rejects an unmatched chain
    };
    std::vector<Link> links; ///< every table of the view once, anchor first
    int anchorTable = 0;     ///< index into the view's FROM list
    QString anchorColumn;
    std::vector<int> plainColumn; ///< per view item: its table when a plain column, else -1
};

/// Resolves a column of the enclosing block to the index of the view's select
/// item it names; -1 when it names another table, -2 when it names the view
/// but no item of it.
using ViewItemResolver = std::function<int(const Expr& column)>;

/// Plans the chain for the inline view \a view, outer-joined by the enclosing
/// block's conditions \a on. \a resolveInView resolves a column of the view's
/// own block to its FROM entry (-1 for none). Returns nullopt, and the view
/// stays a subquery, when the view is anything but a plain comma join of two
/// or more tables (DISTINCT, GROUP BY, aggregates, ORDER BY, set operators,
/// (+), inline views, `*`), or when no condition equates a plain column of
/// the view with the enclosing query.
std::optional<ViewChain> planViewChain(const Select& view, const std::vector<const Expr*>& on,
                                       const SourceResolver& resolveInView,
                                       const ViewItemResolver& itemOf);

} // namespace db::sqlite
