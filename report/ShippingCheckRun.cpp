#include "report/ShippingCheckRun.h"

#include "report/FilterLookups.h"
#include "report/ReportQueryAssembly.h"
#include "report/ReportRows.h"
#include "report/ReportStatements.h"
#include "report/templates/ReportLayouts.h"

#include "db/Query.h"
#include "engine/Document.h"
#include "engine/Error.h"
#include "output/CsvWriter.h"
#include "output/CupsPrinter.h"
#include "output/QueryDataSource.h"
#include "output/WriteError.h"
#include "session/Language.h"
#include "session/TDataModule_Library.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace report {

using namespace Qt::StringLiterals;
using Kind = RunMessage::Kind;

struct ShippingCheckRun::Private
{
    explicit Private(Services services) : layouts(std::move(services)) {}

    ReportLayouts layouts;
    ReportFilters request;
    std::optional<Statement> reportStatement;
    std::optional<Statement> summaryStatement;
    std::unique_ptr<ReportRows> boxes;
    std::unique_ptr<db::Query> Q_Expedicao;
    std::unique_ptr<db::Query> Q_ResumoAbate;
    std::unique_ptr<output::QueryDataSource> lots;
    PrintTimeState state;
    engine::Report* report = nullptr;
};

ShippingCheckRun::ShippingCheckRun(Services services)
    : d(std::make_unique<Private>(std::move(services)))
{
    session::Language::instance().addCatalog(catalogName());
}

QString ShippingCheckRun::catalogName()
{
    // A copy on the heap: the list of catalogs outlives this library.
    return QString::fromLatin1("reportrun");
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

ReportFilters ShippingCheckRun::normalised(ReportFilters request)
{
    // The synthetic texts join no production-table item; the recall list does.
    if (request.productionOrder.on && request.synthetic())
        request.layout = Layout::Analitico;
    if (request.synthetic())
        request.box = TextFilter{};
    if (!request.slaughterLot.on)
        request.slaughterDate = QDate();
    // An unticked code filter narrows nothing and names nothing.
    for (const FilterEntry& entry : filterTable()) {
        if (entry.kind == FilterEntry::Kind::Code && !(request.*entry.code).on)
            (request.*entry.code).code = 0;
    }
    return request;
}

// --- checks ------------------------------------------------------------------------

std::optional<RunMessage> ShippingCheckRun::check(const ReportFilters& request) const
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
    // A ticked code filter narrows the report to its code: without one it
    // would select nothing, and the clerk would look for a missing right.
    if (std::optional<RunMessage> unset = uncodedFilter(request))
        return unset;
    if (std::optional<RunMessage> unshipped = withoutShippedItems(request))
        return unshipped;
    return unknownCode(request);
}

