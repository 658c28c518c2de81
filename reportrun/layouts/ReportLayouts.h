#pragma once

#include "reportrun/reportrun_export.h"

#include "reportrun/layouts/ReportBandHandlers.h"

#include "engine/Report.h"

#include <QHash>

#include <memory>

namespace engine {
class DataSource;
}

namespace report {

class TemplateItems;

/// The three templates of the report (`Report` of the window).
enum class ReportTemplate { ppAnalitico, ppSintetico, ppRecolhimento };

/// The layouts of the shipping-check report, ppAnalitico and ppSintetico,
/// each ending with the slaughter-lot summary, and the recall list
/// ppRecolhimento, with their pipelines and print-time handlers. Each
/// prepare() reads its template afresh from the module's resources and sets
/// that copy up for one run: what one run sets on a template never reaches
/// the next.
class REPORTRUN_EXPORT ReportLayouts
{
public:
    ReportLayouts();
    ~ReportLayouts();
    ReportLayouts(const ReportLayouts&) = delete;
    ReportLayouts& operator=(const ReportLayouts&) = delete;

    /// A new copy of the stored template of \a layout, with no handler and
    /// no data. Throws engine::Error when the stored template cannot be read.
    static std::unique_ptr<engine::Report> load(ReportTemplate layout);

    /// A new copy of the template of \a layout readied for any device: the
    /// report's rows \a boxes on ppBDEPipeline1, the slaughter-lot summary
    /// \a lots on ppBDEPipeline2 (the recall list names its lots in its
    /// header instead), the run's template items, the query's display
    /// formats and the print-time texts of \a state. It replaces the one of
    /// the last prepare() and lives until the next one or this object's end;
    /// \a boxes and \a lots stay the caller's and must outlive its
    /// generation. Throws engine::Error.
    engine::Report& prepare(ReportTemplate layout, engine::DataSource& boxes,
                            engine::DataSource& lots, const TemplateItems& items,
                            const QHash<QString, QString>& displayFormats,
                            const PrintTimeState& state);

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace report
