/*
 * Turns a ReportWindow, a plain copy of the form's fields, into Statement values. activeFilters
 * translates the checked boxes into FilterCondition records, each carrying one wording for the
 * report query and one for the summary with shared parameters. reportQuery and slaughterLotSummary
 * load a stored text, append the conditions, then close it with a grouping tail, so the stored
 * text has to end where an AND line may follow. The flags that pick the stored text also shape the
 * tail and the expected columns, and the three must change together. Nothing here talks to a
 * database; the only outside inputs are files and one environment variable.
 */
#pragma once

// How the shipping-check window builds the statements it sends: the stored
// texts, the filter lines of the print action and of the slaughter-lot
// summary, and the grouping tails. Shared by the statement corpus, the
// embedded server's fixture tests and the report benchmark.

#include "db/Value.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include <stdexcept>
#include <utility>
#include <vector>

namespace corpus {

using namespace Qt::StringLiterals;

using Params = std::vector<std::pair<QString, db::Value>>;

// rowQuery marks a statement Open because its rows are read; storedCommand marks it Execute and
// leaves the column list empty.
enum class Run { Open, Execute };

// One statement as the module sends it: its lines, the values bound by name,
// and the columns the window or the report template reads from its result.
struct Statement
{
    // Kept as separate entries without line ends, so a builder can append a condition or tail line
    // without parsing the text.
    QStringList lines;
    Params params;
    Run run = Run::Open;
    QStringList columns;
};

// ---------------------------------------------------------------------------
// Stored texts

// The report window's six stored texts are the module's own files under
// report/sql; every other statement of the corpus lives beside this file.
inline QString corpusPath(const QString& file)
{
    // When the variable is unset this is an empty string, the paths start at the root directory,
    // and storedText then throws unless such a file exists there.
    const QString tests = qEnvironmentVariable("EXPEDICAO_TEST_DATA");
    if (file.startsWith(u"expedicao_"_s))
        return tests + u"/../report/sql/"_s + file;
    return tests + u"/db/corpus/"_s + file;
}

// The stored text of a statement, one entry per stored line.
inline QStringList storedText(const QString& file)
{
    // An unreadable file throws instead of yielding an empty statement, so a wrong path shows up
    // at once. The file is opened without text translation, so a carriage return before a line end
    // would stay in the entry.
    QFile f(corpusPath(file));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("corpus file missing: " + corpusPath(file).toStdString());
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped below. Just one piece
    // goes: a blank line stored at the end of the text survives, and an empty file gives an empty
    // list.
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last stored line
    return lines;
}

inline Statement rowQuery(QStringList lines, Params params = {}, QStringList columns = {})
{
    return {std::move(lines), std::move(params), Run::Open, std::move(columns)};
}

inline Statement stored(const QString& file, Params params = {}, QStringList columns = {})
{
    return rowQuery(storedText(file), std::move(params), std::move(columns));
}

inline Statement storedCommand(const QString& file, Params params = {})
{
    // Built as a row query first, then switched to Execute, so loading and parameter handling stay
    // in one place.
    Statement s = stored(file, std::move(params));
    s.run = Run::Execute;
    return s;
}

// Without a time the result is midnight at the start of the day, in local time; this matters
// wherever the value is the upper end of a range.
inline QDateTime at(QDate day, QTime time = QTime(0, 0))
{
    return QDateTime(day, time);
}

// ---------------------------------------------------------------------------
// The report window: its filters as the print action and the summary read them

struct ReportWindow
{
    double empresa = 1;     // the company chosen in the selector
    bool regionMode = true; // Filtro_Digitacao_Pedido is "R"
    bool analytic = true;   // rgTipoImpressaoNovo on "Analítico"
    bool cbCodRastreabilidade = false;
    int rdgQuebra = 0;

    // By default only the packing-list filter is on. activeFilters reads each flag separately, so
    // any combination is possible.
    bool cbRegiao = false, cbRomaneio = true, cbPedido = false, cbAgente = false, cbCliente = false,
         cbProduto = false, cbLinhas = false, cbCaixa = false, cbProducao = false,
         CbEtiqueta = false, cbMovimento = false, cbFaturamento = false, cbUnidadeFabril = false,
         cbOp = false;

