#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.
//
// One call of an Oracle function as SQLite makes it, and how each family of
// functions lists itself for registration.

#include "db/sqlite/OracleDate.h"
#include "db/sqlite/OracleErrors.h"
#include "db/sqlite/OracleFunctions.h"
#include "db/sqlite/OracleNumber.h"

#include <QList>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace db::sqlite::ora {

// ------------------------------------------------------------------ text

inline std::u32string toChars(const QString& s)
{
    const QList<uint> ucs4 = s.toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

inline QString fromChars(std::u32string_view s)
{
    return QString::fromUcs4(s.data(), qsizetype(s.size()));
}

// ------------------------------------------------------------------ calls

/// The SQLite subtype that ora_text puts on a value the statement types as
/// text, so that the function it is handed to never takes it for a DATE.
inline constexpr unsigned int kTextSubtype = 'T';

/// The arguments and the result of one call, read and written Oracle's way.
/// Empty text counts as NULL everywhere, since Oracle has no empty text.
class Call
{
public:
    Call(sqlite3_context* ctx, int argc, sqlite3_value** argv) : ctx_(ctx), argc_(argc), argv_(argv)
    {
    }

    int count() const { return argc_; }
    const OracleSession& session() const
    {
        return *static_cast<const OracleSession*>(sqlite3_user_data(ctx_));
    }
    QChar separator() const { return session().decimalSeparator; }
    DateLanguage language() const { return session().dateLanguage; }

    int type(int i) const { return sqlite3_value_type(argv_[i]); }
    bool isNull(int i) const
    {
        return type(i) == SQLITE_NULL || (type(i) != SQLITE_INTEGER && type(i) != SQLITE_FLOAT &&
                                          sqlite3_value_bytes(argv_[i]) == 0);
    }
    bool anyNull() const
    {
        for (int i = 0; i < argc_; ++i)
            if (isNull(i))
                return true;
        return false;
    }
    bool isNumber(int i) const { return type(i) == SQLITE_INTEGER || type(i) == SQLITE_FLOAT; }

    /// Text the statement gives as text (a literal, a VARCHAR2 column, a text
    /// function's result), marked by ora_text: never a DATE, whatever it holds.
    bool isTextByOrigin(int i) const { return sqlite3_value_subtype(argv_[i]) == kTextSubtype; }

    /// The argument as a DATE: a text in the canonical form that the statement
    /// does not give as text (a DATE column or bind, a date function's result).
    std::optional<DateTime> date(int i) const
    {
        if (type(i) != SQLITE_TEXT || sqlite3_value_bytes(argv_[i]) != 19 || isTextByOrigin(i))
            return std::nullopt;
        return parseCanonical(text(i));
    }
    bool isDate(int i) const { return date(i).has_value(); }

    /// Numbers become text Oracle's way (".5", "2") with the session's mark.
    QString text(int i) const
    {
        if (type(i) == SQLITE_INTEGER)
            return QString::number(sqlite3_value_int64(argv_[i]));
        if (type(i) == SQLITE_FLOAT)
            return numberToText(sqlite3_value_double(argv_[i]), separator());
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv_[i]));
        return QString::fromUtf8(p, sqlite3_value_bytes(argv_[i]));
    }

    /// Text becomes a number as Oracle converts it implicitly; ORA-01722 otherwise.
    Number number(int i) const
    {
        if (type(i) == SQLITE_INTEGER)
            return Number::integer(sqlite3_value_int64(argv_[i]));
        if (type(i) == SQLITE_FLOAT)
            return Number::real(sqlite3_value_double(argv_[i]));
        const auto n = parseNumber(text(i), separator());
        if (!n)
            fail(kInvalidNumber);
        return *n;
    }

    /// A position or length: the number truncated toward zero, kept in range.
    qint64 whole(int i) const
    {
        const Number n = number(i);
        constexpr qint64 limit = 1'000'000'000'000;
        return n.isInt ? std::clamp(n.i, -limit, limit)
                       : qint64(std::clamp(std::trunc(n.d), -double(limit), double(limit)));
    }

    void setNull() { sqlite3_result_null(ctx_); }
    void setText(const QString& s)
    {
        if (s.isEmpty())
            return setNull();
        const QByteArray utf8 = s.toUtf8();
        sqlite3_result_text(ctx_, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void setNumber(Number n)
    {
        if (n.isInt)
            sqlite3_result_int64(ctx_, n.i);
        else
            sqlite3_result_double(ctx_, n.d);
    }
    void setDate(const DateTime& t) { setText(canonicalText(t)); }
    void setResult(sqlite3_value* v) { sqlite3_result_value(ctx_, v); }
    /// Argument \a i unchanged, marked as text by origin.
    void setTextByOrigin(int i)
    {
        setValue(i);
        if (!isNull(i))
            sqlite3_result_subtype(ctx_, kTextSubtype);
    }

    /// The data SQLite keeps with a constant argument for the statement's life.
    void* auxdata(int i) const { return sqlite3_get_auxdata(ctx_, i); }
    void setAuxdata(int i, void* data, void (*destroy)(void*))
    {
        sqlite3_set_auxdata(ctx_, i, data, destroy);
    }
    /// An aggregate's state, zeroed on first use; nullptr for \a bytes 0 before any row.
    void* aggregate(int bytes) { return sqlite3_aggregate_context(ctx_, bytes); }
    /// A copy of argument \a i that outlives the call; the caller frees it.
    sqlite3_value* duplicate(int i) const
    {
        sqlite3_value* v = sqlite3_value_dup(argv_[i]);
        if (!v)
            throw std::bad_alloc();
        return v;
    }
    void setValue(int i)
    {
        if (isNull(i))
            return setNull();
        sqlite3_result_value(ctx_, argv_[i]);
    }

private:
    sqlite3_context* ctx_;
    int argc_;
    sqlite3_value** argv_;
};

// ------------------------------------------------------------------ registration

using Impl = void (*)(Call&);

/// The C entry point SQLite calls: runs \a F and turns an Oracle error or an
/// exhausted memory into the call's error result.
template <Impl F> void entry(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    try {
        Call call(ctx, argc, argv);
        F(call);
    } catch (const OraError& e) {
        sqlite3_result_error(ctx, e.message.c_str(), int(e.message.size()));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    }
}

/// The entry of an aggregate's final or current value.
template <Impl F> void resultEntry(sqlite3_context* ctx)
{
    entry<F>(ctx, 0, nullptr);
}

struct AggregateDef
{
    const char* name;
    void (*step)(sqlite3_context*, int, sqlite3_value**);
    void (*final)(sqlite3_context*);
    void (*value)(sqlite3_context*); ///< nullptr: no analytic use
    void (*inverse)(sqlite3_context*, int, sqlite3_value**);
};

struct FunctionDef
{
    const char* name;
    int arity; ///< -1: any number of arguments, checked by the function
    void (*entry)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic = true;
};

/// The functions of one family, each file its own list.
std::span<const FunctionDef> numberFunctions();
std::span<const FunctionDef> textFunctions();
std::span<const FunctionDef> conversionFunctions();
std::span<const FunctionDef> dateFunctions();
std::span<const FunctionDef> comparisonFunctions();
std::span<const FunctionDef> regexpFunctions();
std::span<const FunctionDef> sessionFunctions();
std::span<const AggregateDef> aggregates();

} // namespace db::sqlite::ora
