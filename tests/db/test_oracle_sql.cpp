// The Oracle SQL that people type into `expedicao sql`, on the embedded
// database: ROWNUM, the everyday date, number, text and pattern functions,
// single-row subqueries, exact decimals, and statements nested too deep to run.
#include "tests/db/DialectFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace Qt::StringLiterals;

// Sends Oracle SQL through db::Query to an embedded test database and compares the rows, written
// as text, or the start of the error message. Five tables of cases share one parameterised test,
// which opens a new database for each case, so a statement cannot affect the next. The tests
// outside the tables cover what a list of rows cannot express: bound parameters, column headings,
// the translated SQL, a language changed in mid-session and the limit on nesting.
struct Case
{
    const char* title;
    const char* sql;
    // An empty list without an error is an expectation too: the statement has to run and return no
    // rows, as with ROWNUM > 1.
    std::vector<const char*> rows; ///< "a|b" per row; <null> for NULL
    // Null means that the statement must succeed. When it is set, rows is not looked at.
    const char* error = nullptr;   ///< instead of rows: the start of the error message
};

// GoogleTest calls this when it reports a case. The title appears nowhere else in the output,
// since the test names carry only an index.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.title << ": " << c.sql;
}

// The small plant, with ten weighings of 0.100 kg: what SQLite's binary sum
// makes 0.9999999999999999 and Oracle 1.
std::unique_ptr<db::Connection> openPlantWithWeights()
{
    auto c = openPlant();
    // This text is SQLite's own SQL, so the table is created under the single quoted name that
    // contains the dot, while the cases write ZETRA_PCP.PESAGEM as schema and table. The declared
    // types matter: ID has scale 0 and PESO scale 3, and the translation picks plain or decimal
    // arithmetic accordingly. The recursive query counts i from 1 to 10 to make the ten rows.
    c->executeNative(u"CREATE TABLE \"ZETRA_PCP.PESAGEM\"(ID NUMBER(6,0), PESO NUMBER(12,3));"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
                     "INSERT INTO \"ZETRA_PCP.PESAGEM\" SELECT i, 0.1 FROM n;"_s);
    return c;
}

// Gives the rows as strings, one per row, so the result outlives the query. Errors are not handled
// here: a db::Error from opening or from reading the rows reaches the caller, which decides
// whether it was expected.
QStringList run(db::Connection& connection, const char* sql,
                const std::vector<std::pair<QString, db::Value>>& params = {})
{
    db::Query q(connection);
    q.setSql(QString::fromUtf8(sql));
    for (const auto& [name, value] : params)
        q.bind(name, value);
    q.open();
    return rowsOf(q);
}

// One fixture type serves all five tables, so a change to the test body below applies to each of
// them. It keeps no state of its own.
class OracleSql : public ::testing::TestWithParam<Case>
{
};

// There are four outcomes: rows or an error, each either expected or not. An error is dealt with
// inside the catch block, which ends the test, so the code after it deals only with statements
// that ran.
TEST_P(OracleSql, GivesOraclesRowsOrError)
{
    const Case& c = GetParam();
    auto connection = openPlantWithWeights();
    QStringList got;
    try {
        got = run(*connection, c.sql);
    } catch (const db::Error& e) {
        // Without this check an unexpected error would pass: a null prefix becomes an empty
        // string, and every message starts with that.
        ASSERT_TRUE(c.error) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.error)))
            << e.message().toStdString();
        return;
    }
    // The statement ran although the case expects an error. The rows it gave are printed, as they
    // show which rule was not enforced.
    ASSERT_FALSE(c.error) << "ran, giving " << got.join(u'/').toStdString();
    QStringList want;
    for (const char* row : c.rows)
        want << QString::fromUtf8(row);
    // The lists are compared in order. A case without ORDER BY therefore also relies on the order
    // in which the rows are read from the table.
    EXPECT_EQ(got, want) << got.join(u'/').toStdString();
}

// GoogleTest accepts only letters, digits and underscores in a test name, and the titles contain
// spaces and operators. The index is valid and unique within its table, but it shifts when a case
// is inserted before it.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return "case" + std::to_string(info.index);
}

