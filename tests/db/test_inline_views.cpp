// Inline views written for SQLite's planner. Outer-joined inline views that
// are joins of several tables (the report's CCO view of quartered carcasses)
// run on the embedded database as a chain of LEFT JOINs of their own tables.
// The chain must give exactly the rows of the plain outer join of the view:
// every duplicate, a NULL view row for a lot without a match, nothing for a
// partial match, and the outer join's conditions and filters where Oracle
// applies them. A view whose rows a block only groups stays apart from the
// grouping.
#include "tests/db/DialectFixture.h"
#include "db/NativeStatement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Entry lots and their quartering back to slaughter records, lots and
// products: lot 1 has one match, lot 2 two, lot 7 two identical ones, lot 6
// one CCO quarter and one of another product, lot 3 only a non-CCO quarter,
// lot 5 a quarter whose slaughter record is missing, lot 4 no quarter, one lot
// has no number and one quarter no lot.
std::unique_ptr<db::Connection> openQuartering()
{
    // SQLite gives each :memory: connection an empty database of its own, so no test sees
    // another's rows.
    auto c = db::Connection::openEmbedded(QStringLiteral(":memory:"), QStringLiteral("conferente"));
    // This text goes to SQLite as it stands, so each table gets one quoted name with the dot
    // inside it: "ZETRA_PCP.QUARTEIO" is a single name, not a table in an attached database. The
    // plain SQL below uses the same names.
    c->executeNative(QString::fromUtf8(R"sql(
CREATE TABLE "ZETRA_PCP.LOTE_ENTRADA"(ID_LOTE_ENTRADA NUMBER, NUMERO_CAIXA VARCHAR2(20));
CREATE TABLE "ZETRA_PCP.QUARTEIO"(ID_QUARTEIO NUMBER, ID_LOTE_ENTRADA NUMBER,
    ID_REGISTRO_ABATE NUMBER, SEQUENCIAL_PRODUTO NUMBER);
CREATE TABLE "ZETRA_PEC.REGISTRO_ABATE"(ID_REGISTRO_ABATE NUMBER, ID_LOTE_ABATE NUMBER);
CREATE TABLE "ZETRA_PEC.LOTE_ABATE"(ID_LOTE_ABATE NUMBER, ORIGEM VARCHAR2(100), RASTREADO NUMBER);
CREATE TABLE "ZETRA_VEN.PRODUTO"(SEQUENCIAL_PRODUTO NUMBER, TIPO_CLASSIFICACAO VARCHAR2(5));
INSERT INTO "ZETRA_PCP.LOTE_ENTRADA" VALUES (1, 'c1'), (2, 'c2'), (3, 'c3'), (4, 'c4'),
    (5, 'c5'), (6, 'c6'), (7, 'c7'), (NULL, 'sem lote');
INSERT INTO "ZETRA_PCP.QUARTEIO" VALUES (10, 1, 100, 1), (20, 2, 100, 1), (21, 2, 101, 1),
    (30, 3, 100, 2), (50, 5, 999, 1), (60, 6, 100, 1), (61, 6, 101, 2), (70, 7, 101, 1),
    (71, 7, 101, 1), (80, NULL, 100, 1);
INSERT INTO "ZETRA_PEC.REGISTRO_ABATE" VALUES (100, 1000), (101, 1001);
INSERT INTO "ZETRA_PEC.LOTE_ABATE" VALUES (1000, 'Fazenda Boa Vista', 1), (1001, NULL, 0);
INSERT INTO "ZETRA_VEN.PRODUTO" VALUES (1, 'CCO'), (2, 'CSO');
)sql"));
    return c;
}

// The report's view of quartered carcasses of one classification.
const char* const ccoView =
    "(SELECT Q.ID_QUARTEIO, Q.ID_LOTE_ENTRADA,\n"
    "        decode(LA.RASTREADO, 1, 'S' || LA.ORIGEM, '-') RASTREABILIDADE,\n"
    "        NVL(LA.ORIGEM, 'sem origem') ORIGEM, P.TIPO_CLASSIFICACAO,\n"
    "        :SIF || LA.ORIGEM CODIGO\n"
    "   FROM ZETRA_PCP.QUARTEIO Q, ZETRA_PEC.REGISTRO_ABATE R,\n"
    "        ZETRA_PEC.LOTE_ABATE LA, ZETRA_VEN.PRODUTO P\n"
    "  WHERE R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE\n"
    "    AND LA.ID_LOTE_ABATE = R.ID_LOTE_ABATE\n"
    "    AND Q.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    "    AND P.TIPO_CLASSIFICACAO = 'CCO') CCO\n";

