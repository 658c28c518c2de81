// The statements behind the search buttons of the shipping-check window: their
// texts line for line in both modes, the values that narrow them, and the rows
// they return on a small plant with the cases that matter to the clerk (a
// packing list narrowing the orders, orders without a packing list, users
// without the right to see a region, the team mode's sealed packing lists).
#include "tests/PlantFixture.h"
#include "tests/report/ReportPlant.h"

#include "reportrun/FilterLookups.h"
#include "db/Query.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cctype>

using namespace Qt::StringLiterals;
using report::FilterLookup;
using report::FilterLookups;
using report::LookupContext;
using Params = std::vector<std::pair<QString, db::Value>>;

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
namespace db {
void PrintTo(const Value& value, std::ostream* os)
{
    *os << int(value.type()) << ':' << value.toString().toStdString();
}
} // namespace db

namespace {

QStringList lines(const char16_t* text)
{
    return QString::fromUtf16(text).split(u'\n');
}

void expectLines(const QStringList& actual, const QStringList& expected)
{
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString a = i < actual.size() ? actual[i] : u"<none>"_s;
        const QString e = i < expected.size() ? expected[i] : u"<none>"_s;
        if (a != e) {
            ADD_FAILURE() << "line " << i + 1 << "\n  actual:   [" << a.toStdString()
                          << "]\n  expected: [" << e.toStdString() << "]";
            return;
        }
    }
}

LookupContext regionMode(double company = 1)
{
    LookupContext c;
    c.regionMode = true;
    c.company = company;
    c.visualizarRegioes = qint64(1);
    return c;
}

LookupContext teamMode(double company = 2)
{
    LookupContext c = regionMode(company);
    c.regionMode = false;
    return c;
}

// --- the texts ----------------------------------------------------------------------

struct TextCase
{
    const char* name;
    FilterLookup lookup;
    bool regionMode;
    QStringList expected;
    QStringList params; // the names bound, in order
};