// ROWNUM numbers the rows that pass the rest of WHERE, before GROUP BY,
// DISTINCT and ORDER BY; a row that fails a ROWNUM test does not use up its
// number. The orders are read in the order they were stored (1, 2, 3).
const Case kRownum[] = {
    {"first rows", "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE ROWNUM <= 2", {"1", "2"}},
    {"below", "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE ROWNUM < 2", {"1"}},
    {"first row only", "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE ROWNUM = 1", {"1"}},
    {"ROWNUM > 1 selects nothing",
     "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE ROWNUM > 1",
     {}},
    {"ROWNUM = 2 selects nothing",
     "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE ROWNUM = 2",
     {}},
    {"ROWNUM > 0 keeps all", "SELECT COUNT(*) FROM ZETRA_VEN.PEDIDO WHERE ROWNUM > 0", {"3"}},
    {"ROWNUM <> 3 stops before the third",
     "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE ROWNUM <> 3",
     {"1", "2"}},
    {"written the other way round",
     "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE 2 >= ROWNUM",
     {"1", "2"}},
    {"between",
     "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE ROWNUM BETWEEN 1 AND 2",
     {"1", "2"}},
    {"counted after the rest of WHERE",
     "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE CODIGO_CLIENTE = 11 AND ROWNUM = 1",
     {"3"}},
    {"in the select list",
     "SELECT ROWNUM, SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE CODIGO_CLIENTE = 10",
     {"1|1", "2|2"}},
    {"assigned before ORDER BY",
     "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE ROWNUM <= 2 ORDER BY SEQUENCIAL_PEDIDO "
     "DESC",
     {"2", "1"}},
    {"top-N over an ordered inline view",
     "SELECT * FROM (SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO "
     "DESC) "
     "WHERE ROWNUM <= 2",
     {"3", "2"}},
    {"numbers over an ordered inline view",
     "SELECT ROWNUM, S FROM (SELECT SEQUENCIAL_PEDIDO S FROM ZETRA_VEN.PEDIDO ORDER BY 1 DESC)",
     {"1|3", "2|2", "3|1"}},
    {"a page of an ordered list",
     "SELECT S FROM (SELECT A.*, ROWNUM RN FROM (SELECT SEQUENCIAL_PEDIDO S FROM ZETRA_VEN.PEDIDO "
     "ORDER BY 1 DESC) A WHERE ROWNUM <= 2) WHERE RN > 1",
     {"2"}},
    {"counted before the aggregate",
     "SELECT COUNT(*) FROM ZETRA_VEN.PEDIDO WHERE ROWNUM <= 2",
     {"2"}},
    {"counted before DISTINCT",
     "SELECT DISTINCT CODIGO_CLIENTE FROM ZETRA_VEN.PEDIDO WHERE ROWNUM <= 2",
     {"10"}},
    {"counted before GROUP BY",
     "SELECT CODIGO_CLIENTE, COUNT(*) FROM ZETRA_VEN.PEDIDO P WHERE ROWNUM <= 2 "
     "GROUP BY CODIGO_CLIENTE ORDER BY P.CODIGO_CLIENTE",
     {"10|2"}},
    {"in one operand of UNION ALL",
     "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE ROWNUM = 1 UNION ALL SELECT 9 FROM DUAL",
     {"1", "9"}},
    {"first match as a value",
     "SELECT (SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE CODIGO_CLIENTE = 10 AND ROWNUM "
     "= 1) "
     "FROM DUAL",
     {"1"}},
    {"under OR it cannot be kept",
     "SELECT 1 FROM ZETRA_VEN.PEDIDO WHERE ROWNUM <= 2 OR CODIGO_CLIENTE = 11",
     {},
     "ORA-00900"},
    {"SELECT * with ROWNUM and ORDER BY",
     "SELECT * FROM ZETRA_VEN.PEDIDO WHERE ROWNUM <= 2 ORDER BY 1",
     {},
     "ORA-00900"},
};
// Indexes start again at 0 for each table, so the prefix given here is what keeps case0 of one
// table apart from case0 of another.
INSTANTIATE_TEST_SUITE_P(Rownum, OracleSql, ::testing::ValuesIn(kRownum), caseName);

