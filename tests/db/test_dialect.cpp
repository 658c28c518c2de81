// The module's Oracle statements on the embedded database: the rows Oracle
// would return, the statements it refuses, and user text kept out of SQL.
#include "tests/db/DialectFixture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

namespace {

// One bind of a case, named as Query::bind takes it, without the colon: D1 for :D1. The name is
// read as Latin-1, so it must stay plain ASCII.
struct Param
{
    const char* name;
    db::Value value;
};

// The texts are held as bare pointers, so what they point to must outlive the test run, as string
// literals and the static texts in oracleCases do. Rows are listed in order, with cells joined by
// | and an empty list when the query must return nothing.
struct Case
{
    const char* title;
    const char* sql;
    std::vector<Param> params;
    std::vector<const char*> rows;
};

// Gives midnight at the start of the day in local time, so a range that ends on day(2024, 5, 10)
// stops at 00:00 and leaves out what was labelled later that day.
QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// Element 0 has to stay the outer-join chain, because OuterJoinOrder takes its SQL from there.
// Test names come from positions, so a case put in the middle renames those after it.
std::vector<Case> oracleCases()
{
    // Shared by four cases whose tails add an ORDER BY, with or without one more AND condition.
    // Order 2 comes back without a vehicle and order 3 without a driver, which tells the two outer
    // joins apart.
    const char* chain = "SELECT PED.SEQUENCIAL_PEDIDO, ROM.PLACA_VEICULO, FUN.NOME\n"
                        "  FROM ZETRA_RH.FUNCIONARIO FUN, ZETRA_VEN.ROMANEIO ROM, ZETRA_VEN.PEDIDO PED\n"
                        " WHERE ROM.CODIGO_MOTORISTA = FUN.CODIGO_FUNCIONARIO(+)\n"
                        "   AND PED.SEQUENCIAL_ROMANEIO = ROM.SEQUENCIAL_ROMANEIO (+)\n";
    auto with = [chain](const char* tail) { return QByteArray(chain) + tail; };
    // Built once: the cases point into these texts for the whole run.
    static const std::vector<QByteArray> keep = {
        with("ORDER BY 1"), with("  AND FUN.NOME = 'JOÃO DA CONCEIÇÃO' ORDER BY 1"),
        with("  AND FUN.ATIVO(+) = 'N' ORDER BY 1"), with("  AND FUN.NOME IS NULL ORDER BY 1")};
    // Some results worked out: 0.99999 of a day is 86399.136 seconds, so adding it to midnight on
    // the 10th reaches 23:59:59 that day. TO_CHAR keeps a place for the sign, so '09' gives three
    // characters and '999999' gives seven. For the plant code, a box number of 10 characters is
    // cut from 10 - 2 = 8, which leaves its last three. DECODE with Seq at 0 returns the order's
    // own number, so each of the 3 orders equals itself.
    return {
        {"outer-join chain keeps every order", keep[0].constData(), {},
         {"1|ABC1234|JOÃO DA CONCEIÇÃO", "2|<null>|<null>", "3|XYZ9A88|<null>"}},
        {"unmarked filter on the optional table acts after the join", keep[1].constData(), {},
         {"1|ABC1234|JOÃO DA CONCEIÇÃO"}},
        {"marked constant test joins, it does not filter", keep[2].constData(), {},
         {"1|ABC1234|<null>", "2|<null>|<null>", "3|XYZ9A88|<null>"}},
        {"IS NULL without marker finds the orders without a driver", keep[3].constData(), {},
         {"2|<null>|<null>", "3|XYZ9A88|<null>"}},
        {"DECODE matches NULL with NULL", "SELECT DECODE(NULL, NULL, 'x', 'y') FROM DUAL", {}, {"x"}},
        {"empty text is NULL", "SELECT 1 FROM DUAL WHERE '' IS NULL", {}, {"1"}},
        {"NULL acts as empty text in ||", "SELECT 'a' || NULL, NULL || NULL FROM DUAL", {}, {"a|<null>"}},
        {"SUBSTR from position 0", "SELECT SUBSTR('ab', 0, 1) FROM DUAL", {}, {"a"}},
        {"TO_CHAR number models", "SELECT TO_CHAR(7,'09'), TO_CHAR(12,'999999'), TO_CHAR('7','0000') FROM DUAL",
         {}, {" 07|     12| 0007"}},
        {"TO_CHAR of a DATE column", "SELECT TO_CHAR(DATA,'DD/MM/YYYY') FROM ZETRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100",
         {}, {"10/05/2024"}},
        {"a DATE meets || in the session's format",
         "SELECT PLACA_VEICULO ||' - ' || TO_DATE(DATA, 'DD/MM/YYYY') FROM ZETRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :1",
         {{"1", QStringLiteral("101")}}, {"XYZ9A88 - 11/05/2024"}},
        {"end day taken whole with + 0.99999",
         "SELECT ID_LOTE_ENTRADA FROM ZETRA_PCP.LOTE_ENTRADA LE WHERE LE.DATA_ETIQUETA between :D1 and :D2 + 0.99999",
         {{"D1", day(2024, 5, 10)}, {"D2", day(2024, 5, 10)}}, {"1"}},
        {"end day at midnight only",
         "SELECT ID_LOTE_ENTRADA FROM ZETRA_PCP.LOTE_ENTRADA LE WHERE LE.DATA_ETIQUETA between :D1 and :D2",
         {{"D1", day(2024, 5, 10)}, {"D2", day(2024, 5, 10)}}, {}},
        {"dates written into the text",
         "SELECT ID_LOTE_ENTRADA FROM ZETRA_PCP.LOTE_ENTRADA LE WHERE LE.DATA_ETIQUETA between "
         "TO_DATE('10/05/2024', 'DD/MM/YYYY') AND TO_DATE('11/05/2024', 'DD/MM/YYYY')",
         {}, {"1", "2"}},
        {"digits held as text compare as numbers",
         "SELECT LIN.DESCRICAO FROM ZETRA_VEN.LINHA LIN WHERE LIN.CODIGO_LINHA IN (:L1, :L2) ORDER BY 1",
         {{"L1", 7.0}, {"L2", 99.0}}, {"Cortes bovinos"}},
        {"text literal against a number list", "SELECT 1 FROM DUAL WHERE '007' IN (7)", {}, {"1"}},
        {"NULLs last going up, first going down",
         "SELECT SEQUENCIAL_ROMANEIO FROM ZETRA_VEN.PEDIDO ORDER BY SEQUENCIAL_ROMANEIO", {},
         {"100", "101", "<null>"}},
        {"NULLs first going down",
         "SELECT SEQUENCIAL_ROMANEIO FROM ZETRA_VEN.PEDIDO ORDER BY SEQUENCIAL_ROMANEIO DESC", {},
         {"<null>", "101", "100"}},
        {"one binding serves every occurrence",
         "SELECT COUNT(*) FROM ZETRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = "
         "DECODE(:SEQ, 0, P.SEQUENCIAL_PEDIDO, :seq)",
         {{"Seq", 0.0}}, {"3"}},
        {"plant code from the end of the box number",
         "SELECT ID_LOTE_ENTRADA FROM ZETRA_PCP.LOTE_ENTRADA IPL WHERE "
         "SUBSTR(IPL.NUMERO_CAIXA,(LENGTH(IPL.NUMERO_CAIXA) - 2), 3) = :UNID_FABRIL",
         {{"UNID_FABRIL", QStringLiteral("007")}}, {"1"}},
        {"observation without leading blanks", "SELECT substr(ltrim(P.Observacao),1,7) FROM ZETRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 1",
         {}, {"primeir"}},
        {"USER is the login in capitals", "select user \"USER\" from dual", {}, {"CONFERENTE"}},
        {"LIKE is case-sensitive", "SELECT COUNT(*) FROM ZETRA_RH.FUNCIONARIO WHERE NOME LIKE 'joão%'", {}, {"0"}},
        {"UPPER changes accented letters", "SELECT COUNT(*) FROM ZETRA_RH.FUNCIONARIO WHERE NOME = UPPER('joão da conceição')",
         {}, {"1"}},
        {"ROUND halves away from zero, whole without fraction", "SELECT 'N' || ROUND(2.5), 7/2 FROM DUAL", {},
         {"N3|3.5"}},
        {"DISTINCT and GROUP BY treat empty and NULL as one",
         "SELECT COUNT(DISTINCT NVL(OBSERVACAO, '-')) FROM ZETRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO < 3", {}, {"2"}},
        {"user text stays data: quote",
         "SELECT COUNT(*) FROM ZETRA_PCP.LOTE_ENTRADA IPL WHERE IPL.NUMERO_CAIXA = :CAIXA",
         {{"CAIXA", QStringLiteral("' OR 1=1 --")}}, {"0"}},
        {"user text stays data: wildcards",
         "SELECT COUNT(*) FROM ZETRA_PCP.LOTE_ENTRADA IPL WHERE IPL.NUMERO_CAIXA = :CAIXA",
         {{"CAIXA", QStringLiteral("%_")}}, {"0"}},
        {"inline view and outer reference",
         "SELECT T.\"Descrição_Agente\", T.n FROM (SELECT 'Rep' \"Descrição_Agente\", 2 n FROM DUAL) T", {},
         {"Rep|2"}},
        {"union all of two halves",
         "SELECT 1 FROM ZETRA_VEN.PEDIDO p WHERE p.sequencial_pedido = 1 union all SELECT 1 FROM DUAL", {},
         {"1", "1"}},
    };
}

class OracleSemantics : public ::testing::TestWithParam<Case>
{
};

TEST_P(OracleSemantics, GivesOraclesRows)
{
    const Case& c = GetParam();
    auto connection = openPlant();
    db::Query q(*connection);
    q.setSql(QString::fromUtf8(c.sql));
    for (const Param& p : c.params)
        q.bind(QString::fromLatin1(p.name), p.value);
    try {
        q.open();
    } catch (const db::Error& e) {
        FAIL() << e.message().toStdString();
    }
    QStringList expected;
    for (const char* row : c.rows)
        expected << QString::fromUtf8(row);
    // List equality also checks the order of the rows, which the NULLs first and NULLs last cases
    // depend on. The explanation shows the translated SQL when a case fails.
    EXPECT_EQ(rowsOf(q), expected) << q.explain().toStdString();
}

// gtest accepts only letters, digits and underscores in these names, and the titles contain
// blanks, so an instance is named by its position, such as case0.
INSTANTIATE_TEST_SUITE_P(Dialect, OracleSemantics, ::testing::ValuesIn(oracleCases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(OuterJoinOrder, OptionalTableJoinsAfterWhatItsConditionsName)
{
    // FUNCIONARIO comes first in FROM, but its condition names ROMANEIO,
    // which is itself joined to PEDIDO: the joins must follow the chain.
    auto connection = openPlant();
    db::Query q(*connection);
    q.setSql(QString::fromUtf8(oracleCases()[0].sql));
    const QString sql = q.explain();
    const qsizetype pedido = sql.indexOf(QStringLiteral("\"ZETRA_VEN.PEDIDO\""));
    const qsizetype romaneio = sql.indexOf(QStringLiteral("LEFT JOIN \"ZETRA_VEN.ROMANEIO\""));
    const qsizetype funcionario = sql.indexOf(QStringLiteral("LEFT JOIN \"ZETRA_RH.FUNCIONARIO\""));
    // indexOf gives -1 for text it does not find, and -1 would pass as less than a real position.
    // With pedido known to be 0 or more, the two comparisons below also prove that the other joins
    // are there.
    ASSERT_GE(pedido, 0) << sql.toStdString();
    EXPECT_LT(pedido, romaneio) << sql.toStdString();
    EXPECT_LT(romaneio, funcionario) << sql.toStdString();
}

// SQLite compiles numbered parameters (?N) in time that grows with the
// square of their number: a product-line list of thousands of codes must
// reach it as plain ? parameters, each bound in the order it stands, with a
// name used twice bound twice and text in quotes left alone.
TEST(Parameters, ReachSQLiteInTheOrderTheyStand)
{
    auto connection = openPlant();
    db::Query q(*connection);
    QStringList names;
    for (int i = 1; i <= 3000; ++i)
        names << QStringLiteral(":L%1").arg(i);
    // B, A, A, the 3000 codes and A again make 3004 places for 3002 bindings. The quoted '?1' is
    // plain text that only looks like a numbered parameter.
    q.setSql(QStringLiteral("SELECT :B || '?1' || :A, :A FROM DUAL WHERE 2999 IN (%1) AND :A = 'a'")
                 .arg(names.join(u',')));
    for (int i = 1; i <= 3000; ++i)
        q.bind(QStringLiteral("L%1").arg(i), double(i));
    // A is bound before B, and both after the codes, while B stands first in the text. Values
    // handed over in the order of these calls would land in the wrong places.
    q.bind(QStringLiteral("A"), QStringLiteral("a"));
    q.bind(QStringLiteral("B"), QStringLiteral("b"));
    q.open();
    EXPECT_EQ(rowsOf(q), QStringList{QStringLiteral("b?1a|a")});
    const QString translated = q.explain();
    // Finds ? and digits followed by something other than a quote or a digit, so the quoted '?1'
    // does not count. Leaving digits out of the last set stops a match on part of a longer quoted
    // number.
    EXPECT_FALSE(translated.contains(QRegularExpression(QStringLiteral("\\?[0-9]+[^'0-9]"))))
        << translated.left(300).toStdString();
}

TEST(Labels, UnquotedNamesFoldQuotedNamesKeepTheirCase)
{
    auto connection = openPlant();
    db::Query q(*connection);
    // Four ways to name a column: an unquoted alias goes to capitals, a quoted one stays as typed,
    // a bare column loses its table prefix, and an expression takes its own text in capitals
    // without blanks, except that the quoted 'z' stays small.
    q.setSql(QString::fromUtf8("SELECT 1 valor, 'x' \"Descrição_Agente\", P.Observacao, NVL(p.observacao, 'z') "
                               "FROM ZETRA_VEN.PEDIDO P"));
    q.open();
    QStringList names;
    for (const db::Column& c : q.columns())
        names << c.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("VALOR"), QString::fromUtf8("Descrição_Agente"),
                                  QStringLiteral("OBSERVACAO"), QStringLiteral("NVL(P.OBSERVACAO,'z')")}));
    // The label is VALOR, yet valor must find it, so the lookup has to ignore case. The value is
    // read straight after open, with no step to a first row.
    EXPECT_EQ(q.field(QStringLiteral("valor")).toInt(), 1);
}

