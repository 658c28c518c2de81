// Every statement the shipping-check module sends, taken from the module's own
// code - the report's assembly and statement texts, the lookups and the
// lookup dialog's editing, the session routines, the error window - and run
// on the embedded database over the empty schema: a statement the Oracle
// dialect layer cannot take fails here with its translated text.

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "db/ServerRegistry.h"
#include "db/Value.h"
#include "errors/ErrorStatements.h"
#include "forms/TF_Consult_Form5.h"
#include "lookup/SearchStatement.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "reportrun/FilterLookups.h"
#include "reportrun/ReportStatements.h"
#include "reportrun/Statement.h"
#include "session/SessionStatements.h"
#include "tests/ReportRequests.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using report::FilterLookup;
using report::FilterLookups;
using report::Layout;
using report::ReportRequest;
using Params = std::vector<std::pair<QString, db::Value>>;

// Decides in the test body whether a statement goes through `Query::open` or `Query::execute`. The
// commands built here carry no expected columns, so for them the test shows only that the
// statement runs.
enum class Run { Open, Execute };

// One statement as the module sends it, and the columns the window or the
// report template reads from its result.
struct Statement
{
    // Holds both the text and the bound values; `applyTo` hands them to the query together, and
    // the unbound-parameter check reads the two side by side.
    report::Statement sent;
    Run run = Run::Open;
    // Left empty when a case only has to run: the column check loops over this list and then has
    // nothing to compare.
    QStringList columns;
};

// For builders that already return a `report::Statement` with its values bound. It is taken by
// value and moved on, so the caller's copy is not touched.
Statement rows(report::Statement sent, QStringList columns = {})
{
    return {std::move(sent), Run::Open, std::move(columns)};
}

// For builders that return bare lines: the values are bound here by name, then the other overload
// finishes the job. The parameters come before the columns, so a case with columns but no
// parameters must pass an empty `{}` between them.
Statement rows(const QStringList& lines, const Params& params = {}, QStringList columns = {})
{
    report::Statement sent;
    sent.lines = lines;
    for (const auto& [name, value] : params)
        sent.bind(name, value);
    return rows(std::move(sent), std::move(columns));
}

// Built as a row statement and then switched to `Execute`, so binding is written in one place
// only.
Statement command(const QStringList& lines, const Params& params = {})
{
    Statement s = rows(lines, params);
    s.run = Run::Execute;
    return s;
}

// Pairs a test name with a deferred builder. The lists of cases are made when GoogleTest registers
// the tests, while `build` is called inside the running test, so a statement that cannot be built
// counts against its own case alone.
struct CorpusCase
{
    // Becomes part of the GoogleTest name, so it must be unique within its suite and use only
    // ASCII letters, digits and underscores. That is why the accents are dropped here, though the
    // column labels keep them.
    std::string name;
    std::function<Statement()> build;
};

// GoogleTest finds this overload through the argument's type and prints the case name in its
// reports; without it the parameter would appear as raw bytes.
void PrintTo(const CorpusCase& c, std::ostream* os)
{
    *os << c.name;
}

// Supplies the last part of the test name, so a case reads as
// `Session/Corpus.RunsOnTheEmbeddedDatabase/set_role` instead of ending in an index number.
std::string caseName(const testing::TestParamInfo<CorpusCase>& info)
{
    return info.param.name;
}

// ---------------------------------------------------------------------------
// The report query and the slaughter-lot summary

// The columns the templates bind, as the server labels them.
QStringList names(const QString& list)
{
    // The blank is the separator, so a label that itself holds a blank, such as "Região Venda",
    // cannot be listed this way and needs its own string. Each piece of the long literals below
    // must end in a blank, or two labels would run together.
    return list.split(u' ', Qt::SkipEmptyParts);
}