// A packing list or order of another company or outside the user's regions
// or teams reads like one without shipped items: one message for both.
std::optional<RunMessage> ShippingCheckRun::withoutShippedItems(const ReportFilters& request) const
{
    const double packingList = request.packingList.on ? request.packingList.code : 0;
    const double order = request.order.on ? request.order.code : 0;
    if (packingList == 0 && order == 0)
        return std::nullopt;
    db::Query q(session::dataBase());
    statements::shippedItems(packingList, order, request.company, request.regionMode).applyTo(q);
    q.open();
    if (!q.eof())
        return std::nullopt;
    return RunMessage{Kind::Error,
                      tr("Atenção! O Romaneio ou Pedido não possui itens expedidos. Por "
                         "favor, verifique!"),
                      std::nullopt};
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

std::optional<RunMessage> ShippingCheckRun::uncodedFilter(const ReportFilters& request) const
{
    for (const FilterEntry& entry : filterTable()) {
        if (entry.kind != FilterEntry::Kind::Code || !entry.on(request))
            continue;
        // No code is negative, production orders included: such a number
        // would narrow nothing.
        const qint64 code = qint64(std::llround((request.*entry.code).code));
        if (code < 0 || (code == 0 && needsCode(entry.id)))
            return RunMessage{Kind::Warning, noCodeMessage(entry.id, request.regionMode), entry.id};
    }
    return std::nullopt;
}

// Each ticked code must be one its lookup offers: of the company, and in the
// user's regions or teams.
std::optional<RunMessage> ShippingCheckRun::unknownCode(const ReportFilters& request) const
{
    // Read once, and only when a code is to be checked.
    std::optional<LookupContext> context;
    for (const FilterEntry& entry : filterTable()) {
        const std::optional<FilterLookup> lookup = FilterLookups::lookupOf(entry.id);
        if (!lookup || !entry.on(request))
            continue;
        const qint64 code = qint64(std::llround((request.*entry.code).code));
        if (code <= 0)
            continue;
        if (!context)
            context = lookupContext(request);
        if (!FilterLookups::offers(*lookup, *context, code))
            return RunMessage{Kind::Warning,
                              unknownCodeMessage(entry.id, request.regionMode, code), entry.id};
    }
    return std::nullopt;
}

// What the lookups of \a request offer: its company, its mode and the user's
// flag for seeing every sales region, narrowed by no other filter.
LookupContext ShippingCheckRun::lookupContext(const ReportFilters& request) const
{
    LookupContext context;
    context.regionMode = request.regionMode;
    context.company = request.company;
    context.visualizarRegioes = regionPermission();
    return context;
}

// The user's flag for seeing every sales region; null without an employee row.
db::Value ShippingCheckRun::regionPermission() const
{
    db::Query q(session::dataBase());
    statements::regionPermission().applyTo(q);
    q.open();
    return q.eof() ? db::Value() : q.value(0);
}

// A recall names its lot; a lot filter names a lot that exists, so that a
// wrong number is never taken for a lot that reached no customer.
std::optional<RunMessage> ShippingCheckRun::checkSlaughterLot(const ReportFilters& request) const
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
    if (!slaughterLotsOf(request).isEmpty())
        return std::nullopt;
    const QString number = QString::number(qint64(std::llround(request.slaughterLot.code)));
    return RunMessage{Kind::Warning,
                      request.slaughterDate.isValid()
                          ? tr("Não há Lote de Abate %1 abatido em %2.")
                                .arg(number, request.slaughterDate.toString(u"dd/MM/yyyy"_s))
                          : tr("Não há Lote de Abate %1.").arg(number),
                      Filter::SlaughterLot};
}

// --- the run -------------------------------------------------------------------------