// The bound is known only when the statement is opened, so the translation cannot rely on a
// literal. With 2 the rows 1 and 2 are taken first and sorted afterwards, giving 2, 1; sorting
// first would give 3, 2. A bound of 0 selects nothing. The values are bound as doubles, which must
// work as a row count.
TEST(RownumBound, ComesFromAParameter)
{
    auto connection = openPlant();
    const char* sql =
        "SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE ROWNUM <= :N ORDER BY 1 DESC";
    EXPECT_EQ(run(*connection, sql, {{u"N"_s, 2.0}}), (QStringList{u"2"_s, u"1"_s}));
    EXPECT_EQ(run(*connection, sql, {{u"N"_s, 0.0}}), QStringList());
}

// Whatever SQL the translation produces for ROWNUM and SYSDATE, the headings have to stay as
// typed, and a qualified column loses its alias: P.SEQUENCIAL_PEDIDO is headed SEQUENCIAL_PEDIDO.
// The ORDER BY matters here, because the numbers have to be assigned before the sort.
TEST(RownumBound, HeadsItsColumnAsRownum)
{
    auto connection = openPlant();
    db::Query q(*connection);
    q.setSql(u"SELECT ROWNUM, SYSDATE, P.SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO P WHERE ROWNUM <= 1 "
             "ORDER BY P.SEQUENCIAL_PEDIDO"_s);
    q.open();
    QStringList names;
    for (const db::Column& c : q.columns())
        names << c.name;
    EXPECT_EQ(names, (QStringList{u"ROWNUM"_s, u"SYSDATE"_s, u"SEQUENCIAL_PEDIDO"_s}));
}

// Saturday 11 May 2024, 08:30 in the small plant: ROMANEIO 101.
#define ROMANEIO_DATE(expr)                                                                        \
    "SELECT " expr " FROM ZETRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 101"