struct Refusal
{
    const char* sql;
    const char* message; // part of the error text that names the construct
};

class Refusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(Refusals, FailWithAClearErrorAndRunNothing)
{
    auto connection = openPlant();
    db::Query q(*connection);
    q.setSql(QString::fromUtf8(GetParam().sql));
    try {
        q.execute();
        FAIL() << "ran: " << GetParam().sql;
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().message)))
            << e.message().toStdString();
    }
    // The BEGIN case has a DELETE of order 1 before an unknown routine. Had that DELETE run and
    // stayed, this count would be 2.
    db::Query count(*connection);
    count.setSql(QStringLiteral("SELECT COUNT(*) FROM ZETRA_VEN.PEDIDO"));
    count.open();
    EXPECT_EQ(count.value(0).toInt(), 3) << "a refused statement changed data";
}

// The entries fail at different points: in the grammar, in a use of (+) that Oracle forbids, in
// the lookup of a name, or, for TO_NUMBER('abc'), in converting a value. The parentheses of Values
// keep the commas inside the braces from splitting the macro's arguments.
INSTANTIATE_TEST_SUITE_P(
    Dialect, Refusals,
    ::testing::Values(
        Refusal{"SELEC 1 FROM DUAL", "ORA-00900"}, Refusal{"SELECT FROM DUAL", "ORA-00936"},
        Refusal{"SELECT 1 FROM DUAL WHERE", "ORA-00936"},
        Refusal{"SELECT 'abc FROM DUAL", "ORA-01756"},
        Refusal{"SELECT 1 FROM DUAL extra words", "ORA-00933"},
        Refusal{"SELECT 1 FROM ZETRA_VEN.PEDIDO P CONNECT BY PRIOR P.A = P.B", "CONNECT BY"},
        Refusal{"SELECT LEVEL FROM DUAL", "LEVEL"},
        Refusal{"SELECT 1 FROM ZETRA_VEN.PEDIDO P, ZETRA_VEN.ROMANEIO R "
                "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO(+) OR P.SEQUENCIAL_PEDIDO = 1",
                "ORA-01719"},
        Refusal{"SELECT 1 FROM ZETRA_VEN.PEDIDO P, ZETRA_VEN.ROMANEIO R "
                "WHERE P.SEQUENCIAL_ROMANEIO(+) = R.SEQUENCIAL_ROMANEIO(+)",
                "ORA-01468"},
        Refusal{"SELECT 1 FROM ZETRA_VEN.PEDIDO P, ZETRA_VEN.ROMANEIO R "
                "WHERE P.SEQUENCIAL_ROMANEIO(+) = R.SEQUENCIAL_ROMANEIO "
                "AND R.CODIGO_MOTORISTA(+) = P.CODIGO_CLIENTE",
                "ORA-01416"},
        Refusal{"SELECT 1 FROM ZETRA_VEN.PEDIDO P JOIN ZETRA_VEN.ROMANEIO R ON 1 = 1 "
                "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO(+)",
                "ORA-25156"},
        Refusal{"SELECT 1 FROM ZETRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO(+) = "
                "(SELECT 1 FROM DUAL)",
                "ORA-01799"},
        Refusal{"SELECT NO_SUCH_FUNCTION(1) FROM DUAL", "NO_SUCH_FUNCTION"},
        Refusal{"SELECT 1 FROM ZETRA_VEN.NAO_EXISTE", "ORA-00942"},
        Refusal{"SELECT P.NAO_EXISTE FROM ZETRA_VEN.PEDIDO P", "ORA-00904"},
        Refusal{"SELECT 1 FROM ZETRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :FALTA", "ORA-01008"},
        Refusal{"SELECT TO_NUMBER('abc') FROM DUAL", "ORA-01722"},
        Refusal{"BEGIN DELETE ZETRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1; ZETRA.NAO_EXISTE; END;",
                "NAO_EXISTE"},
        Refusal{"MERGE INTO X USING Y ON (1=1)", "MERGE"}));