// Labels are compared with exact case and accents. `Descrição_Agente` here and `DESCRIÇÃO_AGENTE`
// in the order details are therefore two different columns and must keep their spelling.
const QStringList analyticColumns =
    names(u"NUMERO_PEDIDO NUMERO_ROMANEIO DATA_PEDIDO DATA_FATURAMENTO RAZAO_CLIENTE CAIXA "
          u"PRODUCAO HORA_PRODUCAO COD_PRODUTO DESC_PRODUTO QTDE_LOTE MOVIMENTACAO CODIGO_LINHA "
          u"DESCRICAO_LINHA Descrição_Agente OBSERVACAO PRATELEIRA TIPO_CLASSIFICACAO "
          u"CODIGO_CLIENTE CODIGO_MOTORISTA MOTORISTA PLACA NUMERO_CONTAINER CODIGO_AGENTE "
          u"QUANTIDADE RASTREABILIDADE ID_TABELA_PCP PESO_BRUTO PESO VALIDADE NOTA_SAIDA"_s);

const QStringList syntheticColumns =
    names(u"NUMERO_PEDIDO NUMERO_ROMANEIO PRODUCAO COD_PRODUTO DESC_PRODUTO QTDE_LOTE "
          u"CODIGO_LINHA DESCRICAO_LINHA OBSERVACAO QUANTIDADE RASTREABILIDADE PESO_BRUTO PESO "
          u"VALIDADE NOTA_SAIDA QUEBRA_REL"_s);

// Expected on top of the synthetic columns only when the order filter is on; see `reportCase`.
const QStringList orderDetailColumns =
    names(u"CODIGO_CLIENTE RAZAO_CLIENTE CODIGO_MOTORISTA MOTORISTA CODIGO_AGENTE "
          u"DESCRIÇÃO_AGENTE PLACA NUMERO_CONTAINER"_s);

const QStringList summaryColumns =
    names(u"DATA_PRODUCAO DATA_ABATE NUMERO_LOTE ORIGEM MENOR_DATA_VALIDADE MAIOR_DATA_VALIDADE"_s);

// The request is captured by value. `reportCases` goes on changing the same `synth` object after
// handing it over, and a captured reference would also dangle by the time the test runs.
CorpusCase reportCase(const std::string& name, const ReportRequest& request, bool regionMode)
{
    return {name, [request, regionMode] {
                QStringList columns = request.synthetic() ? syntheticColumns : analyticColumns;
                // With the order filter on, a synthetic report is expected to return 24 columns,
                // the 16 common ones and the 8 order details. With it off, only the 16 are
                // checked.
                if (request.synthetic() && request.order.on)
                    columns += orderDetailColumns;
                return rows(requests::reportStatement(request, regionMode), columns);
            }};
}

// The summary is checked for the same six columns whatever the request filters by, so only the
// statement depends on the request and the region mode.
CorpusCase summaryCase(const std::string& name, const ReportRequest& request, bool regionMode)
{
    return {name, [request, regionMode] {
                return rows(requests::summaryStatement(request, regionMode), summaryColumns);
            }};
}

