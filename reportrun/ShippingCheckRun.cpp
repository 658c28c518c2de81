#include "reportrun/ShippingCheckRun.h"

#include "reportrun/RecallList.h"
#include "reportrun/ReportQueryAssembly.h"
#include "reportrun/ReportRows.h"
#include "reportrun/ReportStatements.h"
#include "reportrun/layouts/ReportLayouts.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "engine/Document.h"
#include "engine/Error.h"
#include "output/CsvWriter.h"
#include "output/CupsPrinter.h"
#include "output/QueryDataSource.h"
#include "output/WriteError.h"
#include "session/Language.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace report {

using namespace Qt::StringLiterals;
using Kind = RunMessage::Kind;

struct ShippingCheckRun::Private
{
    explicit Private(db::Connection& connection) : connection(connection) {}

    db::Connection& connection;
    // Declared first, so that the run's queries are gone before it ends.
    std::optional<db::ReadSnapshot> snapshot;
    ReportRequest request;
    RunContext context;
    TemplateItems items;
    QHash<QString, QString> displayFormats;
    std::optional<Statement> reportStatement;
    std::optional<Statement> summaryStatement;
    std::unique_ptr<ReportRows> boxes;
    std::unique_ptr<RecallList> recall;
    std::unique_ptr<db::Query> Q_Expedicao;
    std::unique_ptr<db::Query> Q_ResumoAbate;
    std::unique_ptr<output::QueryDataSource> lots;
    PrintTimeState state;
    ReportLayouts layouts;
    engine::Report* report = nullptr;
};

ShippingCheckRun::ShippingCheckRun(db::Connection& connection)
    : d(std::make_unique<Private>(connection))
{
    session::Language::instance().addCatalog(catalogName());
    session::Language::instance().addCatalog(layoutCatalogName());
}

QString ShippingCheckRun::catalogName()
{
    // A copy on the heap: the list of catalogs outlives this library.
    return QString::fromLatin1("reportrun");
}

QString ShippingCheckRun::layoutCatalogName()
{
    return QString::fromLatin1("layouts");
}

ShippingCheckRun::~ShippingCheckRun() = default;

QString ShippingCheckRun::defaultTitle(Layout layout)
{
    switch (layout) {
    case Layout::Sintetico:
        return tr("Conferência de Expedição - Sintético");
    case Layout::Recolhimento:
        return tr("Recolhimento de Lote de Abate");
    case Layout::Analitico:
        break;
    }
    return tr("Conferência de Expedição - Analítico");
}

ReportRequest ShippingCheckRun::normalised(ReportRequest request)
{
    // The synthetic texts join no production-table item; the recall list does.
    if (request.productionOrder.on && request.synthetic())
        request.layout = Layout::Analitico;
    if (request.synthetic())
        request.box = TextFilter{};
    if (!request.slaughterLot.on)
        request.slaughterDate = QDate();
    // Only the recall list covers several companies or names its boxes.
    if (!request.recall())
        request.allCompanies = request.boxLevel = false;
    // An unticked code filter narrows nothing and names nothing.
    for (const FilterEntry& entry : filterTable()) {
        if (entry.kind == FilterEntry::Kind::Code && !(request.*entry.code).on)
            (request.*entry.code).code = 0;
    }
    return request;
}

// --- checks ------------------------------------------------------------------------

std::optional<RunMessage> ShippingCheckRun::check(const ReportRequest& raw) const
{
    const ReportRequest request = normalised(raw);
    if (std::optional<RunMessage> refused = checkRequest(request))
        return refused;
    const db::ReadSnapshot snapshot(d->connection);
    return checkContext(request, RunContext::read(d->connection, request));
}

std::optional<RunMessage> ShippingCheckRun::check(const ReportRequest& request,
                                                  const RunContext& context)
{
    if (std::optional<RunMessage> refused = checkRequest(request))
        return refused;
    return checkContext(request, context);
}

