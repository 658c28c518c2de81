/*
 * Turns the text of one Oracle SQL statement into a Statement tree by recursive descent over
 * tokens that are lexed in full beforehand. parseStatement() builds a Parser, whose statement()
 * picks a routine by the leading words; the routines for queries, clauses and expressions then
 * call one another down the grammar and hand finished nodes back up. They share the token index,
 * which only moves forward, and a nesting counter that bounds recursion. The first problem throws
 * a TranslationError, so a caller gets a whole tree or none.
 */
#include "db/sqlite/Parser.h"

#include "db/Error.h"
#include "db/SqlLexer.h"

#include <QSet>

namespace db::sqlite {

using namespace Qt::StringLiterals;

namespace {

using K = SqlToken::Kind;

// Words that end an expression or a select item when they follow it, so they
// are never taken for an alias written without AS.
bool isReserved(const SqlToken& t)
{
    // The words are compared with the folded text, so case doesn't matter, and a quoted "FROM" is
    // still an ordinary name. nameExpr() uses the same list to refuse words that can't begin an
    // expression, so adding a word here also stops it from being a bare column name.
    static const QSet<QString> words = {
        u"FROM"_s,  u"WHERE"_s, u"GROUP"_s,  u"HAVING"_s, u"ORDER"_s, u"UNION"_s, u"INTERSECT"_s,
        u"MINUS"_s, u"AND"_s,   u"OR"_s,     u"NOT"_s,    u"ON"_s,    u"JOIN"_s,  u"INNER"_s,
        u"LEFT"_s,  u"RIGHT"_s, u"FULL"_s,   u"CROSS"_s,  u"OUTER"_s, u"WHEN"_s,  u"THEN"_s,
        u"ELSE"_s,  u"END"_s,   u"AS"_s,     u"IS"_s,     u"IN"_s,    u"LIKE"_s,  u"BETWEEN"_s,
        u"ESCAPE"_s, u"CONNECT"_s, u"START"_s, u"FOR"_s, u"SELECT"_s, u"SET"_s, u"VALUES"_s,
        u"INTO"_s,  u"BY"_s,    u"ASC"_s,    u"DESC"_s,   u"NULLS"_s, u"DISTINCT"_s, u"ALL"_s,
        u"USING"_s, u"RETURNING"_s};
    return t.kind == K::Identifier && words.contains(t.folded);
}

// How deep expressions and subqueries may nest. Every level costs the parser,
// the translator and the syntax tree's destruction a few stack frames; a
// statement typed or generated with thousands of nested parentheses or signs
// must end in an error, not overflow the stack. The module's own statements
// nest fewer than twenty levels.
constexpr int kMaxNesting = 500;

// Each grammar routine starts at the current token, consumes exactly what it recognises and leaves
// the next token for its caller. A parser serves one statement, since the token index is never
// reset.
class Parser
{
public:
    // Only a view of the text is kept, for error messages and select item texts, so the caller's
    // string must live as long as the parser.
    Parser(QStringView sql) : sql_(sql), t_(lexSql(sql)) {}

    Statement statement()
    {
        Statement s = topStatement();
        // PL/SQL needs the semicolon after END, while a plain SQL statement takes none. "BEGIN
        // NULL; END;" therefore passes, and "SELECT a FROM t;" stops at the semicolon with
        // ORA-00933.
        if (cur().isSymbol(u";") && peek(1).kind == K::End && s.kind == Statement::Kind::Block)
            advance();
        if (cur().kind != K::End)
            fail(QStringLiteral("ORA-00933: SQL command not properly ended"));
        return s;
    }

private:
    // One level of nesting of \a construct for as long as it lives.
    class Nesting
    {
    public:
        // If enter() throws, the counter hasn't been raised and the destructor doesn't run, so the
        // two stay in balance.
        Nesting(Parser& p, const char* construct) : p_(p) { p_.enter(construct); }
        ~Nesting() { --p_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& p_;
    };

    void enter(const char* construct)
    {
        // The test comes before the increment: 500 open levels are accepted and the 501st is
        // refused. All constructs share one counter, because they all use the same stack.
        if (depth_ >= kMaxNesting)
            throw TranslationError(
                QStringLiteral("ORA-00900: the embedded database cannot translate %1 nested "
                               "more than %2 levels deep (position %3)")
                    .arg(QLatin1String(construct))
                    .arg(kMaxNesting)
                    .arg(cur().offset + 1));
        ++depth_;
    }

    // -- tokens ---------------------------------------------------------
    const SqlToken& cur() const { return t_[i_]; }
    // Clamped to the last token, so looking ahead near the end gives that token again instead of
    // reading past the array.
    const SqlToken& peek(size_t n) const { return t_[std::min(i_ + n, t_.size() - 1)]; }
    // Returns the token being consumed, not the one after it, which lets callers write
    // advance().text. At the last token the index stays put, so cur() is valid at the end of the
    // input too.
    const SqlToken& advance() { return t_[i_ < t_.size() - 1 ? i_++ : i_]; }
    bool acceptWord(QStringView w)
    {
        if (!cur().isWord(w))
            return false;
        advance();
        return true;
    }
    bool acceptSymbol(QStringView s)
    {
        if (!cur().isSymbol(s))
            return false;
        advance();
        return true;
    }
    void expectWord(QStringView w, const char* oracle)
    {
        if (!acceptWord(w))
            fail(QString::fromLatin1(oracle));
    }
    void expectSymbol(QStringView s, const char* oracle)
    {
        if (!acceptSymbol(s))
            fail(QString::fromLatin1(oracle));
    }

