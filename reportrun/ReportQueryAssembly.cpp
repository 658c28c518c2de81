#include "reportrun/ReportQueryAssembly.h"

#include "reportrun/FilterTable.h"

#include "session/DatabaseRoutines.h"

#include <QDate>
#include <QFile>

#include <stdexcept>

namespace report {

using namespace Qt::StringLiterals;

namespace {

QStringList splitStored(const QByteArray& text)
{
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last stored line
    return lines;
}

// "'10/05/2024'": how the production-date condition writes a date into the text.
QString dateLiteral(const QDateTime& day)
{
    return u"'"_s + day.date().toString(u"dd/MM/yyyy"_s) + u"'"_s;
}

// The lines of a list, the first after \a head and each further one after a
// comma, as the grouping tails are laid out.
void appendList(Statement& statement, const QString& head, const QStringList& items)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        statement.addLine((i == 0 ? head : u"        , "_s) + items[i]);
}

QStringList storedFile(const QString& name)
{
    const QString path = u":/report/sql/"_s + name + u".sql"_s;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("stored report text missing: " + path.toStdString());
    return splitStored(file.readAll());
}

const QString productCode =
    u"DECODE(PRM.EXIBE_PROD_EXPEDICAO, 1, PRD_EXP.CODIGO_PRODUTO, PRD_PED.CODIGO_PRODUTO)"_s;

} // namespace

// --- the stored texts --------------------------------------------------------

ReportQueryAssembly::Variant ReportQueryAssembly::variant(Layout layout, bool regionMode,
                                                          bool traceability)
{
    if (layout == Layout::Analitico)
        return regionMode ? Variant::Analitico : Variant::AnaliticoEquipe;
    if (traceability)
        return regionMode ? Variant::SinteticoRast : Variant::SinteticoEquipeRast;
    return regionMode ? Variant::Sintetico : Variant::SinteticoEquipe;
}

QString ReportQueryAssembly::queryName(Variant variant)
{
    switch (variant) {
    case Variant::Analitico:
        return u"Q_ExpedicaoAnalitico"_s;
    case Variant::AnaliticoEquipe:
        return u"Q_ExpedicaoAnaliticoEquipe"_s;
    case Variant::Sintetico:
        return u"Q_ExpedicaoSintetico"_s;
    case Variant::SinteticoEquipe:
        return u"Q_ExpedicaoSinteticoEquipe"_s;
    case Variant::SinteticoRast:
        return u"Q_ExpedicaoSinteticoRast"_s;
    case Variant::SinteticoEquipeRast:
        return u"Q_ExpedicaoSinteticoEquipeRast"_s;
    }
    return {};
}

QStringList ReportQueryAssembly::storedText(Variant variant)
{
    static const char* const files[] = {
        "expedicao_analitico",      "expedicao_analitico_equipe",
        "expedicao_sintetico",      "expedicao_sintetico_equipe",
        "expedicao_sintetico_rast", "expedicao_sintetico_equipe_rast",
    };
    return storedFile(QString::fromLatin1(files[int(variant)]));
}

// --- filter conditions -------------------------------------------------------

std::vector<qint64> ReportQueryAssembly::productLineCodes(const QString& list)
{
    const QString hint = tr("Informe os códigos das linhas como números inteiros separados "
                            "por vírgula, por exemplo 3,10,7.");
    if (list.trimmed().isEmpty())
        throw std::invalid_argument(
            (tr("Nenhuma linha informada no filtro \"Linhas\".") + u' ' + hint).toStdString());
    std::vector<qint64> codes;
    for (const QString& piece : list.split(u',')) {
        bool ok = false;
        const qint64 code = piece.trimmed().toLongLong(&ok);
        if (!ok)
            throw std::invalid_argument(
                (tr("Linha inválida no filtro \"Linhas\": \"%1\".").arg(piece.trimmed()) + u' ' +
                 hint)
                    .toStdString());
        codes.push_back(code);
    }
    return codes;
}

QString ReportQueryAssembly::detailColumns()
{
    return u", CLI.CODIGO_CLIENTE , CLI.RAZAO_SOCIAL RAZAO_CLIENTE , FUN.CODIGO_FUNCIONARIO "
           u"CODIGO_MOTORISTA , FUN.NOME MOTORISTA , REP.CODIGO_REPRESENTANTE CODIGO_AGENTE , "
           u"REP.RAZAO_SOCIAL \"DESCRIÇÃO_AGENTE\" , ROM.PLACA_VEICULO PLACA , "
           u"NVL(ROM.NUMERO_CONTAINER,'-') NUMERO_CONTAINER"_s;
}