// What the request alone tells, before anything is asked of the database: a
// clerk's slip is refused even when the server does not answer.
std::optional<RunMessage> ShippingCheckRun::checkRequest(const ReportRequest& request)
{
    const auto selected = [&](bool countProductionOrder) {
        return std::any_of(filterTable().begin(), filterTable().end(), [&](const FilterEntry& s) {
            return s.selects && (countProductionOrder || s.id != Filter::ProductionOrder) &&
                   s.on(request);
        });
    };
    // The region or team filter alone would report every order of the company.
    if (!selected(true))
        return RunMessage{Kind::Warning, tr("É Necessário escolher uma das opções!!!"),
                          Filter::PackingList};
    const struct
    {
        Filter filter;
        const char* message;
    } ranges[] = {
        {Filter::Production, QT_TR_NOOP("Data de Produção Inválida!!!")},
        {Filter::Packing, QT_TR_NOOP("Data de Produção Inválida!!!")},
        {Filter::Movement, QT_TR_NOOP("Data de Movimentação Inválida!!!")},
        {Filter::Invoicing, QT_TR_NOOP("Data de Faturamento Inválida!!!")},
    };
    for (const auto& r : ranges) {
        const DateRange& range = request.*filterEntry(r.filter).range;
        if (range.on && range.from > range.to)
            return RunMessage{Kind::Warning, tr(r.message), r.filter};
    }
    if (std::optional<RunMessage> refused = checkSlaughterLot(request))
        return refused;
    // A production order alone must name one: an empty number reads 0 as well.
    if (request.productionOrder.on && !selected(false) && request.productionOrder.code == 0)
        return RunMessage{Kind::Warning,
                          tr("É Necessário escolher mais uma das opções ou informar um número de "
                             "Ordem de Produção!!!"),
                          Filter::ProductionOrder};
    // A bad product-line list throws the clerk's message here.
    if (request.productLines.on)
        ReportQueryAssembly::productLineCodes(request.productLines.text);
    return std::nullopt;
}

// What needs the run's context: the company, the lot within the user's
// rights, and each code the request names.
std::optional<RunMessage> ShippingCheckRun::checkContext(const ReportRequest& request,
                                                         const RunContext& context)
{
    if (!context.userCompany)
        return RunMessage{Kind::Error,
                          tr("Empresa %1: o seu usuário não tem acesso a ela.")
                              .arg(context.company.isNull() ? QString()
                                                            : context.company.toString()),
                          std::nullopt};
    // A lot that reached no order the user may see reads like a lot that
    // does not exist, with or without its slaughter day.
    if (request.slaughterLot.on && context.lots.isEmpty()) {
        const QString number = QString::number(request.slaughterLot.code);
        return RunMessage{Kind::Warning,
                          request.slaughterDate.isValid()
                              ? tr("Não há Lote de Abate %1 abatido em %2.")
                                    .arg(number, request.slaughterDate.toString(u"dd/MM/yyyy"_s))
                              : tr("Não há Lote de Abate %1.").arg(number),
                          Filter::SlaughterLot};
    }
    // A ticked code filter narrows the report to its code: without one it
    // would select nothing, and the clerk would look for a missing right.
    if (std::optional<RunMessage> unset = uncodedFilter(request, context))
        return unset;
    // A packing list or order of another company or outside the user's
    // regions or teams reads like one without shipped items: one message for
    // both.
    if (!context.shippedItems)
        return RunMessage{Kind::Error,
                          tr("Atenção! O Romaneio ou Pedido não possui itens expedidos. Por "
                             "favor, verifique!"),
                          std::nullopt};
    return unknownCode(request, context);
}

QString ShippingCheckRun::filterCaption(Filter filter, bool regionMode)
{
    if (filter == Filter::Region && !regionMode)
        return tr("Equipe");
    return filterEntry(filter).translatedCaption();
}

QString ShippingCheckRun::noCodeMessage(Filter filter, bool regionMode)
{
    return tr("%1: informe um código ou desmarque o filtro.")
        .arg(filterCaption(filter, regionMode));
}

QString ShippingCheckRun::unknownCodeMessage(Filter filter, bool regionMode, qint64 code)
{
    return tr("%1: o código %2 não existe ou o seu usuário não tem acesso a ele.")
        .arg(filterCaption(filter, regionMode))
        .arg(code);
}

// Production order 0 is no production order: ticked beside other filters it
// narrows nothing, so it selects no less than the others do.
bool ShippingCheckRun::needsCode(Filter filter)
{
    return filterEntry(filter).kind == FilterEntry::Kind::Code && filter != Filter::ProductionOrder;
}

