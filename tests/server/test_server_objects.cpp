// The embedded server's objects as the module relies on them: the role, the
// session's company, permissions, the ERP's wording of failures, traceability
// codes, accounting inconsistencies and the session-private table.
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "server/ServerSchema.h"
#include "server/ServerSession.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Pairs a connection with the server session attached to it, so a test can run SQL as one user and
// then check the server's state directly. Both helpers build a new query for each call, so no
// binding or open cursor carries over from one statement to the next. A db::Error thrown by a
// statement passes through them, and the tests that expect a failure rely on that.
struct Session
{
    std::unique_ptr<db::Connection> connection;
    std::shared_ptr<server::ServerSession> server;

    // Returns the first column of the first row without testing for an empty result, so the SQL
    // must yield a row, as selects from dual and counts do. With an empty param nothing is bound
    // and v is ignored.
    db::Value value(const QString& sql, const QString& param = {}, const db::Value& v = {})
    {
        db::Query q(*connection);
        q.setSql(sql);
        if (!param.isEmpty())
            q.bind(param, v);
        q.open();
        return q.value(0);
    }
    qint64 run(const QString& sql, const QString& param = {}, const db::Value& v = {})
    {
        db::Query q(*connection);
        q.setSql(sql);
        if (!param.isEmpty())
            q.bind(param, v);
        return q.execute();
    }
};

// googletest builds a new fixture object for each test, so every test gets its own directory and
// database file, and what one test changes cannot reach another.
class ServerObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and googletest then skips the test body.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(u"plant.db"_s);
        auto c = db::Connection::createEmbedded(path, u"conferente"_s);
        server::ServerSchema::create(*c);
        // Only CONFERENTE receives the role; the visitante session depends on that to be refused.
        server::ServerSchema::grantRole(*c, u"CONFERENTE"_s, u"ZETRA_USER"_s, u"senha-da-role"_s);
        // Company 1 alone gets a permission row and a traceability format. Company 2 has neither
        // and serves as the negative case in the tests below.
        c->executeNative(QString::fromUtf8(R"sql(
INSERT INTO "ZETRA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (1, 'Frigorífico Ação', 1234);
INSERT INTO "ZETRA.USUARIO_EMPRESA" VALUES ('CONFERENTE', 1);
INSERT INTO "ZETRA.MENSAGEM_ERRO" VALUES ('ORA-00001', 'Registro já cadastrado.');
INSERT INTO "ZETRA_PCP.PARAMETROS_RASTREABILIDADE" VALUES (1, 'BR ', '-');
)sql"));
    }

    // Each call opens a separate connection with its own server session on the same file, so
    // calling it twice gives two sessions whose private state can be compared.
    Session open(const QString& user = u"conferente"_s)
    {
        Session s;
        s.connection = db::Connection::openEmbedded(path, user);
        s.server = server::ServerSession::attach(*s.connection);
        return s;
    }

    // The directory is removed with the fixture object, after the sessions, which are locals of
    // the test body, have been closed.
    QTemporaryDir dir;
    QString path;
};

TEST_F(ServerObjects, RoleNeedsItsGrantAndPassword)
{
    Session s = open();
    // The quotes are needed because an unquoted Oracle identifier cannot contain a hyphen.
    EXPECT_NO_THROW(s.run(u"SET ROLE ZETRA_USER IDENTIFIED BY \"senha-da-role\""_s));
    EXPECT_EQ(s.server->enabledRoles(), QStringList{u"ZETRA_USER"_s});
    try {
        s.run(u"SET ROLE ZETRA_USER IDENTIFIED BY errada"_s);
        FAIL() << "a wrong password enabled the role";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(u"ORA-01979"_s)) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(u"errada"_s)) << "the password shows in the message";
    }
    // This user gives the right password, so only the missing grant can cause the refusal, and the
    // expected code differs from the wrong-password one.
    Session other = open(u"visitante"_s);
    try {
        other.run(u"SET ROLE ZETRA_USER IDENTIFIED BY \"senha-da-role\""_s);
        FAIL() << "a role not granted was enabled";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(u"ORA-01924"_s)) << e.message().toStdString();
    }
}