    // For text that breaks the grammar. It quotes the current token, so call it before advancing
    // past the offending one. Offsets count from 0 and the reported position from 1.
    [[noreturn]] void fail(const QString& message) const
    {
        const SqlToken& t = cur();
        const QString near = t.kind == K::End ? QStringLiteral("end of statement")
                                              : QStringLiteral("'%1'").arg(
                                                    sql_.mid(t.offset, t.length).toString());
        throw TranslationError(
            QStringLiteral("%1 (near %2 at position %3)").arg(message, near).arg(t.offset + 1));
    }
    // For constructs that Oracle knows but this translator doesn't handle. Callers test for them
    // explicitly, since otherwise the words would be taken for names or end in a misleading syntax
    // error.
    [[noreturn]] void unsupported(const QString& construct) const
    {
        throw TranslationError(
            QStringLiteral("ORA-00900: the embedded database cannot translate %1 (position %2)")
                .arg(construct)
                .arg(cur().offset + 1));
    }

    // Unquoted names come back folded and quoted ones as they were spelled, with the flag telling
    // them apart. Reserved words are not refused here: after AS any identifier will do, and where
    // a word might start the next clause the caller checks isReserved() first.
    Name name()
    {
        const SqlToken& t = cur();
        if (t.kind == K::Identifier) {
            advance();
            return {t.folded, false};
        }
        if (t.kind == K::QuotedIdentifier) {
            advance();
            return {t.text, true};
        }
        fail(QStringLiteral("ORA-00904: invalid identifier"));
    }

    std::vector<Name> dottedName()
    {
        std::vector<Name> parts{name()};
        // The dot is consumed only when a name follows it. Otherwise it stays current, and the
        // caller reports it as unexpected.
        while (cur().isSymbol(u".")
               && (peek(1).kind == K::Identifier || peek(1).kind == K::QuotedIdentifier)) {
            advance();
            parts.push_back(name());
        }
        return parts;
    }

    // -- statements -----------------------------------------------------
    Statement topStatement()
    {
        // A leading parenthesis comes here just for the error: queryOperand() refuses it either as
        // a parenthesised query or for the missing SELECT.
        if (cur().isWord(u"SELECT") || cur().isSymbol(u"("))
            return selectStatement();
        if (acceptWord(u"BEGIN"))
            return block();
        // Two words are checked so that other uses of SET and ALTER fall through to dml(), which
        // picks the error for them.
        if (cur().isWord(u"SET") && peek(1).isWord(u"ROLE"))
            return setRole();
        if (cur().isWord(u"ALTER") && peek(1).isWord(u"SESSION"))
            return alterSession();
        return dml();
    }

    Statement selectStatement()
    {
        Statement s;
        s.kind = Statement::Kind::Select;
        s.select = select();
        // FOR is reserved, so it was not swallowed as a table alias and is still the current token
        // here.
        if (cur().isWord(u"FOR"))
            unsupported(QStringLiteral("SELECT ... FOR UPDATE"));
        return s;
    }

    Statement dml()
    {
        if (acceptWord(u"INSERT"))
            return insert();
        if (acceptWord(u"UPDATE"))
            return update();
        if (acceptWord(u"DELETE"))
            return remove();
        if (cur().isWord(u"MERGE") || cur().isWord(u"CREATE") || cur().isWord(u"ALTER")
            || cur().isWord(u"DROP") || cur().isWord(u"DECLARE"))
            unsupported(cur().text.toUpper());
        fail(QStringLiteral("ORA-00900: invalid SQL statement"));
    }

    void tableWithAlias(Statement& s)
    {
        s.table = dottedName();
        // The reserved word test keeps the next clause intact: in "UPDATE t SET a = 1" the word
        // SET must not become the alias of t.
        if (cur().kind == K::Identifier && !isReserved(cur()))
            s.alias = name();
    }

    Statement insert()
    {
        Statement s;
        s.kind = Statement::Kind::Insert;
        expectWord(u"INTO", "ORA-00925: missing INTO keyword");
        tableWithAlias(s);
        // Without a column list, columns stays empty. Either values or select is filled
        // afterwards, depending on whether VALUES follows.
        if (acceptSymbol(u"(")) {
            do
                s.columns.push_back(name());
            while (acceptSymbol(u","));
            expectSymbol(u")", "ORA-00907: missing right parenthesis");
        }
        if (acceptWord(u"VALUES")) {
            expectSymbol(u"(", "ORA-00906: missing left parenthesis");
            do
                s.values.push_back(expr());
            while (acceptSymbol(u","));
            expectSymbol(u")", "ORA-00907: missing right parenthesis");
        } else {
            s.select = select();
        }
        return s;
    }