std::optional<RunMessage> ShippingCheckRun::uncodedFilter(const ReportRequest& request,
                                                          const RunContext& context)
{
    for (const FilterEntry& entry : filterTable()) {
        if (entry.kind != FilterEntry::Kind::Code || !entry.on(request))
            continue;
        // No code is negative, production orders included: such a number
        // would narrow nothing.
        const qint64 code = (request.*entry.code).code;
        if (code < 0 || (code == 0 && needsCode(entry.id)))
            return RunMessage{Kind::Warning, noCodeMessage(entry.id, context.regionMode),
                              entry.id};
    }
    return std::nullopt;
}

// Each ticked code must be one its lookup offers: of the company, and in the
// user's regions or teams.
std::optional<RunMessage> ShippingCheckRun::unknownCode(const ReportRequest& request,
                                                        const RunContext& context)
{
    for (const FilterEntry& entry : filterTable()) {
        const RunContext::Code* code = context.code(entry.id);
        if (code && entry.on(request) && !code->offered)
            return RunMessage{Kind::Warning,
                              unknownCodeMessage(entry.id, context.regionMode,
                                                 (request.*entry.code).code),
                              entry.id};
    }
    return std::nullopt;
}

// A recall names its lot; a lot filter names a lot that exists, so that a
// wrong number is never taken for a lot that reached no customer.
// A recall names its lot, and a ticked lot filter a number.
std::optional<RunMessage> ShippingCheckRun::checkSlaughterLot(const ReportRequest& request)
{
    if (request.recall() && !request.slaughterLot.on)
        return RunMessage{Kind::Warning,
                          tr("A impressão \"Recolhimento\" precisa do filtro \"Lote de Abate\": "
                             "marque-o e informe o lote a recolher."),
                          Filter::SlaughterLot};
    if (!request.slaughterLot.on)
        return std::nullopt;
    if (request.slaughterLot.code <= 0)
        return RunMessage{Kind::Warning, tr("Informe o número do Lote de Abate!!!"),
                          Filter::SlaughterLot};
    return std::nullopt;
}

// --- the run -------------------------------------------------------------------------

std::optional<RunMessage> ShippingCheckRun::prepare(const ReportRequest& raw)
{
    release();
    d->reportStatement.reset();
    d->summaryStatement.reset();
    const ReportRequest request = normalised(raw);
    if (std::optional<RunMessage> refused = checkRequest(request))
        return refused;
    // The checks, the spans of the report and its summary read one state of
    // the database, whatever other sessions commit meanwhile.
    d->snapshot.emplace(d->connection);
    d->context = RunContext::read(d->connection, request);
    if (std::optional<RunMessage> refused = checkContext(request, d->context)) {
        release();
        return refused;
    }
    d->request = request;
    const bool regionMode = d->context.regionMode;

    d->items = templateItemsFor(request, packingListObservations(request));
    d->displayFormats = {{u"PESO"_s, u"0.000"_s}};
    engine::DataSource* rows = nullptr;
    if (request.recall()) {
        // The recall list is small: read whole from every company it
        // covers, and sorted once for the pages and the spreadsheet alike.
        d->recall = std::make_unique<RecallList>(d->connection, request, d->context);
        if (!d->recall->statements().empty())
            d->reportStatement = d->recall->statements().front();
        rows = &d->recall->rows();
    } else {
        const Statement report = ReportQueryAssembly::reportStatement(request, regionMode);
        d->reportStatement = report;
        // The layout reads a big report a span of orders at a time: its
        // first page waits for the first span only.
        d->boxes = std::make_unique<ReportRows>(d->connection, request, regionMode, report);
        rows = d->boxes.get();
    }
    if (rows->eof()) {
        release();
        return RunMessage{Kind::Information,
                          tr("Não há nada para Imprimir ou Usuário sem permissões!") + u'\n' +
                              tr("Por favor verifique se seu usuário pode visualizar todas as "
                                 "regiões de venda ou se tem permissão em pelo menos uma!"),
                          std::nullopt};
    }

    // The recall list's lots are the ones it recalls: its header names them.
    const Statement summary =
        request.recall()
            ? ReportQueryAssembly::slaughterLots(double(request.slaughterLot.code),
                                                 request.slaughterDate, request.company,
                                                 regionMode)
            : ReportQueryAssembly::summaryStatement(request, regionMode);
    d->summaryStatement = summary;
    // Opened when the layout reaches it, at the end of the report.
    d->Q_ResumoAbate = std::make_unique<db::Query>(d->connection);
    summary.applyTo(*d->Q_ResumoAbate);

    d->state = workOutPrintTimeState(request, d->context);
    d->lots = std::make_unique<output::QueryDataSource>(*d->Q_ResumoAbate);
    const ReportTemplate layout = request.recall()      ? ReportTemplate::ppRecolhimento
                                  : request.synthetic() ? ReportTemplate::ppSintetico
                                                        : ReportTemplate::ppAnalitico;
    d->report = &d->layouts.prepare(layout, *rows, *d->lots, d->items, d->displayFormats, d->state);
    return std::nullopt;
}