// The results follow from Saturday 11 May 2024. The ISO week began on Monday the 6th, the week on
// Sunday the 5th, and weeks of the year start on the weekday of 1 January, a Monday, so again the
// 6th. From 1 January to 2 February 1995 is one month and one day, 1 + 1/31 = 1.03225806. Unless
// FM is given, names are padded to the longest in their language: 13 characters for SEGUNDA-FEIRA,
// 9 for FEVEREIRO.
const Case kDates[] = {
    {"ADD_MONTHS to a shorter month",
     "SELECT TO_CHAR(ADD_MONTHS(TO_DATE('31/01/2024','DD/MM/YYYY'), 1), 'DD/MM/YYYY') FROM DUAL",
     {"29/02/2024"}},
    {"ADD_MONTHS from a last day",
     "SELECT TO_CHAR(ADD_MONTHS(TO_DATE('30/04/2024','DD/MM/YYYY'), 1), 'DD/MM/YYYY'), "
     "TO_CHAR(ADD_MONTHS(TO_DATE('29/02/2024','DD/MM/YYYY'), -12), 'DD/MM/YYYY') FROM DUAL",
     {"31/05/2024|28/02/2023"}},
    {"ADD_MONTHS keeps the time",
     ROMANEIO_DATE("TO_CHAR(ADD_MONTHS(DATA, 1), 'DD/MM/YYYY HH24:MI')"),
     {"11/06/2024 08:30"}},
    {"LAST_DAY",
     "SELECT TO_CHAR(LAST_DAY(TO_DATE('10/02/2023','DD/MM/YYYY')), 'DD/MM/YYYY') FROM DUAL",
     {"28/02/2023"}},
    {"MONTHS_BETWEEN of last days is whole",
     "SELECT MONTHS_BETWEEN(TO_DATE('31/03/2024','DD/MM/YYYY'), "
     "TO_DATE('29/02/2024','DD/MM/YYYY')) FROM DUAL",
     {"1"}},
    {"MONTHS_BETWEEN counts the rest in 31sts",
     "SELECT TO_CHAR(MONTHS_BETWEEN(TO_DATE('02/02/1995','DD/MM/YYYY'), "
     "TO_DATE('01/01/1995','DD/MM/YYYY')), 'FM9.99999999') FROM DUAL",
     {"1.03225806"}},
    {"NEXT_DAY by name in the session's language",
     ROMANEIO_DATE("TO_CHAR(NEXT_DAY(DATA, 'SEGUNDA-FEIRA'), 'DD/MM/YYYY'), "
                   "TO_CHAR(NEXT_DAY(DATA, 'sex'), 'DD/MM/YYYY HH24:MI')"),
     {"13/05/2024|17/05/2024 08:30"}},
    {"NEXT_DAY with a name of another language",
     ROMANEIO_DATE("NEXT_DAY(DATA, 'MONDAY')"),
     {},
     "ORA-01846"},
    {"EXTRACT",
     ROMANEIO_DATE("EXTRACT(YEAR FROM DATA), EXTRACT(MONTH FROM DATA), EXTRACT(DAY FROM DATA)"),
     {"2024|5|11"}},
    {"EXTRACT of a time field from a DATE",
     ROMANEIO_DATE("EXTRACT(HOUR FROM DATA)"),
     {},
     "ORA-30076"},
    {"TRUNC by quarter, ISO week, week, week of year, century",
     ROMANEIO_DATE(
         "TO_CHAR(TRUNC(DATA, 'Q'), 'DD/MM/YYYY') || ' ' || TO_CHAR(TRUNC(DATA, 'IW'), 'DD/MM') "
         "|| ' ' || TO_CHAR(TRUNC(DATA, 'D'), 'DD/MM') || ' ' || TO_CHAR(TRUNC(DATA, 'WW'), "
         "'DD/MM') "
         "|| ' ' || TO_CHAR(TRUNC(DATA, 'CC'), 'DD/MM/YYYY')"),
     {"01/04/2024 06/05 05/05 06/05 01/01/2001"}},
    {"ROUND by month, quarter, day, year",
     "SELECT TO_CHAR(ROUND(TO_DATE('16/05/2024','DD/MM/YYYY'), 'MM'), 'DD/MM/YYYY') || ' ' || "
     "TO_CHAR(ROUND(TO_DATE('15/05/2024','DD/MM/YYYY'), 'Q'), 'DD/MM/YYYY') || ' ' || "
     "TO_CHAR(ROUND(TO_DATE('16/05/2024','DD/MM/YYYY'), 'Q'), 'DD/MM/YYYY') || ' ' || "
     "TO_CHAR(ROUND(TO_DATE('10/05/2024 12:00','DD/MM/YYYY HH24:MI')), 'DD/MM/YYYY') || ' ' || "
     "TO_CHAR(ROUND(TO_DATE('01/07/2024','DD/MM/YYYY'), 'YEAR'), 'DD/MM/YYYY') FROM DUAL",
     {"01/06/2024 01/04/2024 01/07/2024 11/05/2024 01/01/2025"}},
    {"TO_CHAR day and week numbers",
     ROMANEIO_DATE("TO_CHAR(DATA, 'DDD D Q WW IW J W CC')"),
     {"132 7 2 19 19 2460442 2 21"}},
    {"TO_CHAR names in Brazilian Portuguese, padded unless FM",
     ROMANEIO_DATE("TO_CHAR(DATA, 'DY Dy MON Mon'), '[' || TO_CHAR(DATA, 'DAY') || ']', "
                   "'[' || TO_CHAR(DATA, 'MONTH') || ']', TO_CHAR(DATA, 'FMDay, DD \"de\" month')"),
     {"SÁB Sáb MAI Mai|[SÁBADO       ]|[MAIO     ]|Sábado, 11 de maio"}},
    {"TO_CHAR Roman month",
     ROMANEIO_DATE("'[' || TO_CHAR(DATA, 'RM') || ']' || TO_CHAR(DATA, 'FMrm')"),
     {"[V   ]v"}},
    {"TO_CHAR names in the language its third argument asks for",
     ROMANEIO_DATE("TO_CHAR(DATA, 'Day', 'NLS_DATE_LANGUAGE = ENGLISH') || '|' || "
                   "TO_CHAR(DATA, 'FMDAY MON', 'nls_date_language=''SPANISH''')"),
     {"Saturday |SÁBADO MAY"}},
    {"TO_CHAR with an unknown language",
     ROMANEIO_DATE("TO_CHAR(DATA, 'DAY', 'NLS_DATE_LANGUAGE = KLINGON')"),
     {},
     "ORA-12702"},
    {"TO_DATE reads names, day of year, Julian day, Roman month",
     "SELECT TO_CHAR(TO_DATE('10-mai-2024', 'DD-MON-YYYY'), 'DD/MM/YYYY') || ' ' || "
     "TO_CHAR(TO_DATE('10 MAIO 2024', 'DD MONTH YYYY'), 'DD/MM/YYYY') || ' ' || "
     "TO_CHAR(TO_DATE('131 2024', 'DDD YYYY'), 'DD/MM/YYYY') || ' ' || "
     "TO_CHAR(TO_DATE('2460441', 'J'), 'DD/MM/YYYY') || ' ' || "
     "TO_CHAR(TO_DATE('10/VIII/2024', 'DD/RM/YYYY'), 'DD/MM/YYYY') FROM DUAL",
     {"10/05/2024 10/05/2024 10/05/2024 10/05/2024 10/08/2024"}},
    {"TO_DATE with a month of another language",
     "SELECT TO_DATE('10-MAY-2024', 'DD-MON-YYYY') FROM DUAL",
     {},
     "ORA-01843"},
    {"TO_DATE refuses a week number",
     "SELECT TO_DATE('19 2024', 'WW YYYY') FROM DUAL",
     {},
     "ORA-01820"},
};
INSTANTIATE_TEST_SUITE_P(Dates, OracleSql, ::testing::ValuesIn(kDates), caseName);