// Crosses region mode, traceability, layout and filters. Each region mode gives 11 cases: four for
// each traceability setting and three that do not vary with it. The two cases for production order
// zero bring the total to 24.
std::vector<CorpusCase> reportCases()
{
    std::vector<CorpusCase> cases;
    for (bool regionMode : {true, false}) {
        const std::string mode = regionMode ? "regiao" : "equipe";
        // The window as it opens: the packing list alone.
        const ReportRequest packingList = requests::packingList(1234);
        for (bool rast : {false, true}) {
            // Keeps the names apart between the two passes, as in `analitico_regiao_todos_filtros`
            // and `analitico_regiao_rast_todos_filtros`; equal names in one suite are refused by
            // GoogleTest.
            const std::string tag = rast ? "_rast" : "";
            cases.push_back(reportCase("analitico_" + mode + tag + "_todos_filtros",
                                       requests::everyFilter(Layout::Analitico, rast), regionMode));
            ReportRequest synth = requests::everyFilter(Layout::Sintetico, rast);
            synth.breakBy = 1;
            cases.push_back(
                reportCase("sintetico_" + mode + tag + "_todos_filtros_quebra_pedido", synth,
                           regionMode));
            // Reuses the request of the case above, which already holds its own copy. This second
            // variant drops the order filter, and with it the order detail columns from the
            // expected result.
            synth.order.on = false;
            synth.breakBy = 0;
            cases.push_back(
                reportCase("sintetico_" + mode + tag + "_sem_pedido_quebra_linha", synth,
                           regionMode));
            // A copy, because `packingList` is needed unchanged after this loop for the analytic
            // report and the summary.
            ReportRequest synthPackingList = packingList;
            synthPackingList.layout = Layout::Sintetico;
            synthPackingList.traceability = rast;
            cases.push_back(
                reportCase("sintetico_" + mode + tag + "_romaneio", synthPackingList, regionMode));
        }
        cases.push_back(reportCase("analitico_" + mode + "_romaneio", packingList, regionMode));
        cases.push_back(summaryCase("resumo_abate_" + mode + "_todos_filtros",
                                    requests::everyFilter(Layout::Analitico), regionMode));
        cases.push_back(summaryCase("resumo_abate_" + mode + "_romaneio", packingList, regionMode));
    }
    // Tried in region mode only, and outside the loop, since the names carry no mode word and
    // would otherwise repeat.
    ReportRequest noOrder = requests::packingList(1234);
    noOrder.productionOrder = {true, 0}; // production order 0 adds no condition
    cases.push_back(summaryCase("resumo_abate_ordem_producao_zero", noOrder, true));
    cases.push_back(reportCase("analitico_ordem_producao_zero", noOrder, true));
    return cases;
}

// The window's own statements beside the report query.
std::vector<CorpusCase> reportWindowCases()
{
    namespace statements = report::statements;
    // Makes one case of the shipped-items check. The calls below cover a packing list alone, an
    // order alone and both together, all in region mode, then both again in team mode.
    const auto shippedItems = [](const std::string& name, double packingList, double order,
                                 bool regionMode = true) {
        // The numbers are copied into the inner lambda because it runs long after this call has
        // returned.
        return CorpusCase{"shipped_items_check_" + name, [packingList, order, regionMode] {
                              return rows(
                                  statements::shippedItems(packingList, order, 1.0, regionMode));
                          }};
    };
    return {
        {"empresas",
         [] {
             return rows(statements::companies(), {u"CODIGO_EMPRESA"_s, u"RAZAO_SOCIAL"_s, u"UF"_s,
                                                   u"CIDADE"_s, u"NOME_EMPRESA"_s});
         }},
        {"permissao_regioes",
         [] { return rows(statements::regionPermission(), {u"VISUALIZAR_REGIOES"_s}); }},
        {"filtro_digitacao_pedido",
         [] { return rows(statements::orderEntryFilter(1), {u"FILTRO_DIGITACAO_PEDIDO"_s}); }},
        {"linhas_produto",
         [] {
             return rows(statements::productLines(),
                         {u"CODIGO_LINHA"_s, u"DESCRICAO"_s, u"SIGLA"_s});
         }},
        shippedItems("romaneio", 1234, 0),
        shippedItems("pedido", 0, 55),
        shippedItems("romaneio_e_pedido", 1234, 55),
        shippedItems("equipe", 1234, 55, false),
        {"observacoes_romaneio",
         [] {
             return rows(statements::packingListObservations(1234),
                         {u"SEQUENCIAL_PEDIDO"_s, u"OBSERVACAO"_s});
         }},
    };
}

// ---------------------------------------------------------------------------
// Session, database routines, error window

// The role password is a deployment setting; this one belongs to the test.
const QString rolePassword = u"EXPEDICAO01"_s;