const ReportRequest& ShippingCheckRun::request() const
{
    return d->request;
}

const RunContext& ShippingCheckRun::context() const
{
    return d->context;
}

const TemplateItems& ShippingCheckRun::templateItems() const
{
    return d->items;
}

const QHash<QString, QString>& ShippingCheckRun::displayFormats() const
{
    return d->displayFormats;
}

const Statement* ShippingCheckRun::reportStatement() const
{
    return d->reportStatement ? &*d->reportStatement : nullptr;
}

const std::vector<Statement>& ShippingCheckRun::recallStatements() const
{
    static const std::vector<Statement> none;
    return d->recall ? d->recall->statements() : none;
}

const Statement* ShippingCheckRun::summaryStatement() const
{
    return d->summaryStatement ? &*d->summaryStatement : nullptr;
}

namespace {

// A query of the prepared report, opened when first asked for.
db::Query& opened(db::Query& q)
{
    if (!q.isOpen())
        q.open();
    return q;
}

} // namespace

db::Query& ShippingCheckRun::rows()
{
    if (!d->Q_Expedicao && d->boxes) {
        d->Q_Expedicao = std::make_unique<db::Query>(d->connection);
        d->reportStatement->applyTo(*d->Q_Expedicao);
    }
    if (!d->Q_Expedicao)
        throw std::logic_error("the shipping-check report was not prepared");
    return opened(*d->Q_Expedicao);
}

// A spreadsheet reads the rows as the layout does, a span of orders at a
// time, from the first row: its first row is written at once, and the file
// holds the rows of the run's own database state.
db::Rows& ShippingCheckRun::spreadsheetRows()
{
    if (d->recall)
        return d->recall->cells();
    if (!d->boxes)
        throw std::logic_error("the shipping-check report was not prepared");
    return d->boxes->cells();
}

int ShippingCheckRun::columnCount() const
{
    if (d->recall)
        return int(d->recall->cells().columns().size());
    return d->boxes ? d->boxes->fieldCount() : 0;
}

db::Query& ShippingCheckRun::lots()
{
    if (!d->Q_ResumoAbate)
        throw std::logic_error("the shipping-check report was not prepared");
    return opened(*d->Q_ResumoAbate);
}

const PrintTimeState& ShippingCheckRun::printTimeState() const
{
    return d->state;
}

engine::Report& ShippingCheckRun::report()
{
    if (!d->report || (!d->boxes && !d->recall))
        throw std::logic_error("the shipping-check report was not prepared");
    return *d->report;
}

std::unique_ptr<engine::Document> ShippingCheckRun::layOut(const engine::Report::Progress& progress)
{
    return report().generate(progress);
}

std::unique_ptr<engine::Document> ShippingCheckRun::layOut(const engine::Report::PagesSoFar& pages)
{
    return report().generate(pages);
}

bool ShippingCheckRun::writePdf(const QString& path, const OutputProgress& progress)
{
    // The pages are drawn into the file while the next ones are laid out;
    // once the last is laid out, what is left is the writing.
    if (!progress)
        return report().writePdf(path);
    return report().writePdf(path, [&](int laidOut, int written, int total) {
        return total == 0 ? progress(Step::LayingOut, laidOut, 0)
                          : progress(Step::WritingPages, written, total);
    });
}

bool ShippingCheckRun::writeCsv(const QString& path, const OutputProgress& progress)
{
    output::CsvWriter::Progress rows;
    if (progress)
        rows = [&](qint64 done) { return progress(Step::WritingRows, done, 0); };
    try {
        output::CsvWriter::write(spreadsheetRows(), path, d->displayFormats, rows);
    } catch (const output::WriteCancelled&) {
        return false;
    }
    return true;
}

bool ShippingCheckRun::printToDefaultPrinter(const OutputProgress& progress)
{
    // The scheduler copies the file when the job is accepted; the folder
    // goes with it.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw output::WriteError(QDir::tempPath(), folder.errorString());
    const QString pdf = folder.filePath(QStringLiteral("conferencia-expedicao.pdf"));
    if (!writePdf(pdf, progress))
        return false;
    output::CupsPrinter::printPdf(pdf, d->request.title);
    return true;
}

