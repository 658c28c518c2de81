// The generated plant: one variant gives one plant, its keys and dates hold
// together, it has the cases the report must handle, its logins have the
// rights the demo relies on, and at 100,000 boxes the report finds one
// packing list's and one day's boxes through indexes.
#include "db/Connection.h"
#include "db/Error.h"
#include "db/NativeStatement.h"
#include "db/Query.h"
#include "server/PlantGenerator.h"
#include "server/ServerSession.h"
#include "tests/ReportRequests.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString rolePassword = u"senha-da-planta-de-teste"_s;

server::PlantGenerator::TableRows generate(db::Connection& c, qint64 boxes, quint64 variant)
{
    server::PlantGenerator generator({boxes, variant, rolePassword});
    return generator.generate(c);
}

// The first column of the first row of SQLite's own \a sql.
db::Value nativeValue(db::Connection& c, const QString& sql)
{
    db::NativeStatement s(c, sql);
    db::Value v = s.next() ? s.value(0) : db::Value();
    while (s.next()) {
    }
    return v;
}

QStringList nativeColumn(db::Connection& c, const QString& sql)
{
    db::NativeStatement s(c, sql);
    QStringList values;
    while (s.next())
        values << s.value(0).toString();
    return values;
}

// Every row of every table, in the order written. The role's verifier is left
// out: its salt is drawn fresh each time by design.
QByteArray contentDigest(db::Connection& c)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QStringList tables =
        nativeColumn(c, u"SELECT name FROM sqlite_master WHERE type = 'table' "
                        "AND name <> 'ZETRA.ROLE_VERIFIER' ORDER BY name"_s);
    for (const QString& table : tables) {
        QStringList quoted;
        for (const QString& column :
             nativeColumn(c, u"SELECT name FROM pragma_table_info('%1')"_s.arg(table)))
            quoted << u"quote(\"%1\")"_s.arg(column);
        hash.addData(table.toUtf8());
        for (const QString& row : nativeColumn(c, u"SELECT %1 FROM \"%2\" ORDER BY rowid"_s.arg(
                                                      quoted.join(u"||','||"_s), table)))
            hash.addData(row.toUtf8());
    }
    return hash.result().toHex();
}