void ReportQueryAssembly::appendReportFilters(Statement& statement, const ReportRequest& filters,
                                              bool regionMode)
{
    appendFilters(statement, filters, regionMode, false);
    if (filters.order.on && filters.synthetic()) {
        for (QString& line : statement.lines)
            line = session::ReplaceAll(line, u"/*DETALHES*/"_s, detailColumns());
    }
}

void ReportQueryAssembly::appendSummaryFilters(Statement& statement, const ReportRequest& filters,
                                               bool regionMode)
{
    appendFilters(statement, filters, regionMode, true);
}

namespace {

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// 0.99999 of a day takes a last day whole, up to 23:59:59.
const QString wholeLastDay = u" + 0.99999"_s;

// The movement range's end names a minute: a box moved within it, up to its
// 59th second, is inside.
QDateTime wholeMinute(const QDateTime& end)
{
    if (!end.isValid())
        return end;
    QDateTime whole = end;
    whole.setTime(QTime(end.time().hour(), end.time().minute(), 59));
    return whole;
}

// "  AND column = :PARAM" over the report's tables or the view V.
QString comparison(const FilterEntry& entry, bool summary)
{
    return u"  AND "_s + text(summary ? entry.viewColumn : entry.reportColumn) + u" = :"_s +
           text(entry.param);
}

} // namespace

// The report and the summary apply the same filters in the same order: the
// report on its own tables, the summary on the slaughter-lot view V. Each
// filter's columns and parameters come from the filter table; the production
// order comes last, as it always has.
void ReportQueryAssembly::appendFilters(Statement& s, const ReportRequest& f, bool regionMode,
                                        bool summary)
{
    // The product-line list is typed text: it is checked whole before any
    // line is appended, so a bad list leaves the statement as it was.
    const std::vector<qint64> lineCodes =
        f.productLines.on ? productLineCodes(f.productLines.text) : std::vector<qint64>();
    for (const FilterEntry& entry : filterTable()) {
        if (entry.id != Filter::ProductionOrder && entry.on(f))
            appendFilter(s, entry, f, regionMode, lineCodes, summary);
    }
    const FilterEntry& productionOrder = filterEntry(Filter::ProductionOrder);
    if (productionOrder.on(f))
        appendFilter(s, productionOrder, f, regionMode, lineCodes, summary);
}

void ReportQueryAssembly::appendFilter(Statement& s, const FilterEntry& entry,
                                       const ReportRequest& f, bool regionMode,
                                       const std::vector<qint64>& lineCodes, bool summary)
{
    const QString column = text(summary ? entry.viewColumn : entry.reportColumn);
    switch (entry.id) {
    case Filter::Region:
        // A sales region or a sales team, by the company's order-entry mode.
        if (regionMode) {
            s.addLine(comparison(entry, summary));
            s.bind(text(entry.param), double(f.region.code));
        } else {
            const QString team = summary ? u"V.ID_EQUIPE_VENDA"_s : u"PED.ID_EQUIPE_VENDA"_s;
            s.addLine(u"  AND "_s + team + u" = :"_s + text(entry.param2));
            s.bind(text(entry.param2), double(f.region.code));
        }
        return;
    case Filter::ProductLines: {
        // One numeric parameter per code: the line code, stored as digits in
        // text, is then compared as a number.
        // The names are new to the statement: appended as they come, so a list
        // of thousands of lines binds in linear time.
        QStringList names;
        for (qint64 code : lineCodes) {
            names << text(entry.param) + QString::number(names.size() + 1);
            s.params.emplace_back(names.last(), db::Value(double(code)));
        }
        s.addLine(u"  AND "_s + column + u" IN (:"_s + names.join(u", :"_s) + u")"_s);
        return;
    }
    case Filter::Production: {
        // Dates the program formats itself go into the text; the last day is
        // taken whole, as a clerk asking for one day means all of it.
        s.addLine(u"  AND "_s + column + u" between TO_DATE("_s + dateLiteral(f.production.from) +
                  u", 'DD/MM/YYYY') AND TO_DATE("_s + dateLiteral(f.production.to) +
                  u", 'DD/MM/YYYY')"_s + wholeLastDay);
        return;
    }
    case Filter::SlaughterLot:
        appendSlaughterLot(s, f, summary);
        return;
    case Filter::ProductionOrder:
        // Production order 0 is no production order: the filter then narrows nothing.
        if (f.productionOrder.code <= 0)
            return;
        s.addLine(u"  AND "_s + column + u" = DECODE(:ID_TABELA_PCP,0, "_s + column +
                  u",:ID_TABELA_PCP)"_s);
        s.bind(text(entry.param), double(f.productionOrder.code));
        return;
    default:
        break;
    }
    switch (entry.kind) {
    case FilterEntry::Kind::Code:
        s.addLine(comparison(entry, summary));
        s.bind(text(entry.param), double((f.*entry.code).code));
        return;
    case FilterEntry::Kind::Text:
        s.addLine(comparison(entry, summary));
        s.bind(text(entry.param), (f.*entry.text).text);
        return;
    case FilterEntry::Kind::Range: {
        const DateRange& range = f.*entry.range;
        // A range of days takes its last day whole; the movement range has
        // its own hours and minutes.
        const QString end = entry.withTime ? QString() : wholeLastDay;
        s.addLine(u"  AND "_s + column + u" between :"_s + text(entry.param) + u" and :"_s +
                  text(entry.param2) + end);
        s.bind(text(entry.param), range.from);
        s.bind(text(entry.param2), entry.withTime ? wholeMinute(range.to) : range.to);
        return;
    }
    }
}