TEST_F(ServerObjects, SessionStateBehindThePackages)
{
    Session s = open();
    // Until SET_EMPRESA runs, the session's company reads as null, not as 0.
    EXPECT_TRUE(s.value(u"select ZETRA.PKG_ZETRA.Get_Empresa EMPRESA from dual"_s).isNull());
    s.run(u"BEGIN ZETRA.SET_NLS_PARAMETERS; END;"_s);
    s.run(u"BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(:empresa); END;"_s, u"empresa"_s, 7.0);
    EXPECT_TRUE(s.server->nlsParametersSet());
    EXPECT_EQ(s.value(u"select ZETRA.PKG_ZETRA.Get_Empresa EMPRESA from dual"_s).toInt(), 7);
    // s is still open with company 7 while the temporary session asks for its own.
    EXPECT_EQ(open().value(u"select ZETRA.PKG_ZETRA.GET_EMPRESA from dual"_s).isNull(), true)
        << "another session sees this session's company";
    // The permission follows the user's rows and not the session's company: the company is now 7,
    // yet 1 is allowed and 2 is not.
    EXPECT_EQ(s.value(u"select zetra.permissao_empresa(:c) from dual"_s, u"c"_s, 1.0).toInt(), 1);
    EXPECT_EQ(s.value(u"select zetra.permissao_empresa(:c) from dual"_s, u"c"_s, 2.0).toInt(), 0);
}

TEST_F(ServerObjects, ErrorWordingAndTraceabilityCodes)
{
    Session s = open();
    // Each sql has a single placeholder named 1. A known error code gives the stored wording;
    // ORA-20010 has no stored row and loses only its code; text without a code comes back whole.
    // For company 1, 1234100524ØØØØ is split after 4 and 10 characters, giving BR
    // 1234-100524-ØØØØ. Company 2 has no format, so its code stays as it was, and so does a lone
    // dash.
    struct Case
    {
        QString sql;
        db::Value arg;
        QString expected;
    } cases[] = {
        {u"select zetra.pkg_erro.mensagem_erro(:1) mensagem from dual"_s,
         u"ORA-00001: unique constraint (X) violated"_s, u"Registro já cadastrado."_s},
        {u"select zetra.pkg_erro.mensagem_erro(:1) mensagem from dual"_s,
         u"ORA-20010: Pedido bloqueado pelo financeiro"_s, u"Pedido bloqueado pelo financeiro"_s},
        {u"select zetra.pkg_erro.mensagem_erro(:1) mensagem from dual"_s, u"conexão perdida"_s,
         u"conexão perdida"_s},
        {u"select ZETRA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE(1, :1) from dual"_s,
         u"1234100524ØØØØ"_s, u"BR 1234-100524-ØØØØ"_s},
        {u"select ZETRA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE(2, :1) from dual"_s,
         u"1234100524ØØØØ"_s, u"1234100524ØØØØ"_s},
        {u"select ZETRA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE(1, :1) from dual"_s,
         u"-"_s, u"-"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.value(c.sql, u"1"_s, c.arg).toString(), c.expected)
            << c.arg.toString().toStdString();
}

// The report formats every box's code in one query: the company's format is
// read once per query, and a changed format shows in the next one.
TEST_F(ServerObjects, TraceabilityFormatReadOncePerQuery)
{
    Session s = open();
    // The list repeats one code and includes one whose last part has two characters instead of
    // four, so a result reused for the wrong row would show.
    const QString codes =
        u"select ZETRA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE(:c, x.code) from ("
        u"select '1234100524ØØØØ' code from dual union all select '5678010124AB' from dual "
        u"union all select '1234100524ØØØØ' from dual union all select '-' from dual) x"_s;
    // Every call makes a new query, which is what lets the second call pick up the changed format.
    const auto formatted = [&] {
        db::Query q(*s.connection);
        q.setSql(codes);
        q.bind(u"c"_s, 1.0);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    };
    EXPECT_EQ(formatted(), (QStringList{u"BR 1234-100524-ØØØØ"_s, u"BR 5678-010124-AB"_s,
                                        u"BR 1234-100524-ØØØØ"_s, u"-"_s}));
    // The new prefix has no trailing space, so the result starts SIF1234; the space after BR came
    // from the stored prefix itself.
    s.run(u"UPDATE ZETRA_PCP.PARAMETROS_RASTREABILIDADE SET PREFIXO = 'SIF', SEPARADOR = '/' "
          u"WHERE CODIGO_EMPRESA = 1"_s);
    EXPECT_EQ(formatted(), (QStringList{u"SIF1234/100524/ØØØØ"_s, u"SIF5678/010124/AB"_s,
                                        u"SIF1234/100524/ØØØØ"_s, u"-"_s}));
}

TEST_F(ServerObjects, AccountingInconsistenciesWrittenAndCleared)
{
    Session s = open();
    // The entry is only pending in the session at this point; grava_inconsistencia is what writes
    // it to the table.
    s.server->recordInconsistency({1, QDateTime(QDate(2024, 5, 10), QTime(8, 0)), 42, u"NF-e"_s,
                                   u"000123"_s, u"Conta contábil inexistente"_s});
    // The staged failure is used up by the next statement, so the select below takes it and the
    // write after it runs normally.
    s.server->failNextStatement(u"ORA-20999: CTB_ONLINE falha na contabilização"_s);
    try {
        s.value(u"select 1 from dual"_s);
        FAIL() << "the staged failure did not fail the statement";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains(u"CTB_ONLINE"_s));
    }
    // A count of 1 shows that the pending entry outlived the failed statement.
    s.run(u"BEGIN  ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"_s);
    EXPECT_EQ(s.value(u"select count(*) from zetra_fis.inconsistencia_contabilizacao i"_s).toInt(),
              1);
    // Both halves matter: one clears the pending entries, the other the rows already written. The
    // write that follows must then find nothing to store.
    s.run(
        u"BEGIN  ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE ZETRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"_s);
    s.run(u"BEGIN  ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"_s);
    EXPECT_EQ(s.value(u"select count(*) from zetra_fis.inconsistencia_contabilizacao i"_s).toInt(),
              0);
}