TEST(PlantGenerator, OneSeedGivesOnePlant)
{
    std::vector<QByteArray> digests;
    for (quint64 variant : {7, 7, 8}) {
        auto c = db::Connection::openEmbedded(u":memory:"_s, u"CONFERENTE"_s);
        generate(*c, 3000, variant);
        digests.push_back(contentDigest(*c));
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_NE(digests[0], digests[2]);
}

TEST(PlantGenerator, ShipsExactlyTheBoxesAskedFor)
{
    for (qint64 boxes : {1, 7, 4321}) {
        SCOPED_TRACE(boxes);
        auto c = db::Connection::openEmbedded(u":memory:"_s, u"CONFERENTE"_s);
        const auto rows = generate(*c, boxes, 1);
        EXPECT_EQ(nativeValue(*c, u"SELECT COUNT(*) FROM \"ZETRA_VEN.ITEM_PEDIDO_LOTE\""_s).toInt(),
                  boxes);
        const auto boxRows = std::find_if(rows.begin(), rows.end(), [](const auto& r) {
            return r.first == u"ZETRA_VEN.ITEM_PEDIDO_LOTE"_s;
        });
        ASSERT_NE(boxRows, rows.end());
        EXPECT_EQ(boxRows->second, boxes);
    }
}

TEST(PlantGenerator, FailureLeavesNoRowBehind)
{
    // A run stopped after its first packing list (here by its progress
    // callback) is rolled back whole, companies and all.
    auto c = db::Connection::openEmbedded(u":memory:"_s, u"CONFERENTE"_s);
    server::PlantGenerator generator({5000, 1, rolePassword});
    generator.setProgress([](qint64 written, qint64) {
        if (written > 0)
            throw std::runtime_error("stopped");
    });
    EXPECT_THROW(generator.generate(*c), std::runtime_error);
    qint64 rows = 0;
    for (const QString& table :
         nativeColumn(*c, u"SELECT name FROM sqlite_master WHERE type = 'table'"_s))
        rows += nativeValue(*c, u"SELECT COUNT(*) FROM \"%1\""_s.arg(table)).toInt();
    EXPECT_EQ(rows, 0);
}

// ---------------------------------------------------------------------------
// The plant of 100,000 boxes, generated once for the tests below.

class Plant : public ::testing::Test
{
protected:
    // Both suites below share one plant, removed when the program ends.
    static void SetUpTestSuite()
    {
        if (dir)
            return;
        dir = std::make_unique<QTemporaryDir>();
        path = dir->filePath(u"plant.db"_s);
        auto c = db::Connection::createEmbedded(path, u"CONFERENTE"_s);
        generate(*c, 100000, 2024);
    }

    struct Session
    {
        std::unique_ptr<db::Connection> connection;
        std::shared_ptr<server::ServerSession> server;
    };
    static Session open(const QString& user = u"CONFERENTE"_s)
    {
        Session s{db::Connection::openEmbedded(path, user), nullptr};
        s.server = server::ServerSession::attach(*s.connection);
        return s;
    }
    static qint64 count(const QString& sql) { return nativeValue(*open().connection, sql).toInt(); }

    static inline std::unique_ptr<QTemporaryDir> dir;
    static inline QString path;
};

TEST_F(Plant, EveryKeyFindsItsRow)
{
    struct Reference
    {
        const char *table, *column, *parent, *key;
    } references[] = {
        {"ZETRA_VEN.PARAMETROS", "CODIGO_EMPRESA", "ZETRA_FIS.EMPRESA", "CODIGO_EMPRESA"},
        {"ZETRA.USUARIO_EMPRESA", "CODIGO_EMPRESA", "ZETRA_FIS.EMPRESA", "CODIGO_EMPRESA"},
        {"ZETRA_FIN.REGIAO_USUARIO", "SEQUENCIAL_REGIAO_VENDA", "ZETRA_FIN.REGIAO_VENDA",
         "SEQUENCIAL_REGIAO_VENDA"},
        {"ZETRA_VEN.EQUIPE_VENDA_USUARIO", "ID_EQUIPE_VENDA", "ZETRA_VEN.EQUIPE_VENDA",
         "ID_EQUIPE_VENDA"},
        {"ZETRA_VEN.PRODUTO", "SEQUENCIAL_LINHA", "ZETRA_VEN.LINHA", "SEQUENCIAL_LINHA"},
        {"ZETRA_PCP.ITEM_PRATELEIRA", "ID_PRATELEIRA", "ZETRA_PCP.PRATELEIRA", "ID_PRATELEIRA"},
        {"ZETRA_VEN.ROMANEIO", "CODIGO_EMPRESA", "ZETRA_FIS.EMPRESA", "CODIGO_EMPRESA"},
        {"ZETRA_VEN.ROMANEIO", "SEQUENCIAL_REGIAO_VENDA", "ZETRA_FIN.REGIAO_VENDA",
         "SEQUENCIAL_REGIAO_VENDA"},
        {"ZETRA_VEN.ROMANEIO", "CODIGO_MOTORISTA", "ZETRA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO"},
        {"ZETRA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO", "ZETRA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO"},
        {"ZETRA_VEN.PEDIDO", "CODIGO_CLIENTE", "ZETRA_FIN.CLIENTE", "CODIGO_CLIENTE"},
        {"ZETRA_VEN.PEDIDO", "CODIGO_REPRESENTANTE", "ZETRA_FIN.REPRESENTANTE",
         "CODIGO_REPRESENTANTE"},
        {"ZETRA_VEN.PEDIDO", "CODIGO_EMPRESA", "ZETRA_VEN.PARAMETROS", "CODIGO_EMPRESA"},
        {"ZETRA_VEN.PEDIDO", "SEQUENCIAL_REGIAO_VENDA", "ZETRA_FIN.REGIAO_VENDA",
         "SEQUENCIAL_REGIAO_VENDA"},
        {"ZETRA_VEN.PEDIDO", "ID_EQUIPE_VENDA", "ZETRA_VEN.EQUIPE_VENDA", "ID_EQUIPE_VENDA"},
        {"ZETRA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "ZETRA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO"},
        {"ZETRA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PRODUTO", "ZETRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO"},
        {"ZETRA_MAT.NOTA_SAIDA", "SEQUENCIAL_PEDIDO", "ZETRA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO"},
        {"ZETRA_MAT.NOTA_SAIDA", "SEQUENCIAL_ROMANEIO", "ZETRA_VEN.ROMANEIO",
         "SEQUENCIAL_ROMANEIO"},
        {"ZETRA_VEN.ITEM_PEDIDO_LOTE", "SEQUENCIAL_ITEM_PEDIDO", "ZETRA_VEN.ITEM_PEDIDO",
         "SEQUENCIAL_ITEM_PEDIDO"},
        {"ZETRA_VEN.ITEM_PEDIDO_LOTE", "SEQUENCIAL_PRODUTO", "ZETRA_VEN.PRODUTO",
         "SEQUENCIAL_PRODUTO"},
        {"ZETRA_VEN.ITEM_PEDIDO_LOTE", "ID_ITEM_PRATELEIRA", "ZETRA_PCP.ITEM_PRATELEIRA",
         "ID_ITEM_PRATELEIRA"},
        {"ZETRA_PCP.TABELA_PCP", "CODIGO_EMPRESA", "ZETRA_FIS.EMPRESA", "CODIGO_EMPRESA"},
        {"ZETRA_PCP.ITEM_TABELA_PCP", "ID_TABELA_PCP", "ZETRA_PCP.TABELA_PCP", "ID_TABELA_PCP"},
        {"ZETRA_PCP.LOTE_ENTRADA", "ID_ITEM_PEDIDO_LOTE", "ZETRA_VEN.ITEM_PEDIDO_LOTE",
         "ID_ITEM_PEDIDO_LOTE"},
        {"ZETRA_PCP.LOTE_ENTRADA", "ID_ITEM_TABELA_PCP", "ZETRA_PCP.ITEM_TABELA_PCP",
         "ID_ITEM_TABELA_PCP"},
        {"ZETRA_PCP.LOTE_ENTRADA", "SEQUENCIAL_PRODUTO", "ZETRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO"},
        {"ZETRA_PCP.QUARTEIO", "ID_LOTE_ENTRADA", "ZETRA_PCP.LOTE_ENTRADA", "ID_LOTE_ENTRADA"},
        {"ZETRA_PCP.QUARTEIO", "ID_REGISTRO_ABATE", "ZETRA_PEC.REGISTRO_ABATE",
         "ID_REGISTRO_ABATE"},
        {"ZETRA_PCP.QUARTEIO", "SEQUENCIAL_PRODUTO", "ZETRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO"},
        {"ZETRA_PEC.REGISTRO_ABATE", "ID_LOTE_ABATE", "ZETRA_PEC.LOTE_ABATE", "ID_LOTE_ABATE"},
    };
    for (const Reference& r : references)
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM \"%1\" C WHERE C.%2 IS NOT NULL AND NOT EXISTS "
                        "(SELECT 1 FROM \"%3\" P WHERE P.%4 = C.%2)"_s.arg(
                            QString::fromLatin1(r.table), QString::fromLatin1(r.column),
                            QString::fromLatin1(r.parent), QString::fromLatin1(r.key))),
                  0)
            << r.table << "." << r.column << " without its " << r.parent;
}