// The same view as SQLite runs it without the chain: a LEFT JOIN of the
// subquery, which SQLite builds whole.
const char* const ccoNaive =
    "(SELECT Q.ID_QUARTEIO, Q.ID_LOTE_ENTRADA,\n"
    "        CASE WHEN LA.RASTREADO = 1 THEN 'S' || LA.ORIGEM ELSE '-' END RASTREABILIDADE,\n"
    "        ifnull(LA.ORIGEM, 'sem origem') ORIGEM, P.TIPO_CLASSIFICACAO\n"
    "   FROM \"ZETRA_PCP.QUARTEIO\" Q, \"ZETRA_PEC.REGISTRO_ABATE\" R,\n"
    "        \"ZETRA_PEC.LOTE_ABATE\" LA, \"ZETRA_VEN.PRODUTO\" P\n"
    "  WHERE R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE\n"
    "    AND LA.ID_LOTE_ABATE = R.ID_LOTE_ABATE\n"
    "    AND Q.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    "    AND P.TIPO_CLASSIFICACAO = 'CCO') CCO\n";

// Holds one query in two dialects, with the expected rows written out as a third witness, so a
// mistake shared by both texts still shows. The unnamed namespace keeps this Case apart from the
// one in the other dialect tests.
struct Case
{
    const char* title;
    std::string oracle; ///< the module's dialect
    std::string naive;  ///< plain SQLite: the view as a LEFT JOIN subquery
    // Must equal the number of columns the naive text selects, since nativeRows reads exactly this
    // many cells from each row.
    int columns;
    bool chained; ///< the translation joins the view's tables
    std::vector<const char*> rows;
};

// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of Case
// with this signature. Without it a failed case would be shown as raw bytes instead of its title.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.title;
}

