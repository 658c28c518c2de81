// Every statement the shipping-check module sends, built as the module builds
// it, run on the embedded database over the empty schema: a statement the
// Oracle dialect layer cannot take fails here with its translated text.

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "tests/db/ReportQueryBuilder.h"
#include "db/ServerRegistry.h"
#include "db/Value.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using namespace corpus;

struct CorpusCase
{
    std::string name;
    std::function<Statement()> build;
};

void PrintTo(const CorpusCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string caseName(const testing::TestParamInfo<CorpusCase>& info)
{
    return info.param.name;
}

std::vector<CorpusCase> reportCases()
{
    std::vector<CorpusCase> cases;
    for (bool regionMode : {true, false}) {
        const std::string mode = regionMode ? "regiao" : "equipe";
        for (bool rast : {false, true}) {
            const std::string tag = rast ? "_rast" : "";
            ReportWindow all = everyFilter(true, regionMode);
            all.cbCodRastreabilidade = rast;
            cases.push_back(
                {"analitico_" + mode + tag + "_todos_filtros", [all] { return reportQuery(all); }});

            ReportWindow synth = everyFilter(false, regionMode);
            synth.cbCodRastreabilidade = rast;
            synth.rdgQuebra = 1;
            cases.push_back({"sintetico_" + mode + tag + "_todos_filtros_quebra_pedido",
                             [synth] { return reportQuery(synth); }});
            synth.cbPedido = false;
            synth.rdgQuebra = 0;
            cases.push_back({"sintetico_" + mode + tag + "_sem_pedido_quebra_linha",
                             [synth] { return reportQuery(synth); }});
            ReportWindow packingList; // the window as it opens: packing list alone
            packingList.regionMode = regionMode;
            packingList.analytic = false;
            packingList.cbCodRastreabilidade = rast;
            cases.push_back({"sintetico_" + mode + tag + "_romaneio",
                             [packingList] { return reportQuery(packingList); }});
        }
        ReportWindow packingList;
        packingList.regionMode = regionMode;
        cases.push_back({"analitico_" + mode + "_romaneio",
                         [packingList] { return reportQuery(packingList); }});
    }
    return cases;
}

std::vector<CorpusCase> reportWindowCases()
{
    ReportWindow noOrder;
    noOrder.cbOp = true;
    noOrder.nEdit7 = u"0"_s; // production order 0 adds no condition
    return {
        {"empresas",
         [] {
             return stored(
                 u"empresas.sql"_s, {},
                 {u"CODIGO_EMPRESA"_s, u"RAZAO_SOCIAL"_s, u"UF"_s, u"CIDADE"_s, u"NOME_EMPRESA"_s});
         }},
        {"permissao_regioes",
         [] { return stored(u"permissao_regioes.sql"_s, {}, {u"VISUALIZAR_REGIOES"_s}); }},
        {"filtro_digitacao_pedido",
         [] {
             return stored(u"filtro_digitacao_pedido.sql"_s, {{u"codigo_empresa"_s, 1.0}},
                           {u"FILTRO_DIGITACAO_PEDIDO"_s});
         }},
        {"linhas_produto",
         [] {
             return stored(u"linhas_produto.sql"_s, {},
                           {u"CODIGO_LINHA"_s, u"DESCRICAO"_s, u"SIGLA"_s});
         }},
        {"shipped_items_check_romaneio", [] { return shippedItemsCheck(1234, 0); }},
        {"shipped_items_check_pedido", [] { return shippedItemsCheck(0, 55); }},
        {"shipped_items_check_romaneio_e_pedido", [] { return shippedItemsCheck(1234, 55); }},
        {"observacoes_romaneio",
         [] {
             return stored(u"observacoes_romaneio.sql"_s, {{u"SEQUENCIAL_ROMANEIO"_s, 1234.0}},
                           {u"SEQUENCIAL_PEDIDO"_s, u"OBSERVACAO"_s});
         }},
        {"resumo_abate_regiao_todos_filtros",
         [] { return slaughterLotSummary(everyFilter(true, true)); }},
        {"resumo_abate_equipe_todos_filtros",
         [] { return slaughterLotSummary(everyFilter(true, false)); }},
        {"resumo_abate_romaneio", [] { return slaughterLotSummary(ReportWindow()); }},
        {"resumo_abate_ordem_producao_zero", [noOrder] { return slaughterLotSummary(noOrder); }},
    };
}

// ---------------------------------------------------------------------------
// Session, database routines, error window

// The role password is a deployment setting; this one belongs to the test.
const QString rolePassword = u"EXPEDICAO01"_s;

Statement lookupValue(const QString& table, const QString& field, const QString& key,
                      const QString& condition)
{
    Statement s;
    s.lines << u"SELECT "_s + field + u" FROM "_s + table + u" WHERE "_s + key + u" = :1"_s;
    if (!condition.isEmpty())
        s.lines << u"AND ("_s + condition + u")"_s;
    s.params = {{u"1"_s, QString::number(123)}}; // the key value goes as text
    return s;
}

std::vector<CorpusCase> sessionCases()
{
    return {
        {"set_role",
         [] {
             Statement s = storedCommand(u"set_role.sql"_s);
             s.lines.last() += rolePassword;
             return s;
         }},
        {"set_nls_parameters", [] { return storedCommand(u"set_nls_parameters.sql"_s); }},
        {"set_empresa",
         [] {
             return storedCommand(u"set_empresa.sql"_s, {{u"empresa"_s, 7.0}});
         }},
        {"session_parameters",
         [] {
             return stored(u"session_parameters.sql"_s, {},
                           {u"NAME"_s, u"N_VALUE"_s, u"C_VALUE"_s});
         }},
        {"session_parameters_delete",
         [] { return storedCommand(u"session_parameters_delete.sql"_s); }},
        {"company_name",
         [] {
             return stored(u"company_name.sql"_s, {{u"empresa"_s, 1.0}}, {u"NOME"_s});
         }},
        {"company_logo", [] { return stored(u"company_logo.sql"_s, {}, {u"LOGOTIPO"_s}); }},
        {"database_user", [] { return stored(u"database_user.sql"_s, {}, {u"USER"_s}); }},
        {"current_company", [] { return stored(u"current_company.sql"_s, {}, {u"EMPRESA"_s}); }},
        {"server_date_time", [] { return stored(u"server_date_time.sql"_s, {}, {u"Data"_s}); }},
        {"mensagem_erro",
         [] {
             return stored(u"mensagem_erro.sql"_s,
                           {{u"1"_s, u"ORA-00942: table or view does not exist"_s}},
                           {u"MENSAGEM"_s});
         }},
        {"grava_inconsistencia", [] { return storedCommand(u"grava_inconsistencia.sql"_s); }},
        {"zera_inconsistencia", [] { return storedCommand(u"zera_inconsistencia.sql"_s); }},
        {"inconsistencias_contabeis",
         [] {
             return stored(u"inconsistencias_contabeis.sql"_s, {},
                           {u"CODIGO_EMPRESA"_s, u"DATA"_s, u"CHAVE"_s, u"ESPECIE"_s,
                            u"DOCUMENTO"_s, u"DESCRICAO_ERRO"_s, u"DESCRICAO"_s});
         }},
    };
}

// The name checks run when a code field of the report window is left.
std::vector<CorpusCase> lookupValueCases()
{
    struct Check
    {
        const char* name;
        QString table, field, key, condition;
    };
    const std::vector<Check> checks = {
        {"romaneio",
         u"ZETRA_VEN.ROMANEIO"_s,
         u"PLACA_VEICULO ||' - ' || TO_DATE(DATA, 'DD/MM/YYYY')"_s,
         u"SEQUENCIAL_ROMANEIO"_s,
         {}},
        {"pedido", u"ZETRA_VEN.PEDIDO PED, ZETRA_FIN.REGIAO_VENDA REG"_s, u"REG.NOME"_s,
         u"SEQUENCIAL_PEDIDO"_s, u"PED.SEQUENCIAL_REGIAO_VENDA = REG.SEQUENCIAL_REGIAO_VENDA"_s},
        {"produto", u"ZETRA_VEN.PRODUTO"_s, u"DESCRICAO"_s, u"CODIGO_PRODUTO"_s, {}},
        {"cliente", u"ZETRA_VEN.PEDIDO PED, ZETRA_FIN.CLIENTE CLI"_s, u"CLI.RAZAO_SOCIAL"_s,
         u"CLI.CODIGO_CLIENTE"_s, u"PED.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE"_s},
        {"agente", u"ZETRA_VEN.PEDIDO PED, ZETRA_FIN.REPRESENTANTE REP"_s, u"REP.RAZAO_SOCIAL"_s,
         u"REP.CODIGO_REPRESENTANTE"_s, u"PED.CODIGO_REPRESENTANTE = REP.CODIGO_REPRESENTANTE"_s},
        {"equipe", u"ZETRA_VEN.EQUIPE_VENDA"_s, u"DESCRICAO"_s, u"ID_EQUIPE_VENDA"_s, {}},
        {"regiao", u"ZETRA_FIN.REGIAO_VENDA"_s, u"NOME"_s, u"SEQUENCIAL_REGIAO_VENDA"_s, {}},
        {"ordem_producao", u"ZETRA_PCP.TABELA_PCP"_s, u"DESCRICAO"_s, u"ID_TABELA_PCP"_s, {}},
    };
    std::vector<CorpusCase> cases;
    for (const Check& c : checks)
        cases.push_back({std::string("lookup_value_") + c.name,
                         [c] { return lookupValue(c.table, c.field, c.key, c.condition); }});
    return cases;
}

// Filter lookups, the lookup dialog's wrapping, search and sort

const QString whereMarker = u"/* Clausula WHERE */"_s;
const QString orderMarker = u"/* Clausula ORDER BY */"_s;

QString quotedIdentifier(QString name)
{
    return u"\""_s + name.replace(u"\""_s, u"\"\""_s) + u"\""_s;
}

// The values of the earlier filters that narrow a lookup: each checked with a code.
struct Narrowing
{
    int nEdit6 = 3, nEdit1 = 1234, nEdit2 = 55, nEdit5 = 7;
    int empresa = 1;
};

QString narrowed(const QString& column, int value)
{
    return u"%1 = DECODE(%2,0,%1,%2)"_s.arg(column).arg(value);
}

const QString flagView =
    u"(SELECT VISUALIZAR_REGIOES FROM ZETRA_RH.FUNCIONARIO WHERE USERNAME = USER) FU"_s;

QString regionPermission(const QString& column)
{
    return u"(((FU.VISUALIZAR_REGIOES = 0) AND EXISTS (SELECT 1 FROM ZETRA_FIN.REGIAO_USUARIO RU "
           u"WHERE RU.SEQUENCIAL_REGIAO_VENDA = %1 AND RU.USUARIO = USER)) OR "
           u"(FU.VISUALIZAR_REGIOES = 1))"_s.arg(column);
}

const QString teamMembership =
    u"EXISTS (SELECT 1 FROM ZETRA_VEN.EQUIPE_VENDA_USUARIO EU WHERE EU.ID_EQUIPE_VENDA = "
    u"PED.ID_EQUIPE_VENDA AND EU.USERNAME = USER)"_s;

const QString shippedItems =
    u"EXISTS (SELECT 1 FROM ZETRA_VEN.ITEM_PEDIDO_LOTE IPL, ZETRA_VEN.ITEM_PEDIDO IP WHERE "
    u"IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND IP.SEQUENCIAL_PEDIDO = "
    u"PED.SEQUENCIAL_PEDIDO)"_s;

const QString tagReport = u"/*PRG# 344*/"_s;

QString lookupSql(const QString& tag, const QString& select, const QStringList& from,
                  const QStringList& where, const QString& orderBy = {})
{
    QString sql = tag + u" SELECT "_s + select + u" FROM "_s + from.join(u", "_s);
    if (!where.isEmpty())
        sql += u" WHERE "_s + where.join(u" AND "_s);
    if (!orderBy.isEmpty())
        sql += u" ORDER BY "_s + orderBy;
    return sql;
}

QString packingListLookup(bool regionMode, const Narrowing& n)
{
    const QString company = u"ROM.CODIGO_EMPRESA = %1"_s.arg(n.empresa);
    if (regionMode)
        return lookupSql(
            tagReport,
            u"ROM.SEQUENCIAL_ROMANEIO \"Romaneio\", TRUNC(ROM.DATA) \"Data\", REG.NOME \"Região Venda\""_s,
            {u"ZETRA_VEN.ROMANEIO ROM"_s, u"ZETRA_FIN.REGIAO_VENDA REG"_s, flagView},
            {u"ROM.SEQUENCIAL_REGIAO_VENDA = REG.SEQUENCIAL_REGIAO_VENDA"_s,
             narrowed(u"ROM.SEQUENCIAL_REGIAO_VENDA"_s, n.nEdit6), company,
             regionPermission(u"ROM.SEQUENCIAL_REGIAO_VENDA"_s)},
            u"ROM.SEQUENCIAL_ROMANEIO DESC"_s);
    return lookupSql(
        tagReport,
        u"DISTINCT ROM.SEQUENCIAL_ROMANEIO \"Romaneio\", TRUNC(ROM.DATA) \"Data\", E.DESCRICAO \"Equipe Venda\""_s,
        {u"ZETRA_VEN.ROMANEIO ROM"_s, u"ZETRA_VEN.PEDIDO PED"_s, u"ZETRA_VEN.EQUIPE_VENDA E"_s},
        {u"ROM.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO"_s,
         u"PED.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"_s, narrowed(u"PED.ID_EQUIPE_VENDA"_s, n.nEdit6),
         u"ROM.PLACA_VEICULO IS NOT NULL"_s, u"ROM.NUMERO_LACRE IS NOT NULL"_s, company,
         teamMembership},
        u"ROM.SEQUENCIAL_ROMANEIO DESC"_s);
}

QString orderLookup(bool regionMode, const Narrowing& n)
{
    QStringList from = {u"ZETRA_VEN.ROMANEIO ROM"_s, u"ZETRA_VEN.PEDIDO PED"_s};
    QStringList where = {u"ROM.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO"_s};
    if (regionMode) {
        from << u"ZETRA_FIN.REGIAO_VENDA REG"_s << flagView;
        where << u"PED.SEQUENCIAL_REGIAO_VENDA = REG.SEQUENCIAL_REGIAO_VENDA"_s
              << narrowed(u"PED.SEQUENCIAL_ROMANEIO"_s, n.nEdit1)
              << narrowed(u"PED.SEQUENCIAL_REGIAO_VENDA"_s, n.nEdit6)
              << u"PED.CODIGO_EMPRESA = %1"_s.arg(n.empresa)
              << regionPermission(u"PED.SEQUENCIAL_REGIAO_VENDA"_s);
    } else {
        from << u"ZETRA_VEN.EQUIPE_VENDA E"_s;
        where << u"PED.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"_s
              << narrowed(u"PED.SEQUENCIAL_ROMANEIO"_s, n.nEdit1)
              << narrowed(u"PED.ID_EQUIPE_VENDA"_s, n.nEdit6)
              << u"PED.CODIGO_EMPRESA = %1"_s.arg(n.empresa) << teamMembership;
    }
    where << shippedItems;
    const QString third =
        regionMode ? u"REG.NOME \"Região Venda\""_s : u"E.DESCRICAO \"Equipe Venda\""_s;
    return lookupSql(tagReport,
                     u"PED.SEQUENCIAL_PEDIDO \"Pedido\", ROM.SEQUENCIAL_ROMANEIO \"Romaneio\", "_s +
                         third,
                     from, where, u"PED.SEQUENCIAL_PEDIDO DESC"_s);
}

// The agent and customer lookups: the orders the user may see, narrowed by
// the region or team and the earlier filters.
QString orderBasedLookup(const QString& select, QStringList from, QStringList joins,
                         const QStringList& narrowing, bool regionMode, const Narrowing& n)
{
    const QString regionColumn =
        regionMode ? u"PED.SEQUENCIAL_REGIAO_VENDA"_s : u"PED.ID_EQUIPE_VENDA"_s;
    if (regionMode)
        from << flagView;
    joins << narrowed(regionColumn, n.nEdit6) << narrowing
          << u"PED.CODIGO_EMPRESA = %1"_s.arg(n.empresa)
          << (regionMode ? regionPermission(regionColumn) : teamMembership);
    return lookupSql(tagReport, select, from, joins, u"PED.SEQUENCIAL_PEDIDO DESC"_s);
}

QString agentLookup(bool regionMode, const Narrowing& n)
{
    return orderBasedLookup(
        u"DISTINCT PED.CODIGO_REPRESENTANTE \"Agente\", REP.razao_social \"Descrição\", "
        u"PED.SEQUENCIAL_ROMANEIO \"Romaneio\", PED.SEQUENCIAL_PEDIDO \"Pedido\""_s,
        {u"ZETRA_VEN.PEDIDO PED"_s, u"ZETRA_FIN.REPRESENTANTE REP"_s},
        {u"PED.CODIGO_REPRESENTANTE = REP.CODIGO_REPRESENTANTE"_s},
        {narrowed(u"PED.SEQUENCIAL_ROMANEIO"_s, n.nEdit1),
         narrowed(u"PED.SEQUENCIAL_PEDIDO"_s, n.nEdit2)},
        regionMode, n);
}

QString customerLookup(bool regionMode, const Narrowing& n)
{
    return orderBasedLookup(
        u"DISTINCT CLI.CODIGO_CLIENTE \"Código\", CLI.RAZAO_SOCIAL \"Cliente\", "
        u"PED.SEQUENCIAL_ROMANEIO \"Romaneio\", PED.SEQUENCIAL_PEDIDO \"Pedido\", "
        u"ped.codigo_representante \"Agente\""_s,
        {u"ZETRA_VEN.PEDIDO PED"_s, u"ZETRA_FIN.CLIENTE CLI"_s, u"zetra_fin.representante rep"_s},
        {u"PED.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE"_s,
         u"ped.codigo_representante = rep.codigo_representante"_s},
        {narrowed(u"PED.SEQUENCIAL_ROMANEIO"_s, n.nEdit1),
         narrowed(u"PED.SEQUENCIAL_PEDIDO"_s, n.nEdit2),
         narrowed(u"PED.CODIGO_REPRESENTANTE"_s, n.nEdit5)},
        regionMode, n);
}

QString productLookup(bool regionMode, const Narrowing& n)
{
    QStringList from = {u"ZETRA_VEN.PEDIDO PED"_s, u"ZETRA_VEN.ITEM_PEDIDO IPE"_s,
                        u"ZETRA_VEN.ITEM_PEDIDO_LOTE IPL"_s, u"ZETRA_VEN.PRODUTO PRD"_s};
    if (regionMode)
        from << flagView;
    return lookupSql(
        tagReport,
        u"DISTINCT PRD.CODIGO_PRODUTO \"Produto\", PRD.DESCRICAO \"Descrição\", "
        u"PED.SEQUENCIAL_PEDIDO \"Pedido\""_s,
        from,
        {u"PED.SEQUENCIAL_PEDIDO = IPE.SEQUENCIAL_PEDIDO"_s,
         u"IPE.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"_s,
         u"IPL.SEQUENCIAL_PRODUTO = PRD.SEQUENCIAL_PRODUTO"_s,
         narrowed(u"PED.SEQUENCIAL_ROMANEIO"_s, n.nEdit1),
         narrowed(u"PED.SEQUENCIAL_PEDIDO"_s, n.nEdit2),
         u"PED.CODIGO_EMPRESA = %1"_s.arg(n.empresa),
         regionMode ? regionPermission(u"PED.SEQUENCIAL_REGIAO_VENDA"_s) : teamMembership},
        u"PED.SEQUENCIAL_PEDIDO, PRD.CODIGO_PRODUTO"_s);
}

// The region or team lookup; in region mode a user whose flag is 1 sees all.
QString regionLookup(bool regionMode, bool seesAllRegions)
{
    const QString tag = u"/*PRG #6134*/"_s;
    if (!regionMode)
        return lookupSql(tag, u"e.id_equipe_venda \"Código\", e.Descricao \"Descricao\""_s,
                         {u"zetra_ven.equipe_venda e"_s, u"zetra_ven.equipe_venda_usuario eu"_s},
                         {u"e.id_equipe_venda = eu.id_equipe_venda"_s, u"eu.username = user"_s});
    if (seesAllRegions)
        return lookupSql(tag, u"SEQUENCIAL_REGIAO_VENDA \"Código\", NOME \"Nome\""_s,
                         {u"ZETRA_FIN.REGIAO_VENDA"_s}, {});
    return lookupSql(
        tag, u"rv.sequencial_regiao_venda \"Código\", nome \"Descricao\""_s,
        {u"zetra_fin.regiao_venda rv"_s, u"zetra_fin.regiao_usuario ru"_s},
        {u"rv.sequencial_regiao_venda = ru.sequencial_regiao_venda"_s, u"ru.usuario = user"_s});
}

QString productionOrderLookup(const Narrowing& n)
{
    return lookupSql(u"/*PRG #7852*/"_s, u"T.ID_TABELA_PCP \"Número\", T.DESCRICAO \"Descrição\""_s,
                     {u"ZETRA_PCP.TABELA_PCP T"_s}, {u"T.codigo_empresa = %1"_s.arg(n.empresa)});
}

// The lookup dialog's text after it opens on a caller's statement.
QStringList wrappedForLookup(const QString& sql)
{
    return {u"SELECT * FROM ("_s, sql, u")"_s, whereMarker, orderMarker};
}

qsizetype lastLineWith(const QStringList& lines, const QString& marker, qsizetype from = 0)
{
    for (qsizetype i = lines.size() - 1; i >= from; --i)
        if (lines[i].contains(marker))
            return i;
    return -1;
}

enum class Letters { Upper, Lower, Identical };

// The dialog's search: the condition between the markers replaces the last one.
void searchLookup(QStringList& lines, const QString& column, const QString& op, Letters letters)
{
    const qsizetype where = lastLineWith(lines, whereMarker);
    const qsizetype order = lastLineWith(lines, orderMarker);
    if (where >= 0 && order > where)
        lines.remove(where, order - where);
    QString operand = quotedIdentifier(column);
    if (letters == Letters::Upper)
        operand = u"UPPER("_s + operand + u")"_s;
    if (letters == Letters::Lower)
        operand = u"LOWER("_s + operand + u")"_s;
    lines.insert(where, whereMarker);
    lines.insert(where + 1, u"WHERE "_s + operand + u" "_s + op + u" :WORD_SEARCH"_s);
}

// The lookup dialog's column-title sort: the ordering after the marker is replaced.
void sortLookup(QStringList& lines, const QString& column)
{
    const qsizetype order = lastLineWith(lines, orderMarker);
    if (order >= 0)
        lines.remove(order, lines.size() - order);
    lines << orderMarker << u"ORDER BY "_s + quotedIdentifier(column);
}

// The base window's column-title sort, which also takes statements without markers.
void clickTitle(QStringList& lines, const QString& field)
{
    const qsizetype order = lastLineWith(lines, orderMarker, 1);
    if (order >= 0)
        lines.remove(order, lines.size() - order);
    else
        lines << whereMarker;
    lines << orderMarker << u"ORDER BY "_s + quotedIdentifier(field);
}

struct Lookup
{
    std::string name;
    QString sql;
    QStringList headings;
    int defaultField; // 1-based
    QString pattern;  // the search mode's pattern around the word: "%1%", "%%1", "%%1%"
};

const QString startsWith = u"%1%"_s;
const QString endsWith = u"%%1"_s;
const QString containing = u"%%1%"_s;

std::vector<Lookup> lookups()
{
    const Narrowing n;
    std::vector<Lookup> list;
    for (bool region : {true, false}) {
        const std::string mode = region ? "_regiao" : "_equipe";
        const QString regionHeading = region ? u"Região Venda"_s : u"Equipe Venda"_s;
        list.push_back({"romaneio" + mode,
                        packingListLookup(region, n),
                        {u"Romaneio"_s, u"Data"_s, regionHeading},
                        3,
                        startsWith});
        list.push_back({"pedido" + mode,
                        orderLookup(region, n),
                        {u"Pedido"_s, u"Romaneio"_s, regionHeading},
                        3,
                        startsWith});
        list.push_back({"agente" + mode,
                        agentLookup(region, n),
                        {u"Agente"_s, u"Descrição"_s, u"Romaneio"_s, u"Pedido"_s},
                        2,
                        containing});
        list.push_back({"cliente" + mode,
                        customerLookup(region, n),
                        {u"Código"_s, u"Cliente"_s, u"Romaneio"_s, u"Pedido"_s, u"Agente"_s},
                        2,
                        containing});
        list.push_back({"produto" + mode,
                        productLookup(region, n),
                        {u"Produto"_s, u"Descrição"_s, u"Pedido"_s},
                        2,
                        startsWith});
    }
    list.push_back(
        {"equipe", regionLookup(false, false), {u"Código"_s, u"Descricao"_s}, 2, endsWith});
    list.push_back(
        {"regiao_todas", regionLookup(true, true), {u"Código"_s, u"Nome"_s}, 2, endsWith});
    list.push_back({"regiao_do_usuario",
                    regionLookup(true, false),
                    {u"Código"_s, u"Descricao"_s},
                    2,
                    endsWith});
    list.push_back(
        {"ordem_producao", productionOrderLookup(n), {u"Número"_s, u"Descrição"_s}, 2, containing});
    return list;
}

// Opening, a search in the lookup's initial column and mode with the word
// typed in small letters, then a sort by the code column.
std::vector<CorpusCase> lookupCases()
{
    std::vector<CorpusCase> cases;
    for (const Lookup& l : lookups()) {
        cases.push_back({"lookup_" + l.name + "_abre",
                         [l] { return rowQuery(wrappedForLookup(l.sql), {}, l.headings); }});
        auto searched = [l] {
            Statement s = rowQuery(wrappedForLookup(l.sql), {}, l.headings);
            searchLookup(s.lines, l.headings[l.defaultField - 1], u"LIKE"_s, Letters::Upper);
            s.params = {{u"WORD_SEARCH"_s, l.pattern.arg(u"sul"_s.toUpper())}};
            return s;
        };
        cases.push_back({"lookup_" + l.name + "_pesquisa", searched});
        cases.push_back({"lookup_" + l.name + "_pesquisa_ordena", [l, searched] {
                             Statement s = searched();
                             sortLookup(s.lines, l.headings[0]);
                             return s;
                         }});
    }
    return cases;
}

// The search options the report's lookups do not start in: the other
// letter cases and the comparison modes, on a numeric and a text column.
std::vector<CorpusCase> lookupSearchOptionCases()
{
    struct Option
    {
        std::string name;
        QString column, op;
        Letters letters;
        QString word;
    };
    const std::vector<Option> options = {
        {"minusculas_contendo", u"Cliente"_s, u"LIKE"_s, Letters::Lower, u"%silva%"_s},
        {"identico_contendo", u"Cliente"_s, u"LIKE"_s, Letters::Identical, u"%Silva%"_s},
        {"identico_igual", u"Pedido"_s, u"="_s, Letters::Identical, u"55"_s},
        {"identico_menor", u"Pedido"_s, u"<"_s, Letters::Identical, u"55"_s},
        {"identico_menor_igual", u"Pedido"_s, u"<="_s, Letters::Identical, u"55"_s},
        {"maiusculas_maior", u"Pedido"_s, u">"_s, Letters::Upper, u"55"_s},
        {"maiusculas_maior_igual", u"Cliente"_s, u">="_s, Letters::Upper, u"M"_s},
        {"minusculas_diferente", u"Cliente"_s, u"<>"_s, Letters::Lower, u"ção"_s},
    };
    std::vector<CorpusCase> cases;
    for (const Option& o : options)
        cases.push_back({"lookup_cliente_" + o.name, [o] {
                             Statement s =
                                 rowQuery(wrappedForLookup(customerLookup(true, Narrowing())),
                                          {{u"WORD_SEARCH"_s, o.word}});
                             searchLookup(s.lines, o.column, o.op, o.letters);
                             return s;
                         }});
    return cases;
}

std::vector<CorpusCase> titleClickCases()
{
    const QString sql = productionOrderLookup(Narrowing());
    return {
        {"clique_titulo_sem_marcadores",
         [sql] {
             Statement s = rowQuery({sql});
             clickTitle(s.lines, u"Descrição"_s);
             return s;
         }},
        {"clique_titulo_duas_vezes",
         [sql] {
             Statement s = rowQuery({sql});
             clickTitle(s.lines, u"Número"_s);
             clickTitle(s.lines, u"Descrição"_s);
             return s;
         }},
        {"clique_titulo_apos_pesquisa",
         [sql] {
             Statement s = rowQuery(wrappedForLookup(sql), {{u"WORD_SEARCH"_s, u"%CORTE%"_s}});
             searchLookup(s.lines, u"Descrição"_s, u"LIKE"_s, Letters::Upper);
             clickTitle(s.lines, u"Número"_s);
             return s;
         }},
    };
}

// ---------------------------------------------------------------------------
// The embedded server's routines and the test itself

db::Value argument(const std::vector<db::Value>& args, std::size_t i)
{
    return i < args.size() ? args[i] : db::Value();
}

// Stand-ins for the ERP server's packages: enough for the statements to run,
// with the session's company kept between calls.
void registerServerRoutines(db::ServerRegistry& registry)
{
    auto company = std::make_shared<double>(1);
    auto nothing = [](const std::vector<db::Value>&) { return db::Value(); };
    registry.addRoutine(
        u"ZETRA.PKG_ZETRA.GET_EMPRESA"_s,
        [company](const std::vector<db::Value>&) { return db::Value(*company); }, 0);
    registry.addRoutine(
        u"ZETRA.PKG_ZETRA.SET_EMPRESA"_s,
        [company](const std::vector<db::Value>& args) {
            *company = argument(args, 0).toDouble();
            return db::Value();
        },
        1);
    registry.addRoutine(u"ZETRA.SET_NLS_PARAMETERS"_s, nothing, 0);
    // The session table shows the rows of the session this names.
    registry.addRoutine(
        u"ZETRA.SESSION_ID"_s, [](const std::vector<db::Value>&) { return db::Value(u"corpus"_s); },
        0);
    registry.addRoutine(
        u"ZETRA.PERMISSAO_EMPRESA"_s, [](const std::vector<db::Value>&) { return db::Value(1); },
        1);
    registry.addRoutine(
        u"ZETRA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE"_s,
        [](const std::vector<db::Value>& args) { return argument(args, 1); }, 2);
    registry.addRoutine(
        u"ZETRA.PKG_ERRO.MENSAGEM_ERRO"_s,
        [](const std::vector<db::Value>& args) { return argument(args, 0); }, 1);
    registry.addRoutine(u"ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"_s, nothing,
                        0);
    registry.addRoutine(u"ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"_s, nothing, 0);
    registry.setRoleHandler([](const QString& role, const QString& password) {
        if (role.compare(u"ZETRA_USER"_s, Qt::CaseInsensitive) != 0 || password != rolePassword)
            throw db::Error(u"ORA-01979: missing or invalid password for role '"_s + role + u"'"_s);
    });
}

// The parameters a statement names, outside its text literals.
QStringList parameterNames(const QStringList& lines)
{
    static const QRegularExpression literal(u"'[^']*'"_s);
    static const QRegularExpression parameter(u":([A-Za-z_][A-Za-z0-9_]*|[0-9]+)"_s);
    QStringList names;
    const QString text = lines.join(u'\n').remove(literal);
    for (const auto& m : parameter.globalMatch(text))
        names << m.captured(1).toUpper();
    names.removeDuplicates();
    return names;
}

std::string unboundParameters(const Statement& s)
{
    QStringList unbound = parameterNames(s.lines);
    for (const auto& [name, value] : s.params)
        unbound.removeAll(name.toUpper());
    return unbound.join(u", "_s).toStdString();
}

std::string explained(const db::Query& query)
{
    try {
        return query.explain().toStdString();
    } catch (const db::Error& e) {
        return "(not translated: " + e.message().toStdString() + ")";
    }
}

class Corpus : public testing::TestWithParam<CorpusCase>
{
protected:
    void SetUp() override
    {
        connection = db::Connection::openEmbedded(u":memory:"_s, u"CONFERENTE"_s);
        registerServerRoutines(*connection->serverRegistry());
        // The embedded server's own schema, empty.
        QFile schema(qEnvironmentVariable("EXPEDICAO_TEST_DATA") + u"/../server/schema.sql"_s);
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly)) << "server schema missing";
        connection->executeNative(QString::fromUtf8(schema.readAll()));
    }

    std::unique_ptr<db::Connection> connection;
};