// Each statement counts the rows that break one rule of a real plant.
TEST_F(Plant, ShipmentsHoldTogether)
{
    const char* const broken[] = {
        // An order travels on a packing list of its own company and region.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.PEDIDO" P JOIN "ZETRA_VEN.ROMANEIO" R
             ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
           WHERE R.CODIGO_EMPRESA <> P.CODIGO_EMPRESA
              OR R.SEQUENCIAL_REGIAO_VENDA <> P.SEQUENCIAL_REGIAO_VENDA)",
        // An invoice names its order's packing list; an invoiced order has a date.
        R"(SELECT COUNT(*) FROM "ZETRA_MAT.NOTA_SAIDA" N JOIN "ZETRA_VEN.PEDIDO" P
             ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
           WHERE N.SEQUENCIAL_ROMANEIO IS NOT P.SEQUENCIAL_ROMANEIO
              OR P.DATA_FATURAMENTO IS NULL)",
        // A box number ends in a plant code of the order's company.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ITEM_PEDIDO_LOTE" L
             JOIN "ZETRA_VEN.ITEM_PEDIDO" I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
             JOIN "ZETRA_VEN.PEDIDO" P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
           WHERE substr(L.NUMERO_CAIXA, -3) NOT IN
                 (CASE P.CODIGO_EMPRESA WHEN 1 THEN '007' WHEN 2 THEN '015' ELSE '021' END,
                  CASE P.CODIGO_EMPRESA WHEN 1 THEN '011' END)
              OR length(L.NUMERO_CAIXA) < 15)",
        // Slaughter, packing, production, movement, expiry: in that order.
        R"(SELECT COUNT(*) FROM "ZETRA_PCP.LOTE_ENTRADA" E
             JOIN "ZETRA_VEN.ITEM_PEDIDO_LOTE" L ON L.ID_ITEM_PEDIDO_LOTE = E.ID_ITEM_PEDIDO_LOTE
           WHERE E.DATA_ABATE >= E.DATA_IMPRESSA OR E.DATA_IMPRESSA <> L.DATA_PRODUCAO
              OR substr(E.DATA_ETIQUETA, 1, 10) <> substr(E.DATA_IMPRESSA, 1, 10)
              OR L.DATA_MOVIMENTACAO <= E.DATA_ETIQUETA OR E.DATA_VALIDADE <= L.DATA_MOVIMENTACAO)",
        // The order comes before its packing list, the invoice after it.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.PEDIDO" P JOIN "ZETRA_VEN.ROMANEIO" R
             ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
           WHERE P.DATA_EMISSAO >= R.DATA OR P.DATA_FATURAMENTO <= R.DATA)",
        // A box moves on the day of its packing list.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ITEM_PEDIDO_LOTE" L
             JOIN "ZETRA_VEN.ITEM_PEDIDO" I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
             JOIN "ZETRA_VEN.PEDIDO" P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
             JOIN "ZETRA_VEN.ROMANEIO" R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
           WHERE substr(L.DATA_MOVIMENTACAO, 1, 10) <> substr(R.DATA, 1, 10))",
        // A box's label is of the product shipped; a slaughter record is of its lot's day.
        R"(SELECT COUNT(*) FROM "ZETRA_PCP.LOTE_ENTRADA" E
             JOIN "ZETRA_VEN.ITEM_PEDIDO_LOTE" L ON L.ID_ITEM_PEDIDO_LOTE = E.ID_ITEM_PEDIDO_LOTE
           WHERE E.SEQUENCIAL_PRODUTO <> L.SEQUENCIAL_PRODUTO)",
        R"(SELECT COUNT(*) FROM "ZETRA_PEC.REGISTRO_ABATE" R JOIN "ZETRA_PEC.LOTE_ABATE" A
             ON A.ID_LOTE_ABATE = R.ID_LOTE_ABATE
           WHERE substr(R.DATA_ABATE, 1, 10) <> substr(A.DATA_ABATE, 1, 10))",
        // Every box has at most one label, every label at most one quartering.
        R"(SELECT COUNT(*) FROM (SELECT ID_ITEM_PEDIDO_LOTE FROM "ZETRA_PCP.LOTE_ENTRADA"
           GROUP BY ID_ITEM_PEDIDO_LOTE HAVING COUNT(*) > 1))",
        R"(SELECT COUNT(*) FROM (SELECT ID_LOTE_ENTRADA FROM "ZETRA_PCP.QUARTEIO"
           GROUP BY ID_LOTE_ENTRADA HAVING COUNT(*) > 1))",
        // Dates are stored in the server's DATE form.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ITEM_PEDIDO_LOTE"
           WHERE DATA_MOVIMENTACAO NOT GLOB
                 '20[0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]')",
    };
    for (const char* sql : broken)
        EXPECT_EQ(count(QString::fromUtf8(sql)), 0) << sql;
}