// A box of the lot is one whose entry lot was quartered from a carcass of the
// lot. A box of two lots is still one box: the lot's boxes are a set the
// report's box (or the view's box number) must be in, never a join that would
// repeat the box for each carcass. The set is not correlated with the outer
// query, so the embedded database starts from the lot's few boxes (number ->
// slaughter records -> quarterings -> entry lots) instead of testing every
// box of the company; Oracle runs either form as the same semi-join.
void ReportQueryAssembly::appendSlaughterLot(Statement& s, const ReportRequest& f, bool summary)
{
    const FilterEntry& entry = filterEntry(Filter::SlaughterLot);
    const QString column = text(summary ? entry.viewColumn : entry.reportColumn);
    s.addLine(u"  AND "_s + column + u" IN (SELECT "_s +
              (summary ? u"IPL_LOTE.NUMERO_CAIXA"_s : u"LE_LOTE.ID_ITEM_PEDIDO_LOTE"_s));
    s.addLine(u"                FROM ZETRA_PEC.LOTE_ABATE LA_LOTE"_s);
    s.addLine(u"                   , ZETRA_PEC.REGISTRO_ABATE RA_LOTE"_s);
    s.addLine(u"                   , ZETRA_PCP.QUARTEIO Q_LOTE"_s);
    s.addLine(u"                   , ZETRA_PCP.LOTE_ENTRADA LE_LOTE"_s);
    if (summary)
        s.addLine(u"                   , ZETRA_VEN.ITEM_PEDIDO_LOTE IPL_LOTE"_s);
    s.addLine(u"               WHERE LA_LOTE.NUMERO_LOTE = :"_s + text(entry.param));
    if (f.slaughterDate.isValid())
        s.addLine(u"                 AND TRUNC(LA_LOTE.DATA_ABATE) = :"_s + text(entry.param2));
    s.addLine(u"                 AND RA_LOTE.ID_LOTE_ABATE = LA_LOTE.ID_LOTE_ABATE"_s);
    s.addLine(u"                 AND Q_LOTE.ID_REGISTRO_ABATE = RA_LOTE.ID_REGISTRO_ABATE"_s);
    s.addLine(u"                 AND LE_LOTE.ID_LOTE_ENTRADA = Q_LOTE.ID_LOTE_ENTRADA"_s +
              QString(summary ? QString() : u")"_s));
    if (summary)
        s.addLine(u"                 AND IPL_LOTE.ID_ITEM_PEDIDO_LOTE = LE_LOTE.ID_ITEM_PEDIDO_LOTE)"_s);
    s.bind(text(entry.param), double(f.slaughterLot.code));
    if (f.slaughterDate.isValid())
        s.bind(text(entry.param2), QDateTime(f.slaughterDate, QTime(0, 0)));
}