TEST_F(ServerObjects, SessionTableShowsEachSessionItsOwnRows)
{
    Session host = open();
    Session other = open();
    auto write = [](Session& s, const QString& name, double n, const QString& value) {
        db::Query q(*s.connection);
        q.setSql(u"insert into zetra.zetra_session (name, n_value, c_value) values (:n, :p, :v)"_s);
        q.bind(u"n"_s, name);
        q.bind(u"p"_s, n);
        q.bind(u"v"_s, value);
        q.execute();
    };
    // LANGUAGE, at position 2, is inserted before USER NAME, at position 1, so the expected order
    // can come only from the sort.
    write(host, u"*BDE*LANGUAGE"_s, 2, u"2"_s);
    write(host, u"*BDE*USER NAME"_s, 1, u"APP"_s);
    write(host, u"OTHER"_s, 3, u"x"_s);
    // This row matches the name pattern too and would turn up in the host's read if the table were
    // shared.
    write(other, u"*BDE*LANGUAGE"_s, 1, u"3"_s);

    db::Query read(*host.connection);
    read.setSql(u"select * from zetra.zetra_session where name like '*BDE*%' order by n_value"_s);
    read.open();
    QStringList rows;
    for (; !read.eof(); read.next())
        rows << read.field(u"NAME"_s).toString() + u'=' + read.field(u"C_VALUE"_s).toString();
    EXPECT_EQ(rows, (QStringList{u"*BDE*USER NAME=APP"_s, u"*BDE*LANGUAGE=2"_s}));

    host.run(u"delete zetra.zetra_session where name like '*BDE*%'"_s);
    EXPECT_EQ(host.value(u"select count(*) from zetra.zetra_session"_s).toInt(), 1)
        << "OTHER must stay";
    EXPECT_EQ(other.value(u"select count(*) from zetra.zetra_session"_s).toInt(), 1)
        << "one session's delete reached another session's rows";
}

} // namespace
