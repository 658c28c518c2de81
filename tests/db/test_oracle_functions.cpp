// The ora_* SQLite functions against Oracle's results, one table of
// `SELECT <expression>` cases; the traps of ORACLE-DIALECT.md among them.

#include "db/sqlite/OracleFunctions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using db::sqlite::OracleSession;

// Evaluates one SQL expression at a time on an in-memory SQLite database with the ora_* functions
// registered, and compares the storage type and the value of the result with a table row. Each row
// of the table is a test of its own, with a new session and database, so nothing carries over from
// one to the next. The outcome is turned into the same structure the table uses, except that
// result texts and error messages travel in a separate string. Two plain tests at the end call the
// number formatting and date recognition helpers directly, without a database.
struct Expected
{
    // The kind says which of the fields below has a meaning; the others keep their defaults.
    // Integer and Real are separate because SQLite stores them as different types, and the test
    // tells 2 from 2.0.
    enum Kind { Null, Integer, Real, Text, Error } kind;
    qint64 integer = 0;
    double real = 0;
    // The pointer owns nothing. In the table it points at string literals, and for an evaluated
    // result it stays null, because SQLite's text is gone once the statement is finalized.
    const char* text = nullptr; ///< UTF-8 text, or the start of an error message
};

Expected null()
{
    return {Expected::Null};
}
// Expects SQLite's integer type as well as the value: ora_div(6, 3) has to come back as integer 2,
// while ora_div(7, 2) is the real 3.5. A whole result returned as a double fails the comparison of
// kinds.
Expected integer(qint64 v)
{
    return {Expected::Integer, v};
}
Expected real(double v)
{
    // The fields are filled by position, so the 0 stands in for the integer and lets v land in the
    // real field. Reordering the members of Expected would break these helpers.
    return {Expected::Real, 0, v};
}
Expected text(const char* v)
{
    return {Expected::Text, 0, 0, v};
}
// Only the start of the message has to match, so a row can give the ORA number and leave out the
// wording after it. evaluate() passes null here and puts the actual message in its own string.
Expected error(const char* prefix)
{
    return {Expected::Error, 0, 0, prefix};
}

struct Case
{
    const char* expression;
    Expected expected;
    // Only rows that depend on the session's decimal separator set this. With the default,
    // ora_to_number('1,5') is an ORA-01722 error; with a comma it is 1.5.
    char16_t decimalSeparator = u'.';
};

// GoogleTest finds this overload through the namespace of Case and shows the expression for a
// failed row. Without it the report would hold the raw bytes of the structure.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.expression;
}

