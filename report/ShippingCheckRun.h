#pragma once

#include "report/reportrun_export.h"

#include "report/FilterTable.h"
#include "report/ReportFilters.h"
#include "report/Statement.h"
#include "report/TemplateItems.h"
#include "report/templates/PrintTimeState.h"
#include "report/templates/ReportBandHandlers.h"

#include "engine/Report.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>

#include <memory>
#include <optional>

namespace db {
class Query;
}
namespace engine {
class Document;
}

namespace report {

struct LookupContext;

/// What the run tells its caller instead of running: the window shows it in
/// its message box and puts the cursor in the field it names; the batch
/// command prints it.
struct RunMessage
{
    enum class Kind { Information, Warning, Error };
    Kind kind = Kind::Warning;
    QString text;
    std::optional<Filter> field; ///< the filter whose control gets the focus
};

/// One run of the shipping-check report, without any window: it checks a
/// request, assembles the report query and the slaughter-lot summary with
/// ReportQueryAssembly, opens both on the module's session, works out the
/// print-time texts once from the request, readies the layout's engine
/// template, and hands its pages, rows or file to the output the caller
/// chooses. The report window, `expedicao render`, the tests and the
/// benchmarks all reach the report through it.
///
/// One instance per window (or batch run): the layouts are read from the
/// module's resources when first used and the company logo is read at most
/// once per instance. Each prepare() replaces the queries of the last one.
class REPORTRUN_EXPORT ShippingCheckRun
{
    Q_DECLARE_TR_FUNCTIONS(report::ShippingCheckRun)

public:
    using Services = ReportBandHandlers::Services;

    explicit ShippingCheckRun(Services services = {});
    ~ShippingCheckRun();
    ShippingCheckRun(const ShippingCheckRun&) = delete;
    ShippingCheckRun& operator=(const ShippingCheckRun&) = delete;

    /// The title a layout gives the report until the clerk types another.
    static QString defaultTitle(Layout layout);
    /// The name of the run's translations (":/i18n/reportrun_es.qm", ...):
    /// its messages, the filter captions and the lookups' column titles.
    static QString catalogName();

    /// The caption of \a filter as the window shows it ("Equipe" for the
    /// region filter in team mode), in the module's language.
    static QString filterCaption(Filter filter, bool regionMode);
    /// Whether \a filter, ticked, must name a code: every code filter but
    /// the production order, whose 0 narrows nothing.
    static bool needsCode(Filter filter);
    /// The refusal of a ticked code filter without a code.
    static QString noCodeMessage(Filter filter, bool regionMode);
    /// The refusal of a code that its filter's lookup does not offer.
    static QString unknownCodeMessage(Filter filter, bool regionMode, qint64 code);
    /// \a request as the report reads it: the synthetic layout gives way to
    /// the analytic one for a production order and has no box number to
    /// filter by; an unticked slaughter lot names no slaughter day.
    static ReportFilters normalised(ReportFilters request);

    /// The checks of the print action, in the order the clerk meets them:
    /// something selected besides the region, ranges in order, a slaughter
    /// lot that exists (the recall layout needs one), a production order
    /// alone naming one, every ticked code filter but the production order
    /// naming a code, a packing list or order with shipped items that the
    /// user may see, and every ticked code one the filter's lookup offers the
    /// user. The refusal, if any, names the filter at fault.
    std::optional<RunMessage> check(const ReportFilters& request) const;

    /// Everything up to the output: check(), the two statements, the
    /// report's rows read up to the first (ReportRows; the summary runs when
    /// the layout reaches it), the print-time texts and the prepared
    /// template. A refusal,
    /// including an empty report, comes back as the message; database errors
    /// propagate as db::Error, a bad product-line list as
    /// std::invalid_argument carrying the clerk's message.
    std::optional<RunMessage> prepare(const ReportFilters& request);

    /// After prepare(): the request as run, its statements, the report's rows
    /// as one query of the whole statement and the summary's (each opened
    /// when first asked for; a spreadsheet reads the rows) and the template
    /// ready for any device. They stay valid until the next prepare() or
    /// release().
    const ReportFilters& request() const;
    const Statement* reportStatement() const;
    const Statement* summaryStatement() const;
    db::Query& rows();
    /// The query of rows() before it runs, for a reader that opens it only if
    /// it needs the rows (the export dialog, when a spreadsheet is chosen),
    /// and the number of its columns.
    db::Query& unopenedRows();
    int columnCount() const;
    db::Query& lots();
    const TemplateItems& templateItems() const { return items_; }
    const PrintTimeState& printTimeState() const;
    const QHash<QString, QString>& displayFormats() const { return displayFormats_; }
    engine::Report& report();

    /// The pages of the prepared report; nullptr when \a progress cancels.
    std::unique_ptr<engine::Document> layOut(const engine::Report::Progress& progress = {});
    /// As layOut(), showing every finished page to \a pages as it comes (the
    /// preview shows the first pages while the rest is laid out).
    std::unique_ptr<engine::Document> layOut(const engine::Report::PagesSoFar& pages);
    /// How far an output got: pages laid out (\a total 0, not known yet),
    /// then pages written of \a total, or rows written (\a total 0).
    /// Returning false cancels the output.
    enum class Step { LayingOut, WritingPages, WritingRows };
    using OutputProgress = std::function<bool(Step step, qint64 done, qint64 total)>;

    /// Writes the report to \a path as the printer would get it; the file
    /// appears complete or not at all. False when \a progress cancelled: no
    /// file is left and an earlier one stays as it was. Throws engine::Error
    /// when the file cannot be written.
    bool writePdf(const QString& path, const OutputProgress& progress = {});
    /// Writes the report's rows to \a path as CSV (output::CsvWriter); false
    /// when \a progress cancelled, with no file left. Throws
    /// output::WriteError.
    bool writeCsv(const QString& path, const OutputProgress& progress = {});
    /// Sends the report to the default printer as a PDF job, for a run that
    /// has no one to ask (the window asks through the print dialog). False
    /// when \a progress cancelled before the job went. Throws
    /// output::WriteError when the scheduler refuses it.
    bool printToDefaultPrinter(const OutputProgress& progress = {});

    /// Lets the queries go: a hidden window holds no result and no statement
    /// on the session.
    void release();

private:
    std::optional<RunMessage> uncodedFilter(const ReportFilters& request) const;
    std::optional<RunMessage> withoutShippedItems(const ReportFilters& request) const;
    std::optional<RunMessage> unknownCode(const ReportFilters& request) const;
    LookupContext lookupContext(const ReportFilters& request) const;
    db::Value regionPermission() const;
    PrintTimeState workOutPrintTimeState(const ReportFilters& request) const;
    std::optional<RunMessage> checkSlaughterLot(const ReportFilters& request) const;
    QStringList slaughterLotsOf(const ReportFilters& request) const;
    QString restriction(bool regionMode) const;
    void setColumnItems(const ReportFilters& request);
    void setSyntheticItems(const ReportFilters& request);
    QString packingListObservations(double packingList) const;
    QString companyName(const db::Value& company) const;

    struct Private;
    std::unique_ptr<Private> const d;
    TemplateItems items_;
    QHash<QString, QString> displayFormats_;
};

} // namespace report