    Statement update()
    {
        Statement s;
        s.kind = Statement::Kind::Update;
        tableWithAlias(s);
        expectWord(u"SET", "ORA-00971: missing SET keyword");
        do {
            auto target = dottedName();
            // Only the last part is kept, so "t.a = 1" and "a = 1" both store a. columns and
            // values grow together: the value at an index belongs to the column at that index.
            s.columns.push_back(target.back());
            expectSymbol(u"=", "ORA-00927: missing equal sign");
            s.values.push_back(expr());
        } while (acceptSymbol(u","));
        if (acceptWord(u"WHERE"))
            s.where = expr();
        return s;
    }

    Statement remove()
    {
        Statement s;
        s.kind = Statement::Kind::Delete;
        acceptWord(u"FROM"); // Oracle's DELETE t WHERE ... has no FROM
        tableWithAlias(s);
        if (acceptWord(u"WHERE"))
            s.where = expr();
        return s;
    }

    Statement setRole()
    {
        advance();
        advance();
        Statement s;
        s.kind = Statement::Kind::SetRole;
        s.role = name().text;
        if (acceptWord(u"IDENTIFIED")) {
            expectWord(u"BY", "ORA-00924: missing BY keyword");
            const SqlToken& t = cur();
            // A password may look like a number. Its text is stored unfolded, unlike the role
            // name, so the case of an unquoted password is kept.
            if (t.kind != K::Identifier && t.kind != K::QuotedIdentifier && t.kind != K::Number)
                fail(QStringLiteral("ORA-00988: missing or invalid password(s)"));
            s.password = t.text;
            advance();
        }
        return s;
    }

    // ALTER SESSION SET parameter = value
    Statement alterSession()
    {
        advance();
        advance();
        expectWord(u"SET", "ORA-02248: invalid option for ALTER SESSION");
        Statement s;
        s.kind = Statement::Kind::AlterSession;
        s.setting = name().text;
        expectSymbol(u"=", "ORA-00927: missing equal sign");
        const SqlToken& t = cur();
        // A number is not accepted as a value. The text is stored without a mark of whether it was
        // a string or an identifier.
        if (t.kind != K::Identifier && t.kind != K::String && t.kind != K::QuotedIdentifier)
            fail(QStringLiteral("ORA-00922: missing or invalid option"));
        s.settingValue = t.text;
        advance();
        return s;
    }

    // BEGIN stmt; stmt; ... END;
    Statement block()
    {
        Statement s;
        s.kind = Statement::Kind::Block;
        while (!cur().isWord(u"END")) {
            // Checked here so that a block cut short gets its own message; blockStatement() would
            // complain about an invalid identifier at the end of the input.
            if (cur().kind == K::End)
                fail(QStringLiteral("ORA-06550: PLS-00103: encountered the end of input"));
            s.body.push_back(blockStatement());
            // Every statement needs its semicolon, the last one before END included.
            expectSymbol(u";", "ORA-06550: PLS-00103: missing ';'");
        }
        advance();
        return s;
    }

    Statement blockStatement()
    {
        // NULL does nothing but is still a statement: a default Statement takes its place in the
        // body.
        if (acceptWord(u"NULL"))
            return {};
        if (cur().isWord(u"INSERT") || cur().isWord(u"UPDATE") || cur().isWord(u"DELETE"))
            return dml();
        // These words have to be caught before the code below, which would read them as the name
        // of a procedure to call.
        if (cur().isWord(u"BEGIN") || cur().isWord(u"DECLARE") || cur().isWord(u"IF")
            || cur().isWord(u"FOR") || cur().isWord(u"LOOP") || cur().isWord(u"SELECT"))
            unsupported(QStringLiteral("PL/SQL ") + cur().text.toUpper());
        // Whatever remains is a procedure call. Parentheses are optional, and hasParens keeps "p"
        // and "p()" apart although both have no arguments.
        Statement s;
        s.kind = Statement::Kind::Call;
        s.call = std::make_unique<Expr>();
        s.call->kind = Expr::Kind::Call;
        s.call->offset = cur().offset;
        s.call->names = dottedName();
        if (acceptSymbol(u"(")) {
            s.call->hasParens = true;
            if (!cur().isSymbol(u")")) {
                do
                    s.call->args.push_back(expr());
                while (acceptSymbol(u","));
            }
            expectSymbol(u")", "ORA-00907: missing right parenthesis");
        }
        // The left side of an assignment reads just like a call, so only the symbol after it gives
        // it away.
        if (cur().isSymbol(u":") || cur().isSymbol(u"="))
            unsupported(QStringLiteral("PL/SQL assignment"));
        return s;
    }