// REMAINDER takes away the nearest multiple: 11/4 = 2.75 rounds to 3, giving 11 - 12 = -1, while
// 10/4 = 2.5 goes to the even 2, giving 10 - 8 = 2. MOD cuts the quotient instead, so MOD(-11, 4)
// is -11 + 8 = -3. In 'caixa 12' the digits start at position 7, and REGEXP_INSTR with a last
// argument of 1 gives the position after the match, 9.
const Case kNumbersAndText[] = {
    {"FLOOR and CEIL",
     "SELECT FLOOR(-2.5), CEIL(2.1), FLOOR(7), CEIL(-0.5) FROM DUAL",
     {"-3|3|7|0"}},
    {"MOD keeps the sign of the dividend",
     "SELECT MOD(-11, 4), MOD(11, -4), MOD(5.5, 2), MOD(7, 0) FROM DUAL",
     {"-3|3|1.5|7"}},
    {"REMAINDER rounds the quotient, a half to even",
     "SELECT REMAINDER(11, 4), REMAINDER(10, 4), REMAINDER(-11, 4), REMAINDER(1.5, 1) FROM DUAL",
     {"-1|2|1|-0.5"}},
    {"REMAINDER by zero", "SELECT REMAINDER(1, 0) FROM DUAL", {}, "ORA-01476"},
    {"SIGN, GREATEST, LEAST",
     "SELECT SIGN(-2.5), SIGN(0), GREATEST(1, 3, 2), LEAST('b', 'a') FROM DUAL",
     {"-1|0|3|a"}},
    {"POWER and SQRT",
     "SELECT POWER(2, 10), SQRT(16), CASE WHEN POWER(1.1, 2) = 1.21 THEN 'eq' END FROM DUAL",
     {"1024|4|eq"}},
    {"SQRT of a negative number", "SELECT SQRT(-1) FROM DUAL", {}, "ORA-01428"},
    {"POWER of a negative base to a fraction", "SELECT POWER(-8, 0.5) FROM DUAL", {}, "ORA-01428"},
    {"NVL2 and NULLIF",
     "SELECT NVL2(NULL, 'a', 'b'), NVL2(1, 'a', 'b'), NULLIF(1, 1), NULLIF(1, 2) FROM DUAL",
     {"b|a|<null>|1"}},
    {"INITCAP", "SELECT INITCAP('joão DA silva-souza 2a') FROM DUAL", {"João Da Silva-Souza 2a"}},
    {"TRANSLATE replaces and removes",
     "SELECT TRANSLATE('1-2-3', '-', '/'), TRANSLATE('abc', 'ab', 'x'), TRANSLATE('a', 'a', '') "
     "FROM DUAL",
     {"1/2/3|xc|<null>"}},
    {"REGEXP_LIKE with the i flag",
     "SELECT 1 FROM DUAL WHERE REGEXP_LIKE('ABC123', '^[a-z]+[0-9]+$', 'i')",
     {"1"}},
    {"REGEXP_LIKE is case-sensitive by default",
     "SELECT 1 FROM DUAL WHERE REGEXP_LIKE('ABC123', '^[a-z]+[0-9]+$')",
     {}},
    {"REGEXP_SUBSTR occurrence and subexpression",
     "SELECT REGEXP_SUBSTR('caixa 12, caixa 345', '[0-9]+', 1, 2), "
     "REGEXP_SUBSTR('SIF 1234-100524', '([0-9]+)-([0-9]+)', 1, 1, 'c', 2), "
     "REGEXP_SUBSTR('abc', 'x') FROM DUAL",
     {"345|100524|<null>"}},
    {"REGEXP_REPLACE with back references and an occurrence",
     "SELECT REGEXP_REPLACE('2024-05-10', '([0-9]+)-([0-9]+)-([0-9]+)', '\\3/\\2/\\1'), "
     "REGEXP_REPLACE('a.b.c', '\\.', NULL, 1, 2) FROM DUAL",
     {"10/05/2024|a.bc"}},
    {"REGEXP_INSTR and REGEXP_COUNT",
     "SELECT REGEXP_INSTR('caixa 12', '[0-9]+'), REGEXP_INSTR('caixa 12', '[0-9]+', 1, 1, 1), "
     "REGEXP_COUNT('a1b22c333', '[0-9]+') FROM DUAL",
     {"7|9|3"}},
    {"a pattern that does not compile",
     "SELECT REGEXP_SUBSTR('a', '(a') FROM DUAL",
     {},
     "ORA-12725"},
    {"an unknown match flag", "SELECT REGEXP_LIKE('a', 'a', 'q') FROM DUAL", {}, "ORA-01760"},
};
INSTANTIATE_TEST_SUITE_P(NumbersAndText, OracleSql, ::testing::ValuesIn(kNumbersAndText), caseName);