// A few rows worked out: 0.99999 of a day is 86399.136 seconds, which gives 23:59:59 and not the
// next midnight. Searching 'banana' backwards for 'an' meets position 4 first and 2 second. SUBSTR
// cuts 2.9 and 2.9 down to 2 and 2, hence 'bc'. The double nearest to 1.005 lies slightly below
// it, so rounding its binary value would give 1.00 where the table wants 1.01.
const Case kCases[] = {
    // || : NULL is empty text, numbers as Oracle writes them
    {"ora_concat('a', NULL)", text("a")},
    {"ora_concat(NULL, NULL)", null()},
    {"ora_concat('', '')", null()},
    {"ora_concat('N', 0.5)", text("N.5")},
    {"ora_concat('N', 2.0)", text("N2")},
    {"ora_concat(-0.25, NULL)", text("-.25")},
    {"ora_concat('x', 1.5)", text("x1,5"), u','},
    // + - * / MOD, dates in days
    {"ora_add('2024-05-10 00:00:00', 0.99999)", text("2024-05-10 23:59:59")},
    {"ora_add(1, '2024-12-31 12:00:00')", text("2025-01-01 12:00:00")},
    {"ora_sub('2024-03-01 00:00:00', 1)", text("2024-02-29 00:00:00")},
    {"ora_sub('2024-05-11 12:00:00', '2024-05-10 00:00:00')", real(1.5)},
    {"ora_sub('2024-05-11 00:00:00', '2024-05-10 00:00:00')", integer(1)},
    {"ora_add('2024-05-10 00:00:00', '2024-05-10 00:00:00')", error("ORA-00975")},
    {"ora_sub(1, '2024-05-10 00:00:00')", error("ORA-00932")},
    // a text the statement gives as text is never a DATE, whatever it holds
    {"ora_add(ora_text('2024-05-10 00:00:00'), 1)", error("ORA-01722")},
    {"ora_to_char(ora_text('2024-05-10 00:00:00'))", text("2024-05-10 00:00:00")},
    {"ora_to_char(ora_to_date(ora_text('2024-05-10 13:14:15'), 'YYYY-MM-DD HH24:MI:SS'), "
     "'DD/MM/YYYY HH24:MI:SS')",
     text("10/05/2024 13:14:15")},
    {"ora_text(NULL)", null()},
    {"ora_add('007', 1)", integer(8)},
    {"ora_add(' 12 ', 0.5)", real(12.5)},
    {"ora_add(0.1, 0.2) = 0.3", integer(1)},
    {"ora_add('abc', 1)", error("ORA-01722")},
    {"ora_sub(NULL, 1)", null()},
    {"ora_mul('2', 2.5)", integer(5)},
    {"ora_div(7, 2)", real(3.5)},
    {"ora_div(6, 3)", integer(2)},
    {"ora_div(1, 0)", error("ORA-01476")},
    {"ora_mod(-11, 4)", integer(-3)},
    {"ora_mod(5, 0)", integer(5)},
    {"ora_mod(0.3, 0.1)", integer(0)},
    {"ora_mod(12.34, 1)", real(0.34)},
    // DECODE
    {"ora_decode(NULL, NULL, 'x', 'y')", text("x")},
    {"ora_decode(2, 1, 'a', 2, 'b', 'z')", text("b")},
    {"ora_decode(3, 1, 'a', 2, 'b', 'z')", text("z")},
    {"ora_decode(3, 1, 'a')", null()},
    {"ora_decode('007', 7, 'sete', 'outro')", text("sete")},
    {"ora_decode(7, '7.0', 'a', 'b')", text("b")},
    {"ora_decode('x', 1, 'a')", error("ORA-01722")},
    {"ora_decode(2, 1, 'a', 2, 5)", text("5")},
    {"ora_decode(2, 1, 10, 2, '5')", integer(5)},
    {"ora_decode(1, 1)", error("ORA-00938")},
    // NVL, NVL2
    {"ora_nvl(NULL, 'b')", text("b")},
    {"ora_nvl('', 'b')", text("b")},
    {"ora_nvl('a', 'b')", text("a")},
    {"ora_nvl2(NULL, 'x', 'y')", text("y")},
    {"ora_nvl2(1, 'x', 'y')", text("x")},
    // SUBSTR counts characters; Oracle's start and length rules
    {"ora_substr('ab', 0, 1)", text("a")},
    {"ora_substr('abc', -2)", text("bc")},
    {"ora_substr('ab', -3, 1)", null()},
    {"ora_substr('ab', 1, 0)", null()},
    {"ora_substr('ab', 3)", null()},
    {"ora_substr('abcdef', 2.9, 2.9)", text("bc")},
    {"ora_substr('Descrição', 7, 2)", text("çã")},
    {"ora_substr(12345, 2, 2)", text("23")},
    // trims, case, length
    {"ora_ltrim('   ')", null()},
    {"ora_ltrim('xxaxx', 'x')", text("axx")},
    {"ora_rtrim('ab  ')", text("ab")},
    {"ora_rtrim('açãçã', 'çã')", text("a")},
    {"ora_trim('  a b  ')", text("a b")},
    {"ora_upper('ção')", text("ÇÃO")},
    {"ora_lower('AÇÃO')", text("ação")},
    {"ora_length('Descrição')", integer(9)},
    {"ora_length('')", null()},
    {"ora_length(0.5)", integer(2)},
    // INSTR, REPLACE, LPAD, RPAD
    {"ora_instr('banana', 'an')", integer(2)},
    {"ora_instr('banana', 'an', 3)", integer(4)},
    {"ora_instr('banana', 'an', 1, 2)", integer(4)},
    {"ora_instr('banana', 'an', -1, 2)", integer(2)},
    {"ora_instr('banana', 'x')", integer(0)},
    {"ora_instr('ação', 'ã')", integer(3)},
    {"ora_instr('banana', 'an', 1, 0)", error("ORA-01428")},
    {"ora_replace('banana', 'an', 'AN')", text("bANANa")},
    {"ora_replace('banana', 'a')", text("bnn")},
    {"ora_replace('banana', NULL)", text("banana")},
    {"ora_replace('aa', 'a')", null()},
    {"ora_lpad('7', 3, '0')", text("007")},
    {"ora_rpad('ab', 5, 'xy')", text("abxyx")},
    {"ora_lpad('abc', 2)", text("ab")},
    {"ora_lpad('ab', 0)", null()},
    {"ora_lpad('ç', 3)", text("  ç")},
    // TO_NUMBER
    {"ora_to_number('007')", integer(7)},
    {"ora_to_number(' -1.50 ')", real(-1.5)},
    {"ora_to_number('1e3')", integer(1000)},
    {"ora_to_number('5.')", integer(5)},
    {"ora_to_number('abc')", error("ORA-01722")},
    {"ora_to_number('.')", error("ORA-01722")},
    {"ora_to_number('1,5')", error("ORA-01722")},
    {"ora_to_number('1,5')", real(1.5), u','},
    {"ora_to_number('1,234.5', '9,999.9')", real(1234.5)},
    {"ora_to_number('1.234,5', '9G999D9')", real(1234.5), u','},
    {"ora_to_number('12345', '999')", error("ORA-01722")},
    {"ora_to_number('1', 'abc')", error("ORA-01481")},
    // TO_CHAR of numbers
    {"ora_to_char(0.5)", text(".5")},
    {"ora_to_char(-0.25)", text("-.25")},
    {"ora_to_char(1.5)", text("1,5"), u','},
    {"ora_to_char(7, '09')", text(" 07")},
    {"ora_to_char(7, '0000')", text(" 0007")},
    {"ora_to_char(123, '999999')", text("    123")},
    {"ora_to_char(0, '999999')", text("      0")},
    {"ora_to_char(-5, '09')", text("-05")},
    {"ora_to_char(1234567, '999999')", text("#######")},
    {"ora_to_char(2.5, '9')", text(" 3")},
    {"ora_to_char(-2.5, '9')", text("-3")},
    {"ora_to_char(1.005, '9.99')", text(" 1.01")},
    {"ora_to_char(0.5, '999.99')", text("    .50")},
    {"ora_to_char(0.5, '990.99')", text("   0.50")},
    {"ora_to_char(0, '99.99')", text("   .00")},
    {"ora_to_char(-0.004, '90.99')", text(" -0.00")},
    {"ora_to_char(12, '9,999')", text("    12")},
    {"ora_to_char(1234.5, '9,999.99')", text(" 1,234.50")},
    {"ora_to_char(1234.5, '9G999D99')", text(" 1.234,50"), u','},
    {"ora_to_char(1.5, 'FM999.99')", text("1.5")},
    {"ora_to_char(-1234.5, 'fm9,999.00')", text("-1,234.50")},
    {"ora_to_char('12', '999')", text("  12")},
    {"ora_to_char('abc', '999')", error("ORA-01722")},
    {"ora_to_char(1, '99X')", error("ORA-01481")},
    {"ora_to_char(5, 'DD')", error("ORA-01481")},
    // TO_CHAR of dates
    {"ora_to_char('2024-05-10 13:45:07')", text("10/05/2024")},
    {"ora_to_char('2024-05-10 13:45:07', 'DD/MM/YYYY HH24:MI:SS')", text("10/05/2024 13:45:07")},
    {"ora_to_char('2024-05-10 13:45:07', 'yyyy-mm-dd hh:mi')", text("2024-05-10 01:45")},
    {"ora_to_char('2024-05-10 00:05:00', 'HH AM')", text("12 AM")},
    {"ora_to_char('2024-05-10 13:45:07', 'hh:mi pm')", text("01:45 pm")},
    {"ora_to_char('2024-05-10 13:45:07', '\"Dia\" DD, YY')", text("Dia 10, 24")},
    {"ora_to_char('2024-05-10 13:45:07', 'FMDD/MM/YYYY')", text("10/5/2024")},
    {"ora_to_char('10/05/2024', 'YYYY-MM-DD')", text("2024-05-10")},
    {"ora_to_char('2024-05-10 13:45:07', '999')", error("ORA-01821")},
    {"ora_to_char('10x05x2024', 'YYYY')", error("ORA-01861")},
    // TO_DATE
    {"ora_to_date('10/05/2024', 'DD/MM/YYYY')", text("2024-05-10 00:00:00")},
    {"ora_to_date('10/05/2024')", text("2024-05-10 00:00:00")},
    {"ora_to_date('10.05.2024', 'DD/MM/YYYY')", text("2024-05-10 00:00:00")},
    {"ora_to_date('5/1/2024', 'DD/MM/YYYY')", text("2024-01-05 00:00:00")},
    {"ora_to_date('2024-05-10 13:45', 'YYYY-MM-DD HH24:MI:SS')", text("2024-05-10 13:45:00")},
    {"ora_to_date('10/05/24', 'DD/MM/YY')", text("2024-05-10 00:00:00")},
    {"ora_to_date(20240510, 'YYYYMMDD')", text("2024-05-10 00:00:00")},
    {"ora_to_date('10/05/2024 02:30 pm', 'DD/MM/YYYY HH:MI AM')", text("2024-05-10 14:30:00")},
    {"ora_to_date('2024-05-10 13:45:07', 'DD/MM/YYYY')", text("2024-05-10 00:00:00")},
    {"ora_to_date('10/13/2024', 'DD/MM/YYYY')", error("ORA-01843")},
    {"ora_to_date('31/04/2024', 'DD/MM/YYYY')", error("ORA-01847")},
    {"ora_to_date('29/02/2023', 'DD/MM/YYYY')", error("ORA-01847")},
    {"ora_to_date('10x05x2024', 'DD/MM/YYYY')", error("ORA-01861")},
    {"ora_to_date('ab/05/2024', 'DD/MM/YYYY')", error("ORA-01858")},
    {"ora_to_date('10/05/2024 12', 'DD/MM/YYYY')", error("ORA-01830")},
    {"ora_to_date('10/05/2024 25:00', 'DD/MM/YYYY HH24:MI')", error("ORA-01850")},
    {"ora_to_date('1', 'XX')", error("ORA-01821")},
    {"ora_date_text('2024-05-10 13:45:07')", text("10/05/2024")},
    {"ora_date_text(5)", integer(5)},
    // TRUNC, ROUND, SIGN
    {"ora_trunc('2024-05-10 13:45:07')", text("2024-05-10 00:00:00")},
    {"ora_trunc('2024-05-10 13:45:07', 'MM')", text("2024-05-01 00:00:00")},
    {"ora_trunc('2024-05-10 13:45:07', 'year')", text("2024-01-01 00:00:00")},
    {"ora_trunc('2024-05-10 13:45:07', 'XX')", error("ORA-01821")},
    {"ora_trunc(-2.7)", integer(-2)},
    {"ora_trunc(2.789, 2)", real(2.78)},
    {"ora_trunc(1234, -2)", integer(1200)},
    {"ora_round(2.5)", integer(3)},
    {"ora_concat('N', ora_round(2.5))", text("N3")},
    {"ora_round(-2.5)", integer(-3)},
    {"ora_round(1.005, 2)", real(1.01)},
    {"ora_round(1250, -2)", integer(1300)},
    {"ora_round('2.45', 1)", real(2.5)},
    {"ora_round('x')", error("ORA-01722")},
    {"ora_round('2024-05-10 12:00:00')", text("2024-05-11 00:00:00")},
    {"ora_sign(-3.5)", integer(-1)},
    {"ora_sign('0')", integer(0)},
    // GREATEST, LEAST
    {"ora_greatest(1, '3', 2.5)", integer(3)},
    {"ora_greatest('b', 'a', 'c')", text("c")},
    {"ora_least('b', 10, 'a')", text("10")},
    {"ora_least('2024-05-10 00:00:00', '2023-01-01 00:00:00')", text("2023-01-01 00:00:00")},
    {"ora_greatest(1, NULL)", null()},
    {"ora_greatest(1, 'x')", error("ORA-01722")},
    // SYSDATE, USER
    {"ora_sysdate() GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9] "
     "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]'",
     integer(1)},
    {"ora_user()", text("ZETRA")},
};