// Who may see an order of \a alias: in region mode a user whose flag is 1
// sees every region, one whose flag is 0 the regions assigned to him, and a
// login without an employee row none; in team mode the members of the
// order's sales team.
void ReportQueryAssembly::appendPermission(Statement& statement, bool regionMode,
                                           const QString& alias)
{
    if (regionMode) {
        statement.lines += {
            u"  AND EXISTS (SELECT 1"_s,
            u"                FROM (SELECT VISUALIZAR_REGIOES FROM ZETRA_RH.FUNCIONARIO "
            u"WHERE USERNAME = USER) FU"_s,
            u"               WHERE (((FU.VISUALIZAR_REGIOES = 0) AND EXISTS (SELECT 1"_s,
            u"                   FROM ZETRA_FIN.REGIAO_USUARIO RU"_s,
            u"                  WHERE RU.SEQUENCIAL_REGIAO_VENDA = "_s + alias +
                u".SEQUENCIAL_REGIAO_VENDA"_s,
            u"                    AND RU.USUARIO = USER)) OR (FU.VISUALIZAR_REGIOES = 1)))"_s,
        };
        return;
    }
    statement.lines += {
        u"  AND EXISTS (SELECT 1"_s,
        u"                FROM ZETRA_VEN.EQUIPE_VENDA_USUARIO EU"_s,
        u"               WHERE EU.ID_EQUIPE_VENDA = "_s + alias + u".ID_EQUIPE_VENDA"_s,
        u"                 AND EU.USERNAME = USER)"_s,
    };
}

// --- the recall list ----------------------------------------------------------------

// The inner query keeps one row per box and lot entry with the report's own
// aliases, so every filter of the table applies as it does to the report;
// the outer one makes one row of each box, whatever lots its meat came from.
Statement ReportQueryAssembly::recallBoxes(const ReportRequest& filters, bool regionMode)
{
    Statement s;
    s.lines = storedFile(u"expedicao_recolhimento"_s);
    appendPermission(s, regionMode, u"PED"_s);
    appendFilters(s, filters, regionMode, false);
    s.addLine(u") T"_s);
    const QStringList group = {u"T.ID_CAIXA"_s,
                               u"T.CODIGO_CLIENTE"_s,
                               u"T.RAZAO_CLIENTE"_s,
                               u"T.CIDADE"_s,
                               u"T.UF"_s,
                               u"T.PAIS"_s,
                               u"T.NUMERO_PEDIDO"_s,
                               u"T.DATA_FATURAMENTO"_s,
                               u"T.NUMERO_ROMANEIO"_s,
                               u"T.PLACA"_s,
                               u"T.OBSERVACAO"_s,
                               u"T.COD_PRODUTO"_s,
                               u"T.DESC_PRODUTO"_s,
                               u"T.CAIXA"_s};
    // No order: the run sorts the boxes of every company together.
    appendList(s, u" GROUP BY "_s, group);
    s.bind(u"EMPRESA"_s, filters.company);
    return s;
}

// The orders are those the recall's boxes read, within the user's rights:
// each number a bound value.
Statement ReportQueryAssembly::recallInvoices(const std::vector<double>& orders)
{
    Statement s;
    s.addLine(u"SELECT N.SEQUENCIAL_PEDIDO, N.NOTA_SAIDA"_s);
    s.addLine(u"  FROM ZETRA_MAT.NOTA_SAIDA N"_s);
    QStringList names;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const QString name = u"PEDIDO_%1"_s.arg(i + 1);
        names << u":"_s + name;
        s.bind(name, orders[i]);
    }
    s.addLine(u" WHERE N.SEQUENCIAL_PEDIDO IN ("_s + names.join(u", "_s) + u")"_s);
    s.addLine(u" ORDER BY N.SEQUENCIAL_PEDIDO, N.NOTA_SAIDA"_s);
    return s;
}