void ShippingCheckRun::release()
{
    d->report = nullptr;
    d->boxes.reset();
    d->recall.reset();
    d->lots.reset();
    d->Q_Expedicao.reset();
    d->Q_ResumoAbate.reset();
    if (!d->snapshot)
        return;
    // Called from the window's scope guards too, while a refusal unwinds:
    // nothing may be thrown from here.
    try {
        d->snapshot->release();
    } catch (const db::Error& e) {
        qWarning("The report's read transaction did not end: %s", qUtf8Printable(e.message()));
    }
    d->snapshot.reset();
}

// --- print-time texts ------------------------------------------------------------------

// The filter summary of the page headers, worked out once per run: each
// code named as leaving its field names it, each range as its fields show it.
PrintTimeState ShippingCheckRun::workOutPrintTimeState(const ReportRequest& r,
                                                       const RunContext& context)
{
    const auto code = [&](const CodeFilter& filter, Filter id) {
        const RunContext::Code* found = filter.on ? context.code(id) : nullptr;
        return PrintTimeState::Code{double(filter.code), found ? found->name : QString()};
    };
    const auto range = [](const DateRange& range, bool withTime) {
        const QString format = withTime ? u"dd/MM/yyyy HH:mm"_s : u"dd/MM/yyyy"_s;
        return PrintTimeState::Range{range.on, range.from.toString(format),
                                     range.to.toString(format)};
    };
    PrintTimeState s;
    s.user = context.user;
    s.logo = context.logo;
    s.companyName = context.companyName;
    s.regionMode = context.regionMode;
    s.synthetic = r.synthetic();
    s.breakByOrder = r.breakBy > 0;
    s.title = r.title;
    s.orderObservations = r.orderObservations;
    s.region = code(r.region, Filter::Region);
    s.packingList = code(r.packingList, Filter::PackingList);
    s.packingListText = QString::number(r.packingList.code);
    // An order is named by its own number: the order lookup's name is its
    // sales region, which would print under "Pedido:" as if it were the order.
    s.order = code(r.order, Filter::Order);
    if (!s.order.name.isEmpty())
        s.order.name = QString::number(r.order.code);
    s.agent = code(r.agent, Filter::Agent);
    s.customer = code(r.customer, Filter::Customer);
    s.product = code(r.product, Filter::Product);
    s.productionOrder = code(r.productionOrder, Filter::ProductionOrder);
    s.productLines = r.productLines.text;
    s.box = r.box.text;
    s.plant = r.plant.text;
    s.production = range(r.production, false);
    s.packing = range(r.packing, false);
    s.movement = range(r.movement, true);
    s.invoicing = range(r.invoicing, false);
    s.recall = r.recall();
    s.slaughterLots = context.lots.join(u'\n');
    // Whether the user's rights leave orders out: in region mode a user who
    // may not see every region (flag other than 1, or no employee row), and
    // in team mode always, as only the user's teams are listed. A recall
    // says so for each company it covers.
    s.restriction = context.restriction();
    s.boxLevel = r.boxLevel;
    if (r.recall()) {
        QStringList names;
        for (const RunContext& company : context.covered)
            names << company.companyName;
        s.companies = r.allCompanies ? tr("todas as do usuário: %1").arg(names.join(u"; "_s))
                                     : names.join(u"; "_s);
        if (context.covered.size() > 1) {
            s.logo = QImage();
            for (const RunContext& company : context.covered)
                s.companyLogos.insert(company.company.toInt(), company.logo);
        }
        // One company's list says what its rights leave out; several
        // companies' say it under each company.
        s.restriction.clear();
        for (const RunContext& company : context.covered) {
            if (context.covered.size() == 1)
                s.restriction = company.restriction();
            else if (!company.restriction().isEmpty())
                s.restriction = tr("Lista restrita pelas regiões ou equipes de venda do usuário "
                                   "(ver cada empresa).");
        }
    }
    return s;
}

// --- template items ------------------------------------------------------------------