const TextCase textCases[] = {
    {"packing list, region mode",
     FilterLookup::PackingList,
     true,
     lines(uR"(/*PRG# 344*/
SELECT ROM.SEQUENCIAL_ROMANEIO "Romaneio"
     , TRUNC(ROM.DATA) "Data"
     , REG.NOME "Região Venda"
  FROM ZETRA_VEN.ROMANEIO ROM
     , ZETRA_FIN.REGIAO_VENDA REG
     , (SELECT VISUALIZAR_REGIOES FROM ZETRA_RH.FUNCIONARIO WHERE USERNAME = USER) FU
 WHERE ROM.SEQUENCIAL_REGIAO_VENDA = REG.SEQUENCIAL_REGIAO_VENDA
   AND ROM.SEQUENCIAL_REGIAO_VENDA = DECODE(:SEQUENCIAL_REGIAO_VENDA,0,ROM.SEQUENCIAL_REGIAO_VENDA,:SEQUENCIAL_REGIAO_VENDA)
   AND ROM.CODIGO_EMPRESA = :EMPRESA
   AND (((FU.VISUALIZAR_REGIOES = 0) AND EXISTS (SELECT 1 FROM ZETRA_FIN.REGIAO_USUARIO RU WHERE RU.SEQUENCIAL_REGIAO_VENDA = ROM.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER)) OR (FU.VISUALIZAR_REGIOES = 1))
 ORDER BY ROM.SEQUENCIAL_ROMANEIO DESC)"),
     {u"EMPRESA"_s, u"SEQUENCIAL_REGIAO_VENDA"_s}},
    {"packing list, team mode",
     FilterLookup::PackingList,
     false,
     lines(uR"(/*PRG# 344*/
SELECT DISTINCT ROM.SEQUENCIAL_ROMANEIO "Romaneio"
     , TRUNC(ROM.DATA) "Data"
     , E.DESCRICAO "Equipe Venda"
  FROM ZETRA_VEN.ROMANEIO ROM
     , ZETRA_VEN.PEDIDO PED
     , ZETRA_VEN.EQUIPE_VENDA E
 WHERE ROM.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO
   AND PED.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA
   AND PED.ID_EQUIPE_VENDA = DECODE(:ID_EQUIPE_VENDA,0,PED.ID_EQUIPE_VENDA,:ID_EQUIPE_VENDA)
   AND ROM.PLACA_VEICULO IS NOT NULL
   AND ROM.NUMERO_LACRE IS NOT NULL
   AND ROM.CODIGO_EMPRESA = :EMPRESA
   AND EXISTS (SELECT 1 FROM ZETRA_VEN.EQUIPE_VENDA_USUARIO EU WHERE EU.ID_EQUIPE_VENDA = PED.ID_EQUIPE_VENDA AND EU.USERNAME = USER)
 ORDER BY ROM.SEQUENCIAL_ROMANEIO DESC)"),
     {u"EMPRESA"_s, u"ID_EQUIPE_VENDA"_s}},
    {"order, region mode",
     FilterLookup::Order,
     true,
     lines(uR"(/*PRG# 344*/
SELECT PED.SEQUENCIAL_PEDIDO "Pedido"
     , ROM.SEQUENCIAL_ROMANEIO "Romaneio"
     , REG.NOME "Região Venda"
  FROM ZETRA_VEN.ROMANEIO ROM
     , ZETRA_VEN.PEDIDO PED
     , ZETRA_FIN.REGIAO_VENDA REG
     , (SELECT VISUALIZAR_REGIOES FROM ZETRA_RH.FUNCIONARIO WHERE USERNAME = USER) FU
 WHERE ROM.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO
   AND PED.SEQUENCIAL_REGIAO_VENDA = REG.SEQUENCIAL_REGIAO_VENDA
   AND PED.SEQUENCIAL_ROMANEIO = DECODE(:SEQ_ROM,0,PED.SEQUENCIAL_ROMANEIO,:SEQ_ROM)
   AND PED.SEQUENCIAL_REGIAO_VENDA = DECODE(:SEQUENCIAL_REGIAO_VENDA,0,PED.SEQUENCIAL_REGIAO_VENDA,:SEQUENCIAL_REGIAO_VENDA)
   AND PED.CODIGO_EMPRESA = :EMPRESA
   AND (((FU.VISUALIZAR_REGIOES = 0) AND EXISTS (SELECT 1 FROM ZETRA_FIN.REGIAO_USUARIO RU WHERE RU.SEQUENCIAL_REGIAO_VENDA = PED.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER)) OR (FU.VISUALIZAR_REGIOES = 1))
   AND EXISTS (SELECT 1 FROM ZETRA_VEN.ITEM_PEDIDO_LOTE IPL, ZETRA_VEN.ITEM_PEDIDO IP WHERE IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND IP.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO)
 ORDER BY PED.SEQUENCIAL_PEDIDO DESC)"),
     {u"EMPRESA"_s, u"SEQUENCIAL_REGIAO_VENDA"_s, u"SEQ_ROM"_s}},
    {"order, team mode",
     FilterLookup::Order,
     false,
     lines(uR"(/*PRG# 344*/
SELECT PED.SEQUENCIAL_PEDIDO "Pedido"
     , ROM.SEQUENCIAL_ROMANEIO "Romaneio"
     , E.DESCRICAO "Equipe Venda"
  FROM ZETRA_VEN.ROMANEIO ROM
     , ZETRA_VEN.PEDIDO PED
     , ZETRA_VEN.EQUIPE_VENDA E
 WHERE ROM.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO
   AND PED.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA
   AND PED.SEQUENCIAL_ROMANEIO = DECODE(:SEQ_ROM,0,PED.SEQUENCIAL_ROMANEIO,:SEQ_ROM)
   AND PED.ID_EQUIPE_VENDA = DECODE(:ID_EQUIPE_VENDA,0,PED.ID_EQUIPE_VENDA,:ID_EQUIPE_VENDA)
   AND PED.CODIGO_EMPRESA = :EMPRESA
   AND EXISTS (SELECT 1 FROM ZETRA_VEN.EQUIPE_VENDA_USUARIO EU WHERE EU.ID_EQUIPE_VENDA = PED.ID_EQUIPE_VENDA AND EU.USERNAME = USER)
   AND EXISTS (SELECT 1 FROM ZETRA_VEN.ITEM_PEDIDO_LOTE IPL, ZETRA_VEN.ITEM_PEDIDO IP WHERE IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND IP.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO)
 ORDER BY PED.SEQUENCIAL_PEDIDO DESC)"),
     {u"EMPRESA"_s, u"ID_EQUIPE_VENDA"_s, u"SEQ_ROM"_s}},
    {"agent, region mode",
     FilterLookup::Agent,
     true,
     lines(uR"(/*PRG# 344*/
SELECT DISTINCT PED.CODIGO_REPRESENTANTE "Agente"
     , REP.razao_social "Descrição"
     , PED.SEQUENCIAL_ROMANEIO "Romaneio"
     , PED.SEQUENCIAL_PEDIDO "Pedido"
  FROM ZETRA_VEN.PEDIDO PED
     , ZETRA_FIN.REPRESENTANTE REP
     , (SELECT VISUALIZAR_REGIOES FROM ZETRA_RH.FUNCIONARIO WHERE USERNAME = USER) FU
 WHERE PED.CODIGO_REPRESENTANTE = REP.CODIGO_REPRESENTANTE
   AND PED.SEQUENCIAL_REGIAO_VENDA = DECODE(:SEQUENCIAL_REGIAO_VENDA,0,PED.SEQUENCIAL_REGIAO_VENDA,:SEQUENCIAL_REGIAO_VENDA)
   AND PED.SEQUENCIAL_ROMANEIO = DECODE(:SEQ_ROM,0,PED.SEQUENCIAL_ROMANEIO,:SEQ_ROM)
   AND PED.SEQUENCIAL_PEDIDO = DECODE(:SEQ_PED,0,PED.SEQUENCIAL_PEDIDO,:SEQ_PED)
   AND PED.CODIGO_EMPRESA = :EMPRESA
   AND (((FU.VISUALIZAR_REGIOES = 0) AND EXISTS (SELECT 1 FROM ZETRA_FIN.REGIAO_USUARIO RU WHERE RU.SEQUENCIAL_REGIAO_VENDA = PED.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER)) OR (FU.VISUALIZAR_REGIOES = 1))
 ORDER BY PED.SEQUENCIAL_PEDIDO DESC)"),
     {u"EMPRESA"_s, u"SEQUENCIAL_REGIAO_VENDA"_s, u"SEQ_ROM"_s, u"SEQ_PED"_s}},
    {"agent, team mode",
     FilterLookup::Agent,
     false,
     lines(uR"(/*PRG# 344*/
SELECT DISTINCT PED.CODIGO_REPRESENTANTE "Agente"
     , REP.razao_social "Descrição"
     , PED.SEQUENCIAL_ROMANEIO "Romaneio"
     , PED.SEQUENCIAL_PEDIDO "Pedido"
  FROM ZETRA_VEN.PEDIDO PED
     , ZETRA_FIN.REPRESENTANTE REP
 WHERE PED.CODIGO_REPRESENTANTE = REP.CODIGO_REPRESENTANTE
   AND PED.ID_EQUIPE_VENDA = DECODE(:ID_EQUIPE_VENDA,0,PED.ID_EQUIPE_VENDA,:ID_EQUIPE_VENDA)
   AND PED.SEQUENCIAL_ROMANEIO = DECODE(:SEQ_ROM,0,PED.SEQUENCIAL_ROMANEIO,:SEQ_ROM)
   AND PED.SEQUENCIAL_PEDIDO = DECODE(:SEQ_PED,0,PED.SEQUENCIAL_PEDIDO,:SEQ_PED)
   AND PED.CODIGO_EMPRESA = :EMPRESA
   AND EXISTS (SELECT 1 FROM ZETRA_VEN.EQUIPE_VENDA_USUARIO EU WHERE EU.ID_EQUIPE_VENDA = PED.ID_EQUIPE_VENDA AND EU.USERNAME = USER)
 ORDER BY PED.SEQUENCIAL_PEDIDO DESC)"),
     {u"EMPRESA"_s, u"ID_EQUIPE_VENDA"_s, u"SEQ_ROM"_s, u"SEQ_PED"_s}},
    {"customer, region mode",
     FilterLookup::Customer,
     true,
     lines(uR"(/*PRG# 344*/
SELECT DISTINCT CLI.CODIGO_CLIENTE "Código"
     , CLI.RAZAO_SOCIAL "Cliente"
     , PED.SEQUENCIAL_ROMANEIO "Romaneio"
     , PED.SEQUENCIAL_PEDIDO "Pedido"
     , ped.codigo_representante "Agente"
  FROM ZETRA_VEN.PEDIDO PED
     , ZETRA_FIN.CLIENTE CLI
     , zetra_fin.representante rep
     , (SELECT VISUALIZAR_REGIOES FROM ZETRA_RH.FUNCIONARIO WHERE USERNAME = USER) FU
 WHERE PED.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE
   AND ped.codigo_representante = rep.codigo_representante
   AND PED.SEQUENCIAL_REGIAO_VENDA = DECODE(:SEQUENCIAL_REGIAO_VENDA,0,PED.SEQUENCIAL_REGIAO_VENDA,:SEQUENCIAL_REGIAO_VENDA)
   AND PED.SEQUENCIAL_ROMANEIO = DECODE(:SEQ_ROM,0,PED.SEQUENCIAL_ROMANEIO,:SEQ_ROM)
   AND PED.SEQUENCIAL_PEDIDO = DECODE(:SEQ_PED,0,PED.SEQUENCIAL_PEDIDO,:SEQ_PED)
   AND PED.CODIGO_REPRESENTANTE = DECODE(:COD_REP,0,PED.CODIGO_REPRESENTANTE,:COD_REP)
   AND PED.CODIGO_EMPRESA = :EMPRESA
   AND (((FU.VISUALIZAR_REGIOES = 0) AND EXISTS (SELECT 1 FROM ZETRA_FIN.REGIAO_USUARIO RU WHERE RU.SEQUENCIAL_REGIAO_VENDA = PED.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER)) OR (FU.VISUALIZAR_REGIOES = 1))
 ORDER BY PED.SEQUENCIAL_PEDIDO DESC)"),
     {u"EMPRESA"_s, u"SEQUENCIAL_REGIAO_VENDA"_s, u"SEQ_ROM"_s, u"SEQ_PED"_s, u"COD_REP"_s}},
    {"customer, team mode",
     FilterLookup::Customer,
     false,
     lines(uR"(/*PRG# 344*/
SELECT DISTINCT CLI.CODIGO_CLIENTE "Código"
     , CLI.RAZAO_SOCIAL "Cliente"
     , PED.SEQUENCIAL_ROMANEIO "Romaneio"
     , PED.SEQUENCIAL_PEDIDO "Pedido"
     , ped.codigo_representante "Agente"
  FROM ZETRA_VEN.PEDIDO PED
     , ZETRA_FIN.CLIENTE CLI
     , zetra_fin.representante rep
 WHERE PED.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE
   AND ped.codigo_representante = rep.codigo_representante
   AND PED.ID_EQUIPE_VENDA = DECODE(:ID_EQUIPE_VENDA,0,PED.ID_EQUIPE_VENDA,:ID_EQUIPE_VENDA)
   AND PED.SEQUENCIAL_ROMANEIO = DECODE(:SEQ_ROM,0,PED.SEQUENCIAL_ROMANEIO,:SEQ_ROM)
   AND PED.SEQUENCIAL_PEDIDO = DECODE(:SEQ_PED,0,PED.SEQUENCIAL_PEDIDO,:SEQ_PED)
   AND PED.CODIGO_REPRESENTANTE = DECODE(:COD_REP,0,PED.CODIGO_REPRESENTANTE,:COD_REP)
   AND PED.CODIGO_EMPRESA = :EMPRESA
   AND EXISTS (SELECT 1 FROM ZETRA_VEN.EQUIPE_VENDA_USUARIO EU WHERE EU.ID_EQUIPE_VENDA = PED.ID_EQUIPE_VENDA AND EU.USERNAME = USER)
 ORDER BY PED.SEQUENCIAL_PEDIDO DESC)"),
     {u"EMPRESA"_s, u"ID_EQUIPE_VENDA"_s, u"SEQ_ROM"_s, u"SEQ_PED"_s, u"COD_REP"_s}},
    {"product, region mode",
     FilterLookup::Product,
     true,
     lines(uR"(/*PRG# 344*/
SELECT DISTINCT PRD.CODIGO_PRODUTO "Produto"
     , PRD.DESCRICAO "Descrição"
     , PED.SEQUENCIAL_PEDIDO "Pedido"
  FROM ZETRA_VEN.PEDIDO PED
     , ZETRA_VEN.ITEM_PEDIDO IPE
     , ZETRA_VEN.ITEM_PEDIDO_LOTE IPL
     , ZETRA_VEN.PRODUTO PRD
     , (SELECT VISUALIZAR_REGIOES FROM ZETRA_RH.FUNCIONARIO WHERE USERNAME = USER) FU
 WHERE PED.SEQUENCIAL_PEDIDO = IPE.SEQUENCIAL_PEDIDO
   AND IPE.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
   AND IPL.SEQUENCIAL_PRODUTO = PRD.SEQUENCIAL_PRODUTO
   AND PED.SEQUENCIAL_ROMANEIO = DECODE(:SEQ_ROM,0,PED.SEQUENCIAL_ROMANEIO,:SEQ_ROM)
   AND PED.SEQUENCIAL_PEDIDO = DECODE(:SEQ_PED,0,PED.SEQUENCIAL_PEDIDO,:SEQ_PED)
   AND PED.CODIGO_EMPRESA = :EMPRESA
   AND (((FU.VISUALIZAR_REGIOES = 0) AND EXISTS (SELECT 1 FROM ZETRA_FIN.REGIAO_USUARIO RU WHERE RU.SEQUENCIAL_REGIAO_VENDA = PED.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER)) OR (FU.VISUALIZAR_REGIOES = 1))
 ORDER BY PED.SEQUENCIAL_PEDIDO, PRD.CODIGO_PRODUTO)"),
     {u"EMPRESA"_s, u"SEQ_ROM"_s, u"SEQ_PED"_s}},
    {"product, team mode",
     FilterLookup::Product,
     false,
     lines(uR"(/*PRG# 344*/
SELECT DISTINCT PRD.CODIGO_PRODUTO "Produto"
     , PRD.DESCRICAO "Descrição"
     , PED.SEQUENCIAL_PEDIDO "Pedido"
  FROM ZETRA_VEN.PEDIDO PED
     , ZETRA_VEN.ITEM_PEDIDO IPE
     , ZETRA_VEN.ITEM_PEDIDO_LOTE IPL
     , ZETRA_VEN.PRODUTO PRD
 WHERE PED.SEQUENCIAL_PEDIDO = IPE.SEQUENCIAL_PEDIDO
   AND IPE.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
   AND IPL.SEQUENCIAL_PRODUTO = PRD.SEQUENCIAL_PRODUTO
   AND PED.SEQUENCIAL_ROMANEIO = DECODE(:SEQ_ROM,0,PED.SEQUENCIAL_ROMANEIO,:SEQ_ROM)
   AND PED.SEQUENCIAL_PEDIDO = DECODE(:SEQ_PED,0,PED.SEQUENCIAL_PEDIDO,:SEQ_PED)
   AND PED.CODIGO_EMPRESA = :EMPRESA
   AND EXISTS (SELECT 1 FROM ZETRA_VEN.EQUIPE_VENDA_USUARIO EU WHERE EU.ID_EQUIPE_VENDA = PED.ID_EQUIPE_VENDA AND EU.USERNAME = USER)
 ORDER BY PED.SEQUENCIAL_PEDIDO, PRD.CODIGO_PRODUTO)"),
     {u"EMPRESA"_s, u"SEQ_ROM"_s, u"SEQ_PED"_s}},
    {"production order, region mode",
     FilterLookup::ProductionOrder,
     true,
     lines(uR"(/*PRG #7852*/
SELECT T.ID_TABELA_PCP "Número"
     , T.DESCRICAO "Descrição"
  FROM ZETRA_PCP.TABELA_PCP T
 WHERE T.codigo_empresa = :EMPRESA)"),
     {u"EMPRESA"_s}},
    {"production order, team mode",
     FilterLookup::ProductionOrder,
     false,
     lines(uR"(/*PRG #7852*/
SELECT T.ID_TABELA_PCP "Número"
     , T.DESCRICAO "Descrição"
  FROM ZETRA_PCP.TABELA_PCP T
 WHERE T.codigo_empresa = :EMPRESA)"),
     {u"EMPRESA"_s}},
    {"teams of the user",
     FilterLookup::Region,
     false,
     lines(uR"(/*PRG #6134*/
SELECT e.id_equipe_venda "Código"
     , e.Descricao "Descricao"
  FROM zetra_ven.equipe_venda e
     , zetra_ven.equipe_venda_usuario eu
 WHERE e.id_equipe_venda = eu.id_equipe_venda
   AND eu.username = user)"),
     {}},
};