std::optional<RunMessage> ShippingCheckRun::prepare(const ReportFilters& raw)
{
    release();
    d->reportStatement.reset();
    d->summaryStatement.reset();
    const ReportFilters request = normalised(raw);
    if (std::optional<RunMessage> refused = check(request))
        return refused;
    d->request = request;

    Statement report = request.recall() ? ReportQueryAssembly::recallStatement(request)
                                        : ReportQueryAssembly::reportStatement(request);
    setColumnItems(request);
    if (request.synthetic())
        setSyntheticItems(request);
    d->reportStatement = report;
    // The layout reads a big report a span of orders at a time: its first
    // page waits for the first span only.
    d->boxes = std::make_unique<ReportRows>(session::dataBase(), request, report);
    displayFormats_.insert(u"PESO"_s, u"0.000"_s);
    if (d->boxes->eof()) {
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
            ? ReportQueryAssembly::slaughterLots(request.slaughterLot.code, request.slaughterDate)
            : ReportQueryAssembly::summaryStatement(request);
    d->summaryStatement = summary;
    // Opened when the layout reaches it, at the end of the report.
    d->Q_ResumoAbate = std::make_unique<db::Query>(session::dataBase());
    summary.applyTo(*d->Q_ResumoAbate);

    d->state = workOutPrintTimeState(request);
    d->lots = std::make_unique<output::QueryDataSource>(*d->Q_ResumoAbate);
    const ReportTemplate layout = request.recall()      ? ReportTemplate::ppRecolhimento
                                  : request.synthetic() ? ReportTemplate::ppSintetico
                                                        : ReportTemplate::ppAnalitico;
    d->report = &d->layouts.prepare(layout, *d->boxes, *d->lots, items_, displayFormats_, d->state);
    return std::nullopt;
}

const ReportFilters& ShippingCheckRun::request() const
{
    return d->request;
}

const Statement* ShippingCheckRun::reportStatement() const
{
    return d->reportStatement ? &*d->reportStatement : nullptr;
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
    return opened(unopenedRows());
}

// A spreadsheet reads the rows in one query of the whole statement.
db::Query& ShippingCheckRun::unopenedRows()
{
    if (!d->Q_Expedicao && d->boxes) {
        d->Q_Expedicao = std::make_unique<db::Query>(session::dataBase());
        d->reportStatement->applyTo(*d->Q_Expedicao);
    }
    if (!d->Q_Expedicao)
        throw std::logic_error("the shipping-check report was not prepared");
    return *d->Q_Expedicao;
}

int ShippingCheckRun::columnCount() const
{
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
    if (!d->report || !d->boxes)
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
    const std::unique_ptr<engine::Document> document =
        progress ? layOut([&](int pages) { return progress(Step::LayingOut, pages, 0); })
                 : layOut();
    if (!document)
        return false;
    if (!progress)
        return document->writePdf(path);
    const int total = document->pageCount();
    return document->writePdf(
        path, [&](int done) { return progress(Step::WritingPages, done, total); });
}

bool ShippingCheckRun::writeCsv(const QString& path, const OutputProgress& progress)
{
    output::CsvWriter::Progress rows;
    if (progress)
        rows = [&](qint64 done) { return progress(Step::WritingRows, done, 0); };
    try {
        output::CsvWriter::write(this->rows(), path, displayFormats_, rows);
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
    d->lots.reset();
    d->Q_Expedicao.reset();
    d->Q_ResumoAbate.reset();
}

// --- print-time texts ------------------------------------------------------------------

// The filter summary of the page headers, worked out once per run: each
// code named as leaving its field names it, each range as its fields show it.
PrintTimeState ShippingCheckRun::workOutPrintTimeState(const ReportFilters& r) const
{
    const LookupContext context = lookupContext(r);
    const auto code = [&](const CodeFilter& filter, FilterLookup lookup) {
        const qint64 value = qint64(std::llround(filter.code));
        return PrintTimeState::Code{
            filter.code, value > 0 ? FilterLookups::lookupName(lookup, context, value) : QString()};
    };
    const auto range = [](const DateRange& range, bool withTime) {
        const QString format = withTime ? u"dd/MM/yyyy HH:mm"_s : u"dd/MM/yyyy"_s;
        return PrintTimeState::Range{range.on, range.from.toString(format),
                                     range.to.toString(format)};
    };
    PrintTimeState s;
    s.companyName = companyName(r.company);
    s.regionMode = r.regionMode;
    s.synthetic = r.synthetic();
    s.breakByOrder = r.breakBy > 0;
    s.title = r.title;
    s.orderObservations = r.orderObservations;
    s.region = code(r.region, FilterLookup::Region);
    s.packingList = code(r.packingList, FilterLookup::PackingList);
    s.packingListText = QString::number(qint64(std::llround(r.packingList.code)));
    s.order = code(r.order, FilterLookup::Order);
    s.agent = code(r.agent, FilterLookup::Agent);
    s.customer = code(r.customer, FilterLookup::Customer);
    s.product = code(r.product, FilterLookup::Product);
    s.productionOrder = code(r.productionOrder, FilterLookup::ProductionOrder);
    s.productLines = r.productLines.text;
    s.box = r.box.text;
    s.plant = r.plant.text;
    s.production = range(r.production, false);
    s.packing = range(r.packing, false);
    s.movement = range(r.movement, true);
    s.invoicing = range(r.invoicing, false);
    s.recall = r.recall();
    if (r.slaughterLot.on)
        s.slaughterLots = slaughterLotsOf(r).join(u'\n');
    s.restriction = restriction(r.regionMode);
    return s;
}

// Every lot of the number (of the day, when one is given), as
// "42 - abate 01/12/2024 - Fazenda Santa Rita".
QStringList ShippingCheckRun::slaughterLotsOf(const ReportFilters& r) const
{
    db::Query q(session::dataBase());
    ReportQueryAssembly::slaughterLots(r.slaughterLot.code, r.slaughterDate).applyTo(q);
    QStringList lots;
    for (q.open(); !q.eof(); q.next()) {
        const QString number = q.field(u"NUMERO_LOTE"_s).toString();
        const QDateTime day = q.field(u"DATA_ABATE"_s).toDateTime();
        const QString origin = q.field(u"ORIGEM"_s).toString();
        lots << tr("%1 - abate %2 - %3").arg(number, day.toString(u"dd/MM/yyyy"_s), origin);
    }
    return lots;
}

// Whether the user's rights leave orders out: in region mode a user who may
// not see every region (flag other than 1, or no employee row), and in team
// mode always, as only the user's teams are listed.
QString ShippingCheckRun::restriction(bool regionMode) const
{
    if (!regionMode)
        return tr("Lista restrita às equipes de venda do usuário: pedidos de outras equipes "
                  "não aparecem.");
    db::Query q(session::dataBase());
    statements::regionPermission().applyTo(q);
    q.open();
    if (!q.eof() && !q.value(0).isNull() && q.value(0).toDouble() == 1)
        return {};
    return tr("Lista restrita às regiões de venda do usuário: pedidos de outras regiões não "
              "aparecem.");
}

// The company as the selector shows it: the code in brackets and the legal
// name; empty for a company the user may not work with.
QString ShippingCheckRun::companyName(const db::Value& company) const
{
    db::Query q(session::dataBase());
    statements::companies().applyTo(q);
    for (q.open(); !q.eof(); q.next()) {
        if (!company.isNull() && q.field(u"CODIGO_EMPRESA"_s).toInt() == company.toInt())
            return q.field(u"RAZAO_SOCIAL"_s).toString();
    }
    return {};
}

// --- template items ------------------------------------------------------------------

// The expiry-date column prints the traceability code when asked to; the
// boning/packing column takes the heading the clerk chose.
void ShippingCheckRun::setColumnItems(const ReportFilters& request)
{
    items_.setVisible(u"ppRegion2"_s, false);
    const QString caption = request.traceability ? tr("Rastreabilidade - Abate") : tr("Validade");
    const QString field = request.traceability ? u"RASTREABILIDADE"_s : u"VALIDADE"_s;
    items_.setText(u"ppLabel95"_s, caption);
    items_.setText(u"ppLabel96"_s, caption);
    items_.setField(u"ppDBText19"_s, field);
    items_.setField(u"ppDBText20"_s, field);
    const QString heading = request.columnHeading == ColumnHeading::DesossaEmbalagem
                                ? tr("Desossa/Embalagem")
                                : tr("Data Produção");
    items_.setText(u"ppLabel16"_s, heading);
    items_.setText(u"ppLabel117"_s, heading);
}

// The packing list's observations, or the order's block with its customer,
// agent, driver and vehicle, head the synthetic report.
void ShippingCheckRun::setSyntheticItems(const ReportFilters& request)
{
    if (request.packingList.on && !request.order.on) {
        items_.setVisible(u"ppRegion2"_s, request.orderObservations);
        items_.setText(u"ppMemoObservacaoResumo"_s, QString());
        if (request.orderObservations)
            items_.setText(u"ppMemoObservacaoResumo"_s,
                           packingListObservations(request.packingList.code));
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
    items_.setVisible(u"ppRegion1"_s, order);
    items_.setTopInches(u"ppRegion1"_s, order ? 1.6771 : 0);
    items_.setBandHeightInches(u"ppHeaderBand2"_s, order ? 2.5104 : 1.6979);
    for (const auto& [item, column] : details)
        items_.setField(QString::fromUtf16(item), order ? QString::fromUtf16(column) : QString());
    if (order) {
        items_.setVisible(u"ppLabel141"_s, request.orderObservations);
        items_.setVisible(u"ppDBMemo2"_s, request.orderObservations);
    }
}

// Every order of the packing list gets its line, with or without an
// observation; the text ends with a line break.
QString ShippingCheckRun::packingListObservations(double packingList) const
{
    db::Query q(session::dataBase());
    statements::packingListObservations(packingList).applyTo(q);
    q.open();
    QString text;
    for (; !q.eof(); q.next())
        text += u"(Pedido: "_s + q.field(u"SEQUENCIAL_PEDIDO"_s).toString() + u") "_s +
                q.field(u"OBSERVACAO"_s).toString() + u"\r\n"_s;
    return text;
}

} // namespace report