TEST_P(Corpus, RunsOnTheEmbeddedDatabase)
{
    const Statement statement = GetParam().build();
    ASSERT_EQ(unboundParameters(statement), "");

    db::Query query(*connection);
    query.sql() = statement.lines;
    for (const auto& [name, value] : statement.params)
        query.bind(name, value);
    try {
        if (statement.run == Run::Open)
            query.open();
        else
            query.execute();
    } catch (const db::Error& e) {
        FAIL() << e.message().toStdString() << "\n--- as sent ---\n"
               << explained(query) << "\n--- as the module builds it ---\n"
               << query.text().toStdString();
    }

    QStringList names;
    for (const db::Column& c : query.columns())
        names << c.name;
    for (const QString& column : statement.columns)
        EXPECT_TRUE(names.contains(column))
            << "column " << column.toStdString() << " missing; result has "
            << names.join(u", "_s).toStdString() << "\n--- as sent ---\n"
            << explained(query);
}

INSTANTIATE_TEST_SUITE_P(Session, Corpus, testing::ValuesIn(sessionCases()), caseName);
INSTANTIATE_TEST_SUITE_P(LookupValue, Corpus, testing::ValuesIn(lookupValueCases()), caseName);
INSTANTIATE_TEST_SUITE_P(ReportWindow, Corpus, testing::ValuesIn(reportWindowCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Report, Corpus, testing::ValuesIn(reportCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Lookup, Corpus, testing::ValuesIn(lookupCases()), caseName);
INSTANTIATE_TEST_SUITE_P(LookupSearch, Corpus, testing::ValuesIn(lookupSearchOptionCases()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(TitleClick, Corpus, testing::ValuesIn(titleClickCases()), caseName);

} // namespace