Statement ReportQueryAssembly::slaughterLots(double number, const QDate& day,
                                             const db::Value& company, bool regionMode)
{
    const FilterEntry& entry = filterEntry(Filter::SlaughterLot);
    Statement s;
    s.addLine(u"SELECT LA.NUMERO_LOTE, LA.DATA_ABATE, LA.ORIGEM"_s);
    s.addLine(u"  FROM ZETRA_PEC.LOTE_ABATE LA"_s);
    s.addLine(u" WHERE LA.NUMERO_LOTE = :"_s + text(entry.param));
    s.bind(text(entry.param), number);
    if (day.isValid()) {
        s.addLine(u"   AND TRUNC(LA.DATA_ABATE) = :"_s + text(entry.param2));
        s.bind(text(entry.param2), QDateTime(day, QTime(0, 0)));
    }
    s.lines += {
        u"   AND EXISTS (SELECT 1"_s,
        u"                 FROM ZETRA_PEC.REGISTRO_ABATE RA, ZETRA_PCP.QUARTEIO Q,"_s,
        u"                      ZETRA_PCP.LOTE_ENTRADA LE, ZETRA_VEN.ITEM_PEDIDO_LOTE IPL,"_s,
        u"                      ZETRA_VEN.ITEM_PEDIDO IP, ZETRA_VEN.PEDIDO PED"_s,
        u"                WHERE RA.ID_LOTE_ABATE = LA.ID_LOTE_ABATE"_s,
        u"                  AND Q.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE"_s,
        u"                  AND LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA"_s,
        u"                  AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE"_s,
        u"                  AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"_s,
        u"                  AND PED.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"_s,
        u"                  AND PED.CODIGO_EMPRESA = :EMPRESA"_s,
    };
    appendPermission(s, regionMode, u"PED"_s);
    s.addLine(u"               )"_s);
    s.bind(u"EMPRESA"_s, company);
    s.addLine(u" ORDER BY LA.DATA_ABATE, LA.ID_LOTE_ABATE"_s);
    return s;
}

// --- grouping tails and parameters --------------------------------------------

void ReportQueryAssembly::appendGroupingTail(Statement& statement, const ReportRequest& filters)
{
    if (!filters.synthetic()) {
        // The inner query ends here; the outer one merges its rows into one
        // line per box, summing the weights and keeping the latest movement.
        statement.addLine(u") T"_s);
        statement.addLine(u" GROUP BY"_s);
        appendList(statement, u"          "_s,
                   {u"T.\"NUMERO_PEDIDO\""_s,   u"T.\"NUMERO_ROMANEIO\""_s,
                    u"T.\"DATA_PEDIDO\""_s,     u"T.\"DATA_FATURAMENTO\""_s,
                    u"T.\"RAZAO_CLIENTE\""_s,   u"T.\"CAIXA\""_s,
                    u"T.\"PRODUCAO\""_s,        u"T.\"HORA_PRODUCAO\""_s,
                    u"T.\"COD_PRODUTO\""_s,     u"T.\"DESC_PRODUTO\""_s,
                    u"T.\"QTDE_LOTE\""_s,       u"T.\"CODIGO_LINHA\""_s,
                    u"T.\"DESCRICAO_LINHA\""_s, u"T.\"Descrição_Agente\""_s,
                    u"T.Observacao"_s,          u"T.prateleira"_s,
                    u"T.RASTREABILIDADE"_s,     u"T.TIPO_CLASSIFICACAO"_s,
                    u"T.CODIGO_CLIENTE"_s,      u"T.CODIGO_MOTORISTA"_s,
                    u"T.MOTORISTA"_s,           u"T.PLACA"_s,
                    u"T.NUMERO_CONTAINER"_s,    u"T.CODIGO_AGENTE"_s,
                    u"T.QUANTIDADE"_s,          u"T.ID_TABELA_PCP"_s,
                    u"T.\"VALIDADE\""_s,        u"T.NOTA_SAIDA"_s});
        // The production date is ordered as its text DD/MM/YYYY, as the
        // clerks have always seen it.
        QStringList order = {u"T.\"NUMERO_PEDIDO\""_s, u"TO_NUMBER(T.\"CODIGO_LINHA\")"_s,
                             u"TO_CHAR(T.\"COD_PRODUTO\" ,'999999')"_s, u"T.\"PRODUCAO\""_s,
                             u"T.\"HORA_PRODUCAO\""_s};
        if (filters.traceability)
            order << u"T.RASTREABILIDADE"_s;
        appendList(statement, u"ORDER BY "_s, order);
        return;
    }
    QStringList group = {
        productCode,
        u"DECODE(PRM.EXIBE_PROD_EXPEDICAO, 1, PRD_EXP.DESCRICAO, PRD_PED.DESCRICAO)"_s,
        u"CASE WHEN NVL(PRM.EXIBE_PROD_EXPEDICAO,0) = 1 THEN LIN_EXP.CODIGO_LINHA ELSE "
        u"LIN.CODIGO_LINHA END"_s,
        u"CASE WHEN NVL(PRM.EXIBE_PROD_EXPEDICAO,0) = 1 THEN LIN_EXP.DESCRICAO ELSE "
        u"LIN.DESCRICAO END"_s,
        u"LIN.CODIGO_LINHA"_s,
        u"LIN.DESCRICAO"_s,
        u"ROM.SEQUENCIAL_ROMANEIO"_s,
        u"PED.SEQUENCIAL_PEDIDO"_s,
        u"NVL(LE.DATA_IMPRESSA,IPL.DATA_PRODUCAO)"_s,
        u"LTRIM(PED.OBSERVACAO)"_s,
        u"LE.DATA_VALIDADE"_s,
        u"NOTA_SAIDA"_s};
    if (filters.traceability)
        group << u"ITPCP.RASTREABILIDADE"_s << u"CCO.RASTREABILIDADE"_s << u"LE.DATA_ABATE"_s;
    // The order's customer, agent, driver and vehicle, put in by the order filter.
    if (filters.order.on)
        group << u"CLI.CODIGO_CLIENTE"_s << u"CLI.RAZAO_SOCIAL"_s << u"FUN.CODIGO_FUNCIONARIO"_s
              << u"FUN.NOME"_s << u"REP.CODIGO_REPRESENTANTE"_s << u"REP.RAZAO_SOCIAL"_s
              << u"ROM.PLACA_VEICULO"_s << u"NVL(ROM.NUMERO_CONTAINER,'-')"_s;
    appendList(statement, u" GROUP BY "_s, group);
    statement.addLine(u"ORDER BY  QUEBRA_REL "_s);
    QStringList order = {u"TO_CHAR("_s + productCode + u",'999999')"_s,
                         u"NVL(LE.DATA_IMPRESSA,IPL.DATA_PRODUCAO)"_s};
    if (filters.traceability)
        order << u"ITPCP.RASTREABILIDADE"_s << u"CCO.RASTREABILIDADE"_s;
    for (const QString& item : order)
        statement.addLine(u"        , "_s + item);
}