// Each statement counts the rows of one case the report has to print right.
TEST_F(Plant, HasTheCasesTheReportHandles)
{
    const char* const cases[] = {
        // An order with boxes but no invoice, and one invoiced twice.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.PEDIDO" P WHERE P.DATA_FATURAMENTO IS NULL
             AND EXISTS (SELECT 1 FROM "ZETRA_VEN.ITEM_PEDIDO" I JOIN "ZETRA_VEN.ITEM_PEDIDO_LOTE" L
                           ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
                          WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO))",
        R"(SELECT COUNT(*) FROM (SELECT 1 FROM "ZETRA_MAT.NOTA_SAIDA" GROUP BY SEQUENCIAL_PEDIDO
           HAVING COUNT(*) = 2))",
        // Hindquarters (piece type 4) with 20-character box numbers.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ITEM_PEDIDO_LOTE" L JOIN "ZETRA_VEN.PRODUTO" P
             ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
           WHERE P.TIPO_PECA = 4 AND length(L.NUMERO_CAIXA) = 20)",
        // A product shipped in place of the one ordered.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ITEM_PEDIDO_LOTE" L JOIN "ZETRA_VEN.ITEM_PEDIDO" I
             ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
           WHERE I.SEQUENCIAL_PRODUTO <> L.SEQUENCIAL_PRODUTO)",
        // Boxes on no shelf, without a label, and labels of bought-in goods.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ITEM_PEDIDO_LOTE" WHERE ID_ITEM_PRATELEIRA IS NULL)",
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ITEM_PEDIDO_LOTE" L WHERE NOT EXISTS
             (SELECT 1 FROM "ZETRA_PCP.LOTE_ENTRADA" E WHERE E.ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE))",
        R"(SELECT COUNT(*) FROM "ZETRA_PCP.LOTE_ENTRADA" WHERE ORIGEM = 'E')",
        // Traceability from the production item, from the label's slaughter
        // date, and from the quartering of a traced and an untraced lot.
        R"(SELECT COUNT(*) FROM "ZETRA_PCP.LOTE_ENTRADA" E JOIN "ZETRA_PCP.ITEM_TABELA_PCP" T
             ON T.ID_ITEM_TABELA_PCP = E.ID_ITEM_TABELA_PCP WHERE T.RASTREABILIDADE IS NOT NULL)",
        R"(SELECT COUNT(*) FROM "ZETRA_PCP.LOTE_ENTRADA" E LEFT JOIN "ZETRA_PCP.ITEM_TABELA_PCP" T
             ON T.ID_ITEM_TABELA_PCP = E.ID_ITEM_TABELA_PCP
           WHERE T.RASTREABILIDADE IS NULL AND E.DATA_ABATE IS NOT NULL)",
        R"(SELECT COUNT(*) FROM "ZETRA_PCP.LOTE_ENTRADA" E JOIN "ZETRA_PCP.QUARTEIO" Q
             ON Q.ID_LOTE_ENTRADA = E.ID_LOTE_ENTRADA
             JOIN "ZETRA_VEN.PRODUTO" P ON P.SEQUENCIAL_PRODUTO = Q.SEQUENCIAL_PRODUTO
             JOIN "ZETRA_PEC.REGISTRO_ABATE" R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
             JOIN "ZETRA_PEC.LOTE_ABATE" A ON A.ID_LOTE_ABATE = R.ID_LOTE_ABATE
           WHERE E.DATA_ABATE IS NULL AND P.TIPO_CLASSIFICACAO = 'CCO' AND A.RASTREADO = 1)",
        R"(SELECT COUNT(*) FROM "ZETRA_PEC.LOTE_ABATE" WHERE RASTREADO = 0)",
        // Observations with leading blanks, of blanks only, and longer than printed.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.PEDIDO" WHERE OBSERVACAO LIKE ' %' AND trim(OBSERVACAO) <> '')",
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.PEDIDO" WHERE trim(OBSERVACAO) = '')",
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.PEDIDO" WHERE length(ltrim(OBSERVACAO)) > 100)",
        // Packing lists with and without container, seal, plate and driver;
        // an order collected without a packing list; a packing list of the
        // export region.
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ROMANEIO" WHERE NUMERO_CONTAINER IS NOT NULL)",
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ROMANEIO" WHERE NUMERO_LACRE IS NULL)",
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ROMANEIO" WHERE PLACA_VEICULO IS NULL)",
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ROMANEIO" WHERE CODIGO_MOTORISTA IS NULL)",
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.ROMANEIO" WHERE PLACA_VEICULO GLOB '[A-Z][A-Z][A-Z][0-9][A-Z][0-9][0-9]')",
        R"(SELECT COUNT(*) FROM "ZETRA_VEN.PEDIDO" WHERE SEQUENCIAL_ROMANEIO IS NULL)",
        // Every company ships, through both plants where it has two.
        R"(SELECT COUNT(DISTINCT substr(NUMERO_CAIXA, -3)) - 3 FROM "ZETRA_VEN.ITEM_PEDIDO_LOTE")",
    };
    for (const char* sql : cases)
        EXPECT_GT(count(QString::fromUtf8(sql)), 0) << sql;
}