// NUMBER is decimal: sums, differences and products of decimals are exact,
// where SQLite's binary doubles are not.
const Case kDecimals[] = {
    {"0.1 + 0.2 = 0.3",
     "SELECT CASE WHEN 0.1 + 0.2 = 0.3 THEN 'eq' ELSE 'ne' END FROM DUAL",
     {"eq"}},
    {"0.3 - 0.1 = 0.2",
     "SELECT CASE WHEN 0.3 - 0.1 = 0.2 THEN 'eq' ELSE 'ne' END FROM DUAL",
     {"eq"}},
    {"1.1 * 1.1 = 1.21",
     "SELECT CASE WHEN 1.1 * 1.1 = 1.21 THEN 'eq' ELSE 'ne' END FROM DUAL",
     {"eq"}},
    {"a difference of close values",
     "SELECT CASE WHEN 1234567.89012345 - 1234567.89012344 = 0.00000001 THEN 'eq' ELSE 'ne' END "
     "FROM DUAL",
     {"eq"}},
    {"fifteen digits kept",
     "SELECT CASE WHEN 123456789012.345 + 0.001 = 123456789012.346 THEN 'eq' END FROM DUAL",
     {"eq"}},
    {"SUM of a decimal column",
     "SELECT CASE WHEN SUM(PESO) = 1 THEN 'eq' ELSE 'ne' END, SUM(PESO) FROM ZETRA_PCP.PESAGEM",
     {"eq|1"}},
    {"AVG of a decimal column",
     "SELECT CASE WHEN AVG(PESO) = 0.1 THEN 'eq' ELSE 'ne' END FROM ZETRA_PCP.PESAGEM",
     {"eq"}},
    {"SUM over a window",
     "SELECT ID, SUM(PESO) OVER (ORDER BY ID) FROM ZETRA_PCP.PESAGEM WHERE ID IN (3, 10) ORDER BY "
     "ID",
     {"3|0.1", "10|0.2"}},
    {"running SUM of every weighing reaches 1",
     "SELECT MAX(S) FROM (SELECT SUM(PESO) OVER (ORDER BY ID) S FROM ZETRA_PCP.PESAGEM) "
     "WHERE S = 1",
     {"1"}},
    {"decimal plus a column",
     "SELECT COUNT(*) FROM ZETRA_PCP.PESAGEM WHERE PESO + 0.2 = 0.3",
     {"10"}},
    {"SUM of nothing is NULL",
     "SELECT SUM(PESO), AVG(PESO) FROM ZETRA_PCP.PESAGEM WHERE ID > 99",
     {"<null>|<null>"}},
};
// Most of these cases compare inside the SQL, because a result such as 0.30000000000000004 could
// be rounded to 0.3 when it is written as text and hide the error. In the window case WHERE is
// applied first, so the running sum covers only rows 3 and 10 and goes from 0.1 to 0.2.
INSTANTIATE_TEST_SUITE_P(Decimals, OracleSql, ::testing::ValuesIn(kDecimals), caseName);

