// The report query and the slaughter-lot summary as the print action
// assembles them, without widgets or database: the six stored texts and the
// choice among them, the filter lines in their order with their parameters,
// the grouping tails, and typed text kept out of the statement.
#include "reportrun/ReportQueryAssembly.h"
#include "reportrun/layouts/TemplateItems.h"

#include "engine/Item.h"
#include "engine/Report.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

// Readable failures: texts and bound values as text.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
namespace db {
// GoogleTest finds a printer by argument-dependent lookup, so this overload has to sit in
// namespace db beside Value. The type number goes before the text so that a mismatch between a
// numeric 55 and the text "55" shows in the failure message.
void PrintTo(const Value& value, std::ostream* os)
{
    *os << int(value.type()) << ':' << value.toString().toStdString();
}
} // namespace db

using namespace Qt::StringLiterals;
using report::Layout;
using report::ReportRequest;
using report::ReportQueryAssembly;
using Variant = report::ReportQueryAssembly::Variant;
using Params = std::vector<std::pair<QString, db::Value>>;

namespace {

// The stored text as the file in the source tree holds it.
QStringList sourceFile(const QString& name)
{
    // The SQL files are reached relative to the test data directory named by the environment
    // variable. With the variable unset the path starts at "/../reportrun" and the open below is
    // expected to fail.
    QFile f(qEnvironmentVariable("EXPEDICAO_TEST_DATA") + u"/../reportrun/sql/"_s + name + u".sql"_s);
    if (!f.open(QIODevice::ReadOnly))
        return {u"<missing "_s + name + u">"_s};
    // The file is opened without text translation and split on '\n' alone, so trailing blanks and
    // any '\r' stay in the lines and take part in the comparison.
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // A final newline leaves an empty element after the split: "a\nb\n" gives "a", "b" and "".
    // Dropping it relies on the file ending in a newline; without one, the last real line would be
    // lost here.
    lines.removeLast();
    return lines;
}

// Reports only the first line that differs, since one inserted line would shift all those after
// it. The failure is not fatal, so the caller still goes on to compare the parameters.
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

// Arguments run day, month, year, like the dates inside the statements. The time defaults to
// midnight, which is what the date-only ranges carry at both ends.
QDateTime at(int day, int month, int year, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// --- the grouping tails, as the print action appends them ---------------------------

const QStringList analyticTail = {
    u") T"_s,
    u" GROUP BY"_s,
    u"          T.\"NUMERO_PEDIDO\""_s,
    u"        , T.\"NUMERO_ROMANEIO\""_s,
    u"        , T.\"DATA_PEDIDO\""_s,
    u"        , T.\"DATA_FATURAMENTO\""_s,
    u"        , T.\"RAZAO_CLIENTE\""_s,
    u"        , T.\"CAIXA\""_s,
    u"        , T.\"PRODUCAO\""_s,
    u"        , T.\"HORA_PRODUCAO\""_s,
    u"        , T.\"COD_PRODUTO\""_s,
    u"        , T.\"DESC_PRODUTO\""_s,
    u"        , T.\"QTDE_LOTE\""_s,
    u"        , T.\"CODIGO_LINHA\""_s,
    u"        , T.\"DESCRICAO_LINHA\""_s,
    u"        , T.\"Descrição_Agente\""_s,
    u"        , T.Observacao"_s,
    u"        , T.prateleira"_s,
    u"        , T.RASTREABILIDADE"_s,
    u"        , T.TIPO_CLASSIFICACAO"_s,
    u"        , T.CODIGO_CLIENTE"_s,
    u"        , T.CODIGO_MOTORISTA"_s,
    u"        , T.MOTORISTA"_s,
    u"        , T.PLACA"_s,
    u"        , T.NUMERO_CONTAINER"_s,
    u"        , T.CODIGO_AGENTE"_s,
    u"        , T.QUANTIDADE"_s,
    u"        , T.ID_TABELA_PCP"_s,
    u"        , T.\"VALIDADE\""_s,
    u"        , T.NOTA_SAIDA"_s,
    u"ORDER BY T.\"NUMERO_PEDIDO\""_s,
    u"        , TO_NUMBER(T.\"CODIGO_LINHA\")"_s,
    u"        , TO_CHAR(T.\"COD_PRODUTO\" ,'999999')"_s,
    u"        , T.\"PRODUCAO\""_s,
    u"        , T.\"HORA_PRODUCAO\""_s,
};
// Goes after analyticTail, where it extends the ORDER BY. The same text already stands in the
// GROUP BY of the tail whatever the option, so traceability changes only the sorting of the
// analytic statement.
const QString analyticTraceOrder = u"        , T.RASTREABILIDADE"_s;

// The synthetic tail is built from pieces because optional columns go in two places: after this
// list while GROUP BY is open, and after the ORDER BY list. The full order is group, trace group,
// order group, order, trace order.
const QStringList syntheticGroup = {
    u" GROUP BY DECODE(PRM.EXIBE_PROD_EXPEDICAO, 1, PRD_EXP.CODIGO_PRODUTO, PRD_PED.CODIGO_PRODUTO)"_s,
    u"        , DECODE(PRM.EXIBE_PROD_EXPEDICAO, 1, PRD_EXP.DESCRICAO, PRD_PED.DESCRICAO)"_s,
    u"        , CASE WHEN NVL(PRM.EXIBE_PROD_EXPEDICAO,0) = 1 THEN LIN_EXP.CODIGO_LINHA ELSE LIN.CODIGO_LINHA END"_s,
    u"        , CASE WHEN NVL(PRM.EXIBE_PROD_EXPEDICAO,0) = 1 THEN LIN_EXP.DESCRICAO ELSE LIN.DESCRICAO END"_s,
    u"        , LIN.CODIGO_LINHA"_s,
    u"        , LIN.DESCRICAO"_s,
    u"        , ROM.SEQUENCIAL_ROMANEIO"_s,
    u"        , PED.SEQUENCIAL_PEDIDO"_s,
    u"        , NVL(LE.DATA_IMPRESSA,IPL.DATA_PRODUCAO)"_s,
    u"        , LTRIM(PED.OBSERVACAO)"_s,
    u"        , LE.DATA_VALIDADE"_s,
    u"        , NOTA_SAIDA"_s,
};
// Used with the traceability texts only, and placed before the order-detail columns when both
// apply.
const QStringList syntheticTraceGroup = {
    u"        , ITPCP.RASTREABILIDADE"_s,
    u"        , CCO.RASTREABILIDADE"_s,
    u"        , LE.DATA_ABATE"_s,
};
// Pairs with detailLine: once the order filter puts the detail columns in the SELECT, Oracle
// requires these non-aggregated expressions in the GROUP BY too. The two lists have to change
// together.
const QStringList syntheticOrderGroup = {
    u"        , CLI.CODIGO_CLIENTE"_s,       u"        , CLI.RAZAO_SOCIAL"_s,
    u"        , FUN.CODIGO_FUNCIONARIO"_s,   u"        , FUN.NOME"_s,
    u"        , REP.CODIGO_REPRESENTANTE"_s, u"        , REP.RAZAO_SOCIAL"_s,
    u"        , ROM.PLACA_VEICULO"_s,        u"        , NVL(ROM.NUMERO_CONTAINER,'-')"_s,
};
// Opens the ORDER BY, so a further grouping column has to be appended before it and a further sort
// column after it.
const QStringList syntheticOrder = {
    u"ORDER BY  QUEBRA_REL "_s,
    u"        , TO_CHAR(DECODE(PRM.EXIBE_PROD_EXPEDICAO, 1, PRD_EXP.CODIGO_PRODUTO, PRD_PED.CODIGO_PRODUTO),'999999')"_s,
    u"        , NVL(LE.DATA_IMPRESSA,IPL.DATA_PRODUCAO)"_s,
};
// Sorts by two of the three columns in syntheticTraceGroup; LE.DATA_ABATE is grouped but not
// sorted on.
const QStringList syntheticTraceOrder = {
    u"        , ITPCP.RASTREABILIDADE"_s,
    u"        , CCO.RASTREABILIDADE"_s,
};

// The line of the synthetic texts that holds the detail marker, as the order
// filter leaves it.
const QString detailLine =
    u"       , CLI.CODIGO_CLIENTE , CLI.RAZAO_SOCIAL RAZAO_CLIENTE , FUN.CODIGO_FUNCIONARIO "
    u"CODIGO_MOTORISTA , FUN.NOME MOTORISTA , REP.CODIGO_REPRESENTANTE CODIGO_AGENTE , "
    u"REP.RAZAO_SOCIAL \"DESCRIÇÃO_AGENTE\" , ROM.PLACA_VEICULO PLACA , "
    u"NVL(ROM.NUMERO_CONTAINER,'-') NUMERO_CONTAINER"_s;

// Every filter a layout lets the clerk check, each with a value.
ReportRequest everyFilter(Layout layout, bool traceability)
{
    // The values are chosen to be told apart in the parameter list, so a filter bound under
    // another one's name shows up as a difference.
    ReportRequest f;
    f.company = 1.0;
    f.layout = layout;
    f.traceability = traceability;
    f.region = {true, 3};
    f.packingList = {true, 1234};
    f.order = {true, 55};
    f.agent = {true, 7};
    f.customer = {true, 88};
    f.product = {true, 101};
    // The codes are deliberately not in ascending order: the expected parameters are 10, 3, 7,
    // which proves that the typed order is kept.
    f.productLines = {true, u"10,3,7"_s};
    f.production = {true, at(10, 5, 2024), at(11, 5, 2024)};
    // Both ends are the same day. The range still covers it because the filter line adds 0.99999
    // of a day to the end, about 86,399 seconds.
    f.packing = {true, at(10, 5, 2024), at(10, 5, 2024)};
    // The end is given to the minute; the expected parameter is 15:23:59, so the seconds are
    // filled in while the statement is assembled, not by this request.
    f.movement = {true, at(10, 5, 2024, 6, 30), at(11, 5, 2024, 15, 23)};
    f.invoicing = {true, at(1, 5, 2024), at(31, 5, 2024)};
    // Plant and box number are texts, as their leading zeros count: "007" is compared with the
    // last three characters of the box number.
    f.plant = {true, u"007"_s};
    // The box number and the production order exist in the analytic layout only.
    if (layout == Layout::Analitico) {
        f.box = {true, u"00001234567890123"_s};
        // Must not be zero here, because a checked production order of 0 adds neither a line nor a
        // parameter.
        f.productionOrder = {true, 5};
    }
    return f;
}

// The shared filter lines in the order they are appended. They are kept apart from
// everyReportDateLine because the analytic layout puts its box-number line between the two lists.
// The region or team line comes before both.
const QStringList everyReportLine = {
    u"  AND PED.SEQUENCIAL_ROMANEIO = :SEQ_ROM"_s,
    u"  AND PED.SEQUENCIAL_PEDIDO = :SEQ_PED"_s,
    u"  AND rep.codigo_representante = :cod_rep"_s,
    u"  AND CLI.CODIGO_CLIENTE = :COD_CLI"_s,
    u"  AND DECODE(PRM.EXIBE_PROD_EXPEDICAO, 1, PRD_EXP.CODIGO_PRODUTO, PRD_PED.CODIGO_PRODUTO) = :COD_PROD"_s,
    u"  AND LIN.CODIGO_LINHA IN (:LINHA_1, :LINHA_2, :LINHA_3)"_s,
};
// The production range is written into the statement as TO_DATE literals, while the other ranges
// are bound. The movement range alone has no 0.99999 added, since its ends carry a time of day.
const QStringList everyReportDateLine = {
    u"  AND LE.DATA_IMPRESSA between TO_DATE('10/05/2024', 'DD/MM/YYYY') AND TO_DATE('11/05/2024', 'DD/MM/YYYY') + 0.99999"_s,
    u"  AND LE.DATA_ETIQUETA between :DT_ETQ_INI and :DT_ETQ_FIM + 0.99999"_s,
    u"  AND IPL.DATA_MOVIMENTACAO between :DT_MOVIM_INI and :DT_MOVIM_FIM"_s,
    u"  AND PED.DATA_FATURAMENTO between :DT_FATURA_INI and :DT_FATURA_FIM + 0.99999"_s,
    u"  AND SUBSTR(IPL.NUMERO_CAIXA,(LENGTH(IPL.NUMERO_CAIXA) - 2), 3) = :UNID_FABRIL"_s,
};

// Parameters are compared as an ordered list, so these follow the order of the filter lines. The
// codes are set as whole numbers in the request but are expected as doubles.
const Params everyParam = {
    {u"SEQ_ROM"_s, 1234.0}, {u"SEQ_PED"_s, 55.0}, {u"cod_rep"_s, 7.0}, {u"COD_CLI"_s, 88.0},
    {u"COD_PROD"_s, 101.0}, {u"LINHA_1"_s, 10.0}, {u"LINHA_2"_s, 3.0}, {u"LINHA_3"_s, 7.0},
};
// Starts with the packing dates: the production range has no entry because its dates stand in the
// statement text.
const Params everyDateParam = {
    {u"DT_ETQ_INI"_s, at(10, 5, 2024)},
    {u"DT_ETQ_FIM"_s, at(10, 5, 2024)},
    {u"DT_MOVIM_INI"_s, at(10, 5, 2024, 6, 30)},
    // The end minute whole: a box moved at 15:23:32 is inside.
    {u"DT_MOVIM_FIM"_s, at(11, 5, 2024, 15, 23, 59)},
    {u"DT_FATURA_INI"_s, at(1, 5, 2024)},
    {u"DT_FATURA_FIM"_s, at(31, 5, 2024)},
    {u"UNID_FABRIL"_s, u"007"_s},
};

// Takes the left list by value, so building an expected statement from the shared constants never
// alters them. It lets a single line be added in the middle of a chain of lists.
QStringList operator+(QStringList a, const QString& b)
{
    a << b;
    return a;
}

// Joins parameter lists in the order written, matching the order in which the filters bind them.
Params operator+(Params a, const Params& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Seven cases reach the six texts. Traceability selects a different text in the synthetic layout
// only; the analytic region text is asked for with the option off and on and has to be the same
// one.
TEST(StoredTexts, AreTheModuleFilesLineForLineAndChosenByLayoutModeAndOption)
{
    struct Case
    {
        Layout layout;
        bool region, trace;
        const char* query;
        const char* file;
        // The count is fixed separately from the file comparison, because a line lost or added in
        // both the stored text and its file would otherwise go unnoticed.
        int lines;
    } cases[] = {
        {Layout::Analitico, true, false, "Q_ExpedicaoAnalitico", "expedicao_analitico", 127},
        {Layout::Analitico, true, true, "Q_ExpedicaoAnalitico", "expedicao_analitico", 127},
        {Layout::Analitico, false, true, "Q_ExpedicaoAnaliticoEquipe", "expedicao_analitico_equipe",
         121},
        {Layout::Sintetico, true, false, "Q_ExpedicaoSintetico", "expedicao_sintetico", 50},
        {Layout::Sintetico, false, false, "Q_ExpedicaoSinteticoEquipe",
         "expedicao_sintetico_equipe", 51},
        {Layout::Sintetico, true, true, "Q_ExpedicaoSinteticoRast", "expedicao_sintetico_rast", 71},
        {Layout::Sintetico, false, true, "Q_ExpedicaoSinteticoEquipeRast",
         "expedicao_sintetico_equipe_rast", 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const Variant v = ReportQueryAssembly::variant(c.layout, c.region, c.trace);
        EXPECT_EQ(ReportQueryAssembly::queryName(v).toStdString(), c.query);
        const QStringList text = ReportQueryAssembly::storedText(v);
        EXPECT_EQ(text.size(), c.lines);
        expectLines(text, sourceFile(QString::fromLatin1(c.file)));
    }
    // Trailing blanks and empty lines are part of the stored text.
    const QStringList analytic = ReportQueryAssembly::storedText(Variant::Analitico);
    // Indexes count from zero, so this is the sixth line. Its four trailing blanks would vanish if
    // the text were trimmed on loading.
    EXPECT_EQ(analytic[5], u"       ,T.\"CAIXA\"    "_s);
    EXPECT_EQ(analytic[32], QString());
    EXPECT_EQ(analytic[33], u"SELECT /*PRG# 344*/"_s);
}

TEST(ReportQuery, FilterLinesAndTailsLineByLine)
{
    struct Case
    {
        const char* name;
        // A function rather than a finished request, so that each case can set its fields one by
        // one; it is called when the loop reaches the case.
        std::function<ReportRequest()> filters;
        Variant text;
        // Applied to the stored text before the appended lines are added, for cases where the
        // assembly changes the text itself and does not just extend it.
        std::function<QStringList(QStringList)> edit; // of the stored text
        QStringList appended;
        Params params;
    };
    const auto noEdit = [](QStringList s) { return s; };
    // Mirrors the effect of the order filter: the marker comment in the synthetic text gives way
    // to the detail columns. Cases without that filter use noEdit, so there the marker has to
    // survive.
    const auto details = [](QStringList s) {
        s.replaceInStrings(u"       /*DETALHES*/"_s, detailLine);
        return s;
    };
    const Case cases[] = {
        {"the window's default: a packing list",
         [] {
             ReportRequest f;
             f.company = 1.0;
             // A checked packing list with code 0 still filters: its line is added and 0 is bound.
             // Production order 0, in a later case, is treated differently.
             f.packingList = {true, 0};
             return f;
         },
         Variant::Analitico,
         noEdit,
         QStringList{u"  AND PED.SEQUENCIAL_ROMANEIO = :SEQ_ROM"_s} + analyticTail,
         {{u"SEQ_ROM"_s, 0.0}, {u"EMPRESA"_s, 1.0}}},
        {"analytic, region mode, every filter, traceability",
         [] { return everyFilter(Layout::Analitico, true); }, Variant::Analitico, noEdit,
         QStringList{u"  AND PED.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA"_s} +
             everyReportLine + u"  AND IPL.NUMERO_CAIXA = :CAIXA"_s + everyReportDateLine +
             u"  AND ITPCP.ID_TABELA_PCP = DECODE(:ID_TABELA_PCP,0, ITPCP.ID_TABELA_PCP,:ID_TABELA_PCP)"_s +
             analyticTail + analyticTraceOrder,
         Params{{u"SEQUENCIAL_REGIAO_VENDA"_s, 3.0}} + everyParam +
             Params{{u"CAIXA"_s, u"00001234567890123"_s}} + everyDateParam +
             Params{{u"ID_TABELA_PCP"_s, 5.0}, {u"EMPRESA"_s, 1.0}}},
        {"analytic, team mode: the team filter; traceability does not change the text",
         [] {
             ReportRequest f;
             f.company = 2.0;
             f.traceability = true;
             // The one region field serves both modes. With 50 in team mode the line names
             // ID_EQUIPE_VENDA and binds 50 to it; in region mode it would name
             // SEQUENCIAL_REGIAO_VENDA.
             f.region = {true, 50};
             return f;
         },
         Variant::AnaliticoEquipe,
         noEdit,
         QStringList{u"  AND PED.ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA"_s} + analyticTail +
             analyticTraceOrder,
         {{u"ID_EQUIPE_VENDA"_s, 50.0}, {u"EMPRESA"_s, 2.0}}},
        {"analytic, production order 0 adds no line",
         [] {
             ReportRequest f;
             f.company = 1.0;
             // Checked but zero, so it must leave no trace in the lines or the parameters. The
             // customer filter beside it shows that the remaining filters are still appended.
             f.productionOrder = {true, 0};
             f.customer = {true, 500};
             return f;
         },
         Variant::Analitico,
         noEdit,
         QStringList{u"  AND CLI.CODIGO_CLIENTE = :COD_CLI"_s} + analyticTail,
         {{u"COD_CLI"_s, 500.0}, {u"EMPRESA"_s, 1.0}}},
        {"synthetic, region mode, by order: the detail columns and their grouping",
         [] {
             ReportRequest f;
             f.company = 1.0;
             f.layout = Layout::Sintetico;
             // Comes back as QUEBRA = 1, a parameter bound only in the synthetic layout and after
             // EMPRESA. Left unset, as in the packing-list case, it is expected as 0.
             f.breakBy = 1;
             f.order = {true, 1001};
             return f;
         },
         Variant::Sintetico,
         details,
         QStringList{u"  AND PED.SEQUENCIAL_PEDIDO = :SEQ_PED"_s} + syntheticGroup +
             syntheticOrderGroup + syntheticOrder,
         {{u"SEQ_PED"_s, 1001.0}, {u"EMPRESA"_s, 1.0}, {u"QUEBRA"_s, 1.0}}},
        {"synthetic, team mode, every filter, traceability",
         [] { return everyFilter(Layout::Sintetico, true); }, Variant::SinteticoEquipeRast,
         details,
         QStringList{u"  AND PED.ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA"_s} + everyReportLine +
             everyReportDateLine + syntheticGroup + syntheticTraceGroup + syntheticOrderGroup +
             syntheticOrder + syntheticTraceOrder,
         Params{{u"ID_EQUIPE_VENDA"_s, 3.0}} + everyParam + everyDateParam +
             Params{{u"EMPRESA"_s, 1.0}, {u"QUEBRA"_s, 0.0}}},
        {"synthetic, region mode, traceability, a packing list: the marker stays",
         [] {
             ReportRequest f;
             f.company = 1.0;
             f.layout = Layout::Sintetico;
             f.traceability = true;
             // Only the order filter brings in the detail columns. With a packing list alone the
             // marker stays a plain SQL comment and the order-detail grouping is left out.
             f.packingList = {true, 900};
             return f;
         },
         Variant::SinteticoRast,
         noEdit,
         QStringList{u"  AND PED.SEQUENCIAL_ROMANEIO = :SEQ_ROM"_s} + syntheticGroup +
             syntheticTraceGroup + syntheticOrder + syntheticTraceOrder,
         {{u"SEQ_ROM"_s, 900.0}, {u"EMPRESA"_s, 1.0}, {u"QUEBRA"_s, 0.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored text the case expects tells the company's mode.
        const bool regionMode = c.text == Variant::Analitico || c.text == Variant::Sintetico ||
                                c.text == Variant::SinteticoRast;
        // Builds the complete statement in one call: stored text, filter lines and tail. EMPRESA
        // and QUEBRA belong to no appended line and are bound after the parameters of the filters.
        const report::Statement s = ReportQueryAssembly::reportStatement(c.filters(), regionMode);
        const QStringList stored = ReportQueryAssembly::storedText(c.text);
        expectLines(s.lines, c.edit(stored) + c.appended);
        // Checks names, values and their order together, so a parameter bound twice or left over
        // from an unused filter fails as well.
        EXPECT_EQ(s.params, c.params);
    }
}

// The summary takes the same request as the report query and binds the same names in the same
// order, which is why the shared parameter lists serve here too. Only the columns differ: they
// come from the view, under the alias V.
TEST(SlaughterLotSummary, FilterLinesOverTheViewAndTheWholeSummary)
{
    // "WHERE 1 = 1" lets each filter line begin with AND, whether it is the first condition or a
    // later one. MIN and MAX with an empty OVER() put the earliest and latest expiry dates of the
    // whole result on every row.
    const QStringList base = {
        u"SELECT v.data_impressa data_producao,"_s,
        u"       v.data_abate_lote_entrada data_abate,"_s,
        u"       v.numero_lote,"_s,
        u"       v.origem,"_s,
        u"       MIN(v.data_validade) OVER() menor_data_validade,"_s,
        u"       MAX(v.data_validade) OVER() maior_data_validade"_s,
        u"  FROM zetra_ven.v_lote_abate_romaneio v"_s,
        u" WHERE 1 = 1"_s,
    };
    // v.data_validade has to stay in the GROUP BY although it is not selected by itself: Oracle
    // evaluates the OVER() functions after grouping, so their argument must be a grouped column.
    // The padding at the line ends is compared as well.
    const QStringList tail = {
        u"  GROUP BY v.data_impressa,           "_s, u"           v.data_abate_lote_entrada, "_s,
        u"           v.numero_lote,             "_s, u"           v.origem,                  "_s,
        u"           v.data_validade            "_s, u"  ORDER BY v.numero_lote              "_s,
    };
    struct Case
    {
        const char* name;
        ReportRequest filters;
        bool regionMode;
        QStringList lines;
        Params params;
    };
    ReportRequest teamMode;
    teamMode.region = {true, 3};
    ReportRequest onlyProduction;
    onlyProduction.production = {true, at(1, 12, 2024), at(31, 12, 2024)};
    // Zero again adds nothing, so the production range is the only condition expected, and as its
    // dates are literals the parameter list is empty.
    onlyProduction.productionOrder = {true, 0};
    const Case cases[] = {
        {"every analytic filter, region mode",
         everyFilter(Layout::Analitico, false),
         true,
         {u"  AND V.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA"_s,
          u"  AND V.SEQUENCIAL_ROMANEIO = :SEQ_ROM"_s, u"  AND V.SEQUENCIAL_PEDIDO = :SEQ_PED"_s,
          u"  AND V.codigo_representante = :cod_rep"_s, u"  AND V.CODIGO_CLIENTE = :COD_CLI"_s,
          u"  AND V.CODIGO_PRODUTO = :COD_PROD"_s,
          u"  AND V.CODIGO_LINHA IN (:LINHA_1, :LINHA_2, :LINHA_3)"_s,
          u"  AND V.NUMERO_CAIXA = :CAIXA"_s,
          u"  AND V.DATA_IMPRESSA between TO_DATE('10/05/2024', 'DD/MM/YYYY') AND TO_DATE('11/05/2024', 'DD/MM/YYYY') + 0.99999"_s,
          u"  AND V.DATA_ETIQUETA between :DT_ETQ_INI and :DT_ETQ_FIM + 0.99999"_s,
          u"  AND V.DATA_MOVIMENTACAO between :DT_MOVIM_INI and :DT_MOVIM_FIM"_s,
          u"  AND V.DATA_FATURAMENTO between :DT_FATURA_INI and :DT_FATURA_FIM + 0.99999"_s,
          u"  AND SUBSTR(V.NUMERO_CAIXA,(LENGTH(V.NUMERO_CAIXA) - 2), 3) = :UNID_FABRIL"_s,
          u"  AND V.ID_TABELA_PCP = DECODE(:ID_TABELA_PCP,0, V.ID_TABELA_PCP,:ID_TABELA_PCP)"_s},
         Params{{u"SEQUENCIAL_REGIAO_VENDA"_s, 3.0}} + everyParam +
             Params{{u"CAIXA"_s, u"00001234567890123"_s}} + everyDateParam +
             Params{{u"ID_TABELA_PCP"_s, 5.0}}},
        {"team mode",
         teamMode,
         false,
         {u"  AND V.ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA"_s},
         {{u"ID_EQUIPE_VENDA"_s, 3.0}}},
        {"a production range alone, with production order 0: no other condition",
         onlyProduction,
         true,
         {u"  AND V.DATA_IMPRESSA between TO_DATE('01/12/2024', 'DD/MM/YYYY') AND TO_DATE('31/12/2024', 'DD/MM/YYYY') + 0.99999"_s},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report::Statement s;
        s.lines = ReportQueryAssembly::summaryBaseText();
        // The calls have to run in this order: the AND lines belong after the WHERE of the base
        // text and before the GROUP BY of the tail. This step does not bind the company; that is
        // left to summaryStatement.
        ReportQueryAssembly::appendSummaryFilters(s, c.filters, c.regionMode);
        ReportQueryAssembly::appendSummaryTail(s);
        expectLines(s.lines, base + c.lines + tail);
        EXPECT_EQ(s.params, c.params);
    }

    // The whole summary the report run sends: the filters, then the order's
    // company and the user's sales team, then the tail.
    ReportRequest packingList;
    packingList.company = 2.0;
    packingList.packingList = {true, 900};
    // Team mode with no team checked: there is no ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA line, yet the
    // restriction to the user's own teams remains.
    const report::Statement whole = ReportQueryAssembly::summaryStatement(packingList, false);
    expectLines(whole.lines,
                base +
                    QStringList{
                        u"  AND V.SEQUENCIAL_ROMANEIO = :SEQ_ROM"_s,
                        u"  AND EXISTS (SELECT 1"_s,
                        u"                FROM ZETRA_VEN.PEDIDO PED"_s,
                        u"               WHERE PED.SEQUENCIAL_PEDIDO = V.SEQUENCIAL_PEDIDO"_s,
                        u"                 AND PED.CODIGO_EMPRESA = :EMPRESA)"_s,
                        u"  AND EXISTS (SELECT 1"_s,
                        u"                FROM ZETRA_VEN.EQUIPE_VENDA_USUARIO EU"_s,
                        u"               WHERE EU.ID_EQUIPE_VENDA = V.ID_EQUIPE_VENDA"_s,
                        u"                 AND EU.USERNAME = USER)"_s,
                    } +
                    tail);
    // The team condition needs no parameter, because USER is Oracle's name for the connected
    // database user; only the packing list and the company are bound.
    EXPECT_EQ(whole.params, (Params{{u"SEQ_ROM"_s, 900.0}, {u"EMPRESA"_s, 2.0}}));
}

TEST(ProductLines, EachCodeIsANumericParameterAndABadListStopsBeforeAnyLine)
{
    struct Case
    {
        QString list;
        // Serves as the switch between the two halves of the loop: a case with codes expects a
        // filter line, a case without them expects an exception.
        std::vector<qint64> codes; // empty: the list is refused
        // A bad entry is quoted back after splitting on commas: "3,x" names "x", while "3;4" holds
        // no comma and is named whole. A list of blanks has no entry to point at and gets the
        // "Nenhuma linha" message.
        const char* named;         // what the message points at
    } cases[] = {
        {u"3,10,7"_s, {3, 10, 7}, ""}, {u" 3 , 4 "_s, {3, 4}, ""},   {u"12"_s, {12}, ""},
        {u"3,x"_s, {}, "\"x\""},       {u"3;4"_s, {}, "\"3;4\""},    {u"3,,4"_s, {}, "\"\""},
        {u"3'4"_s, {}, "\"3'4\""},     {u""_s, {}, "Nenhuma linha"}, {u"  "_s, {}, "Nenhuma linha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        ReportRequest f;
        f.productLines = {true, c.list};
        report::Statement s;
        // One starting line makes any appended line visible in the size check below.
        s.lines = {u"SELECT 1 FROM DUAL WHERE 1 = 1"_s};
        if (c.codes.empty()) {
            // The list must be refused with std::invalid_argument. Returning normally reaches
            // ADD_FAILURE, and an exception of another type escapes this handler and fails the
            // test.
            try {
                ReportQueryAssembly::appendReportFilters(s, f, true);
                ADD_FAILURE() << "the list was taken";
            } catch (const std::invalid_argument& e) {
                EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            }
            // The list has to be validated in full before anything is written. With "3,x" the
            // valid 3 must not leave a half-built IN list or a stray LINHA_1 behind.
            EXPECT_EQ(s.lines.size(), 1) << "a line was appended before the list was refused";
            EXPECT_TRUE(s.params.empty());
            continue;
        }
        ReportQueryAssembly::appendReportFilters(s, f, true);
        QStringList names;
        Params params;
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            // Placeholders are numbered from 1, so "3,10,7" expects :LINHA_1, :LINHA_2 and
            // :LINHA_3.
            names << u":LINHA_%1"_s.arg(i + 1);
            // The colon belongs to the placeholder in the SQL but not to the parameter's name, so
            // mid(1) turns ":LINHA_1" into "LINHA_1". The code is bound as a double, like the
            // other numeric filters.
            params.emplace_back(names.last().mid(1), double(c.codes[i]));
        }
        EXPECT_EQ(s.lines.last(), u"  AND LIN.CODIGO_LINHA IN ("_s + names.join(u", "_s) + u")"_s);
        EXPECT_EQ(s.params, params);
    }
}

// Both texts contain quotes, so a value copied into a line would show up as a quote there. The
// production range stays unchecked on purpose: its TO_DATE literals hold quotes of their own and
// would trip the same check.
TEST(ReportQuery, TypedBoxNumberAndPlantAreBoundNotSpliced)
{
    ReportRequest f;
    f.company = 1.0;
    f.box = {true, u"12' OR '1'='1"_s};
    f.plant = {true, u"0'7"_s};
    for (bool summary : {false, true}) {
        report::Statement s;
        summary ? ReportQueryAssembly::appendSummaryFilters(s, f, true)
                : ReportQueryAssembly::appendReportFilters(s, f, true);
        for (const QString& line : s.lines)
            EXPECT_FALSE(line.contains(u'\'')) << line.toStdString();
        // The typed text has to arrive in the parameter unchanged, quotes included, with nothing
        // escaped or stripped on the way.
        EXPECT_EQ(s.param(u"CAIXA"_s), db::Value(u"12' OR '1'='1"_s));
        EXPECT_EQ(s.param(u"UNID_FABRIL"_s), db::Value(u"0'7"_s));
    }
}

TEST(TemplateItems, SettingsReachTheItemsAndBandsOfTheTemplateThatHasThem)
{
    // A small template with one item directly in the band and another nested inside a region, so
    // that applying the settings has to reach both levels. Its starting values differ from the
    // ones set below.
    auto analytic = engine::Report::fromJson(R"({
        "name": "ppAnalitico",
        "pageHeader": {"name": "ppHeaderBand2", "height": 40000, "items": [
            {"type": "label", "name": "ppLabel95", "text": "Validade"},
            {"type": "region", "name": "ppRegion1", "top": 5000, "items": [
                {"type": "dbText", "name": "ppDBText31", "field": "CODIGO_CLIENTE"}]}]}
    })");
    report::TemplateItems items;
    items.setText(u"ppLabel95"_s, u"Rastreabilidade - Abate"_s);
    // Names an item this template does not have. Applying the settings has to pass over it, since
    // one set of settings serves layouts with different items.
    items.setText(u"ppLabel96"_s, u"Rastreabilidade - Abate"_s); // the other layout's
    items.setVisible(u"ppRegion1"_s, false);
    items.setTopInches(u"ppRegion1"_s, 1.6771);
    items.setField(u"ppDBText31"_s, QString());
    items.setBandHeightInches(u"ppHeaderBand2"_s, 2.5104);
    // Until this call the settings are only held by name in items; here they are written to the
    // report.
    items.applyTo(*analytic);
    EXPECT_EQ(analytic->findItem(u"ppLabel95"_s)->text, u"Rastreabilidade - Abate"_s);
    EXPECT_FALSE(analytic->findItem(u"ppRegion1"_s)->visible);
    // Positions are stored in thousandths of a millimetre, 25,400 to the inch: 1.6771 × 25,400 =
    // 42,598.34, kept as the whole number 42598 in place of the template's 5000.
    EXPECT_EQ(analytic->findItem(u"ppRegion1"_s)->top, 42598); // 1.6771 in
    EXPECT_EQ(analytic->findItem(u"ppDBText31"_s)->field, QString());
    // The band height converts the same way: 2.5104 × 25,400 = 63,764.16, kept as 63764 in place
    // of 40000.
    EXPECT_EQ(analytic->findBand(u"ppHeaderBand2"_s)->height, 63764); // 2.5104 in
}