TEST_F(Plant, LoginsHaveTheirRights)
{
    struct Login
    {
        const char* user;
        QStringList companies; // zetra.permissao_empresa of 1, 2 and 3
        QStringList flag;      // VISUALIZAR_REGIOES
        qint64 regions, teams;
    } logins[] = {
        {"CONFERENTE", {u"1"_s, u"1"_s, u"1"_s}, {u"1"_s}, 0, 5},
        {"REGIONAL", {u"1"_s, u"1"_s, u"0"_s}, {u"0"_s}, 2, 2},
        {"VISITANTE", {u"1"_s, u"0"_s, u"0"_s}, {}, 0, 0},
    };
    for (const Login& l : logins) {
        SCOPED_TRACE(l.user);
        Session s = open(QString::fromLatin1(l.user));
        db::Query q(*s.connection);
        q.setSql(u"SET ROLE ZETRA_USER IDENTIFIED BY \"%1\""_s.arg(rolePassword));
        EXPECT_NO_THROW(q.execute());
        q.setSql(u"SELECT ZETRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) FROM ZETRA_FIS.EMPRESA "
                 "ORDER BY CODIGO_EMPRESA"_s);
        QStringList companies;
        for (q.open(); !q.eof(); q.next())
            companies << q.value(0).toString();
        EXPECT_EQ(companies, l.companies);
        const QString user = QString::fromLatin1(l.user);
        EXPECT_EQ(nativeColumn(*s.connection,
                               u"SELECT VISUALIZAR_REGIOES FROM "
                               "\"ZETRA_RH.FUNCIONARIO\" WHERE USERNAME = '%1'"_s.arg(user)),
                  l.flag);
        EXPECT_EQ(
            count(u"SELECT COUNT(*) FROM \"ZETRA_FIN.REGIAO_USUARIO\" WHERE USUARIO = '%1'"_s.arg(
                user)),
            l.regions);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM \"ZETRA_VEN.EQUIPE_VENDA_USUARIO\" "
                        "WHERE USERNAME = '%1'"_s.arg(user)),
                  l.teams);
    }
}