// In the Oracle texts the view follows a comma and its join condition stands in WHERE with (+); in
// the plain ones the same condition stands in ON. The plain texts that sort a NULL lot say NULLS
// LAST, because SQLite puts NULLs first by default and Oracle puts them last when going up.
// Element 0 must stay a chained CCO case, as ViewChainShape reads it.
std::vector<Case> cases()
{
    const std::string lots = "  FROM ZETRA_PCP.LOTE_ENTRADA LE,\n";
    const std::string naiveLots = "  FROM \"ZETRA_PCP.LOTE_ENTRADA\" LE LEFT JOIN\n";
    // Lot 6 has quarters 60 (CCO) and 61 (CSO). In the CCO view 61 must vanish without leaving a
    // NULL row beside 60. In the marked-test case lot 6 joins 61, then the unmarked <> 61 removes
    // that row, so the lot is missing; as a join condition it would leave 6 with NULLs. In the
    // constant-only case lot 4 has no quarter, so its product stays NULL although a CSO product
    // exists. With DISTINCT, lot 7's two equal quarters give one row, where a chain would give
    // two.
    return {
        {"every match once, duplicates kept, NULL rows without a match",
         "SELECT LE.ID_LOTE_ENTRADA, CCO.ID_QUARTEIO, CCO.RASTREABILIDADE, CCO.ORIGEM,\n"
         "       CCO.TIPO_CLASSIFICACAO\n" +
             lots + ccoView + " WHERE LE.ID_LOTE_ENTRADA = CCO.ID_LOTE_ENTRADA(+)\n ORDER BY 1, 2",
         "SELECT LE.ID_LOTE_ENTRADA, CCO.ID_QUARTEIO, CCO.RASTREABILIDADE, CCO.ORIGEM,\n"
         "       CCO.TIPO_CLASSIFICACAO\n" +
             naiveLots + ccoNaive +
             " ON LE.ID_LOTE_ENTRADA = CCO.ID_LOTE_ENTRADA\n ORDER BY 1 NULLS LAST, 2 NULLS LAST",
         5,
         true,
         {"1|10|SFazenda Boa Vista|Fazenda Boa Vista|CCO",
          "2|20|SFazenda Boa Vista|Fazenda Boa Vista|CCO", "2|21|-|sem origem|CCO",
          "3|<null>|<null>|<null>|<null>", "4|<null>|<null>|<null>|<null>",
          "5|<null>|<null>|<null>|<null>", "6|60|SFazenda Boa Vista|Fazenda Boa Vista|CCO",
          "7|70|-|sem origem|CCO", "7|71|-|sem origem|CCO", "<null>|<null>|<null>|<null>|<null>"}},
        {"identical view rows weigh twice in a sum",
         "SELECT LE.ID_LOTE_ENTRADA, CCO.RASTREABILIDADE, COUNT(*), NVL(CCO.ORIGEM, 'x')\n" + lots +
             ccoView +
             " WHERE LE.ID_LOTE_ENTRADA = CCO.ID_LOTE_ENTRADA(+)\n"
             " GROUP BY LE.ID_LOTE_ENTRADA, CCO.RASTREABILIDADE, CCO.ORIGEM ORDER BY 1, 2",
         "SELECT LE.ID_LOTE_ENTRADA, CCO.RASTREABILIDADE, COUNT(*), ifnull(CCO.ORIGEM, 'x')\n" +
             naiveLots + ccoNaive +
             " ON LE.ID_LOTE_ENTRADA = CCO.ID_LOTE_ENTRADA\n"
             " GROUP BY LE.ID_LOTE_ENTRADA, CCO.RASTREABILIDADE, CCO.ORIGEM"
             " ORDER BY 1 NULLS LAST, 2 NULLS LAST",
         4,
         true,
         {"1|SFazenda Boa Vista|1|Fazenda Boa Vista", "2|-|1|sem origem",
          "2|SFazenda Boa Vista|1|Fazenda Boa Vista", "3|<null>|1|x", "4|<null>|1|x",
          "5|<null>|1|x", "6|SFazenda Boa Vista|1|Fazenda Boa Vista", "7|-|2|sem origem",
          "<null>|<null>|1|x"}},
        {"an enclosing query reads the view's columns by name",
         "SELECT X.ID_LOTE_ENTRADA, X.RASTREABILIDADE, X.ORIGEM FROM (\n"
         "SELECT LE.ID_LOTE_ENTRADA, CCO.RASTREABILIDADE, CCO.ORIGEM\n" +
             lots + ccoView +
             " WHERE LE.ID_LOTE_ENTRADA = CCO.ID_LOTE_ENTRADA(+)) X\n"
             " WHERE X.ID_LOTE_ENTRADA IN (2, 4) ORDER BY 1, 2",
         "SELECT X.ID_LOTE_ENTRADA, X.RASTREABILIDADE, X.ORIGEM FROM (\n"
         "SELECT LE.ID_LOTE_ENTRADA, CCO.RASTREABILIDADE, CCO.ORIGEM\n" +
             naiveLots + ccoNaive +
             " ON LE.ID_LOTE_ENTRADA = CCO.ID_LOTE_ENTRADA) X\n"
             " WHERE X.ID_LOTE_ENTRADA IN (2, 4) ORDER BY 1, 2",
         3,
         true,
         {"2|-|sem origem", "2|SFazenda Boa Vista|Fazenda Boa Vista", "4|<null>|<null>"}},
        {"a marked test on a later table joins, an unmarked one filters",
         "SELECT LE.ID_LOTE_ENTRADA, V.ID_QUARTEIO, V.TIPO_CLASSIFICACAO\n" + lots +
             " (SELECT Q.ID_QUARTEIO, Q.ID_LOTE_ENTRADA, P.TIPO_CLASSIFICACAO\n"
             "    FROM ZETRA_PCP.QUARTEIO Q, ZETRA_VEN.PRODUTO P\n"
             "   WHERE Q.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) V\n"
             " WHERE LE.ID_LOTE_ENTRADA = V.ID_LOTE_ENTRADA(+)\n"
             "   AND V.TIPO_CLASSIFICACAO(+) = 'CSO'\n"
             "   AND LE.ID_LOTE_ENTRADA IN (3, 4, 6)\n"
             "   AND NVL(V.ID_QUARTEIO, 0) <> 61\n ORDER BY 1, 2",
         "SELECT LE.ID_LOTE_ENTRADA, V.ID_QUARTEIO, V.TIPO_CLASSIFICACAO\n" + naiveLots +
             " (SELECT Q.ID_QUARTEIO, Q.ID_LOTE_ENTRADA, P.TIPO_CLASSIFICACAO\n"
             "    FROM \"ZETRA_PCP.QUARTEIO\" Q, \"ZETRA_VEN.PRODUTO\" P\n"
             "   WHERE Q.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) V\n"
             " ON LE.ID_LOTE_ENTRADA = V.ID_LOTE_ENTRADA AND V.TIPO_CLASSIFICACAO = 'CSO'\n"
             " WHERE LE.ID_LOTE_ENTRADA IN (3, 4, 6) AND ifnull(V.ID_QUARTEIO, 0) <> 61\n"
             " ORDER BY 1, 2",
         3,
         true,
         {"3|30|CSO", "4|<null>|<null>"}},
        {"a table tied to the chain by a constant only stays NULL without a match",
         "SELECT LE.ID_LOTE_ENTRADA, V.ID_QUARTEIO, V.TIPO_CLASSIFICACAO\n" + lots +
             " (SELECT Q.ID_QUARTEIO, Q.ID_LOTE_ENTRADA, P.TIPO_CLASSIFICACAO\n"
             "    FROM ZETRA_PCP.QUARTEIO Q, ZETRA_VEN.PRODUTO P\n"
             "   WHERE P.TIPO_CLASSIFICACAO = 'CSO') V\n"
             " WHERE LE.ID_LOTE_ENTRADA = V.ID_LOTE_ENTRADA(+)\n"
             "   AND LE.ID_LOTE_ENTRADA IN (2, 4)\n ORDER BY 1, 2",
         "SELECT LE.ID_LOTE_ENTRADA, V.ID_QUARTEIO, V.TIPO_CLASSIFICACAO\n" + naiveLots +
             " (SELECT Q.ID_QUARTEIO, Q.ID_LOTE_ENTRADA, P.TIPO_CLASSIFICACAO\n"
             "    FROM \"ZETRA_PCP.QUARTEIO\" Q, \"ZETRA_VEN.PRODUTO\" P\n"
             "   WHERE P.TIPO_CLASSIFICACAO = 'CSO') V\n"
             " ON LE.ID_LOTE_ENTRADA = V.ID_LOTE_ENTRADA\n"
             " WHERE LE.ID_LOTE_ENTRADA IN (2, 4) ORDER BY 1, 2",
         3,
         true,
         {"2|20|CSO", "2|21|CSO", "4|<null>|<null>"}},
        {"a view that merges rows stays a subquery",
         "SELECT LE.ID_LOTE_ENTRADA, V.TIPO_CLASSIFICACAO\n" + lots +
             " (SELECT DISTINCT Q.ID_LOTE_ENTRADA, P.TIPO_CLASSIFICACAO\n"
             "    FROM ZETRA_PCP.QUARTEIO Q, ZETRA_VEN.PRODUTO P\n"
             "   WHERE Q.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) V\n"
             " WHERE LE.ID_LOTE_ENTRADA = V.ID_LOTE_ENTRADA(+)\n"
             "   AND LE.ID_LOTE_ENTRADA IN (6, 7)\n ORDER BY 1, 2",
         "SELECT LE.ID_LOTE_ENTRADA, V.TIPO_CLASSIFICACAO\n" + naiveLots +
             " (SELECT DISTINCT Q.ID_LOTE_ENTRADA, P.TIPO_CLASSIFICACAO\n"
             "    FROM \"ZETRA_PCP.QUARTEIO\" Q, \"ZETRA_VEN.PRODUTO\" P\n"
             "   WHERE Q.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) V\n"
             " ON LE.ID_LOTE_ENTRADA = V.ID_LOTE_ENTRADA\n"
             " WHERE LE.ID_LOTE_ENTRADA IN (6, 7) ORDER BY 1, 2",
         2,
         false,
         {"6|CCO", "6|CSO", "7|CCO"}},
    };
}