    // -- queries --------------------------------------------------------
    std::unique_ptr<Select> select()
    {
        // Inline views, EXISTS, IN and scalar subqueries all come through here, so this one guard
        // counts each of them as a level, as well as the outermost query.
        Nesting level(*this, "subqueries");
        auto s = std::make_unique<Select>();
        s->blocks.push_back(queryOperand());
        for (;;) {
            QString op;
            if (acceptWord(u"UNION"))
                op = acceptWord(u"ALL") ? QStringLiteral("UNION ALL") : QStringLiteral("UNION");
            else if (acceptWord(u"INTERSECT"))
                op = QStringLiteral("INTERSECT");
            else if (acceptWord(u"MINUS"))
                op = QStringLiteral("MINUS");
            else
                break;
            // operators[i] stands between blocks[i] and blocks[i + 1], so there is always one
            // block more than there are operators. The list is flat and in source order, without
            // precedence among the set operators.
            s->operators.push_back(op);
            s->blocks.push_back(queryOperand());
        }
        // ORDER BY is read after the last operand because it sorts the combined result, not the
        // final block. That is why it belongs to Select and not to QueryBlock.
        if (cur().isWord(u"ORDER") && peek(1).isWord(u"BY")) {
            advance();
            advance();
            do
                s->orderBy.push_back(orderItem());
            while (acceptSymbol(u","));
        }
        return s;
    }

    QueryBlock queryOperand()
    {
        if (cur().isSymbol(u"(") && peek(1).isWord(u"SELECT"))
            unsupported(QStringLiteral("a parenthesised query as an operand of a set operator"));
        expectWord(u"SELECT", "ORA-00928: missing SELECT keyword");
        return queryBlock();
    }

    OrderItem orderItem()
    {
        OrderItem o;
        o.expr = expr();
        if (acceptWord(u"DESC"))
            o.descending = true;
        else
            acceptWord(u"ASC");
        // Without NULLS the field keeps its default. Once NULLS is read, FIRST or LAST has to
        // follow.
        if (acceptWord(u"NULLS")) {
            if (acceptWord(u"FIRST"))
                o.nulls = OrderItem::Nulls::First;
            else if (acceptWord(u"LAST"))
                o.nulls = OrderItem::Nulls::Last;
            else
                fail(QStringLiteral("ORA-00933: SQL command not properly ended"));
        }
        return o;
    }

    QueryBlock queryBlock()
    {
        QueryBlock b;
        if (acceptWord(u"DISTINCT") || acceptWord(u"UNIQUE"))
            b.distinct = true;
        else
            acceptWord(u"ALL");
        do
            b.items.push_back(selectItem());
        while (acceptSymbol(u","));
        expectWord(u"FROM", "ORA-00923: FROM keyword not found where expected");
        fromList(b);
        if (acceptWord(u"WHERE"))
            b.where = expr();
        if (cur().isWord(u"CONNECT") || cur().isWord(u"START"))
            unsupported(QStringLiteral("CONNECT BY"));
        // Both words are checked before either is consumed, so a GROUP without BY is left for the
        // caller to reject.
        if (cur().isWord(u"GROUP") && peek(1).isWord(u"BY")) {
            advance();
            advance();
            do
                b.groupBy.push_back(expr());
            while (acceptSymbol(u","));
        }
        // HAVING is read whether or not there was a GROUP BY.
        if (acceptWord(u"HAVING"))
            b.having = expr();
        return b;
    }

    SelectItem selectItem()
    {
        SelectItem item;
        const qsizetype start = cur().offset;
        item.expr = expr();
        // An expression consumes at least one token, so the one before the current is its last.
        // For "SELECT a + 1 x" start is 7 and the 1 sits at offset 11 with length 1, so 11 + 1 - 7
        // = 5 characters give "a + 1", spacing included and alias left out.
        const SqlToken& last = t_[i_ - 1];
        item.sourceText = sql_.mid(start, last.offset + last.length - start).toString();
        if (acceptWord(u"AS"))
            item.alias = name();
        else if ((cur().kind == K::Identifier && !isReserved(cur()))
                 || cur().kind == K::QuotedIdentifier)
            item.alias = name();
        return item;
    }

    void fromList(QueryBlock& b)
    {
        // The first entry has nothing to its left and is tagged Comma like any listed table. The
        // entries form a flat list in which each one's join kind says how it attaches to those
        // before it.
        b.from.push_back(tableRef(TableRef::Join::Comma));
        for (;;) {
            if (acceptSymbol(u",")) {
                b.from.push_back(tableRef(TableRef::Join::Comma));
                continue;
            }
            const auto join = joinKind();
            if (!join)
                return;
            TableRef t = tableRef(*join);
            // A cross join takes no condition. Every other kind must have ON, whose expression is
            // stored with the table on the right of the join.
            if (*join != TableRef::Join::Cross) {
                if (cur().isWord(u"USING"))
                    unsupported(QStringLiteral("JOIN ... USING"));
                expectWord(u"ON", "ORA-00905: missing keyword");
                t.on = expr();
            }
            b.from.push_back(std::move(t));
        }
    }