TEST(Decimals, WholeNumbersKeepSqlitesOwnArithmetic)
{
    // The report's sums of quantities and lengths are whole: SQLite computes
    // them exactly at full speed, so they must not go through a function.
    auto connection = openPlantWithWeights();
    // This query is never opened. explain() gives the translated SQL, which is what is checked
    // here, since the results alone would not show which arithmetic was used.
    db::Query q(*connection);
    q.setSql(
        u"SELECT ID + 1, ID * 2, SUM(ID), LENGTH('abc') - 2 FROM ZETRA_PCP.PESAGEM GROUP BY ID"_s);
    const QString sql = q.explain();
    EXPECT_FALSE(sql.contains(u"ora_add"_s) || sql.contains(u"ora_mul"_s) ||
                 sql.contains(u"ora_sum"_s) || sql.contains(u"ora_sub"_s))
        << sql.toStdString();
    // The counterpart with PESO, which has three decimals: one decimal operand is enough to need
    // the function, even when the other is the whole number 1. It also shows that the function
    // names do appear in the translated text, without which the check for their absence above
    // would prove nothing.
    q.setSql(u"SELECT PESO + 1, SUM(PESO) FROM ZETRA_PCP.PESAGEM GROUP BY PESO"_s);
    EXPECT_TRUE(q.explain().contains(u"ora_add"_s) && q.explain().contains(u"ora_sum"_s))
        << q.explain().toStdString();
}

// SQLite by itself takes the first row of a subquery used as a value and ignores the rest, so the
// error has to come from the translation. What counts is the rows the subquery finally gives: two
// groups are too many, while a UNION of two equal rows is one. In the correlated case the count
// applies to each outer row separately, and an order without a match gives NULL.
const Case kSingleRow[] = {
    {"two rows as a value",
     "SELECT (SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO) FROM DUAL",
     {},
     "ORA-01427"},
    {"two rows compared",
     "SELECT 1 FROM DUAL WHERE 1 = (SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE "
     "CODIGO_CLIENTE = 10)",
     {},
     "ORA-01427"},
    {"two groups",
     "SELECT (SELECT COUNT(*) FROM ZETRA_VEN.PEDIDO GROUP BY CODIGO_CLIENTE) FROM DUAL",
     {},
     "ORA-01427"},
    {"one row",
     "SELECT (SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE CODIGO_CLIENTE = 11) FROM DUAL",
     {"3"}},
    {"no row is NULL",
     "SELECT (SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO WHERE CODIGO_CLIENTE = 0) FROM DUAL",
     {"<null>"}},
    {"one row for each outer row",
     "SELECT P.SEQUENCIAL_PEDIDO, (SELECT R.PLACA_VEICULO FROM ZETRA_VEN.ROMANEIO R "
     "WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) FROM ZETRA_VEN.PEDIDO P ORDER BY 1",
     {"1|ABC1234", "2|<null>", "3|XYZ9A88"}},
    {"a union that gives one row",
     "SELECT (SELECT 1 FROM DUAL UNION SELECT 1 FROM DUAL) FROM DUAL",
     {"1"}},
};
INSTANTIATE_TEST_SUITE_P(SingleRow, OracleSql, ::testing::ValuesIn(kSingleRow), caseName);

// The steps share one connection, since the language belongs to the session and each step builds
// on the one before. SÁBADO is the same word in Portuguese and Spanish, so between those two only
// the month, MAIO or MAYO, shows that the change took effect.
TEST(DateLanguage, AlterSessionChangesTheNames)
{
    auto connection = openPlant();
    const char* sql = ROMANEIO_DATE("TO_CHAR(DATA, 'FMDAY DD MONTH')");
    EXPECT_EQ(run(*connection, sql), QStringList{u"SÁBADO 11 MAIO"_s});
    db::Query alter(*connection);
    // The three values cover the three ways to write the name: a quoted string, a bare word, and
    // double quotes, needed for a name with a space. The last one goes back to the language the
    // session started in.
    for (const auto& [language, text] :
         {std::pair{"'SPANISH'", "SÁBADO 11 MAYO"}, std::pair{"AMERICAN", "SATURDAY 11 MAY"},
          std::pair{"\"BRAZILIAN PORTUGUESE\"", "SÁBADO 11 MAIO"}}) {
        SCOPED_TRACE(language);
        alter.setSql(u"ALTER SESSION SET NLS_DATE_LANGUAGE = "_s + QString::fromUtf8(language));
        alter.execute();
        // The SQL text is the same each time, so a result or a translation kept from the previous
        // language would show up here.
        EXPECT_EQ(run(*connection, sql), QStringList{QString::fromUtf8(text)});
    }
    // An unknown language is refused, and so is a setting such as NLS_SORT that is not supported,
    // instead of being accepted without effect.
    alter.setSql(u"ALTER SESSION SET NLS_DATE_LANGUAGE = KLINGON"_s);
    EXPECT_THROW(alter.execute(), db::Error);
    alter.setSql(u"ALTER SESSION SET NLS_SORT = BINARY"_s);
    EXPECT_THROW(alter.execute(), db::Error);
}