/// The result of `SELECT <expression>` as an Expected, or the error message.
Expected evaluate(sqlite3* db, const std::string& expression, std::string& message)
{
    // For a text result message receives the text, and for an error SQLite's message; for numbers
    // and NULL it is left as the caller passed it. On a failed prepare SQLite leaves raw null, so
    // the early return has nothing to finalize.
    sqlite3_stmt* raw = nullptr;
    const std::string sql = "SELECT " + expression;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        message = sqlite3_errmsg(db);
        return error(nullptr);
    }
    // From here each return finalizes the statement, after the return value has been read from it.
    // The caller can then close the database, which sqlite3_close refuses while a statement is
    // still open.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, sqlite3_finalize);
    // A SELECT without FROM gives one row, so any other answer means that the evaluation failed.
    // This is where an error raised by a function while it runs appears; a syntax error or an
    // unknown function name already fails in the prepare above.
    if (sqlite3_step(raw) != SQLITE_ROW) {
        message = sqlite3_errmsg(db);
        return error(nullptr);
    }
    switch (sqlite3_column_type(raw, 0)) {
    case SQLITE_INTEGER:
        return integer(sqlite3_column_int64(raw, 0));
    case SQLITE_FLOAT:
        return real(sqlite3_column_double(raw, 0));
    case SQLITE_TEXT:
        // The assignment copies the characters, which belong to the statement and would dangle
        // after it is finalized. That is why the returned Expected carries a null text.
        message = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        return text(nullptr);
    default:
        return null();
    }
}