    // Returns nullopt without consuming anything when no join starts here, which ends the FROM
    // list. Once a join word is read, JOIN must follow.
    std::optional<TableRef::Join> joinKind()
    {
        using J = TableRef::Join;
        std::optional<J> kind;
        if (acceptWord(u"JOIN"))
            return J::Inner;
        if (acceptWord(u"INNER"))
            kind = J::Inner;
        else if (acceptWord(u"LEFT"))
            kind = J::Left;
        else if (acceptWord(u"RIGHT"))
            kind = J::Right;
        else if (acceptWord(u"FULL"))
            kind = J::Full;
        else if (acceptWord(u"CROSS"))
            kind = J::Cross;
        else if (cur().isWord(u"NATURAL"))
            unsupported(QStringLiteral("NATURAL JOIN"));
        else
            return std::nullopt;
        acceptWord(u"OUTER");
        expectWord(u"JOIN", "ORA-00905: missing keyword");
        return kind;
    }

    TableRef tableRef(TableRef::Join join)
    {
        TableRef t;
        t.join = join;
        // A parenthesis always opens an inline view, so a parenthesised join fails in
        // queryOperand() for want of SELECT. Either view or names is filled, never both.
        if (acceptSymbol(u"(")) {
            t.view = select();
            expectSymbol(u")", "ORA-00907: missing right parenthesis");
        } else {
            t.names = dottedName();
            if (cur().isSymbol(u"@"))
                unsupported(QStringLiteral("a database link"));
        }
        if ((cur().kind == K::Identifier && !isReserved(cur()))
            || cur().kind == K::QuotedIdentifier)
            t.alias = name();
        return t;
    }

    // -- expressions, lowest precedence first -----------------------------
    ExprPtr make(Expr::Kind kind, qsizetype offset)
    {
        auto e = std::make_unique<Expr>();
        e->kind = kind;
        e->offset = offset;
        return e;
    }

    ExprPtr binary(QString op, ExprPtr l, ExprPtr r)
    {
        // The node takes the position of its left operand, which has to be read before the pointer
        // is moved away. Errors about an operator thus point at the start of its expression.
        auto e = make(Expr::Kind::Binary, l->offset);
        e->text = std::move(op);
        e->args.push_back(std::move(l));
        e->args.push_back(std::move(r));
        return e;
    }

    // Entry point for a complete expression. Each level calls the next tighter one for its
    // operands: OR, AND, NOT, comparisons, additive, multiplicative, signs, primary.
    ExprPtr expr() { return orExpr(); }

    // A chain a OP b OP c ... is a tree as deep as it is long; each operator
    // counts as a level until the chain ends.
    struct Chain
    {
        Parser& p;
        int links = 0;
        // enter() comes first: when it throws, the failed link isn't counted and the destructor
        // gives back only the levels that were taken. Links stay counted while later operands are
        // parsed, so after 300 ANDs at most 200 levels are left for what the last operand nests.
        void add() { p.enter("operators"), ++links; }
        ~Chain() { p.depth_ -= links; }
    };

    // Operands are whole AND chains, so "a OR b AND c" becomes a OR (b AND c). The loop makes the
    // tree lean left: "a OR b OR c" becomes (a OR b) OR c.
    ExprPtr orExpr()
    {
        Chain chain{*this};
        ExprPtr l = andExpr();
        while (acceptWord(u"OR")) {
            chain.add();
            l = binary(QStringLiteral("OR"), std::move(l), andExpr());
        }
        return l;
    }

    ExprPtr andExpr()
    {
        Chain chain{*this};
        ExprPtr l = notExpr();
        while (acceptWord(u"AND")) {
            chain.add();
            l = binary(QStringLiteral("AND"), std::move(l), notExpr());
        }
        return l;
    }

    ExprPtr notExpr()
    {
        // NOT EXISTS is left to comparison(), which stores it as a negated Exists node. Any other
        // NOT wraps a whole comparison, so "NOT a = b" means NOT (a = b). The recursion allows
        // repeated NOTs, each costing a level.
        if (cur().isWord(u"NOT") && !peek(1).isWord(u"EXISTS")) {
            Nesting level(*this, "NOT operators");
            auto e = make(Expr::Kind::Unary, cur().offset);
            advance();
            e->text = QStringLiteral("NOT");
            e->args.push_back(notExpr());
            return e;
        }
        return comparison();
    }

    ExprPtr comparison()
    {
        if (cur().isWord(u"EXISTS") || (cur().isWord(u"NOT") && peek(1).isWord(u"EXISTS"))) {
            auto e = make(Expr::Kind::Exists, cur().offset);
            // The optional NOT is consumed here; the advance() after it steps over EXISTS, which
            // the condition above has already checked.
            e->negated = acceptWord(u"NOT");
            advance();
            expectSymbol(u"(", "ORA-00906: missing left parenthesis");
            e->sub = select();
            expectSymbol(u")", "ORA-00907: missing right parenthesis");
            return e;
        }
        ExprPtr l = additive();
        static const char16_t* const ops[] = {u"=", u"<>", u"!=", u"^=", u"<", u">", u"<=", u">="};
        for (const char16_t* op : ops) {
            if (cur().isSymbol(op)) {
                advance();
                // Has to be tested before the right operand is parsed, where "ANY (...)" would
                // pass for a function call.
                if (cur().isWord(u"ANY") || cur().isWord(u"SOME") || cur().isWord(u"ALL"))
                    unsupported(QStringLiteral("a comparison with ANY/SOME/ALL"));
                QString o = QString::fromUtf16(op);
                // The three spellings of "not equal" become one, so users of the tree have a
                // single operator to handle.
                if (o == u"!=" || o == u"^=")
                    o = QStringLiteral("<>");
                // Comparisons don't chain: in "a = b = c" the second sign is left over, and the
                // caller rejects it.
                return binary(o, std::move(l), additive());
            }
        }
        return postfixPredicate(std::move(l));
    }