class LookupText : public ::testing::TestWithParam<TextCase>
{
};

// The text of a lookup is the same whatever narrows it; the values reach
// the server bound, each under its own name, 0 where a filter is unused.
TEST_P(LookupText, LineForLineWithItsBoundValues)
{
    const TextCase& c = GetParam();
    LookupContext context = c.regionMode ? regionMode(1) : teamMode(2);
    const report::Statement plain = FilterLookups::statement(c.lookup, context);
    expectLines(plain.lines, c.expected);

    context.region = 10;
    context.packingList = 900;
    context.order = 1001;
    context.agent = 700;
    const report::Statement narrowed = FilterLookups::statement(c.lookup, context);
    expectLines(narrowed.lines, c.expected);

    QStringList bound;
    for (const auto& [name, value] : narrowed.params)
        bound << name;
    EXPECT_EQ(bound, c.params);
    const std::pair<QString, db::Value> values[] = {{u"EMPRESA"_s, c.regionMode ? 1.0 : 2.0},
                                                    {u"SEQUENCIAL_REGIAO_VENDA"_s, 10.0},
                                                    {u"ID_EQUIPE_VENDA"_s, 10.0},
                                                    {u"SEQ_ROM"_s, 900.0},
                                                    {u"SEQ_PED"_s, 1001.0},
                                                    {u"COD_REP"_s, 700.0}};
    for (const auto& [name, value] : values) {
        if (!c.params.contains(name))
            continue;
        EXPECT_EQ(narrowed.param(name), value) << name.toStdString();
        EXPECT_EQ(plain.param(name), name == u"EMPRESA"_s ? value : db::Value(0.0))
            << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(FilterLookups, LookupText, ::testing::ValuesIn(textCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// The region lookup offers every region only to a user whose flag is 1.
TEST(RegionLookupText, ByTheUsersFlag)
{
    const QStringList everyRegion = lines(uR"(/*PRG #6134*/
SELECT SEQUENCIAL_REGIAO_VENDA "Código"
     , NOME "Nome"
  FROM ZETRA_FIN.REGIAO_VENDA)");
    const QStringList assigned = lines(uR"(/*PRG #6134*/
SELECT rv.sequencial_regiao_venda "Código"
     , nome "Descricao"
  FROM zetra_fin.regiao_venda rv
     , zetra_fin.regiao_usuario ru
 WHERE rv.sequencial_regiao_venda = ru.sequencial_regiao_venda
   AND ru.usuario = user)");
    const struct
    {
        db::Value flag;
        const QStringList& expected;
    } cases[] = {{qint64(1), everyRegion},
                 {1.0, everyRegion},
                 {qint64(0), assigned},
                 {qint64(2), assigned},
                 {db::Value(), assigned}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag.toString().toStdString());
        LookupContext context = regionMode();
        context.visualizarRegioes = c.flag;
        context.region = 10; // the region lookup is narrowed by nothing
        const report::Statement s = FilterLookups::statement(FilterLookup::Region, context);
        expectLines(s.lines, c.expected);
        EXPECT_TRUE(s.params.empty());
    }
}

TEST(LookupSettings, ColumnAndModeTheDialogStartsOn)
{
    const struct
    {
        FilterLookup lookup;
        int field, mode;
    } cases[] = {{FilterLookup::Region, 2, 2},         {FilterLookup::PackingList, 3, 1},
                 {FilterLookup::Order, 3, 1},          {FilterLookup::Agent, 2, 3},
                 {FilterLookup::Customer, 2, 3},       {FilterLookup::Product, 2, 1},
                 {FilterLookup::ProductionOrder, 2, 3}};
    for (const auto& c : cases) {
        const report::LookupSettings s = FilterLookups::settings(c.lookup);
        EXPECT_EQ(s.resultField, 1);
        EXPECT_EQ(s.defaultField, c.field) << int(c.lookup);
        EXPECT_EQ(s.defaultOperator, c.mode) << int(c.lookup);
    }
}

// --- on the plant ---------------------------------------------------------------------

// Beside the report's plant: order 1005 of company 1 shipped without a packing
// list, to customer 502 and agent 701; region 20 with packing list 906 and
// order 1007; company 2's sealed packing list 905 (904 has a plate but no
// seal); and the logins REGIONAL (flag 0, region 10 only), SEMFLAG (flag
// empty, region 10 assigned) and VISITANTE (no employee row).
const char* const lookupPlant = R"sql(
INSERT INTO "ZETRA_FIN.REGIAO_VENDA" VALUES (20, 'Sul');
INSERT INTO "ZETRA_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_REGIOES) VALUES
  (2, 'Regional', 'REGIONAL', 0), (3, 'Sem Flag', 'SEMFLAG', NULL);
INSERT INTO "ZETRA_FIN.REGIAO_USUARIO" VALUES (10, 'REGIONAL'), (10, 'SEMFLAG'), (10, 'VISITANTE');
INSERT INTO "ZETRA_VEN.EQUIPE_VENDA" VALUES (51, 'Equipe Atacado');
INSERT INTO "ZETRA_VEN.EQUIPE_VENDA_USUARIO" VALUES (51, 'REGIONAL');
INSERT INTO "ZETRA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (502, 'Cliente Sem Romaneio');
INSERT INTO "ZETRA_FIN.REPRESENTANTE" VALUES (701, 'Agente Sem Romaneio');
INSERT INTO "ZETRA_VEN.ROMANEIO" VALUES
  (905, '2025-01-04 00:00:00', 'EQP3B00', 'L-5', NULL, NULL, 2, 10),
  (906, '2025-01-04 00:00:00', 'SUL1A00', 'L-6', NULL, NULL, 1, 20);
INSERT INTO "ZETRA_VEN.PEDIDO" VALUES
  (1005, NULL, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 502, 701, 1, 10, 50, NULL),
  (1006, 900, '2024-12-10 10:00:00', NULL, 501, 700, 1, 10, 50, NULL),
  (1007, 906, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 501, 700, 1, 20, 50, NULL),
  (2002, 905, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 500, 700, 2, 10, 50, NULL),
  (2003, 905, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 501, 700, 2, 10, 51, NULL);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO" VALUES (6, 1005, 101), (7, 1007, 101), (8, 2002, 100),
  (9, 2003, 100);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO_LOTE" VALUES
  (18, 6, 101, '0000000000000180007', 4, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL),
  (19, 7, 101, '0000000000000190007', 4, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL),
  (20, 8, 100, '0000000000000200007', 4, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL),
  (21, 9, 100, '0000000000000210007', 4, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL);
)sql";

class LookupRows : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        plant = new PlantFixture;
        const auto c = plant->open();
        c->executeNative(QString::fromUtf8(reportPlant));
        c->executeNative(QString::fromUtf8(lookupPlant));
    }
    static void TearDownTestSuite() { delete plant; }

    // The rows of \a lookup for \a user, "a|b|c" each, as the dialog runs the
    // statement: wrapped as an inline view.
    static QStringList rows(FilterLookup lookup, const LookupContext& context,
                            const QString& user = u"CONFERENTE"_s)
    {
        const auto connection = plant->open(user);
        db::Query q(*connection);
        const report::Statement s = FilterLookups::statement(lookup, context);
        q.sql() = {u"SELECT * FROM ("_s, s.lines.join(u'\n'), u")"_s};
        for (const auto& [name, value] : s.params)
            q.bind(name, value);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next()) {
            QStringList cells;
            for (int i = 0; i < int(q.columns().size()); ++i) {
                const db::Value v = q.value(i);
                cells << (v.type() == db::Value::Type::DateTime
                              ? v.toDateTime().toString(u"dd/MM/yyyy"_s)
                              : v.toString());
            }
            out << cells.join(u'|');
        }
        return out;
    }

    static inline PlantFixture* plant = nullptr;
};