// Runs plain SQL on SQLite without the Oracle translation and writes the rows as text. The |
// between cells and the mark for NULL have to match those of rowsOf, since the two lists are
// compared string by string.
QStringList nativeRows(db::Connection& c, const std::string& sql, int columns)
{
    db::NativeStatement s(c, QString::fromStdString(sql));
    QStringList rows;
    while (s.next()) {
        QStringList cells;
        for (int i = 0; i < columns; ++i)
            cells << (s.value(i).isNull() ? QStringLiteral("<null>") : s.value(i).toString());
        rows << cells.join(u'|');
    }
    return rows;
}

class ViewChain : public ::testing::TestWithParam<Case>
{
};

// Compares the rows with the written list and with the plain SQL on the same data, then checks the
// form of the translation. That last check is needed because a view left as a subquery can return
// the same rows, so the rows alone do not show whether the chain was built.
TEST_P(ViewChain, GivesTheRowsOfThePlainOuterJoin)
{
    const Case& c = GetParam();
    auto connection = openQuartering();
    db::Query q(*connection);
    q.setSql(QString::fromStdString(c.oracle));
    // Bound for every case, although the last three texts do not name it, so a bind without a
    // place in the text has to be accepted.
    q.bind(QStringLiteral("SIF"), QStringLiteral("1234"));
    const std::string translated = q.explain().toStdString();
    try {
        q.open();
    } catch (const db::Error& e) {
        FAIL() << e.message().toStdString() << "\n" << translated;
    }
    QStringList expected;
    for (const char* row : c.rows)
        expected << QString::fromUtf8(row);
    const QStringList rows = rowsOf(q);
    EXPECT_EQ(rows, expected) << translated;
    EXPECT_EQ(rows, nativeRows(*connection, c.naive, c.columns)) << translated;
    // A view kept whole shows up as LEFT JOIN (SELECT. The case with an enclosing query has its
    // subquery after FROM, which this text does not match, so it still counts as chained.
    EXPECT_EQ(q.explain().contains(QStringLiteral("LEFT JOIN (SELECT")), !c.chained) << translated;
}