    ExprPtr postfixPredicate(ExprPtr l)
    {
        if (acceptWord(u"IS")) {
            auto e = make(Expr::Kind::IsNull, l->offset);
            e->negated = acceptWord(u"NOT");
            expectWord(u"NULL", "ORA-00908: missing NULL keyword");
            e->args.push_back(std::move(l));
            return e;
        }
        // NOT is consumed only when a predicate that can be negated this way follows. Once it is
        // consumed, one of the three branches below is sure to match.
        const bool negated = cur().isWord(u"NOT")
                             && (peek(1).isWord(u"IN") || peek(1).isWord(u"LIKE")
                                 || peek(1).isWord(u"BETWEEN"));
        if (negated)
            advance();
        if (acceptWord(u"IN"))
            return inList(std::move(l), negated);
        if (acceptWord(u"BETWEEN")) {
            auto e = make(Expr::Kind::Between, l->offset);
            e->negated = negated;
            e->args.push_back(std::move(l));
            // The bounds are additive expressions, so they stop before AND. In "a BETWEEN 1 AND 2
            // AND b = 3" the first AND separates the bounds, and the second is left for andExpr().
            e->args.push_back(additive());
            expectWord(u"AND", "ORA-00905: missing keyword");
            e->args.push_back(additive());
            return e;
        }
        if (acceptWord(u"LIKE")) {
            auto e = make(Expr::Kind::Like, l->offset);
            e->negated = negated;
            e->args.push_back(std::move(l));
            e->args.push_back(additive());
            // The escape character is a third argument, present only when it was written: two
            // arguments mean LIKE without ESCAPE.
            if (acceptWord(u"ESCAPE"))
                e->args.push_back(additive());
            return e;
        }
        return l;
    }

    ExprPtr inList(ExprPtr l, bool negated)
    {
        Nesting level(*this, "IN lists");
        auto e = make(Expr::Kind::In, l->offset);
        e->negated = negated;
        // The tested value is always args[0]. "a IN (1, 2)" gives the arguments a, 1, 2, while the
        // subquery form has a alone and keeps the query in sub.
        e->args.push_back(std::move(l));
        expectSymbol(u"(", "ORA-00906: missing left parenthesis");
        if (cur().isWord(u"SELECT")) {
            e->sub = select();
        } else {
            do
                e->args.push_back(expr());
            while (acceptSymbol(u","));
        }
        expectSymbol(u")", "ORA-00907: missing right parenthesis");
        return e;
    }

    // Plus, minus and || share one precedence and group from the left, so "a - b - c" is (a - b) -
    // c and "a || b + c" is (a || b) + c.
    ExprPtr additive()
    {
        Chain chain{*this};
        ExprPtr l = multiplicative();
        for (;;) {
            if (cur().isSymbol(u"+") || cur().isSymbol(u"-") || cur().isSymbol(u"||")) {
                chain.add();
                QString op = advance().text;
                l = binary(op, std::move(l), multiplicative());
            } else {
                return l;
            }
        }
    }

    ExprPtr multiplicative()
    {
        Chain chain{*this};
        ExprPtr l = unary();
        while (cur().isSymbol(u"*") || cur().isSymbol(u"/")) {
            chain.add();
            QString op = advance().text;
            l = binary(op, std::move(l), unary());
        }
        return l;
    }

    ExprPtr unary()
    {
        // A sign binds tighter than * and /, so "-a * b" is (-a) * b. Signs may repeat, and each
        // one counts as a level.
        if (cur().isSymbol(u"-") || cur().isSymbol(u"+")) {
            Nesting level(*this, "signs");
            auto e = make(Expr::Kind::Unary, cur().offset);
            e->text = advance().text;
            e->args.push_back(unary());
            return e;
        }
        if (cur().isWord(u"PRIOR"))
            unsupported(QStringLiteral("PRIOR"));
        return primary();
    }