// ---------------------------------------------------------------------------
// The report on the plant

// How many rows the report query of \a request gives \a user, and the sum of its
// column QTDE_LOTE.
struct ReportResult
{
    qint64 rows = 0;
    qint64 boxQuantity = 0;
};

class PlantReport : public Plant
{
protected:
    static ReportResult report(const report::ReportRequest& request,
                               const QString& user = u"CONFERENTE"_s)
    {
        Session s = open(user);
        db::Query q(*s.connection);
        requests::reportStatement(request, requests::regionModeOf(request)).applyTo(q);
        ReportResult r;
        for (q.open(); !q.eof(); q.next()) {
            ++r.rows;
            r.boxQuantity += q.field(u"QTDE_LOTE"_s).toInt();
        }
        return r;
    }

    // The same rows counted by hand: the shipped boxes of company
    // \a company's invoiced orders matching \a condition, once per invoice;
    // in team mode only boxes with a label.
    static ReportResult expected(int company, const QString& condition, bool labelled = false)
    {
        const QString sql =
            uR"(SELECT COUNT(*), SUM(L.QUANTIDADE) FROM "ZETRA_VEN.PEDIDO" P
                  JOIN "ZETRA_VEN.ITEM_PEDIDO" I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                  JOIN "ZETRA_VEN.ITEM_PEDIDO_LOTE" L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
                  JOIN "ZETRA_MAT.NOTA_SAIDA" N ON N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                 WHERE P.CODIGO_EMPRESA = %1 AND %2 %3)"_s.arg(company)
                .arg(condition, labelled
                                    ? u"AND EXISTS (SELECT 1 FROM \"ZETRA_PCP.LOTE_ENTRADA\" E "
                                      u"WHERE E.ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE)"_s
                                    : QString());
        Session s = open();
        db::NativeStatement st(*s.connection, sql);
        st.next();
        ReportResult r{st.value(0).toInt(), st.value(1).toInt()};
        while (st.next()) {
        }
        return r;
    }

    // The packing list of \a company with the most boxes, in one of \a regions if given.
    static qint64 busiestPackingList(int company, const QString& regions = {})
    {
        return count(uR"(SELECT P.SEQUENCIAL_ROMANEIO FROM "ZETRA_VEN.PEDIDO" P
              JOIN "ZETRA_VEN.ITEM_PEDIDO" I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
              JOIN "ZETRA_VEN.ITEM_PEDIDO_LOTE" L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
             WHERE P.CODIGO_EMPRESA = %1 AND P.SEQUENCIAL_ROMANEIO IS NOT NULL %2
             GROUP BY P.SEQUENCIAL_ROMANEIO ORDER BY COUNT(*) DESC, 1 LIMIT 1)"_s.arg(company)
                         .arg(regions.isEmpty() ? QString()
                                                : u"AND P.SEQUENCIAL_REGIAO_VENDA "_s + regions));
    }

    static report::ReportRequest packingList(qint64 number, int company, bool analytic)
    {
        return requests::packingList(double(number), company,
                                     analytic ? report::Layout::Analitico
                                              : report::Layout::Sintetico);
    }

    // Company 1, which works by sales region.
    static report::ReportRequest movementDay(QDate day, bool analytic)
    {
        report::ReportRequest f;
        f.company = 1.0;
        f.layout = analytic ? report::Layout::Analitico : report::Layout::Sintetico;
        f.movement = {true, requests::at(day), requests::at(day.addDays(1))};
        return f;
    }

    // SQLite's plan for the report query of \a request, one line per step.
    static QStringList plan(const report::ReportRequest& request)
    {
        Session s = open();
        db::Query q(*s.connection);
        requests::reportStatement(request, requests::regionModeOf(request)).applyTo(q);
        db::NativeStatement explain(*s.connection, u"EXPLAIN QUERY PLAN "_s + q.explain());
        QStringList steps;
        while (explain.next())
            steps << explain.value(3).toString();
        return steps;
    }
};