// No case may rely on an earlier one: each runs on a database of its own, so the company set by
// `set_empresa` or the role taken by `set_role` is gone in the next case.
std::vector<CorpusCase> sessionCases()
{
    namespace ses = session::statements;
    namespace err = errors::statements;
    // `set_role` sends the same `rolePassword` constant that the role handler in
    // `registerServerRoutines` compares with; with any other password the handler throws and the
    // case fails.
    return {
        {"set_role", [] { return command(ses::setRole(rolePassword)); }},
        {"set_nls_parameters", [] { return command(ses::setNlsParameters()); }},
        {"set_empresa",
         [] {
             // The lower-case name is enough even if the text writes it in capitals, because
             // `unboundParameters` compares both sides in upper case.
             return command(ses::setCompany(), {{u"empresa"_s, 7.0}});
         }},
        {"session_parameters",
         [] {
             return rows(ses::sessionParameters(), {}, {u"NAME"_s, u"N_VALUE"_s, u"C_VALUE"_s});
         }},
        {"session_parameters_delete", [] { return command(ses::sessionParametersDelete()); }},
        {"company_name",
         [] {
             return rows(ses::companyName(), {{u"empresa"_s, 1.0}}, {u"NOME"_s});
         }},
        {"company_logo", [] { return rows(ses::companyLogo(), {}, {u"LOGOTIPO"_s}); }},
        {"database_user", [] { return rows(ses::databaseUser(), {}, {u"USER"_s}); }},
        {"current_company", [] { return rows(ses::currentCompany(), {}, {u"EMPRESA"_s}); }},
        {"server_date_time", [] { return rows(ses::serverDateTime(), {}, {u"Data"_s}); }},
        {"mensagem_erro",
         [] {
             return rows(err::errorWording(),
                         {{u"1"_s, u"ORA-00942: table or view does not exist"_s}}, {u"MENSAGEM"_s});
         }},
        {"grava_inconsistencia", [] { return command(err::recordInconsistencies()); }},
        {"zera_inconsistencia", [] { return command(err::clearInconsistencies()); }},
        {"inconsistencias_contabeis",
         [] {
             return rows(err::inconsistencyListing(), {},
                         {u"CODIGO_EMPRESA"_s, u"DATA"_s, u"CHAVE"_s, u"ESPECIE"_s, u"DOCUMENTO"_s,
                          u"DESCRICAO_ERRO"_s, u"DESCRICAO"_s});
         }},
    };
}

// The name checks run when a code field of the report window is left; the
// key goes as text, as the routine binds it.
std::vector<CorpusCase> lookupValueCases()
{
    // `regiao` and `equipe` are the same lookup and differ only in the region mode, which is why
    // the mode is part of the table.
    const struct
    {
        const char* name;
        FilterLookup lookup;
        bool regionMode;
    } checks[] = {
        {"regiao", FilterLookup::Region, true},
        {"equipe", FilterLookup::Region, false},
        {"romaneio", FilterLookup::PackingList, true},
        {"pedido", FilterLookup::Order, true},
        {"agente", FilterLookup::Agent, true},
        {"cliente", FilterLookup::Customer, true},
        {"produto", FilterLookup::Product, true},
        {"ordem_producao", FilterLookup::ProductionOrder, true},
    };
    std::vector<CorpusCase> cases;
    for (const auto& c : checks) {
        // Worked out while the list is made and copied into the builder. The builder must not hold
        // on to `c`, which refers to the local table and is gone before the test runs.
        const report::NameCheck check = FilterLookups::nameCheck(c.lookup, c.regionMode);
        cases.push_back({std::string("lookup_value_") + c.name, [check] {
                             return rows(session::statements::lookupValue(check.table, check.field,
                                                                          check.keyField,
                                                                          check.condition),
                                         {{u"1"_s, QString::number(123)}});
                         }});
    }
    return cases;
}

// ---------------------------------------------------------------------------
// The window's lookups in the lookup dialog: opening, search and sort