    ExprPtr primary()
    {
        const SqlToken& t = cur();
        switch (t.kind) {
        case K::String: {
            // Oracle treats a zero-length string as NULL, so the literal becomes a Null node
            // straight away.
            auto e = make(t.text.isEmpty() ? Expr::Kind::Null : Expr::Kind::String, t.offset);
            e->text = t.text;
            advance();
            return e;
        }
        case K::Number: {
            auto e = make(Expr::Kind::Number, t.offset);
            e->text = t.text;
            advance();
            return e;
        }
        case K::Parameter: {
            auto e = make(Expr::Kind::Param, t.offset);
            // Parameter names ignore case, so :id and :ID end up as the same name.
            e->text = t.text.toUpper();
            advance();
            return e;
        }
        case K::Identifier:
        case K::QuotedIdentifier:
            return nameExpr();
        case K::Symbol:
            // Reached only where an operand is expected, as in "SELECT *" or "COUNT(*)"; after an
            // operand multiplicative() takes the star as its operator.
            if (t.isSymbol(u"*")) {
                advance();
                return make(Expr::Kind::Star, t.offset);
            }
            if (t.isSymbol(u"("))
                return parenthesised();
            break;
        default:
            break;
        }
        fail(QStringLiteral("ORA-00936: missing expression"));
    }

    ExprPtr parenthesised()
    {
        Nesting level(*this, "parentheses");
        const qsizetype offset = cur().offset;
        // No node is made for the parentheses themselves; the shape of the tree carries the
        // grouping. Code that writes the tree out as text has to put them back where precedence
        // needs them: "(a + b) * c" is a product whose left argument is a sum.
        advance();
        if (cur().isWord(u"SELECT")) {
            auto e = make(Expr::Kind::Subquery, offset);
            e->sub = select();
            expectSymbol(u")", "ORA-00907: missing right parenthesis");
            return e;
        }
        ExprPtr inner = expr();
        if (cur().isSymbol(u","))
            unsupported(QStringLiteral("a list of values in parentheses"));
        expectSymbol(u")", "ORA-00907: missing right parenthesis");
        return inner;
    }

    ExprPtr nameExpr()
    {
        const SqlToken& t = cur();
        if (t.kind == K::Identifier) {
            if (t.isWord(u"NULL")) {
                advance();
                return make(Expr::Kind::Null, t.offset);
            }
            if (t.isWord(u"CASE"))
                return caseExpr();
            // DATE is special only before a string. Otherwise it is an ordinary name and can be a
            // column.
            if (t.isWord(u"DATE") && peek(1).kind == K::String)
                return dateLiteral();
            if (isReserved(t))
                fail(QStringLiteral("ORA-00936: missing expression"));
        }
        // Starts as a column and changes kind when later tokens show otherwise: "t.*" becomes a
        // Star that keeps the qualifier, and an opening parenthesis makes it a Call.
        auto e = make(Expr::Kind::Column, t.offset);
        e->names.push_back(name());
        while (cur().isSymbol(u".")) {
            advance();
            if (acceptSymbol(u"*")) {
                e->kind = Expr::Kind::Star;
                return e;
            }
            e->names.push_back(name());
        }
        // The marker arrives from the lexer as one token. It sets the outer flag that the join
        // planning looks for, and it ends the expression, so a marked name can't be a call.
        if (cur().kind == K::OuterJoin) {
            advance();
            e->outer = true;
            return e;
        }
        if (cur().isSymbol(u"("))
            return callArgs(std::move(e));
        return e;
    }

    ExprPtr callArgs(ExprPtr e)
    {
        Nesting level(*this, "function calls");
        e->kind = Expr::Kind::Call;
        e->hasParens = true;
        advance();
        // Empty parentheses are settled first, because the argument loop below needs at least one
        // expression.
        if (acceptSymbol(u")")) {
            if (acceptWord(u"OVER"))
                e->over = window();
            return e;
        }
        // EXTRACT and CAST put keywords between their arguments, so they leave for parsers of
        // their own before the ordinary list is read.
        if (e->names.size() == 1 && e->names[0].text == u"EXTRACT")
            return extractArgs(std::move(e));
        if (e->names.size() == 1 && e->names[0].text == u"CAST")
            return castArgs(std::move(e));
        if (acceptWord(u"DISTINCT"))
            e->distinct = true;
        else
            acceptWord(u"ALL");
        // The second test also catches the form without a side, such as TRIM('x' FROM a), by the
        // FROM after a one-token first argument.
        if (e->names.size() == 1 && e->names[0].text == u"TRIM"
            && (cur().isWord(u"LEADING") || cur().isWord(u"TRAILING") || cur().isWord(u"BOTH")
                || peek(1).isWord(u"FROM")))
            unsupported(QStringLiteral("TRIM(... FROM ...)"));
        do
            e->args.push_back(expr());
        while (acceptSymbol(u","));
        expectSymbol(u")", "ORA-00907: missing right parenthesis");
        // OVER, KEEP and WITHIN are not reserved, so they must be dealt with here; left alone,
        // selectItem() would take them for an alias.
        if (acceptWord(u"OVER"))
            e->over = window();
        if (cur().isWord(u"KEEP") || cur().isWord(u"WITHIN"))
            unsupported(cur().text.toUpper());
        return e;
    }

    // EXTRACT(field FROM value): the field becomes a text first argument.
    ExprPtr extractArgs(ExprPtr e)
    {
        if (cur().kind != K::Identifier)
            fail(QStringLiteral("ORA-00907: missing right parenthesis"));
        auto field = make(Expr::Kind::String, cur().offset);
        // EXTRACT(YEAR FROM d) gets the arguments 'YEAR' and d. The field goes in as a string so
        // that it can't be mistaken for a column called YEAR.
        field->text = advance().folded;
        e->args.push_back(std::move(field));
        expectWord(u"FROM", "ORA-00907: missing right parenthesis");
        e->args.push_back(expr());
        expectSymbol(u")", "ORA-00907: missing right parenthesis");
        return e;
    }