// The items a run sets on its template: the expiry-date column prints the
// traceability code when asked to; the boning/packing column takes the
// heading the clerk chose; the synthetic layout heads the report with the
// packing list's observations, or the order's block with its customer,
// agent, driver and vehicle.
TemplateItems ShippingCheckRun::templateItemsFor(const ReportRequest& request,
                                                 const QString& packingListObservations)
{
    TemplateItems items;
    items.setVisible(u"ppRegion2"_s, false);
    const QString caption = request.traceability ? tr("Rastreabilidade - Abate") : tr("Validade");
    const QString field = request.traceability ? u"RASTREABILIDADE"_s : u"VALIDADE"_s;
    items.setText(u"ppLabel95"_s, caption);
    items.setText(u"ppLabel96"_s, caption);
    items.setField(u"ppDBText19"_s, field);
    items.setField(u"ppDBText20"_s, field);
    if (!request.traceability) {
        // An expiry date needs half the room of a traceability code: the
        // analytic description takes the rest, and most stay on one line.
        items.setSpan(u"ppLblDescricao"_s, 10000, 36000);
        items.setSpan(u"ppDBDescricao"_s, 10000, 36000);
        items.setSpan(u"ppLabel95"_s, 47500, 14500);
        items.setSpan(u"ppDBText19"_s, 47500, 12500);
    }
    const QString heading = request.columnHeading == ColumnHeading::DesossaEmbalagem
                                ? tr("Desossa/Embalagem")
                                : tr("Data Produção");
    items.setText(u"ppLabel16"_s, heading);
    items.setText(u"ppLabel117"_s, heading);
    // The slaughter lots the report was filtered by get a row of their own
    // under the filter summary, which grows by that row.
    const bool lots = request.slaughterLot.on;
    constexpr double lotRow = 3400 / 25400.0;
    items.setVisible(u"ppLblLoteAbate"_s, lots);
    items.setVisible(u"ppLoteAbate"_s, lots);
    items.setVisible(u"ppLblLoteAbate1"_s, lots);
    items.setVisible(u"ppLoteAbate1"_s, lots);
    if (lots)
        items.setBandHeightInches(u"ppHeaderBand1"_s, 50300 / 25400.0);
    if (!request.synthetic())
        return items;
    if (request.packingList.on && !request.order.on) {
        items.setVisible(u"ppRegion2"_s, request.orderObservations);
        items.setText(u"ppMemoObservacaoResumo"_s,
                      request.orderObservations ? packingListObservations : QString());
    }
    const std::pair<const char16_t*, const char16_t*> details[] = {
        {u"ppDBText31", u"CODIGO_CLIENTE"},
        {u"ppDBText32", u"RAZAO_CLIENTE"},
        {u"ppDBText34", u"CODIGO_AGENTE"},
        {u"ppDBText33", u"DESCRIÇÃO_AGENTE"},
        {u"ppDBText35", u"CODIGO_MOTORISTA"},
        {u"ppDBText36", u"MOTORISTA"},
        {u"ppDBText37", u"PLACA"},
        {u"ppDBText38", u"NUMERO_CONTAINER"},
    };
    const bool order = request.order.on;
    const double lotShift = lots ? lotRow : 0;
    items.setVisible(u"ppRegion1"_s, order);
    items.setTopInches(u"ppRegion1"_s, order ? 1.6771 + lotShift : 0);
    items.setBandHeightInches(u"ppHeaderBand2"_s, (order ? 2.5104 : 1.6979) + lotShift);
    for (const auto& [item, column] : details)
        items.setField(QString::fromUtf16(item), order ? QString::fromUtf16(column) : QString());
    if (order) {
        items.setVisible(u"ppLabel141"_s, request.orderObservations);
        items.setVisible(u"ppDBMemo2"_s, request.orderObservations);
    }
    return items;
}

// Every order of the packing list gets its line, with or without an
// observation; the text ends with a line break. Read only when the synthetic
// layout of a packing list prints it.
QString ShippingCheckRun::packingListObservations(const ReportRequest& request) const
{
    if (!request.synthetic() || !request.orderObservations || !request.packingList.on ||
        request.order.on)
        return {};
    db::Query q(d->connection);
    statements::packingListObservations(double(request.packingList.code)).applyTo(q);
    q.open();
    QString text;
    for (; !q.eof(); q.next())
        text += u"(Pedido: "_s + q.field(u"SEQUENCIAL_PEDIDO"_s).toString() + u") "_s +
                q.field(u"OBSERVACAO"_s).toString() + u"\r\n"_s;
    return text;
}

} // namespace report