// The fixture holds no state. It exists to tie the parameter type to the test, which opens its own
// database for each row.
class OracleFunctionsTest : public testing::TestWithParam<Case>
{
};

TEST_P(OracleFunctionsTest, GivesOraclesResult)
{
    const Case& c = GetParam();
    // The functions are given the address of this session, so it is declared before the database
    // handle. Locals are destroyed in reverse order, which closes the database while the session
    // still exists.
    OracleSession session;
    session.decimalSeparator = c.decimalSeparator;
    // The login is in lower case on purpose: the row for ora_user() expects ZETRA, so the test
    // also covers the change to upper case.
    session.login = QStringLiteral("zetra");
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, sqlite3_close);
    db::sqlite::registerOracleFunctions(raw, &session);

    std::string message;
    const Expected got = evaluate(raw, c.expression, message);
    const Expected& want = c.expected;
    // A wrong kind ends the test here, before a field that was not filled is compared. The message
    // printed with it shows the text or the SQLite error that came instead of the expected result.
    ASSERT_EQ(got.kind, want.kind) << message;
    switch (want.kind) {
    case Expected::Integer:
        EXPECT_EQ(got.integer, want.integer);
        break;
    case Expected::Real:
        // The comparison allows a difference of four units in the last place, so ora_mod(12.34, 1)
        // may differ from the literal 0.34 by the rounding of binary doubles, but not by anything
        // visible in decimals.
        EXPECT_DOUBLE_EQ(got.real, want.real);
        break;
    case Expected::Text:
        EXPECT_EQ(message, want.text);
        break;
    case Expected::Error:
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // when the message begins with the expected prefix and npos otherwise. The number turning
        // up later in the message does not count.
        EXPECT_EQ(message.rfind(want.text, 0), 0u) << message;
        break;
    case Expected::Null:
        break;
    }
}