TEST_F(PlantReport, OnePackingListInBothLayoutsAndModes)
{
    for (int company : {1, 2}) {
        const qint64 number = busiestPackingList(company);
        SCOPED_TRACE(number);
        // The team texts join the box's label without (+): unlabelled boxes drop out.
        const ReportResult boxes =
            expected(company, u"P.SEQUENCIAL_ROMANEIO = %1"_s.arg(number), company == 2);
        ASSERT_GT(boxes.rows, 0);
        const ReportResult analytic = report(packingList(number, company, true));
        EXPECT_EQ(analytic.rows, boxes.rows);
        EXPECT_EQ(analytic.boxQuantity, boxes.boxQuantity);
        const ReportResult synthetic = report(packingList(number, company, false));
        EXPECT_GT(synthetic.rows, 0);
        EXPECT_LT(synthetic.rows, analytic.rows);
        EXPECT_EQ(synthetic.boxQuantity, boxes.boxQuantity);
    }
}

TEST_F(PlantReport, OneDayOfMovement)
{
    const QString busiestDay =
        nativeColumn(*open().connection, uR"(SELECT substr(DATA_MOVIMENTACAO, 1, 10) D
                                                  FROM "ZETRA_VEN.ITEM_PEDIDO_LOTE"
                                                 GROUP BY D ORDER BY COUNT(*) DESC, D LIMIT 1)"_s)
            .value(0);
    const QDate day = QDate::fromString(busiestDay, u"yyyy-MM-dd"_s);
    ASSERT_TRUE(day.isValid());
    const ReportResult boxes =
        expected(1, u"L.DATA_MOVIMENTACAO BETWEEN '%1 00:00:00' AND '%2 00:00:00'"_s.arg(
                        busiestDay, day.addDays(1).toString(u"yyyy-MM-dd"_s)));
    ASSERT_GT(boxes.rows, 1000);
    EXPECT_EQ(report(movementDay(day, true)).rows, boxes.rows);
    const ReportResult synthetic = report(movementDay(day, false));
    EXPECT_GT(synthetic.rows, 0);
    EXPECT_EQ(synthetic.boxQuantity, boxes.boxQuantity);
}