    // nEdit6 serves two filters: a sales region in region mode, a sales team otherwise. nEdit7
    // below stays text because its filter is switched on by a text comparison and converted to a
    // number only when bound.
    double nEdit6 = 3, nEdit1 = 1234, nEdit2 = 55, nEdit5 = 7, nEdit4 = 88, nEdit3 = 101;
    QString nEdit7 = u"5"_s;
    QString sEdit1 = u"10,3,7"_s;            // product lines as the picker writes them
    QString sEdit4 = u"00001234567890123"_s; // box number
    QString sEdit2 = u"007"_s;               // plant: last three characters of the box
    QDate producaoIni{2024, 5, 10}, producaoFim{2024, 5, 11};
    QDate etiquetaIni{2024, 5, 10}, etiquetaFim{2024, 5, 10};
    QDateTime movimentoIni = at({2024, 5, 10}, {6, 30}), movimentoFim = at({2024, 5, 11});
    QDateTime faturamentoIni = at({2024, 5, 1}), faturamentoFim = at({2024, 5, 31});
};

// Every filter the layout lets the user check, each with a code.
inline ReportWindow everyFilter(bool analytic, bool regionMode)
{
    // cbRegiao is set in both modes since activeFilters picks the region or the team condition
    // from regionMode. cbCodRastreabilidade keeps its default: it changes the stored text and the
    // tail, not the conditions.
    ReportWindow w;
    w.analytic = analytic;
    w.regionMode = regionMode;
    w.cbRegiao = w.cbRomaneio = w.cbPedido = w.cbAgente = w.cbCliente = w.cbProduto = w.cbLinhas =
        w.cbProducao = w.CbEtiqueta = w.cbMovimento = w.cbFaturamento = w.cbUnidadeFabril = true;
    // The box number and the production order exist only in the analytic layout.
    w.cbCaixa = w.cbOp = analytic;
    return w;
}

// One condition of the report query and the matching one of the slaughter-lot
// summary, with the parameters both bind.
struct FilterCondition
{
    // Both wordings must use the same parameter names, because params is bound whichever of the
    // two is sent. The report wording uses the aliases of the joined tables, the summary wording
    // the single alias V.
    QString report;
    QString summary;
    Params params;
};

// 10 May 2024 becomes '10/05/2024', quotes included. The day-first order has to agree with the
// DD/MM/YYYY mask in productionDates.
inline QString toDateLiteral(QDate d)
{
    return u"'"_s + d.toString(u"dd/MM/yyyy"_s) + u"'"_s;
}

// The product-line list is typed text: each code becomes a numeric parameter.
inline FilterCondition productLines(const QString& codes)
{
    // "10,3,7" gives IN (:LINHA_1, :LINHA_2, :LINHA_3) bound to 10, 3 and 7. Spaces around a code
    // are trimmed and "007" binds 7. An empty text or a trailing comma leaves an empty piece,
    // which throws, so an empty IN list is never produced. Repeated codes each keep their own
    // parameter.
    QStringList names;
    Params params;
    for (const QString& piece : codes.split(u',')) {
        bool ok = false;
        const qlonglong code = piece.trimmed().toLongLong(&ok);
        if (!ok)
            throw std::invalid_argument("product line is not a whole number");
        // Numbered from the parameters gathered so far, so the first is LINHA_1 and names and
        // values stay in step.
        names << u":LINHA_%1"_s.arg(params.size() + 1);
        // mid(1) drops the colon: the text needs :LINHA_1, while the bound name is LINHA_1.
        params.push_back({names.last().mid(1), double(code)});
    }
    const QString list = u" IN ("_s + names.join(u", "_s) + u")"_s;
    return {u"  AND LIN.CODIGO_LINHA"_s + list, u"  AND V.CODIGO_LINHA"_s + list, params};
}

inline FilterCondition productionDates(QDate from, QDate to)
{
    // The dates are written into the text, so this condition binds no parameters. TO_DATE with
    // this mask yields midnight, which makes the upper bound the very start of the last day.
    const QString range = u" between TO_DATE("_s + toDateLiteral(from) +
                          u", 'DD/MM/YYYY') AND TO_DATE("_s + toDateLiteral(to) +
                          u", 'DD/MM/YYYY')"_s;
    return {u"  AND LE.DATA_IMPRESSA"_s + range, u"  AND V.DATA_IMPRESSA"_s + range, {}};
}

// The checked filters in the order the print action appends them.
inline std::vector<FilterCondition> activeFilters(const ReportWindow& w)
{
    // Callers append conditions and parameters in this order, so moving a block changes the text
    // of the statement even though its result stays the same.
    std::vector<FilterCondition> f;
    if (w.cbRegiao && w.regionMode)
        f.push_back({u"  AND PED.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA"_s,
                     u"  AND V.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA"_s,
                     {{u"SEQUENCIAL_REGIAO_VENDA"_s, w.nEdit6}}});
    if (w.cbRegiao && !w.regionMode)
        f.push_back({u"  AND PED.ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA"_s,
                     u"  AND V.ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA"_s,
                     {{u"ID_EQUIPE_VENDA"_s, w.nEdit6}}});
    if (w.cbRomaneio)
        f.push_back({u"  AND PED.SEQUENCIAL_ROMANEIO = :SEQ_ROM"_s,
                     u"  AND V.SEQUENCIAL_ROMANEIO = :SEQ_ROM"_s,
                     {{u"SEQ_ROM"_s, w.nEdit1}}});
    if (w.cbPedido)
        f.push_back({u"  AND PED.SEQUENCIAL_PEDIDO = :SEQ_PED"_s,
                     u"  AND V.SEQUENCIAL_PEDIDO = :SEQ_PED"_s,
                     {{u"SEQ_PED"_s, w.nEdit2}}});
    if (w.cbAgente)
        f.push_back({u"  AND rep.codigo_representante = :cod_rep"_s,
                     u"  AND V.codigo_representante = :cod_rep"_s,
                     {{u"cod_rep"_s, w.nEdit5}}});
    if (w.cbCliente)
        f.push_back({u"  AND CLI.CODIGO_CLIENTE = :COD_CLI"_s,
                     u"  AND V.CODIGO_CLIENTE = :COD_CLI"_s,
                     {{u"COD_CLI"_s, w.nEdit4}}});
    // The report must choose between two product tables by the EXIBE_PROD_EXPEDICAO setting,
    // whereas the summary already has one product column.
    if (w.cbProduto)
        f.push_back({u"  AND DECODE(PRM.EXIBE_PROD_EXPEDICAO, 1, PRD_EXP.CODIGO_PRODUTO, "
                     u"PRD_PED.CODIGO_PRODUTO) = :COD_PROD"_s,
                     u"  AND V.CODIGO_PRODUTO = :COD_PROD"_s,
                     {{u"COD_PROD"_s, w.nEdit3}}});
    if (w.cbLinhas)
        f.push_back(productLines(w.sEdit1));
    // Bound as text: a number would lose the leading zeros of the box code.
    if (w.cbCaixa)
        f.push_back({u"  AND IPL.NUMERO_CAIXA = :CAIXA"_s,
                     u"  AND V.NUMERO_CAIXA = :CAIXA"_s,
                     {{u"CAIXA"_s, w.sEdit4}}});
    if (w.cbProducao)
        f.push_back(productionDates(w.producaoIni, w.producaoFim));
    // Adding a number to an Oracle date adds days, and 0.99999 of a day is about 86,399 seconds. A
    // last day given as midnight therefore reaches 23:59:59, and equal start and end dates cover
    // one full day.
    if (w.CbEtiqueta)
        f.push_back({u"  AND LE.DATA_ETIQUETA between :DT_ETQ_INI and :DT_ETQ_FIM + 0.99999"_s,
                     u"  AND V.DATA_ETIQUETA between :DT_ETQ_INI and :DT_ETQ_FIM + 0.99999"_s,
                     {{u"DT_ETQ_INI"_s, at(w.etiquetaIni)}, {u"DT_ETQ_FIM"_s, at(w.etiquetaFim)}}});
    // Unlike the label dates, both ends are bound with their own time of day and nothing is added
    // to the upper one.
    if (w.cbMovimento)
        f.push_back({u"  AND IPL.DATA_MOVIMENTACAO between :DT_MOVIM_INI and :DT_MOVIM_FIM"_s,
                     u"  AND V.DATA_MOVIMENTACAO between :DT_MOVIM_INI and :DT_MOVIM_FIM"_s,
                     {{u"DT_MOVIM_INI"_s, w.movimentoIni}, {u"DT_MOVIM_FIM"_s, w.movimentoFim}}});
    if (w.cbFaturamento)
        f.push_back(
            {u"  AND PED.DATA_FATURAMENTO between :DT_FATURA_INI and :DT_FATURA_FIM"_s,
             u"  AND V.DATA_FATURAMENTO between :DT_FATURA_INI and :DT_FATURA_FIM"_s,
             {{u"DT_FATURA_INI"_s, w.faturamentoIni}, {u"DT_FATURA_FIM"_s, w.faturamentoFim}}});
    // Takes the last three characters: for the 15-character box 000012345678007 the start is 15 -
    // 2 = 13, giving 007. The code is bound as text so that its zeros count in the comparison.
    if (w.cbUnidadeFabril)
        f.push_back({u"  AND SUBSTR(IPL.NUMERO_CAIXA,(LENGTH(IPL.NUMERO_CAIXA) - 2), 3) = "
                     u":UNID_FABRIL"_s,
                     u"  AND SUBSTR(V.NUMERO_CAIXA,(LENGTH(V.NUMERO_CAIXA) - 2), 3) = "
                     u":UNID_FABRIL"_s,
                     {{u"UNID_FABRIL"_s, w.sEdit2}}});
    // The number is compared as text with "0", as the window does.
    if (w.cbOp && w.nEdit7 > u"0"_s)
        f.push_back({u"  AND ITPCP.ID_TABELA_PCP = DECODE(:ID_TABELA_PCP,0, "
                     u"ITPCP.ID_TABELA_PCP,:ID_TABELA_PCP)"_s,
                     u"  AND V.ID_TABELA_PCP = DECODE(:ID_TABELA_PCP,0, "
                     u"V.ID_TABELA_PCP,:ID_TABELA_PCP)"_s,
                     {{u"ID_TABELA_PCP"_s, w.nEdit7.toDouble()}}});
    // With no filter active the list is empty and the callers add no condition lines. The
    // production-order parameter appears twice in its condition but is listed once, as binding
    // goes by name. A text such as "00" passes the text test yet binds 0, and DECODE then compares
    // the column with itself, letting through every row where it is not null.
    return f;
}

// ---------------------------------------------------------------------------
// The report query: stored text, filter lines, grouping tail

inline const QString detailColumns =
    u", CLI.CODIGO_CLIENTE , CLI.RAZAO_SOCIAL RAZAO_CLIENTE , FUN.CODIGO_FUNCIONARIO "
    u"CODIGO_MOTORISTA , FUN.NOME MOTORISTA , REP.CODIGO_REPRESENTANTE CODIGO_AGENTE , "
    u"REP.RAZAO_SOCIAL \"DESCRIÇÃO_AGENTE\" , ROM.PLACA_VEICULO PLACA , "
    u"NVL(ROM.NUMERO_CONTAINER,'-') NUMERO_CONTAINER"_s;

// Traceability selects a separate text only in the synthetic layout; the analytic one handles it
// in the sort. Synthetic by team with traceability gives expedicao_sintetico_equipe_rast.sql. The
// expedicao_ prefix is what sends corpusPath to report/sql.
inline QString reportText(const ReportWindow& w)
{
    if (w.analytic)
        return w.regionMode ? u"expedicao_analitico.sql"_s : u"expedicao_analitico_equipe.sql"_s;
    QString name = w.regionMode ? u"expedicao_sintetico"_s : u"expedicao_sintetico_equipe"_s;
    return name + (w.cbCodRastreabilidade ? u"_rast.sql"_s : u".sql"_s);
}

// Appends "<head> first" and ", next" lines, the way the grouping tail is laid out.
inline void appendList(QStringList& lines, const QString& head, const QStringList& items)
{
    // Items "a" and "b" with head " GROUP BY " become " GROUP BY a" and "        , b". An empty
    // list adds nothing, not even the head.
    for (qsizetype i = 0; i < items.size(); ++i)
        lines << (i == 0 ? head : u"        , "_s) + items[i];
}

inline void appendAnalyticTail(QStringList& lines, const ReportWindow& w)
{
    // The parenthesis closes an inline query opened in the stored text. Conditions use aliases
    // from inside it, such as PED and LIN, so they must be appended before this line; from here on
    // only T is visible.
    lines << u") T"_s << u" GROUP BY"_s;
    appendList(lines, u"          "_s, {u"T.\"NUMERO_PEDIDO\""_s,   u"T.\"NUMERO_ROMANEIO\""_s,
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
    // Line codes are converted so that 7 sorts before 12, which text order would reverse. The
    // product code goes the other way: the 999999 mask pads a number with blanks on the left, so
    // its text sorts in numeric order up to six digits.
    QStringList order = {u"T.\"NUMERO_PEDIDO\""_s, u"TO_NUMBER(T.\"CODIGO_LINHA\")"_s,
                         u"TO_CHAR(T.\"COD_PRODUTO\" ,'999999')"_s, u"T.\"PRODUCAO\""_s,
                         u"T.\"HORA_PRODUCAO\""_s};
    if (w.cbCodRastreabilidade)
        order << u"T.RASTREABILIDADE"_s;
    appendList(lines, u"ORDER BY "_s, order);
}

inline void appendSyntheticTail(QStringList& lines, const ReportWindow& w)
{
    // Oracle does not accept a select expression outside an aggregate unless it is grouped, so
    // these expressions have to follow the select list of the stored synthetic texts. A change
    // there needs the same change here.
    QStringList group = {
        u"DECODE(PRM.EXIBE_PROD_EXPEDICAO, 1, PRD_EXP.CODIGO_PRODUTO, PRD_PED.CODIGO_PRODUTO)"_s,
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
        u"SUBSTR(LTRIM(PED.OBSERVACAO),1,100)"_s,
        u"LE.DATA_VALIDADE"_s,
        u"NOTA_SAIDA"_s};
    // The same flag makes reportText choose the _rast text, so the extra grouping and that text go
    // together.
    if (w.cbCodRastreabilidade)
        group << u"ITPCP.RASTREABILIDADE"_s << u"CCO.RASTREABILIDADE"_s << u"LE.DATA_ABATE"_s;
    // The order's customer, agent, driver and vehicle head the break of one order.
    if (w.cbPedido)
        group << u"CLI.CODIGO_CLIENTE"_s << u"CLI.RAZAO_SOCIAL"_s << u"FUN.CODIGO_FUNCIONARIO"_s
              << u"FUN.NOME"_s << u"REP.CODIGO_REPRESENTANTE"_s << u"REP.RAZAO_SOCIAL"_s
              << u"ROM.PLACA_VEICULO"_s << u"NVL(ROM.NUMERO_CONTAINER,'-')"_s;
    appendList(lines, u" GROUP BY "_s, group);
    // The break value sorts first so that rows of one break stay together for the report.
    lines << u"ORDER BY  QUEBRA_REL "_s;
    QStringList order = {u"TO_CHAR(DECODE(PRM.EXIBE_PROD_EXPEDICAO, 1, PRD_EXP.CODIGO_PRODUTO, "
                         u"PRD_PED.CODIGO_PRODUTO),'999999')"_s,
                         u"NVL(LE.DATA_IMPRESSA,IPL.DATA_PRODUCAO)"_s};
    if (w.cbCodRastreabilidade)
        order << u"ITPCP.RASTREABILIDADE"_s << u"CCO.RASTREABILIDADE"_s;
    // appendList is not used because the ORDER BY line is already written, and every item here
    // needs its comma.
    for (const QString& item : order)
        lines << u"        , "_s + item;
}

// The columns the templates bind, as the server labels them.
inline QStringList names(const QString& list)
{
    // Skipping empty parts means a doubled or trailing space in the joined literals adds no blank
    // column name.
    return list.split(u' ', Qt::SkipEmptyParts);
}

// Oracle folds unquoted names to upper case, so T.Observacao is read as OBSERVACAO, while the
// quoted Descrição_Agente keeps its mixed case.
inline const QStringList analyticColumns =
    names(u"NUMERO_PEDIDO NUMERO_ROMANEIO DATA_PEDIDO DATA_FATURAMENTO RAZAO_CLIENTE CAIXA "
          u"PRODUCAO HORA_PRODUCAO COD_PRODUTO DESC_PRODUTO QTDE_LOTE MOVIMENTACAO CODIGO_LINHA "
          u"DESCRICAO_LINHA Descrição_Agente OBSERVACAO PRATELEIRA TIPO_CLASSIFICACAO "
          u"CODIGO_CLIENTE CODIGO_MOTORISTA MOTORISTA PLACA NUMERO_CONTAINER CODIGO_AGENTE "
          u"QUANTIDADE RASTREABILIDADE ID_TABELA_PCP PESO_BRUTO PESO VALIDADE NOTA_SAIDA"_s);

inline const QStringList syntheticColumns =
    names(u"NUMERO_PEDIDO NUMERO_ROMANEIO PRODUCAO COD_PRODUTO DESC_PRODUTO QTDE_LOTE "
          u"CODIGO_LINHA DESCRICAO_LINHA OBSERVACAO QUANTIDADE RASTREABILIDADE PESO_BRUTO PESO "
          u"VALIDADE NOTA_SAIDA QUEBRA_REL"_s);

// Same columns and order as detailColumns, including the upper-case quoted agent alias, which
// differs from the analytic spelling.
inline const QStringList orderDetailColumns =
    names(u"CODIGO_CLIENTE RAZAO_CLIENTE CODIGO_MOTORISTA MOTORISTA CODIGO_AGENTE "
          u"DESCRIÇÃO_AGENTE PLACA NUMERO_CONTAINER"_s);

// The report query Q_Expedicao as the print action builds it.
inline Statement reportQuery(ReportWindow w)
{
    // Must happen before activeFilters runs. The window was passed by value, so the caller's copy
    // keeps its setting.
    if (!w.analytic)
        w.cbCaixa = false; // the synthetic layout unchecks the box filter
    Statement s;
    s.lines = storedText(reportText(w));
    for (const FilterCondition& f : activeFilters(w)) {
        s.lines << f.report;
        s.params.insert(s.params.end(), f.params.begin(), f.params.end());
    }
    // The marker is an SQL comment, so the text remains valid when it is left in place. When
    // replaced, it adds eight columns, and appendSyntheticTail groups by their expressions under
    // the same cbPedido flag; one without the other would be rejected by Oracle.
    if (!w.analytic && w.cbPedido) {
        for (QString& line : s.lines)
            line.replace(u"/*DETALHES*/"_s, detailColumns);
    }
    s.params.push_back({u"EMPRESA"_s, w.empresa});
    if (w.analytic) {
        appendAnalyticTail(s.lines, w);
        s.columns = analyticColumns;
    } else {
        appendSyntheticTail(s.lines, w);
        // Only the synthetic layout binds the break choice; its result column is QUEBRA_REL.
        s.params.push_back({u"QUEBRA"_s, double(w.rdgQuebra)});
        s.columns = syntheticColumns;
        if (w.cbPedido)
            s.columns += orderDetailColumns;
    }
    return s;
}

// ---------------------------------------------------------------------------
// Slaughter-lot summary and the other statements of the report window

inline Statement slaughterLotSummary(const ReportWindow& w)
{
    // Uses the same filters as reportQuery but their V wording, and takes the window as given: the
    // box filter is not cleared for the synthetic layout, and no company parameter is added.
    Statement s;
    s.lines = storedText(u"resumo_abate.sql"_s);
    for (const FilterCondition& f : activeFilters(w)) {
        s.lines << f.summary;
        s.params.insert(s.params.end(), f.params.begin(), f.params.end());
    }
    // Appended after the conditions, since an AND line following GROUP BY would no longer belong
    // to the WHERE clause.
    s.lines << u"  GROUP BY v.data_impressa,           "_s
            << u"           v.data_abate_lote_entrada, "_s
            << u"           v.numero_lote,             "_s
            << u"           v.origem,                  "_s
            << u"           v.data_validade            "_s
            << u"  ORDER BY v.numero_lote              "_s;
    s.columns = {u"DATA_PRODUCAO"_s, u"DATA_ABATE"_s,          u"NUMERO_LOTE"_s,
                 u"ORIGEM"_s,        u"MENOR_DATA_VALIDADE"_s, u"MAIOR_DATA_VALIDADE"_s};
    return s;
}

// Both arguments are doubles, so swapping them compiles without complaint: the packing list comes
// first here, although the order is listed first below. The list order itself has no effect, as
// values are bound by name.
inline Statement shippedItemsCheck(double packingList, double order)
{
    return stored(u"shipped_items_check.sql"_s,
                  {{u"sequencial_pedido"_s, order}, {u"sequencial_romaneio"_s, packingList}});
}

} // namespace corpus