void ReportQueryAssembly::bindReportParameters(Statement& statement, const ReportRequest& filters)
{
    statement.bind(u"EMPRESA"_s, filters.company);
    if (filters.synthetic())
        statement.bind(u"QUEBRA"_s, double(filters.breakBy));
}

Statement ReportQueryAssembly::reportStatement(const ReportRequest& filters, bool regionMode)
{
    return reportStatement(filters, regionMode, std::function<void(Statement&)>());
}

bool ReportQueryAssembly::readsByOrder(const ReportRequest& filters)
{
    return (filters.layout == Layout::Analitico || ordersAsText(filters)) && !filters.order.on &&
           !filters.packingList.on;
}

bool ReportQueryAssembly::ordersAsText(const ReportRequest& filters)
{
    // The break's key takes the type of the product line's code, text.
    return filters.synthetic() && filters.breakBy == 1;
}

Statement ReportQueryAssembly::reportStatement(const ReportRequest& filters, bool regionMode,
                                               double first, double last)
{
    return reportStatement(filters, regionMode, [&](Statement& statement) {
        statement.addLine(u"  AND PED.SEQUENCIAL_PEDIDO BETWEEN :SEQ_PED_DE AND :SEQ_PED_ATE"_s);
        statement.bind(u"SEQ_PED_DE"_s, first);
        statement.bind(u"SEQ_PED_ATE"_s, last);
    });
}

Statement ReportQueryAssembly::reportStatement(const ReportRequest& filters, bool regionMode,
                                               const std::vector<double>& orders)
{
    return reportStatement(filters, regionMode, [&](Statement& statement) {
        QStringList names;
        for (std::size_t i = 0; i < orders.size(); ++i) {
            const QString name = u"SEQ_PED_%1"_s.arg(i + 1);
            names << u':' + name;
            statement.bind(name, orders[i]);
        }
        statement.addLine(u"  AND PED.SEQUENCIAL_PEDIDO IN ("_s + names.join(u", "_s) + u')');
    });
}

Statement ReportQueryAssembly::reportStatement(const ReportRequest& filters, bool regionMode,
                                               const std::function<void(Statement&)>& span)
{
    Statement statement;
    statement.lines = storedText(variant(filters.layout, regionMode, filters.traceability));
    appendReportFilters(statement, filters, regionMode);
    if (span)
        span(statement);
    appendGroupingTail(statement, filters);
    bindReportParameters(statement, filters);
    return statement;
}

