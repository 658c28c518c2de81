#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.
//
// The syntax tree of the Oracle subset the module's statements use.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace db::sqlite {

struct Select;
struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

/// One key of ORDER BY (also inside OVER).
struct OrderItem
{
    ExprPtr expr;
    bool descending = false;
    enum class Nulls { Default, First, Last } nulls = Nulls::Default;
};

/// An analytic function's window: OVER (PARTITION BY ... ORDER BY ...).
struct Window
{
    std::vector<ExprPtr> partition;
    std::vector<OrderItem> order;
};

/// A name as Oracle resolves it: unquoted names are already in capitals.
struct Name
{
    QString text;
    bool quoted = false;
};

struct Expr
{
    enum class Kind {
        String,   ///< text literal (never empty: '' parses as Null)
        Number,   ///< numeric literal, text as written
        Null,     ///< NULL or ''
        Param,    ///< :NAME, text in capitals
        Column,   ///< [qualifier.]name, names in `names`; `outer` for (+)
        Call,     ///< function or routine: names = qualified name, args
        Star,     ///< * or qualifier.* in a select list or COUNT(*)
        Unary,    ///< op = "-", "+", "NOT"; args[0]
        Binary,   ///< op = arithmetic, "||", comparison, "AND", "OR"; args[0], args[1]
        Case,     ///< args: [operand?] (when, then)* [else]; see caseOperand, hasElse
        In,       ///< args[0] IN (args[1..]) or IN (subquery)
        Between,  ///< args[0] BETWEEN args[1] AND args[2]
        Like,     ///< args[0] LIKE args[1] [ESCAPE args[2]]
        IsNull,   ///< args[0] IS [NOT] NULL
        Exists,   ///< EXISTS (subquery)
        Subquery, ///< (subquery) as a value
    };

    Kind kind = Kind::Null;
    QString text;             ///< literal text, parameter name, operator
    std::vector<Name> names;  ///< column or routine name parts
    std::vector<ExprPtr> args;
    std::unique_ptr<Select> sub;
    std::unique_ptr<Window> over; ///< analytic call: MIN(x) OVER ()
    bool outer = false;       ///< column marked with (+)
    bool negated = false;     ///< NOT IN / NOT BETWEEN / NOT LIKE / IS NOT NULL / NOT EXISTS
    bool distinct = false;    ///< COUNT(DISTINCT x)
    bool hasParens = false;   ///< routine called with parentheses
    bool caseOperand = false; ///< simple CASE: args[0] is the operand
    bool hasElse = false;
    qsizetype offset = 0;     ///< where it starts in the statement
};

struct SelectItem
{
    ExprPtr expr;
    Name alias;          ///< empty when none
    QString sourceText;  ///< the item as written, for Oracle's default label
};

struct TableRef
{
    enum class Join { Comma, Inner, Left, Right, Full, Cross };
    std::vector<Name> names;      ///< [schema.]table; empty for an inline view
    std::unique_ptr<Select> view; ///< inline view
    Name alias;
    Join join = Join::Comma;      ///< how it joins what precedes it
    ExprPtr on;                   ///< ANSI ON condition
};

struct QueryBlock
{
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<TableRef> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
};

struct Select
{
    std::vector<QueryBlock> blocks; ///< one, or the operands of UNION/INTERSECT/MINUS
    QStringList operators;          ///< between blocks: "UNION", "UNION ALL", "INTERSECT", "MINUS"
    std::vector<OrderItem> orderBy;
};

struct Statement
{
    enum class Kind { Select, Insert, Update, Delete, Block, SetRole, AlterSession, Call, Null };
    Kind kind = Kind::Null;
    std::unique_ptr<Select> select;         ///< Select; Insert ... SELECT
    std::vector<Name> table;                ///< DML target
    Name alias;
    std::vector<Name> columns;              ///< INSERT column list, UPDATE targets
    std::vector<ExprPtr> values;            ///< INSERT VALUES, UPDATE new values
    ExprPtr where;                          ///< UPDATE, DELETE
    std::vector<Statement> body;            ///< Block
    QString role, password;                 ///< SetRole
    QString setting, settingValue;          ///< AlterSession: parameter (capitals) and value
    ExprPtr call;                           ///< Call inside a block
};

/// Adds to \a out the terms of the chain of ANDs \a e, left to right (\a e
/// itself when it is no AND; nothing when it is null).
inline void splitAnd(const Expr* e, std::vector<const Expr*>& out)
{
    if (!e)
        return;
    if (e->kind == Expr::Kind::Binary && e->text == u"AND") {
        splitAnd(e->args[0].get(), out);
        splitAnd(e->args[1].get(), out);
    } else {
        out.push_back(e);
    }
}

} // namespace db::sqlite
