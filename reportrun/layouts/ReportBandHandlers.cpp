#include "reportrun/layouts/ReportBandHandlers.h"

#include "engine/Band.h"
#include "engine/Group.h"
#include "engine/Item.h"
#include "engine/PrintContext.h"
#include "engine/Report.h"

#include <stdexcept>

namespace report {

using namespace Qt::StringLiterals;

namespace {

engine::Item& itemOf(engine::Report& report, const QString& name)
{
    engine::Item* item = report.findItem(name);
    if (!item)
        throw std::logic_error("the report " + report.name().toStdString() + " has no item " +
                               name.toStdString());
    return *item;
}

void setText(engine::Report& report, const QString& name, const QString& text)
{
    itemOf(report, name).text = text;
}

void setVisible(engine::Report& report, const QStringList& names, bool visible)
{
    for (const QString& name : names)
        itemOf(report, name).visible = visible;
}

// The filter-summary items of one layout, by row.
struct SummaryItems
{
    const char16_t* company;
    const char16_t* region;
    const char16_t* packingList;
    const char16_t* order;
    const char16_t* agent;
    const char16_t* customer;
    const char16_t* product;
    const char16_t* productionOrder; // none in the synthetic layout
    const char16_t* productLines;
    const char16_t* box;
    const char16_t* plant;
    const char16_t* production[3];
    const char16_t* packing[3];
    const char16_t* movement;
    const char16_t* invoicing[3];
};

constexpr SummaryItems analyticItems{u"ppLabel32",
                                     u"ppLabel33",
                                     u"ppLabel40",
                                     u"ppLabel41",
                                     u"ppLabel42",
                                     u"ppLabel43",
                                     u"ppLabel44",
                                     u"ppLabel128",
                                     u"ppLabel45",
                                     u"ppLabel46",
                                     u"ppLabel50",
                                     {u"ppLabel47", u"ppLabel60", u"ppLabel57"},
                                     {u"ppLabel119", u"ppLabel120", u"ppLabel121"},
                                     u"ppLabel48",
                                     {u"ppLabel49", u"ppLabel62", u"ppLabel59"}};

constexpr SummaryItems syntheticItems{u"ppLabel65",
                                      u"ppLabel66",
                                      u"ppLabel72",
                                      u"ppLabel73",
                                      u"ppLabel74",
                                      u"ppLabel75",
                                      u"ppLabel76",
                                      nullptr,
                                      u"ppLabel77",
                                      u"ppLabel78",
                                      u"ppLabel82",
                                      {u"ppLabel79", u"ppLabel92", u"ppLabel89"},
                                      {u"ppLabel123", u"ppLabel124", u"ppLabel125"},
                                      u"ppLabel80",
                                      {u"ppLabel81", u"ppLabel94", u"ppLabel91"}};

// What the PDF files of the report name as the program that made them.
QString moduleName()
{
    return u"expedicao"_s;
}

QString name(const char16_t* item)
{
    return QString::fromUtf16(item);
}

// An unticked range prints its caption alone. A ticked one prints as one
// text, "01/06/2024 a 30/06/2024", so that its blanks are the same on every
// page and the range fits as a whole.
void setRange(engine::Report& report, const char16_t* const (&items)[3],
              const PrintTimeState::Range& range)
{
    setText(report, name(items[0]),
            range.on ? ReportBandHandlers::tr("%1 a %2").arg(range.from, range.to) : QString());
    setText(report, name(items[1]), QString());
    setText(report, name(items[2]), QString());
}

void fillFilterSummary(engine::Report& report, const SummaryItems& items, const PrintTimeState& s)
{
    setText(report, name(items.company), s.companyName);
    setText(report, name(items.region), ReportBandHandlers::codeText(s.region));
    setText(report, name(items.packingList),
            s.packingList.value <= 0 ? ReportBandHandlers::codeText(s.packingList)
                                     : s.packingListText + u" - "_s + s.packingList.name);
    setText(report, name(items.order), ReportBandHandlers::codeText(s.order));
    setText(report, name(items.agent), ReportBandHandlers::codeText(s.agent));
    setText(report, name(items.customer), ReportBandHandlers::codeText(s.customer));
    setText(report, name(items.product), ReportBandHandlers::codeText(s.product));
    if (items.productionOrder)
        setText(report, name(items.productionOrder),
                ReportBandHandlers::codeText(s.productionOrder));
    setText(report, name(items.productLines), ReportBandHandlers::textOrAll(s.productLines));
    setText(report, name(items.box), ReportBandHandlers::textOrAll(s.box));
    setText(report, name(items.plant), ReportBandHandlers::textOrAll(s.plant));
    setRange(report, items.production, s.production);
    setRange(report, items.packing, s.packing);
    setRange(report, items.invoicing, s.invoicing);
    setText(report, name(items.movement),
            s.movement.on ? ReportBandHandlers::tr("%1 a %2").arg(s.movement.from, s.movement.to)
                          : QString());
}

} // namespace

ReportBandHandlers::ReportBandHandlers(PrintTimeState state) : state_(std::move(state)) {}

// The note under the page header says which of the user's rights filter the
// orders: a company that enters its orders by sales team filters by team.
QString ReportBandHandlers::permissionNote(bool regionMode)
{
    return regionMode ? tr("*Filtrando permissão do usuário por Região de Venda")
                      : tr("*Filtrando permissão do usuário por Equipe de Venda");
}

QString ReportBandHandlers::codeText(const PrintTimeState::Code& code)
{
    return code.value <= 0 ? tr("<Todas>") : code.name;
}

QString ReportBandHandlers::textOrAll(const QString& text)
{
    return text.isEmpty() ? tr("<Todas>") : text;
}

void ReportBandHandlers::attachAnalitico(engine::Report& report)
{
    engine::Report* r = &report;
    report.setBeforePrint([this, r] { ppAnaliticoBeforePrint(*r); });
    report.findBand(u"ppHeaderBand1"_s)->beforePrint = [this, r](const engine::PrintContext&) {
        ppHeaderBand1BeforePrint(*r);
    };
    report.findBand(u"ppGroupHeaderBand1"_s)->beforePrint =
        [this, r](const engine::PrintContext& row) { ppGroupHeaderBand1BeforePrint(*r, row); };
}

void ReportBandHandlers::attachSintetico(engine::Report& report)
{
    engine::Report* r = &report;
    report.setBeforePrint([this, r] { ppSinteticoBeforePrint(*r); });
    report.findBand(u"ppHeaderBand2"_s)->beforePrint = [this, r](const engine::PrintContext&) {
        ppHeaderBand2BeforePrint(*r);
    };
}

void ReportBandHandlers::attachRecolhimento(engine::Report& report)
{
    engine::Report* r = &report;
    report.setBeforePrint([this, r] { ppRecolhimentoBeforePrint(*r); });
    report.findBand(u"ppHeaderBand3"_s)->beforePrint = [this, r](const engine::PrintContext&) {
        ppHeaderBand3BeforePrint(*r);
    };
    // An order's observation prints under it only when asked for and when
    // the order has one.
    engine::Band* observation = report.findBand(u"ppGroupHeaderObservacao"_s);
    observation->beforePrint = [observation](const engine::PrintContext& row) {
        observation->visible = !row.field(u"OBSERVACAO"_s).toString().isEmpty();
    };
    // Over several companies each company's group shows its own logo, which
    // carries its inspection number.
    engine::Item& logo = itemOf(report, u"ppLogoEmpresa"_s);
    logo.visible = !state_.companyLogos.isEmpty();
    report.findBand(u"ppGroupHeaderEmpresa"_s)->beforePrint =
        [this, &logo](const engine::PrintContext& row) {
            logo.picture = state_.companyLogos.value(row.field(u"EMPRESA"_s).toLongLong());
        };
}

void ReportBandHandlers::ppAnaliticoBeforePrint(engine::Report& report)
{
    const PrintTimeState& s = state_;
    const QString& user = s.user;
    setText(report, u"ppNomeUsuario"_s, tr("Usuário: ") + user);
    if (!s.synthetic)
        report.setDocumentInfo({s.title, user, moduleName()});
    setText(report, u"ppLabel26"_s, s.regionMode ? tr("Região:") : tr("Equipe:"));
    setText(report, u"ppFiltroPermissao"_s, permissionNote(s.regionMode));
    if (!s.synthetic)
        setText(report, u"ppLabel2"_s, s.title);
    loadLogo(report, u"ppImage1"_s);
}

void ReportBandHandlers::ppSinteticoBeforePrint(engine::Report& report)
{
    const PrintTimeState& s = state_;
    const QString& user = s.user;
    setText(report, u"ppNomeUsuario1"_s, tr("Usuário: ") + user);
    if (s.synthetic)
        report.setDocumentInfo({s.title, user, moduleName()});
    setText(report, u"ppLabel64"_s, s.regionMode ? tr("Região:") : tr("Equipe:"));
    setText(report, u"ppFiltroPermissao"_s, permissionNote(s.regionMode));
    if (s.synthetic) {
        setText(report, u"ppLabel1"_s, s.title);
        shapeBreakHeader(report, s.breakByOrder);
    }
}

// By order the break header names the order and its invoice; by product line
// the line's code and description.
void ReportBandHandlers::shapeBreakHeader(engine::Report& report, bool byOrder)
{
    setVisible(report, {u"ppLabel35"_s, u"ppDBText26"_s, u"ppDBText25"_s}, !byOrder);
    setText(report, u"lblQuebra0"_s, byOrder ? tr("Pedido:") : tr("Linha:"));
    setVisible(report, {u"txtPedidoQuebra"_s, u"ppLblNotaFiscal"_s, u"ppDbNotaFiscal"_s}, byOrder);
}

// The lot filter's lots on one line of the summary, one after the other.
QString ReportBandHandlers::lotsText(const QString& lots)
{
    return QString(lots).replace(u'\n', u"; "_s);
}

void ReportBandHandlers::ppHeaderBand1BeforePrint(engine::Report& report)
{
    fillFilterSummary(report, analyticItems, state_);
    setText(report, u"ppLoteAbate"_s, lotsText(state_.slaughterLots));
}

void ReportBandHandlers::ppHeaderBand2BeforePrint(engine::Report& report)
{
    loadLogo(report, u"ppImage2"_s);
    fillFilterSummary(report, syntheticItems, state_);
    setText(report, u"ppLoteAbate1"_s, lotsText(state_.slaughterLots));
}

// The recall list names the lots it recalls on every page, and says so when
// the user's rights leave orders of other regions or teams out of it.
void ReportBandHandlers::ppRecolhimentoBeforePrint(engine::Report& report)
{
    const PrintTimeState& s = state_;
    const QString& user = s.user;
    setText(report, u"ppNomeUsuario3"_s, tr("Usuário: ") + user);
    report.setDocumentInfo({s.title, user, moduleName()});
    setText(report, u"ppTituloRecolhimento"_s, s.title);
    setText(report, u"ppEmpresaRecolhimento"_s, s.companies);
    setText(report, u"ppLotesRecolhimento"_s, s.slaughterLots);
    setText(report, u"ppRestricaoRecolhimento"_s, s.restriction);
    setVisible(report, {u"ppRestricaoRecolhimento"_s}, !s.restriction.isEmpty());
    // The second level: every box under its product line. Without it the
    // box rows stay in the run with no height, so that a product line still
    // counts as the row its headers keep with and its totals follow.
    engine::Band* boxes = report.findBand(u"ppDetailBand3"_s);
    if (!s.boxLevel) {
        boxes->height = 0;
        for (const auto& item : boxes->items)
            item->visible = false;
    }
}

void ReportBandHandlers::ppHeaderBand3BeforePrint(engine::Report& report)
{
    loadLogo(report, u"ppImage3"_s);
}

// An order without an observation prints its block without the line.
void ReportBandHandlers::ppGroupHeaderBand1BeforePrint(engine::Report& report,
                                                       const engine::PrintContext& row)
{
    const bool show = state_.orderObservations && !row.field(u"OBSERVACAO"_s).isNull();
    setVisible(report, {u"ppLabel24"_s, u"ppDBMemo1"_s}, show);
}

// The run read the logo once; a company without one prints without it.
void ReportBandHandlers::loadLogo(engine::Report& report, const QString& image)
{
    engine::Item& item = itemOf(report, image);
    if (item.visible)
        item.picture = state_.logo;
}

} // namespace report