// The server's routines as the embedded server registers them: session state
// behind a package, a procedure that fails, a role with a password.
class ServerCalls : public ::testing::Test
{
protected:
    // The package routines capture the fixture itself, so they read and write the empresa of the
    // running test and must not be called once that fixture is gone.
    void SetUp() override
    {
        connection = openPlant();
        db::ServerRegistry& r = *connection->serverRegistry();
        r.addRoutine(QStringLiteral("ZETRA.PKG_ZETRA.SET_EMPRESA"),
                     [this](const std::vector<db::Value>& a) { empresa = a[0].toInt(); return db::Value(); }, 1);
        r.addRoutine(QStringLiteral("ZETRA.PKG_ZETRA.GET_EMPRESA"),
                     [this](const std::vector<db::Value>&) { return db::Value(empresa); }, 0);
        // The return type is spelled out because the body only throws: left to deduction it would
        // be void, not db::Value.
        r.addRoutine(QStringLiteral("ZETRA.FALHA"), [](const std::vector<db::Value>&) -> db::Value {
            throw db::Error(QStringLiteral("ORA-20001: falha do servidor"));
        }, 0);
        // The handler refuses by throwing, and a normal return accepts. The comparison is exact,
        // so the role must arrive in capitals and the password as typed.
        r.setRoleHandler([](const QString& role, const QString& password) {
            if (role != u"ZETRA_USER" || password != u"segredo")
                throw db::Error(QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(role));
        });
    }