// What the search buttons are narrowed by: each earlier filter with a code.
report::LookupContext narrowing(bool regionMode, int visualizarRegioes = 0)
{
    // The codes match no row, as the schema is empty. They matter only for the conditions and
    // parameters that the lookups build from them.
    report::LookupContext c;
    c.regionMode = regionMode;
    c.company = 1.0;
    c.visualizarRegioes = visualizarRegioes;
    c.region = 3;
    c.packingList = 1234;
    c.order = 55;
    c.agent = 7;
    return c;
}

// The dialog's text as it opens on a lookup of the window.
report::Statement opened(FilterLookup lookup, const report::LookupContext& context)
{
    // The lookup's own statement is passed to the dialog as one text, and the dialog's version of
    // the lines comes back.
    const report::Statement caller = FilterLookups::statement(lookup, context);
    report::Statement s;
    s.lines = lookup::TF_PesquisaGlobal5::openingText(caller.lines.join(u'\n'), QString());
    // The caller's values have to travel with the rewritten lines; any parameter still named in
    // the text would otherwise be reported as unbound.
    s.params = caller.params;
    return s;
}

// A search typed in the dialog: its condition in place, its word bound.
void search(report::Statement& s, const QString& column, lookup::SearchMode mode,
            lookup::CaseOption option, const QString& word)
{
    // One condition yields both a line for the text and a value for its parameter. Both must be
    // used: the line without the value leaves a parameter unbound, and the value without the line
    // searches for nothing.
    const lookup::SearchCondition condition =
        lookup::SearchStatement::condition(column, mode, option, word);
    lookup::SearchStatement::placeCondition(s.lines, condition.line);
    s.bind(lookup::SearchStatement::parameterName(), condition.value);
}

// One lookup as the dialog is expected to show it; `lookupCases` turns each into three tests.
struct Lookup
{
    std::string name;
    FilterLookup lookup;
    report::LookupContext context;
    // The order matters as well as the spelling: a lookup's default search field is a position in
    // this list, and the sort test takes the first entry as the code column.
    QStringList headings; // the columns the dialog lists, as the server labels them
};

// Five lookups in each of the two region modes and four single ones make 14 entries, and so 42
// tests.
std::vector<Lookup> lookups()
{
    std::vector<Lookup> list;
    for (bool region : {true, false}) {
        const std::string mode = region ? "_regiao" : "_equipe";
        // The same column is labelled differently in the two modes, so the expected heading
        // follows the mode along with the statement.
        const QString regionHeading = region ? u"Região Venda"_s : u"Equipe Venda"_s;
        const report::LookupContext c = narrowing(region);
        list.push_back({"romaneio" + mode,
                        FilterLookup::PackingList,
                        c,
                        {u"Romaneio"_s, u"Data"_s, regionHeading}});
        list.push_back(
            {"pedido" + mode, FilterLookup::Order, c, {u"Pedido"_s, u"Romaneio"_s, regionHeading}});
        list.push_back({"agente" + mode,
                        FilterLookup::Agent,
                        c,
                        {u"Agente"_s, u"Descrição"_s, u"Romaneio"_s, u"Pedido"_s}});
        list.push_back({"cliente" + mode,
                        FilterLookup::Customer,
                        c,
                        {u"Código"_s, u"Cliente"_s, u"Romaneio"_s, u"Pedido"_s, u"Agente"_s}});
        list.push_back({"produto" + mode,
                        FilterLookup::Product,
                        c,
                        {u"Produto"_s, u"Descrição"_s, u"Pedido"_s}});
    }
    // The region lookup has three forms: team mode, region mode with `visualizarRegioes` at 1, and
    // region mode with it at 0. Their second headings are `Descricao`, `Nome` and `Descricao`, so
    // the forms cannot share one entry.
    list.push_back(
        {"equipe", FilterLookup::Region, narrowing(false), {u"Código"_s, u"Descricao"_s}});
    list.push_back(
        {"regiao_todas", FilterLookup::Region, narrowing(true, 1), {u"Código"_s, u"Nome"_s}});
    list.push_back({"regiao_do_usuario",
                    FilterLookup::Region,
                    narrowing(true, 0),
                    {u"Código"_s, u"Descricao"_s}});
    list.push_back({"ordem_producao",
                    FilterLookup::ProductionOrder,
                    narrowing(true),
                    {u"Número"_s, u"Descrição"_s}});
    return list;
}