Statement ReportQueryAssembly::orderNumbers(const ReportRequest& filters)
{
    Statement s;
    s.addLine(u"SELECT PED.SEQUENCIAL_PEDIDO"_s);
    s.addLine(u"  FROM ZETRA_VEN.PEDIDO PED"_s);
    s.addLine(u" WHERE PED.CODIGO_EMPRESA = :EMPRESA"_s);
    s.addLine(ordersAsText(filters) ? u" ORDER BY TO_CHAR(PED.SEQUENCIAL_PEDIDO)"_s
                                    : u" ORDER BY PED.SEQUENCIAL_PEDIDO"_s);
    s.bind(u"EMPRESA"_s, filters.company);
    return s;
}

bool ReportQueryAssembly::readsByLine(const ReportRequest& filters)
{
    return filters.synthetic() && filters.breakBy == 0 && !filters.order.on &&
           !filters.packingList.on;
}

// Every row of the report comes from an item of one of the company's orders
// and takes the line of the item's ordered product: the lines of the items
// hold every line the report can break on, without reading a box.
Statement ReportQueryAssembly::productLines(const ReportRequest& filters)
{
    Statement s;
    s.addLine(u"SELECT DISTINCT LIN.CODIGO_LINHA"_s);
    s.addLine(u"  FROM ZETRA_VEN.PEDIDO PED, ZETRA_VEN.ITEM_PEDIDO ITP,"_s);
    s.addLine(u"       ZETRA_VEN.PRODUTO PRD_PED, ZETRA_VEN.LINHA LIN"_s);
    s.addLine(u" WHERE PED.CODIGO_EMPRESA = :EMPRESA"_s);
    s.addLine(u"   AND ITP.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO"_s);
    s.addLine(u"   AND PRD_PED.SEQUENCIAL_PRODUTO = ITP.SEQUENCIAL_PRODUTO"_s);
    s.addLine(u"   AND LIN.SEQUENCIAL_LINHA = PRD_PED.SEQUENCIAL_LINHA"_s);
    if (filters.productLines.on) {
        const FilterEntry& entry = filterEntry(Filter::ProductLines);
        appendFilter(s, entry, filters, true, productLineCodes(filters.productLines.text), false);
    }
    s.addLine(u" ORDER BY LIN.CODIGO_LINHA"_s);
    s.bind(u"EMPRESA"_s, filters.company);
    return s;
}

Statement ReportQueryAssembly::productKeys(const ReportRequest& filters, const db::Value& line)
{
    Statement s;
    s.addLine(u"SELECT DISTINCT TO_CHAR(PRD.CODIGO_PRODUTO,'999999') CHAVE"_s);
    s.addLine(u"  FROM ZETRA_VEN.PRODUTO PRD, ZETRA_VEN.PARAMETROS PRM"_s);
    s.addLine(u" WHERE PRM.CODIGO_EMPRESA = :EMPRESA"_s);
    s.addLine(u"   AND PRD.CODIGO_PRODUTO IS NOT NULL"_s);
    s.addLine(u"   AND (PRM.EXIBE_PROD_EXPEDICAO = 1"_s);
    s.addLine(u"        OR EXISTS (SELECT 1 FROM ZETRA_VEN.LINHA LIN"_s);
    s.addLine(u"                    WHERE LIN.SEQUENCIAL_LINHA = PRD.SEQUENCIAL_LINHA"_s);
    s.addLine(u"                      AND LIN.CODIGO_LINHA = :LINHA))"_s);
    s.addLine(u" ORDER BY 1"_s);
    s.bind(u"EMPRESA"_s, filters.company);
    s.bind(u"LINHA"_s, line);
    return s;
}