INSTANTIATE_TEST_SUITE_P(Dialect, ViewChain, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Pins the exact text of the translation, so a change in how aliases are built, such as CCO.Q for
// table Q of view CCO, has to be made here too.
TEST(ViewChainShape, EachTableJoinsByItsKeyAndOnlyWhatTheRestCanComplete)
{
    auto connection = openQuartering();
    db::Query q(*connection);
    q.setSql(QString::fromStdString(cases()[0].oracle));
    q.bind(QStringLiteral("SIF"), QStringLiteral("1234"));
    // The EXISTS looked for below keeps out partial matches. Quarter 50 of lot 5 points to
    // slaughter record 999, which does not exist: joined by lot alone, it would show 50 where the
    // view's columns must be NULL.
    const QString sql = q.explain();
    // The quarter joins first, by the lot, and only when its slaughter
    // record, lot and CCO product exist; the view's expressions read NULL
    // without a match.
    const qsizetype quarter = sql.indexOf(QStringLiteral(
        "LEFT JOIN \"ZETRA_PCP.QUARTEIO\" AS \"CCO.Q\" ON (\"LE\".\"ID_LOTE_ENTRADA\" = "
        "\"CCO.Q\".\"ID_LOTE_ENTRADA\") AND EXISTS (SELECT 1 FROM \"ZETRA_PEC.REGISTRO_ABATE\" AS "
        "\"CCO.R\""));
    // LEFT JOIN in front of the name picks the table's own join, because the same table and alias
    // already occur inside the quarter's EXISTS.
    const qsizetype record =
        sql.indexOf(QStringLiteral("LEFT JOIN \"ZETRA_PEC.REGISTRO_ABATE\" AS \"CCO.R\" ON"));
    const qsizetype lot =
        sql.indexOf(QStringLiteral("LEFT JOIN \"ZETRA_PEC.LOTE_ABATE\" AS \"CCO.LA\" ON"));
    const qsizetype product =
        sql.indexOf(QStringLiteral("LEFT JOIN \"ZETRA_VEN.PRODUTO\" AS \"CCO.P\" ON"));
    // Once the quarter is found, the rising order proves the other joins too, as a missing one
    // would be -1. It also makes product a valid start for the mid call further down.
    ASSERT_GE(quarter, 0) << sql.toStdString();
    EXPECT_LT(quarter, record) << sql.toStdString();
    EXPECT_LT(record, lot) << sql.toStdString();
    EXPECT_LT(lot, product) << sql.toStdString();
    // The guard is needed because an expression can turn NULLs into text: for lot 4, which has no
    // quarter, decode would fall to its default '-' where the expected cell is NULL. The tested
    // column is the one compared with the lot, so it cannot be NULL in a matched row.
    EXPECT_TRUE(sql.contains(
        QStringLiteral("CASE WHEN \"CCO.Q\".\"ID_LOTE_ENTRADA\" IS NOT NULL THEN ora_decode(")))
        << sql.toStdString();
    // The last table has nothing left to complete.
    EXPECT_FALSE(sql.mid(product).contains(QStringLiteral("EXISTS"))) << sql.toStdString();
    // The view's columns keep their names as result columns.
    q.open();
    QStringList names;
    for (const db::Column& c : q.columns())
        names << c.name;
    EXPECT_EQ(names, QStringList({QStringLiteral("ID_LOTE_ENTRADA"), QStringLiteral("ID_QUARTEIO"),
                                  QStringLiteral("RASTREABILIDADE"), QStringLiteral("ORIGEM"),
                                  QStringLiteral("TIPO_CLASSIFICACAO")}));
}

TEST(GroupedView, RunsApartFromTheGroupingUnlessTheBlockFiltersIt)
{
    auto connection = openQuartering();
    // This view joins by lot only, so quarter 50 counts for lot 5 although its slaughter record is
    // missing. Lot 4 has no quarter, and the NULL lot never equals the NULL of quarter 80, so
    // neither forms a group.
    const char* const grouped = "SELECT T.ID_LOTE_ENTRADA, COUNT(*) QUARTOS\n"
                                "  FROM (SELECT LE.ID_LOTE_ENTRADA, Q.ID_QUARTEIO\n"
                                "          FROM ZETRA_PCP.LOTE_ENTRADA LE, ZETRA_PCP.QUARTEIO Q\n"
                                "         WHERE LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA) T\n";
    // Inside this test the array hides the cases() function. Both tails go onto the same view; the
    // filter > 5 leaves lots 6 and 7, with their counts still at 2.
    const struct
    {
        std::string tail;
        bool apart;
        QStringList rows;
    } cases[] = {
        {" GROUP BY T.ID_LOTE_ENTRADA ORDER BY 1",
         true,
         {QStringLiteral("1|1"), QStringLiteral("2|2"), QStringLiteral("3|1"),
          QStringLiteral("5|1"), QStringLiteral("6|2"), QStringLiteral("7|2")}},
        {" WHERE T.ID_LOTE_ENTRADA > 5 GROUP BY T.ID_LOTE_ENTRADA ORDER BY 1",
         false,
         {QStringLiteral("6|2"), QStringLiteral("7|2")}},
    };
    for (const auto& c : cases) {
        db::Query q(*connection);
        q.setSql(QString::fromUtf8(grouped) + QString::fromStdString(c.tail));
        const QString sql = q.explain();
        q.open();
        EXPECT_EQ(rowsOf(q), c.rows) << sql.toStdString();
        // SQLite reads a negative LIMIT as no limit, so the clause changes no row, but it stops
        // SQLite from merging the subquery into the grouping query around it. It would also keep
        // the filter > 5 from moving into the view, so the second case expects it to be absent.
        EXPECT_EQ(sql.contains(QStringLiteral(" LIMIT -1) AS \"T\"")), c.apart)
            << sql.toStdString();
    }
}

} // namespace
