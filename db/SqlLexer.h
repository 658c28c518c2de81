#pragma once

#include "db/db_export.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace db {

/// One token of a statement in the module's Oracle SQL.
struct SqlToken
{
    enum class Kind {
        Identifier,       ///< unquoted name; text as written, upper() folded
        QuotedIdentifier, ///< "Name" with its case and accents; text without quotes
        String,           ///< 'text' with doubled quotes undone; text without quotes
        Number,           ///< 12, 0.99999, .5, 1e3
        Parameter,        ///< :NAME or :1; text is the name without the colon
        OuterJoin,        ///< (+), with or without blanks inside
        Symbol,           ///< ( ) , . + - * / || = <> != ^= < > <= >= ;
        End               ///< after the last token
    };
    Kind kind = Kind::End;
    QString text;
    QString folded;       ///< an identifier in capitals, as Oracle resolves it
    qsizetype offset = 0; ///< where the token starts in the statement
    qsizetype length = 0; ///< how many characters of the statement it covers

    /// The name as Oracle resolves it: unquoted names fold to capitals.
    QString upper() const { return kind == Kind::Identifier ? folded : text; }
    bool isSymbol(QStringView s) const { return kind == Kind::Symbol && text == s; }
    /// An unquoted identifier equal to \a word (given in capitals) without
    /// regard to case.
    bool isWord(QStringView word) const { return kind == Kind::Identifier && folded == word; }
};

/// Splits \a sql into tokens, dropping blanks and comments (`--` to the end of
/// the line, `/* ... */`). The last token is End. Throws db::Error with
/// Oracle's message for an unterminated string, quoted name or comment, and,
/// unless \a passThrough, for a character the module's SQL does not use (with
/// \a passThrough it becomes a Symbol, so that a statement meant for the
/// server itself, with `:=` or `@`, can still have its parameters found).
DB_EXPORT std::vector<SqlToken> lexSql(QStringView sql, bool passThrough = false);

} // namespace db