TEST_F(PlantReport, EachLoginSeesItsRegions)
{
    const qint64 inRegion = busiestPackingList(1, u"IN (1, 6)"_s);
    const qint64 elsewhere = busiestPackingList(1, u"NOT IN (1, 6)"_s);
    const qint64 seen = report(packingList(inRegion, 1, false)).rows;
    ASSERT_GT(seen, 0);
    struct Case
    {
        const char* user;
        qint64 packingList, rows;
    } cases[] = {
        {"REGIONAL", inRegion, seen},
        {"REGIONAL", elsewhere, 0},
        {"VISITANTE", inRegion, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report(packingList(c.packingList, 1, false), QString::fromLatin1(c.user)).rows,
                  c.rows)
            << c.user << " on packing list " << c.packingList;
}

// The boxes, their labels, items and invoices are reached through indexes,
// never read whole: for one packing list from its orders down, for one day
// from the company's orders.
TEST_F(PlantReport, JoinsUseIndexes)
{
    const QStringList byPackingList = plan(packingList(busiestPackingList(1), 1, true));
    const QString text = byPackingList.join(u'\n');
    EXPECT_TRUE(text.contains(u"SEARCH IPL USING INDEX ZETRA_VEN.ITEM_PEDIDO_LOTE_I_ITEM"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"SEARCH LE USING INDEX ZETRA_PCP.LOTE_ENTRADA_I_ITEM"_s))
        << text.toStdString();
    for (const QStringList& steps : {byPackingList, plan(movementDay(QDate(2024, 6, 27), true))})
        for (const QString& step : steps)
            for (const char* alias : {"IPL", "ITP", "LE", "N"})
                EXPECT_FALSE(step.startsWith(u"SCAN %1"_s.arg(QString::fromLatin1(alias))))
                    << steps.join(u'\n').toStdString();
}

} // namespace