// The tests are named by their position in the table, so a row inserted in the middle renames
// those after it. The printed expression is the steadier way to identify a failure.
INSTANTIATE_TEST_SUITE_P(Table, OracleFunctionsTest, testing::ValuesIn(kCases));

// At most fifteen significant digits survive: 0.1 + 0.2 is 0.30000000000000004 as a double and is
// written .3, and 123456789.123456789 keeps nine digits before the point and six after it.
// Negative zero loses its sign. 1e20 is written out in full, while -1e50 goes to exponent form.
TEST(OracleFunctionsHelpers, NumberToTextAsOracle)
{
    const struct
    {
        double value;
        char16_t separator;
        const char16_t* text;
    } cases[] = {
        {0.5, u'.', u".5"},
        {2.0, u'.', u"2"},
        {-0.25, u'.', u"-.25"},
        {0.0, u'.', u"0"},
        {-0.0, u'.', u"0"},
        {0.1 + 0.2, u'.', u".3"},
        {1.5, u',', u"1,5"},
        {123456789.123456789, u'.', u"123456789.123457"},
        {1e20, u'.', u"100000000000000000000"},
        {1.5e-10, u'.', u".00000000015"},
        {-1e50, u'.', u"-1E+50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(db::sqlite::numberToText(c.value, c.separator), QString::fromUtf16(c.text));
    }
}

// Both the exact layout and the calendar count. 29 February passes in 2024 and fails in 2023, hour
// 24 is refused, and so are a date without a time and one written with slashes.
TEST(OracleFunctionsHelpers, CanonicalDates)
{
    EXPECT_TRUE(db::sqlite::isCanonicalDate(u"2024-05-10 13:45:07"));
    EXPECT_TRUE(db::sqlite::isCanonicalDate(u"2024-02-29 00:00:00"));
    EXPECT_FALSE(db::sqlite::isCanonicalDate(u"2023-02-29 00:00:00"));
    EXPECT_FALSE(db::sqlite::isCanonicalDate(u"2024-05-10 24:00:00"));
    EXPECT_FALSE(db::sqlite::isCanonicalDate(u"2024-05-10"));
    EXPECT_FALSE(db::sqlite::isCanonicalDate(u"2024/05/10 13:45:07"));
}

} // namespace