// Statements nested thousands of levels deep, typed or generated: each ends
// in an error that names what is nested, never in a crash.
struct Deep
{
    // This is both the label in a failure report and the words the error message has to contain,
    // so it must match the wording of the message exactly.
    const char* construct;
    QString sql;
};

QString repeated(const char* piece, int times)
{
    return QString::fromUtf8(piece).repeated(times);
}

// Opening and closing pieces are repeated equally often, so depth is the only thing wrong with a
// statement. The space after each minus sign is needed, as two in a row would start a comment. The
// chain of + 1 looks flat, but the operator groups to the left, so each term puts the expression
// one level deeper.
std::vector<Deep> deepStatements()
{
    return {
        {"parentheses",
         u"SELECT "_s + repeated("(", 10000) + u"1"_s + repeated(")", 10000) + u" FROM DUAL"_s},
        {"signs", u"SELECT "_s + repeated("- ", 20000) + u"1 FROM DUAL"_s},
        {"subqueries",
         repeated("SELECT (", 1000) + u"SELECT 1 FROM DUAL"_s + repeated(") FROM DUAL", 1000)},
        {"CASE expressions", u"SELECT "_s + repeated("CASE WHEN 1 = 1 THEN ", 1000) + u"1"_s +
                                 repeated(" END", 1000) + u" FROM DUAL"_s},
        {"NOT operators", u"SELECT 1 FROM DUAL WHERE "_s + repeated("NOT ", 5000) + u"1 = 1"_s},
        {"function calls",
         u"SELECT "_s + repeated("ABS(", 5000) + u"1"_s + repeated(")", 5000) + u" FROM DUAL"_s},
        {"operators", u"SELECT 1"_s + repeated(" + 1", 100000) + u" FROM DUAL"_s},
        {"IN lists", u"SELECT 1 FROM DUAL WHERE 1 IN ("_s + repeated("1 IN (", 2000) + u"1"_s +
                         repeated(")", 2000) + u")"_s},
    };
}

TEST(Nesting, TooDeepIsAnErrorNamingTheConstruct)
{
    auto connection = openPlant();
    for (const Deep& d : deepStatements()) {
        SCOPED_TRACE(d.construct);
        db::Query q(*connection);
        q.setSql(d.sql);
        try {
            q.open();
            // ADD_FAILURE records the failure and lets the loop go on, where FAIL would leave the
            // test and skip the remaining constructs.
            ADD_FAILURE() << "ran";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(d.construct)))
                << e.message().toStdString();
            // The message has to state the limit as well, so that the user learns how far the
            // statement must be reduced. The shallowest statement in the list repeats its
            // construct 1000 times.
            EXPECT_TRUE(e.message().contains(u"500"_s)) << e.message().toStdString();
        }
    }
}

// Guards against a limit that refuses ordinary nesting. Twenty parentheses around -1 leave -1,
// twenty ABS calls leave 2 unchanged, and the sum is 1, so the test also shows that nested signs
// and calls are still evaluated correctly.
TEST(Nesting, DeepButWithinTheLimitRuns)
{
    auto connection = openPlant();
    const QString sql = u"SELECT "_s + repeated("(", 20) + u"- 1"_s + repeated(")", 20) + u" + "_s +
                        repeated("ABS(", 20) + u"2"_s + repeated(")", 20) + u" FROM DUAL"_s;
    db::Query q(*connection);
    q.setSql(sql);
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 1);
}

} // namespace
