#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/sqlite/Ast.h"

#include <functional>
#include <vector>

namespace db::sqlite {

/// How one query block's comma-joined FROM list with Oracle's (+) markers is
/// written as SQLite joins.
struct JoinPlan
{
    struct Step
    {
        int source = 0;                   ///< index into the block's FROM list
        bool leftJoin = false;            ///< LEFT JOIN ... ON `on`; else a comma
        std::vector<const Expr*> on;      ///< conditions of the LEFT JOIN
    };
    std::vector<Step> steps;              ///< every FROM entry once, in join order
    std::vector<const Expr*> where;       ///< conditions that stay in WHERE
};

/// Resolves a column reference of the block to the index of its FROM entry, or
/// -1 when it belongs to an enclosing query (or to no table of this block).
using SourceResolver = std::function<int(const Expr& column)>;

/// Splits \a where at its top-level ANDs and plans the joins of a block whose
/// FROM has \a sourceCount entries: a condition with marked columns of one
/// table goes to that table's ON clause and the table is joined after every
/// table those conditions mention; unmarked conditions stay in WHERE, where
/// they filter after the join as Oracle does. Throws db::TranslationError
/// with Oracle's message for the uses of (+) Oracle itself refuses.
JoinPlan planOuterJoins(int sourceCount, const Expr* where, const SourceResolver& resolve);

/// True when \a e holds a (+) marker of its own query block.
bool hasOuterMarker(const Expr& e);

} // namespace db::sqlite
