#include "reportrun/layouts/ReportLayouts.h"

#include "reportrun/layouts/TemplateItems.h"

#include "engine/Group.h"
#include "engine/Item.h"
#include "session/Language.h"

#include <QCoreApplication>

#include <functional>

namespace report {

using namespace Qt::StringLiterals;

namespace {

const QString reportPipeline = u"ppBDEPipeline1"_s;
const QString summaryPipeline = u"ppBDEPipeline2"_s;

// Every item of \a report's bands and group bands, with the children of its
// regions; \a intoSubReports goes on into the sub-reports' own bands.
void forEachItem(engine::Report& report, bool intoSubReports,
                 const std::function<void(engine::Item&)>& visit)
{
    std::function<void(engine::Item&)> walk = [&](engine::Item& item) {
        visit(item);
        for (const auto& child : item.children)
            walk(*child);
        if (intoSubReports && item.subReport)
            forEachItem(*item.subReport, intoSubReports, visit);
    };
    auto walkBand = [&](engine::Band* band) {
        if (band) {
            for (const auto& item : band->items)
                walk(*item);
        }
    };
    using Kind = engine::Band::Kind;
    for (Kind kind : {Kind::Title, Kind::PageHeader, Kind::Detail, Kind::Summary, Kind::PageFooter})
        walkBand(report.band(kind));
    for (const auto& group : report.groups()) {
        walkBand(group->header.get());
        walkBand(group->footer.get());
    }
}

// A column's display format serves the data items of that column that have
// none of their own, as a field's format does for the controls bound to it.
void applyDisplayFormats(engine::Report& report, const QHash<QString, QString>& formats)
{
    forEachItem(report, false, [&](engine::Item& item) {
        if (item.kind != engine::Item::Kind::DataText || !item.displayFormat.isEmpty())
            return;
        for (auto it = formats.begin(); it != formats.end(); ++it) {
            if (item.field.compare(it.key(), Qt::CaseInsensitive) == 0)
                item.displayFormat = it.value();
        }
    });
}

// The captions a page prints besides its data, in the module's language:
// labels, memos and page counters, down through regions and sub-reports.
// Portuguese has no catalog, so it prints the templates' texts as stored; a
// caption a catalog lacks stays as stored too.
void translateCaptions(engine::Report& report)
{
    forEachItem(report, true, [](engine::Item& item) {
        using Kind = engine::Item::Kind;
        if ((item.kind == Kind::Label || item.kind == Kind::Memo ||
             item.kind == Kind::SystemVariable) &&
            !item.text.isEmpty())
            item.text =
                QCoreApplication::translate("ReportLayouts", item.text.toUtf8().constData());
    });
}

} // namespace

struct ReportLayouts::Private
{
    // The report goes before the handlers its callbacks call.
    std::unique_ptr<ReportBandHandlers> handlers;
    std::unique_ptr<engine::Report> report;
};

ReportLayouts::ReportLayouts() : d(std::make_unique<Private>()) {}

ReportLayouts::~ReportLayouts() = default;

std::unique_ptr<engine::Report> ReportLayouts::load(ReportTemplate layout)
{
    switch (layout) {
    case ReportTemplate::ppSintetico:
        return engine::Report::load(u":/report/templates/ppSintetico.json"_s);
    case ReportTemplate::ppRecolhimento:
        return engine::Report::load(u":/report/templates/ppRecolhimento.json"_s);
    case ReportTemplate::ppAnalitico:
        break;
    }
    return engine::Report::load(u":/report/templates/ppAnalitico.json"_s);
}

engine::Report& ReportLayouts::prepare(ReportTemplate which, engine::DataSource& boxes,
                                       engine::DataSource& lots, const TemplateItems& items,
                                       const QHash<QString, QString>& displayFormats,
                                       const PrintTimeState& state)
{
    d->report.reset();
    d->handlers = std::make_unique<ReportBandHandlers>(state);
    d->report = load(which);
    engine::Report& report = *d->report;
    translateCaptions(report);
    switch (which) {
    case ReportTemplate::ppAnalitico:
        d->handlers->attachAnalitico(report);
        break;
    case ReportTemplate::ppSintetico:
        d->handlers->attachSintetico(report);
        break;
    case ReportTemplate::ppRecolhimento:
        d->handlers->attachRecolhimento(report);
        break;
    }
    report.setDataSource(reportPipeline, &boxes);
    if (which != ReportTemplate::ppRecolhimento) {
        const QString subReport =
            which == ReportTemplate::ppAnalitico ? u"ppSubReport1"_s : u"ppSubReport2"_s;
        report.subReport(subReport)->setDataSource(summaryPipeline, &lots);
    }
    items.applyTo(report);
    applyDisplayFormats(report, displayFormats);
    // Numbers and dates as the module's language writes them, not the machine.
    report.setDisplayFormat(engine::DisplayFormat(session::Language::instance().locale(),
                                                  u"dd/MM/yyyy"_s, u"HH:mm:ss"_s));
    return report;
}

} // namespace report