    // DATE 'YYYY-MM-DD': a DATE at midnight, read as TO_DATE with that model.
    ExprPtr dateLiteral()
    {
        auto e = make(Expr::Kind::Call, cur().offset);
        advance();
        e->names.push_back({QStringLiteral("TO_DATE"), false});
        e->hasParens = true;
        auto text = make(Expr::Kind::String, cur().offset);
        text->text = advance().text;
        // The model isn't in the source text, so it borrows the literal's position, and an error
        // about either points at the literal.
        auto model = make(Expr::Kind::String, text->offset);
        model->text = QStringLiteral("YYYY-MM-DD");
        e->args.push_back(std::move(text));
        e->args.push_back(std::move(model));
        return e;
    }

    // CAST(value AS type[(length[, scale])]): the type's name (in capitals)
    // and its numbers follow the value as arguments.
    ExprPtr castArgs(ExprPtr e)
    {
        e->args.push_back(expr());
        expectWord(u"AS", "ORA-00905: missing keyword");
        if (cur().kind != K::Identifier)
            fail(QStringLiteral("ORA-00902: invalid datatype"));
        auto type = make(Expr::Kind::String, cur().offset);
        // The type is a single identifier. CAST(a AS NUMBER(10, 2)) gives the arguments a,
        // 'NUMBER', 10, 2; without parentheses there are just the first two.
        type->text = advance().folded;
        e->args.push_back(std::move(type));
        if (acceptSymbol(u"(")) {
            do {
                if (cur().kind != K::Number)
                    fail(QStringLiteral("ORA-00902: invalid datatype"));
                auto n = make(Expr::Kind::Number, cur().offset);
                n->text = advance().text;
                e->args.push_back(std::move(n));
                // The length unit is read and dropped: VARCHAR2(10 CHAR) and VARCHAR2(10 BYTE)
                // give the same tree as VARCHAR2(10).
                if (!acceptWord(u"CHAR"))
                    acceptWord(u"BYTE");
            } while (acceptSymbol(u","));
            expectSymbol(u")", "ORA-00907: missing right parenthesis");
        }
        expectSymbol(u")", "ORA-00907: missing right parenthesis");
        return e;
    }

    // Both parts are optional but their order is fixed. "OVER ()" returns a Window with both lists
    // empty, which still differs from a null over, meaning a plain call.
    std::unique_ptr<Window> window()
    {
        auto w = std::make_unique<Window>();
        expectSymbol(u"(", "ORA-00906: missing left parenthesis");
        if (cur().isWord(u"PARTITION") && peek(1).isWord(u"BY")) {
            advance();
            advance();
            do
                w->partition.push_back(expr());
            while (acceptSymbol(u","));
        }
        if (cur().isWord(u"ORDER") && peek(1).isWord(u"BY")) {
            advance();
            advance();
            do
                w->order.push_back(orderItem());
            while (acceptSymbol(u","));
        }
        if (cur().isWord(u"ROWS") || cur().isWord(u"RANGE"))
            unsupported(QStringLiteral("a windowing clause (ROWS/RANGE)"));
        expectSymbol(u")", "ORA-00907: missing right parenthesis");
        return w;
    }

    ExprPtr caseExpr()
    {
        Nesting level(*this, "CASE expressions");
        auto e = make(Expr::Kind::Case, cur().offset);
        advance();
        // A simple CASE has its operand in front of the WHEN pairs. "CASE x WHEN 1 THEN 'a' ELSE
        // 'b' END" gives x, 1, 'a', 'b'. The count alone can't tell this from a searched CASE with
        // two pairs, so readers of args need caseOperand and hasElse.
        if (!cur().isWord(u"WHEN")) {
            e->caseOperand = true;
            e->args.push_back(expr());
        }
        // At least one WHEN is required, so the loop below always adds a pair.
        if (!cur().isWord(u"WHEN"))
            fail(QStringLiteral("ORA-00905: missing keyword"));
        while (acceptWord(u"WHEN")) {
            e->args.push_back(expr());
            expectWord(u"THEN", "ORA-00905: missing keyword");
            e->args.push_back(expr());
        }
        if (acceptWord(u"ELSE")) {
            e->hasElse = true;
            e->args.push_back(expr());
        }
        expectWord(u"END", "ORA-00905: missing keyword");
        return e;
    }

    QStringView sql_;
    // Not changed after construction, which is why routines may hold a reference to a token across
    // advance().
    std::vector<SqlToken> t_;
    size_t i_ = 0;
    // Levels now open, raised only by enter() and lowered by the destructors of Nesting and Chain,
    // also while an exception unwinds.
    int depth_ = 0;
};

} // namespace

Statement parseStatement(QStringView sql)
{
    return Parser(sql).statement();
}

} // namespace db::sqlite