TEST_F(LookupRows, PackingListNarrowsTheOrders)
{
    LookupContext context = regionMode();
    // Only orders with a shipped box; 1006 has none, 1005 no packing list.
    EXPECT_EQ(rows(FilterLookup::Order, context),
              (QStringList{u"1007|906|Sul"_s, u"1004|903|Norte"_s, u"1003|901|Norte"_s,
                           u"1002|900|Norte"_s, u"1001|900|Norte"_s}));
    context.packingList = 900;
    EXPECT_EQ(rows(FilterLookup::Order, context),
              (QStringList{u"1002|900|Norte"_s, u"1001|900|Norte"_s}));
    context.packingList = 0;
    context.region = 20;
    EXPECT_EQ(rows(FilterLookup::Order, context), QStringList{u"1007|906|Sul"_s});
}

// An empty packing list never equals itself: the order without one is missing
// from every order-based lookup, narrowed or not.
TEST_F(LookupRows, OrderWithoutPackingListIsLeftOut)
{
    const LookupContext context = regionMode();
    const QStringList customers = rows(FilterLookup::Customer, context);
    EXPECT_EQ(customers.filter(u"Cliente Sem Romaneio"_s), QStringList());
    EXPECT_EQ(customers.first(), u"501|Mercado Dois|906|1007|700"_s);
    EXPECT_EQ(rows(FilterLookup::Agent, context).filter(u"Sem Romaneio"_s), QStringList());
    const QStringList products = rows(FilterLookup::Product, context);
    EXPECT_EQ(products.filter(QRegularExpression(u"\\|1005$"_s)), QStringList());
    EXPECT_EQ(products,
              (QStringList{u"1001|Picanha Resfriada|1001"_s, u"1002|Costela Suína|1002"_s,
                           u"1001|Picanha Resfriada|1003"_s, u"1001|Picanha Resfriada|1004"_s,
                           u"1002|Costela Suína|1007"_s}));
    // The customer's own agent narrows it further.
    LookupContext byAgent = context;
    byAgent.agent = 701;
    EXPECT_EQ(rows(FilterLookup::Customer, byAgent), QStringList());
}

