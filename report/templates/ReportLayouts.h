#pragma once

#include "report/reportrun_export.h"

#include "report/templates/ReportBandHandlers.h"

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
/// ppRecolhimento, with their pipelines and print-time handlers. One instance per report run object: the
/// templates are read from the module's resources the first time they are
/// used and keep the items the window sets from one run to the next.
class REPORTRUN_EXPORT ReportLayouts
{
public:
    explicit ReportLayouts(ReportBandHandlers::Services services = {});
    ~ReportLayouts();
    ReportLayouts(const ReportLayouts&) = delete;
    ReportLayouts& operator=(const ReportLayouts&) = delete;

    /// The template of \a layout. Throws engine::Error when the stored
    /// template cannot be read.
    engine::Report& layout(ReportTemplate layout);

    /// Readies the template of \a layout for any device: the report's rows
    /// \a boxes on ppBDEPipeline1, the slaughter-lot summary \a lots on
    /// ppBDEPipeline2 (the recall list names its lots in its header instead), the run's template items, the query's display formats
    /// and the print-time texts. \a boxes and \a lots stay the caller's and
    /// must outlive the template's next generation.
    engine::Report& prepare(ReportTemplate layout, engine::DataSource& boxes,
                            engine::DataSource& lots, const TemplateItems& items,
                            const QHash<QString, QString>& displayFormats,
                            const PrintTimeState& state);

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace report