// The first modes of the dialog's mode list, which the lookups' settings name.
const lookup::SearchMode firstModes[] = {
    lookup::SearchMode::Iniciado, lookup::SearchMode::Finalizado, lookup::SearchMode::Contendo};

// Opening, a search in the lookup's initial column and mode with the word
// typed in small letters, then a sort by the code column.
std::vector<CorpusCase> lookupCases()
{
    std::vector<CorpusCase> cases;
    for (const Lookup& l : lookups()) {
        cases.push_back({"lookup_" + l.name + "_abre",
                         [l] { return rows(opened(l.lookup, l.context), l.headings); }});
        // Shared by the two search cases below, so the sorted one starts from exactly the
        // statement that the plain search tests. Each call builds a new statement, and sorting one
        // leaves the other alone.
        auto searched = [l] {
            const report::LookupSettings settings = FilterLookups::settings(l.lookup);
            report::Statement s = opened(l.lookup, l.context);
            // The settings count from 1 and the lists from 0, hence the subtraction: a
            // `defaultField` of 2 picks `headings[1]`, and a `defaultOperator` of 3 picks
            // `Contendo`. The field must lie between 1 and the number of headings, and the
            // operator between 1 and 3, the length of `firstModes`.
            search(s, l.headings[settings.defaultField - 1],
                   firstModes[settings.defaultOperator - 1], lookup::CaseOption::Maiusculas,
                   u"sul"_s);
            return s;
        };
        cases.push_back({"lookup_" + l.name + "_pesquisa",
                         [l, searched] { return rows(searched(), l.headings); }});
        cases.push_back({"lookup_" + l.name + "_pesquisa_ordena", [l, searched] {
                             report::Statement s = searched();
                             // Placed after the search condition, so this covers ordering a text
                             // that has already been edited. Only the lines change; the bound
                             // search word stays valid.
                             lookup::SearchStatement::placeOrdering(s.lines, l.headings[0]);
                             return rows(s, l.headings);
                         }});
    }
    return cases;
}

// The search options the report's lookups do not start in: the other
// letter cases and the comparison modes, on a numeric and a text column.
std::vector<CorpusCase> lookupSearchOptionCases()
{
    using lookup::CaseOption;
    using lookup::SearchMode;
    // One search typed into the customer lookup. The column must be one of that lookup's headings,
    // here the text column `Cliente` or the numeric `Pedido`.
    struct Option
    {
        std::string name;
        QString column;
        SearchMode mode;
        CaseOption option;
        QString word;
    };
    // The words suit what they test: `Silva` mixes capitals and small letters, `55` goes as text
    // against a numeric column, and `ção` takes accented letters through the lower-case option.
    const std::vector<Option> options = {
        {"minusculas_contendo", u"Cliente"_s, SearchMode::Contendo, CaseOption::Minusculas,
         u"Silva"_s},
        {"identico_contendo", u"Cliente"_s, SearchMode::Contendo, CaseOption::Identico, u"Silva"_s},
        {"identico_igual", u"Pedido"_s, SearchMode::Equal, CaseOption::Identico, u"55"_s},
        {"identico_menor", u"Pedido"_s, SearchMode::Less, CaseOption::Identico, u"55"_s},
        {"identico_menor_igual", u"Pedido"_s, SearchMode::LessOrEqual, CaseOption::Identico,
         u"55"_s},
        {"maiusculas_maior", u"Pedido"_s, SearchMode::Greater, CaseOption::Maiusculas, u"55"_s},
        {"maiusculas_maior_igual", u"Cliente"_s, SearchMode::GreaterOrEqual, CaseOption::Maiusculas,
         u"M"_s},
        {"minusculas_diferente", u"Cliente"_s, SearchMode::NotEqual, CaseOption::Minusculas,
         u"ção"_s},
    };
    std::vector<CorpusCase> cases;
    for (const Option& o : options)
        cases.push_back({"lookup_cliente_" + o.name, [o] {
                             // Each case opens the lookup afresh, so no search is placed on top of
                             // another.
                             report::Statement s = opened(FilterLookup::Customer, narrowing(true));
                             search(s, o.column, o.mode, o.option, o.word);
                             // No columns are named: the customer headings are already checked by
                             // `lookupCases`, and here it is enough that the condition runs.
                             return rows(s);
                         }});
    return cases;
}