// Region mode: who may see which orders.
TEST_F(LookupRows, RegionPermissionByTheUsersFlag)
{
    const LookupContext context = regionMode();
    const struct
    {
        const char16_t* user;
        QStringList packingLists;
    } cases[] = {
        {u"CONFERENTE",
         {u"906|04/01/2025|Sul"_s, u"903|03/01/2025|Norte"_s, u"902|03/01/2025|Norte"_s,
          u"901|03/01/2025|Norte"_s, u"900|03/01/2025|Norte"_s}},
        {u"REGIONAL",
         {u"903|03/01/2025|Norte"_s, u"902|03/01/2025|Norte"_s, u"901|03/01/2025|Norte"_s,
          u"900|03/01/2025|Norte"_s}},
        {u"SEMFLAG", {}},   // the flag is neither 0 nor 1
        {u"VISITANTE", {}}, // no employee row
    };
    for (const auto& c : cases) {
        const QString user = QString::fromUtf16(c.user);
        SCOPED_TRACE(user.toStdString());
        EXPECT_EQ(rows(FilterLookup::PackingList, context, user), c.packingLists);
        for (FilterLookup lookup : {FilterLookup::Order, FilterLookup::Agent,
                                    FilterLookup::Customer, FilterLookup::Product})
            EXPECT_EQ(rows(lookup, context, user).isEmpty(), c.packingLists.isEmpty())
                << int(lookup);
    }
}