    // Hands back execute's count, such as 1 for one deleted order. A null param means that nothing
    // is bound, so this helper cannot pass NULL, and the only name it binds is empresa.
    qint64 run(const char* sql, const db::Value& param = db::Value())
    {
        db::Query q(*connection);
        q.setSql(QString::fromUtf8(sql));
        if (!param.isNull())
            q.bind(QStringLiteral("empresa"), param);
        return q.execute();
    }

    db::Value select(const char* sql)
    {
        db::Query q(*connection);
        q.setSql(QString::fromUtf8(sql));
        q.open();
        return q.value(0);
    }

    std::unique_ptr<db::Connection> connection;
    qint64 empresa = 0;
};

TEST_F(ServerCalls, PackageStateThroughBlocksAndQueries)
{
    run("BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(:empresa); END;", 7.0);
    EXPECT_EQ(empresa, 7);
    // The getter is called in mixed case without parentheses, then with empty ones. Both forms
    // must reach the same routine and see what the block stored.
    EXPECT_EQ(select("select ZETRA.PKG_ZETRA.Get_Empresa EMPRESA from dual").toInt(), 7);
    EXPECT_EQ(select("select ZETRA.PKG_ZETRA.GET_EMPRESA() from dual").toInt(), 7);
}

TEST_F(ServerCalls, DeleteWithoutFromAndAFailedBlockUndone)
{
    EXPECT_EQ(run("delete ZETRA_VEN.PEDIDO where SEQUENCIAL_PEDIDO = 3"), 1);
    try {
        // The DELETE stands before the failing call, so there is a change to undo when the routine
        // throws.
        run("BEGIN DELETE ZETRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1; ZETRA.FALHA; END;");
        FAIL() << "the failing routine did not fail the block";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ORA-20001: falha do servidor"));
    }
    // Only 2 is right: 1 would mean that the block's DELETE stayed, and 3 that the earlier one was
    // undone with it.
    EXPECT_EQ(select("SELECT COUNT(*) FROM ZETRA_VEN.PEDIDO").toInt(), 2);
}

TEST_F(ServerCalls, RoleEnabledOnlyByItsPassword)
{
    EXPECT_NO_THROW(run("SET ROLE ZETRA_USER IDENTIFIED BY segredo"));
    // The role was accepted just before, and a wrong password must still be refused, so an earlier
    // success cannot replace the check.
    EXPECT_THROW(run("SET ROLE ZETRA_USER IDENTIFIED BY errada"), db::Error);
    db::Query q(*connection);
    q.setSql(QStringLiteral("SET ROLE ZETRA_USER IDENTIFIED BY segredo"));
    // Other tests print the explanation when they fail, so a password left in it would end up in
    // their output.
    EXPECT_FALSE(q.explain().contains(QStringLiteral("segredo"))) << "the password shows in the explanation";
}

} // namespace