// The base window's column-title sort, which also takes statements without
// markers, on the production-order lookup.
std::vector<CorpusCase> titleClickCases()
{
    // Clicks are applied one after another to the same lines, so a second field meets the ordering
    // left by the first. The statement is passed by value, which keeps the edits within one case.
    const auto clicked = [](report::Statement s, const QStringList& fields) {
        for (const QString& field : fields)
            forms::TF_Consult_Form5::orderByTitle(s.lines, field);
        return rows(s);
    };
    // Takes the statement straight from `FilterLookups`, without the dialog's `openingText`, which
    // is what makes it the variant without markers.
    const auto plain = [] {
        return FilterLookups::statement(FilterLookup::ProductionOrder, narrowing(true));
    };
    // The builders copy `clicked` and `plain` because both are locals of this function and the
    // tests run after it has returned.
    return {
        {"clique_titulo_sem_marcadores", [=] { return clicked(plain(), {u"Descrição"_s}); }},
        {"clique_titulo_duas_vezes",
         [=] {
             return clicked(plain(), {u"Número"_s, u"Descrição"_s});
         }},
        {"clique_titulo_apos_pesquisa",
         [=] {
             report::Statement s = opened(FilterLookup::ProductionOrder, narrowing(true));
             search(s, u"Descrição"_s, lookup::SearchMode::Contendo, lookup::CaseOption::Maiusculas,
                    u"corte"_s);
             // Here the click falls on a statement the dialog has opened and searched, so the
             // ordering has to fit in beside the condition and its bound word.
             return clicked(s, {u"Número"_s});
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
    // Shared by the getter and the setter, which both outlive this function. It starts at 1; after
    // `SET_EMPRESA` is called with 7, `GET_EMPRESA` returns 7 on the same connection. Another
    // connection gets a company of its own.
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
    // Answers 1 whatever company is asked for, so the permission call does not depend on the
    // schema's rows.
    registry.addRoutine(
        u"ZETRA.PERMISSAO_EMPRESA"_s, [](const std::vector<db::Value>&) { return db::Value(1); },
        1);
    // Returns its second argument as it came. Statements that call it can run, but the
    // reformatting itself is not tested here.
    registry.addRoutine(
        u"ZETRA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE"_s,
        [](const std::vector<db::Value>& args) { return argument(args, 1); }, 2);
    registry.addRoutine(
        u"ZETRA.PKG_ERRO.MENSAGEM_ERRO"_s,
        [](const std::vector<db::Value>& args) { return argument(args, 0); }, 1);
    registry.addRoutine(u"ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"_s, nothing,
                        0);
    registry.addRoutine(u"ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"_s, nothing, 0);
    // The role name is compared without regard to case, the password exactly. A mismatch throws
    // `db::Error`, which the test body reports as a failure together with the statement.
    registry.setRoleHandler([](const QString& role, const QString& password) {
        if (role.compare(u"ZETRA_USER"_s, Qt::CaseInsensitive) != 0 || password != rolePassword)
            throw db::Error(u"ORA-01979: missing or invalid password for role '"_s + role + u"'"_s);
    });
}

// The parameters a statement names, outside its text literals.
QStringList parameterNames(const QStringList& lines)
{
    // Literals are removed first so that a colon inside one is not taken for a parameter: in
    // `'HH24:MI:SS'` the parts `:MI` and `:SS` would otherwise count. A doubled quote, as in
    // `'D''AGUA'`, is matched as two literals side by side, and both go.
    static const QRegularExpression literal(u"'[^']*'"_s);
    static const QRegularExpression parameter(u":([A-Za-z_][A-Za-z0-9_]*|[0-9]+)"_s);
    QStringList names;
    // Joined before the removal, so a literal that runs over a line end is still recognised.
    const QString text = lines.join(u'\n').remove(literal);
    for (const auto& m : parameter.globalMatch(text))
        names << m.captured(1).toUpper();
    // A parameter used several times is bound once by name, so it is listed once.
    names.removeDuplicates();
    return names;
}

// Lists the parameters that the text names and nobody bound; an empty string means none. With
// `:EMPRESA` and `:PEDIDO` in the text and only `empresa` bound, the result is `PEDIDO`. A value
// bound without being named in the text is not reported.
std::string unboundParameters(const report::Statement& s)
{
    QStringList unbound = parameterNames(s.lines);
    for (const auto& [name, value] : s.params)
        unbound.removeAll(name.toUpper());
    return unbound.join(u", "_s).toStdString();
}

std::string explained(const db::Query& query)
{
    // Called while a failure message is being put together, often because translation has just
    // failed. A second exception from here would escape and hide the first error, so it is turned
    // into text.
    try {
        return query.explain().toStdString();
    } catch (const db::Error& e) {
        return "(not translated: " + e.message().toStdString() + ")";
    }
}

// Gives each case a new connection with the routines registered and the empty schema loaded, so
// the cases can run in any order or singly.
class Corpus : public testing::TestWithParam<CorpusCase>
{
protected:
    void SetUp() override
    {
        connection = db::Connection::openEmbedded(u":memory:"_s, u"CONFERENTE"_s);
        registerServerRoutines(*connection->serverRegistry());
        // The embedded server's own schema, empty.
        QFile schema(qEnvironmentVariable("EXPEDICAO_TEST_DATA") + u"/../server/schema.sql"_s);
        // The schema is found relative to the test data folder, in `server` beside it, so
        // `EXPEDICAO_TEST_DATA` has to be set. A fatal failure here makes GoogleTest skip the test
        // body, and the case reports the missing file instead of a list of missing tables.
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly)) << "server schema missing";
        connection->executeNative(QString::fromUtf8(schema.readAll()));
    }

    // Owned by the fixture, so it outlives the `Query` in the test body, which is built on it.
    std::unique_ptr<db::Connection> connection;
};

// Builds the statement, checks its parameters, runs it, then compares column names. Values are not
// looked at, so a pass means that the text translates, runs and has the expected shape.
TEST_P(Corpus, RunsOnTheEmbeddedDatabase)
{
    const Statement statement = GetParam().build();
    // Comes before the query is run so that a forgotten value is reported by name. Being fatal, it
    // also keeps an incomplete statement from being sent.
    ASSERT_EQ(unboundParameters(statement.sent), "");

    db::Query query(*connection);
    statement.sent.applyTo(query);
    try {
        if (statement.run == Run::Open)
            query.open();
        else
            query.execute();
    } catch (const db::Error& e) {
        // Shows the translated text beside the module's own, to tell a translation fault from a
        // wrong statement. `FAIL` leaves the test here, so the columns of a failed query are never
        // read.
        FAIL() << e.message().toStdString() << "\n--- as sent ---\n"
               << explained(query) << "\n--- as the module builds it ---\n"
               << query.text().toStdString();
    }

    // A result without rows still has its columns, which is why an empty schema is enough for this
    // check.
    QStringList names;
    for (const db::Column& c : query.columns())
        names << c.name;
    // A missing column does not stop the loop, so one run names all that are absent. Extra columns
    // in the result are accepted.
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