// Team mode: a packing list needs a plate and a seal, and the user's team.
TEST_F(LookupRows, TeamModeSealedPackingListsOfTheUsersTeams)
{
    const LookupContext context = teamMode(2);
    EXPECT_EQ(rows(FilterLookup::PackingList, context),
              QStringList{u"905|04/01/2025|Equipe Varejo"_s});
    // REGIONAL belongs to team 51 only.
    EXPECT_EQ(rows(FilterLookup::PackingList, context, u"REGIONAL"_s),
              QStringList{u"905|04/01/2025|Equipe Atacado"_s});
    EXPECT_EQ(rows(FilterLookup::Order, context),
              (QStringList{u"2002|905|Equipe Varejo"_s, u"2001|904|Equipe Varejo"_s}));
    LookupContext team51 = context;
    team51.region = 51;
    EXPECT_EQ(rows(FilterLookup::Order, team51, u"REGIONAL"_s),
              QStringList{u"2003|905|Equipe Atacado"_s});
    EXPECT_EQ(rows(FilterLookup::Order, team51), QStringList());
}

TEST_F(LookupRows, RegionAndTeamLookupByTheUsersFlag)
{
    LookupContext all = regionMode();
    EXPECT_EQ(rows(FilterLookup::Region, all), (QStringList{u"10|Norte"_s, u"20|Sul"_s}));
    LookupContext assigned = regionMode();
    assigned.visualizarRegioes = qint64(0);
    EXPECT_EQ(rows(FilterLookup::Region, assigned, u"REGIONAL"_s), QStringList{u"10|Norte"_s});
    assigned.visualizarRegioes = db::Value();
    EXPECT_EQ(rows(FilterLookup::Region, assigned, u"VISITANTE"_s), QStringList{u"10|Norte"_s});
    EXPECT_EQ(rows(FilterLookup::Region, assigned), QStringList());
    EXPECT_EQ(rows(FilterLookup::Region, teamMode(), u"REGIONAL"_s),
              QStringList{u"51|Equipe Atacado"_s});
}

TEST_F(LookupRows, ProductionOrdersOfTheCompany)
{
    EXPECT_EQ(rows(FilterLookup::ProductionOrder, regionMode(1)),
              (QStringList{u"5|Desossa 05"_s, u"6|Desossa 06"_s}));
    EXPECT_EQ(rows(FilterLookup::ProductionOrder, teamMode(2)), QStringList());
}

} // namespace
