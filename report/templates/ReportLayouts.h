#pragma once

#include "report/report_export.h"

#include "report/templates/ReportBandHandlers.h"
#include "report/ReportRun.h"

#include "engine/Report.h"

#include <QHash>

#include <memory>

namespace engine {
class DataSource;
}

namespace report {

class TemplateItems;

/// The two layouts of the shipping-check report, ppAnalitico and
/// ppSintetico, each ending with the slaughter-lot summary, with their
/// pipelines and print-time handlers. One instance per report window: the
/// templates are read from the module's resources the first time they are
/// used and keep the items the window sets from one run to the next.
class REPORT_EXPORT ReportLayouts
{
public:
    explicit ReportLayouts(ReportBandHandlers::State state,
                           ReportBandHandlers::Services services = {});
    ~ReportLayouts();
    ReportLayouts(const ReportLayouts&) = delete;
    ReportLayouts& operator=(const ReportLayouts&) = delete;

    /// The template of \a layout. Throws engine::Error when the stored
    /// template cannot be read.
    engine::Report& layout(ReportTemplate layout);

    /// Readies the template of \a run for any device: the report query on
    /// ppBDEPipeline1, the slaughter-lot summary on ppBDEPipeline2, the
    /// window's template items and the query's display formats. The queries
    /// stay the window's; they must stay open while the template prints.
    engine::Report& prepare(const ReportRun& run);
    /// The same over rows the caller holds; \a boxes and \a lots must outlive
    /// the template's next run.
    engine::Report& prepare(ReportTemplate layout, engine::DataSource& boxes,
                            engine::DataSource& lots, const TemplateItems& items,
                            const QHash<QString, QString>& displayFormats);

    /// Writes \a report to \a fileName as the printer would get it; the file
    /// appears complete or not at all. \a progress hears of every page.
    static void writePdf(engine::Report& report, const QString& fileName,
                         const engine::Report::Progress& progress = {});

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace report
