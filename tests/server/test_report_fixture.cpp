// The report's statements on a small hand-made plant give the rows Oracle
// would give: who may see which orders, which product and box number are
// shown, the traceability code chosen, and the date and plant filters.
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "server/ServerSchema.h"
#include "server/ServerSession.h"
#include "tests/ReportRequests.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Company 1 works by sales region and shows the shipped product; company 2
// works by sales team and shows the ordered one. Orders of packing list 900:
// 1001 (invoiced) and 1002 (not invoiced); of packing list 901: 1003, invoiced
// twice, in region 20. Order 1004 belongs to company 2 and team 50.
const char* const plant = R"sql(
INSERT INTO "ZETRA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (1, 'Frigorífico Um', 1234), (2, 'Frigorífico Dois', 77);
INSERT INTO "ZETRA_VEN.PARAMETROS" VALUES (1, 'R', 1), (2, 'E', 0);
INSERT INTO "ZETRA_PCP.PARAMETROS_RASTREABILIDADE" VALUES (1, 'BR ', '-');
INSERT INTO "ZETRA_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_REGIOES) VALUES
  (1, 'Conferente', 'CONFERENTE', 1), (2, 'Regional', 'REGIONAL', 0), (3, 'Sem Flag', 'SEMFLAG', NULL),
  (7, 'José Motorista', NULL, NULL);
INSERT INTO "ZETRA_FIN.REGIAO_VENDA" VALUES (10, 'Norte'), (20, 'Sul');
INSERT INTO "ZETRA_FIN.REGIAO_USUARIO" VALUES (10, 'REGIONAL');
INSERT INTO "ZETRA_VEN.EQUIPE_VENDA" VALUES (50, 'Equipe Varejo'), (60, 'Equipe Atacado');
INSERT INTO "ZETRA_VEN.EQUIPE_VENDA_USUARIO" VALUES (50, 'CONFERENTE');
INSERT INTO "ZETRA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (500, 'Açougue Central Ltda');
INSERT INTO "ZETRA_FIN.REPRESENTANTE" VALUES (700, 'Representações Silva');
INSERT INTO "ZETRA_VEN.LINHA" (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (1, '001', 'Bovinos'), (2, '002', 'Traseiros');
INSERT INTO "ZETRA_VEN.PRODUTO" VALUES (100, 1001, 'Picanha Resfriada', 1, 'CON', 1),
  (101, 1002, 'Traseiro Casado', 4, 'CCO', 2);
INSERT INTO "ZETRA_VEN.ROMANEIO" VALUES (900, '2024-05-10 00:00:00', 'ABC1D23', 'L-1', NULL, 7, 1, 10),
  (901, '2024-05-11 00:00:00', 'XYZ9A88', 'L-2', 'CONT-1', NULL, 1, 20);
INSERT INTO "ZETRA_VEN.PEDIDO" VALUES
  (1001, 900, '2024-05-09 10:00:00', '2024-05-10 12:00:00', 500, 700, 1, 10, 50, '  entregar cedo'),
  (1002, 900, '2024-05-09 10:00:00', NULL, 500, 700, 1, 10, 50, NULL),
  (1003, 901, '2024-05-09 10:00:00', '2024-05-11 12:00:00', 500, 700, 1, 20, 60, NULL),
  (1004, NULL, '2024-05-09 10:00:00', '2024-05-11 12:00:00', 500, 700, 2, 10, 50, NULL);
INSERT INTO "ZETRA_MAT.NOTA_SAIDA" VALUES (5001, 1001, 900), (5002, 1003, 901), (5003, 1003, 901), (5004, 1004, NULL);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO" VALUES (1, 1001, 100), (2, 1002, 100), (3, 1003, 101), (4, 1004, 100);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO_LOTE" VALUES
  (11, 1, 101, '1234567890123450007', 20.5, 1, '2024-05-10 00:00:00', '2024-05-10 14:00:00', NULL),
  (12, 1, 100, '0000000000000120011', 10.25, 1, '2024-05-10 00:00:00', '2024-05-10 15:00:00', NULL),
  (13, 2, 100, '0000000000000130007', 9, 1, '2024-05-10 00:00:00', '2024-05-10 15:00:00', NULL),
  (14, 3, 101, '0000000000000140007', 30, 1, '2024-05-11 00:00:00', '2024-05-11 09:00:00', NULL),
  (15, 4, 100, '0000000000000150007', 12, 1, '2024-05-11 00:00:00', '2024-05-11 09:00:00', NULL);
INSERT INTO "ZETRA_PCP.TABELA_PCP" VALUES (5, 'Desossa 05', 1);
INSERT INTO "ZETRA_PCP.ITEM_TABELA_PCP" VALUES (51, 5, 'PCP-0051');
INSERT INTO "ZETRA_PCP.LOTE_ENTRADA" (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, ID_ITEM_TABELA_PCP,
  SEQUENCIAL_PRODUTO, ORIGEM, DATA_IMPRESSA, DATA_ETIQUETA, DATA_ABATE, DATA_VALIDADE, PESO,
  PESO_PADRAO_REAL, TARA_TOTAL, QUANTIDADE) VALUES
  (81, 11, 51, 101, 'P', '2024-05-10 00:00:00', '2024-05-10 23:59:59', '2024-05-08 00:00:00', '2024-06-10 00:00:00', 20.5, 20, 0.5, 1),
  (82, 12, NULL, 100, 'P', '2024-05-10 00:00:00', '2024-05-11 00:00:00', '2024-05-08 00:00:00', '2024-06-10 00:00:00', 10.25, 10, 0.25, 1),
  (84, 14, NULL, 101, 'P', '2024-05-11 00:00:00', '2024-05-11 08:00:00', NULL, '2024-06-11 00:00:00', 30, 30, 1, 1),
  (85, 15, NULL, 101, 'E', '2024-05-11 00:00:00', '2024-05-11 08:00:00', NULL, '2024-06-11 00:00:00', 12, 12, 0, 1);
INSERT INTO "ZETRA_PEC.LOTE_ABATE" VALUES (300, 42, 'Fazenda Santa Rita - Cáceres/MT', '2024-05-07 00:00:00', 1);
INSERT INTO "ZETRA_PEC.REGISTRO_ABATE" VALUES (400, 300, '2024-05-07 00:00:00');
INSERT INTO "ZETRA_PCP.QUARTEIO" VALUES (600, 84, 400, 101);
)sql";

class ReportOnFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        path = dir->filePath(u"fixture.db"_s);
        auto c = db::Connection::createEmbedded(path, u"conferente"_s);
        server::ServerSchema::create(*c);
        c->executeNative(QString::fromUtf8(plant));
    }
    static void TearDownTestSuite() { delete dir; }

    // The report query of \a request run for \a user: one "column=value"
    // text per row and asked column.
    static QStringList report(const report::ReportRequest& request, const QString& user,
                              const QStringList& columns)
    {
        auto c = db::Connection::openEmbedded(path, user);
        auto session = server::ServerSession::attach(*c);
        db::Query q(*c);
        requests::reportStatement(request, requests::regionModeOf(request)).applyTo(q);
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next()) {
            QStringList cells;
            for (const QString& column : columns)
                cells << q.field(column).toString();
            rows << cells.join(u'|');
        }
        return rows;
    }

    static report::ReportRequest packingList(double number, bool analytic = true)
    {
        return requests::packingList(
            number, 1, analytic ? report::Layout::Analitico : report::Layout::Sintetico);
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline QString path;
};

TEST_F(ReportOnFixture, WhoSeesWhichOrders)
{
    const QStringList order{u"NUMERO_PEDIDO"_s};
    struct Case
    {
        const char* user;
        double packingList;
        QStringList orders;
    } cases[] = {
        // Order 1002 has no invoice: never reported; 1001 has two boxes.
        {"conferente", 900, {u"1001"_s, u"1001"_s}},
        {"regional", 900, {u"1001"_s, u"1001"_s}},
        // Region 20 is not assigned to the regional user.
        {"regional", 901, {}},
        {"semflag", 900, {}},
        {"visitante", 900, {}},
        // Two invoices of one order: its box is reported once.
        {"conferente", 901, {u"1003"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        EXPECT_EQ(report(packingList(c.packingList), QString::fromLatin1(c.user), order), c.orders)
            << "packing list " << c.packingList;
    }
}

TEST_F(ReportOnFixture, TwoInvoicesGiveOneLineNamingBoth)
{
    const QStringList rows = report(packingList(901), u"conferente"_s, {u"NOTA_SAIDA"_s});
    EXPECT_EQ(rows, (QStringList{u"5002, 5003"_s}));
}

TEST_F(ReportOnFixture, ShownProductBoxNumberAndTraceability)
{
    // Company 1 shows the shipped product: box 11 shipped a piece-type-4
    // product, so its box number is cut to 15 characters and ends in 1; its
    // code comes from its production-table item; box 12's from its slaughter
    // date and the company's inspection number.
    const QStringList rows = report(packingList(900), u"conferente"_s,
                                    {u"COD_PRODUTO"_s, u"CAIXA"_s, u"RASTREABILIDADE"_s});
    EXPECT_EQ(rows, (QStringList{u"1001|0000000000000120011|BR 1234-080524-ØØØØ"_s,
                                 u"1002|1234567890123451|PCP-0051"_s}));
}

TEST_F(ReportOnFixture, TeamModeShowsTheOrderedProductToTeamMembers)
{
    // Company 2 shows the ordered product (1001) though the box's entry lot
    // holds another; only members of the order's sales team see the order.
    report::ReportRequest w;
    w.company = 2.0;
    w.order = {true, 1004};
    EXPECT_EQ(report(w, u"conferente"_s, {u"COD_PRODUTO"_s}), QStringList{u"1001"_s});
    EXPECT_EQ(report(w, u"regional"_s, {u"COD_PRODUTO"_s}), QStringList{});
}

TEST_F(ReportOnFixture, PlantAndPackingDateFilters)
{
    report::ReportRequest plantFilter = packingList(900);
    plantFilter.plant = {true, u"007"_s};
    EXPECT_EQ(report(plantFilter, u"conferente"_s, {u"CAIXA"_s}),
              QStringList{u"1234567890123451"_s});

    // One day of packing takes the day whole, up to 23:59:59.
    report::ReportRequest packed = packingList(900);
    packed.packing = {true, requests::at({2024, 5, 10}), requests::at({2024, 5, 10})};
    EXPECT_EQ(report(packed, u"conferente"_s, {u"CAIXA"_s}), QStringList{u"1234567890123451"_s});

    // The production-date filter compares with midnight: a range of one day
    // keeps only what was printed at its first instant.
    report::ReportRequest produced = packingList(900);
    produced.production = {true, requests::at({2024, 5, 10}), requests::at({2024, 5, 10})};
    EXPECT_EQ(report(produced, u"conferente"_s, {u"CAIXA"_s}).size(), 2);
}

TEST_F(ReportOnFixture, SyntheticTotalsPerProduct)
{
    const QStringList rows =
        report(packingList(900, false), u"conferente"_s, {u"COD_PRODUTO"_s, u"PESO"_s});
    EXPECT_EQ(rows, (QStringList{u"1001|10.25"_s, u"1002|20.5"_s}));
}

} // namespace

namespace {

TEST_F(ReportOnFixture, SlaughterLotSummaryOfAPackingList)
{
    auto c = db::Connection::openEmbedded(path, u"conferente"_s);
    auto session = server::ServerSession::attach(*c);
    db::Query q(*c);
    requests::summaryStatement(packingList(901), true).applyTo(q);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(u"NUMERO_LOTE"_s).toInt(), 42);
    EXPECT_EQ(q.field(u"ORIGEM"_s).toString(), u"Fazenda Santa Rita - Cáceres/MT"_s);
    EXPECT_EQ(q.field(u"MENOR_DATA_VALIDADE"_s).toDateTime(),
              QDateTime(QDate(2024, 6, 11), QTime(0, 0)));
    q.next();
    EXPECT_TRUE(q.eof()) << "packing list 901 ships the goods of one slaughter lot";
}

} // namespace