// The products are named by the break's own key, the text the rows sort by:
// DECODE takes the type of a null first result as text, and its text must
// still fall in the span of its number.
Statement ReportQueryAssembly::reportStatement(const ReportRequest& filters, bool regionMode,
                                               const LineSpan& span)
{
    return reportStatement(filters, regionMode, [&](Statement& statement) {
        QStringList lines;
        for (std::size_t i = 0; i < span.lines.size(); ++i) {
            const QString name = u"SPAN_LINHA_%1"_s.arg(i + 1);
            lines << u':' + name;
            statement.bind(name, span.lines[i]);
        }
        QStringList terms;
        if (!lines.isEmpty())
            terms << u"LIN.CODIGO_LINHA IN ("_s + lines.join(u", "_s) + u')';
        if (span.lineWithoutCode)
            terms << u"LIN.CODIGO_LINHA IS NULL"_s;
        statement.addLine(u"  AND ("_s + (terms.isEmpty() ? u"1 = 0"_s : terms.join(u" OR "_s)) +
                          u')');
        if (!span.someProducts)
            return;
        QStringList names;
        for (std::size_t i = 0; i < span.products.size(); ++i) {
            const QString name = u"SPAN_PRODUTO_%1"_s.arg(i + 1);
            names << u':' + name;
            statement.bind(name, span.products[i]);
        }
        const auto either = [&](const QString& code) {
            const QString key = u"TO_CHAR("_s + code + u",'999999')"_s;
            QStringList terms;
            if (!names.isEmpty())
                terms << key + u" IN ("_s + names.join(u", "_s) + u')';
            if (span.productWithoutCode)
                terms << key + u" IS NULL"_s;
            return terms.isEmpty() ? u"1 = 0"_s : terms.join(u" OR "_s);
        };
        // The code the row shows narrows the rows early: the ordered
        // product's before the item's boxes are read, the shipped product's
        // as each box is read, before anything is looked up for it.
        statement.addLine(u"  AND (PRM.EXIBE_PROD_EXPEDICAO = 1 OR "_s +
                          either(u"PRD_PED.CODIGO_PRODUTO"_s) + u')');
        statement.addLine(
            u"  AND (NVL(PRM.EXIBE_PROD_EXPEDICAO,0) <> 1 OR IPL.SEQUENCIAL_PRODUTO IN"_s);
        statement.addLine(
            u"       (SELECT PRD_SPAN.SEQUENCIAL_PRODUTO FROM ZETRA_VEN.PRODUTO PRD_SPAN"_s);
        statement.addLine(u"         WHERE "_s + either(u"PRD_SPAN.CODIGO_PRODUTO"_s) + u"))"_s);
        statement.addLine(u"  AND ("_s + either(productCode) + u')');
    });
}

// --- slaughter-lot summary ----------------------------------------------------

QStringList ReportQueryAssembly::summaryBaseText()
{
    return {u"SELECT v.data_impressa data_producao,"_s,
            u"       v.data_abate_lote_entrada data_abate,"_s,
            u"       v.numero_lote,"_s,
            u"       v.origem,"_s,
            u"       MIN(v.data_validade) OVER() menor_data_validade,"_s,
            u"       MAX(v.data_validade) OVER() maior_data_validade"_s,
            u"  FROM zetra_ven.v_lote_abate_romaneio v"_s,
            u" WHERE 1 = 1"_s};
}

// The view serves every company and every region or team; the report
// admits only the orders of the chosen company that the user may see, and
// the summary must not name the lots of any other. The user's flag is read
// as the report texts read it, from the employee row of the login, so a
// login without one sees no lot.
void ReportQueryAssembly::appendSummaryPermission(Statement& statement,
                                                  const ReportRequest& filters, bool regionMode)
{
    statement.lines += {
        u"  AND EXISTS (SELECT 1"_s,
        u"                FROM ZETRA_VEN.PEDIDO PED"_s,
        u"               WHERE PED.SEQUENCIAL_PEDIDO = V.SEQUENCIAL_PEDIDO"_s,
        u"                 AND PED.CODIGO_EMPRESA = :EMPRESA)"_s,
    };
    statement.bind(u"EMPRESA"_s, filters.company);
    appendPermission(statement, regionMode, u"V"_s);
}

void ReportQueryAssembly::appendSummaryTail(Statement& statement)
{
    // The expiry date is grouped but not shown: a lot with two expiry dates
    // takes two lines, and the earliest and latest dates span them all.
    statement.lines << u"  GROUP BY v.data_impressa,           "_s
                    << u"           v.data_abate_lote_entrada, "_s
                    << u"           v.numero_lote,             "_s
                    << u"           v.origem,                  "_s
                    << u"           v.data_validade            "_s
                    << u"  ORDER BY v.numero_lote              "_s;
}

Statement ReportQueryAssembly::summaryStatement(const ReportRequest& filters, bool regionMode)
{
    Statement statement;
    statement.lines = summaryBaseText();
    appendSummaryFilters(statement, filters, regionMode);
    appendSummaryPermission(statement, filters, regionMode);
    appendSummaryTail(statement);
    return statement;
}

} // namespace report
