#pragma once

#include "reportrun/reportrun_export.h"

#include "reportrun/FilterTable.h"
#include "reportrun/ReportRequest.h"
#include "reportrun/RunContext.h"
#include "reportrun/Statement.h"
#include "reportrun/layouts/PrintTimeState.h"
#include "reportrun/layouts/TemplateItems.h"

#include "engine/Report.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>

#include <memory>
#include <optional>

namespace db {
class Connection;
class Query;
class Rows;
}
namespace engine {
class Document;
}

namespace report {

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

/// The shipping-check report without any window: each prepare() is one run.
/// It holds one database state for the run (db::ReadSnapshot), reads the
/// run's context (RunContext: the company's mode, the user, the rights, the
/// codes and lots the request names), checks the request against it,
/// assembles the report query and the slaughter-lot summary with
/// ReportQueryAssembly, works out the print-time texts once, readies a fresh
/// copy of the layout's template, and hands its pages, rows or file to the
/// output the caller chooses. The report window, `expedicao render`, the
/// tests and the benchmarks all reach the report through it.
///
/// One instance may serve many runs (the window keeps one); nothing of one
/// run reaches the next. Each prepare() replaces the last run; release()
/// ends it and its database state.
class REPORTRUN_EXPORT ShippingCheckRun
{
    Q_DECLARE_TR_FUNCTIONS(report::ShippingCheckRun)

public:
    /// A run on \a connection, which must outlive it.
    explicit ShippingCheckRun(db::Connection& connection);
    ~ShippingCheckRun();
    ShippingCheckRun(const ShippingCheckRun&) = delete;
    ShippingCheckRun& operator=(const ShippingCheckRun&) = delete;

    /// The title a layout gives the report until the clerk types another.
    static QString defaultTitle(Layout layout);
    /// The name of the run's translations (":/i18n/reportrun_es.qm", ...):
    /// its messages, the filter captions and the lookups' column titles.
    static QString catalogName();
    /// The name of the layouts' captions in Spanish and English
    /// (":/i18n/layouts_es.qm", ...): what the pages print besides the data.
    static QString layoutCatalogName();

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
    static ReportRequest normalised(ReportRequest request);

    /// The checks of the print action on a normalised \a request and its
    /// \a context, in the order the clerk meets them. First what the request
    /// alone tells, with no statement sent: something selected besides the
    /// region, ranges in order, a recall naming its lot and a lot filter its
    /// number, a production order alone naming one, and a product-line list
    /// that reads (a bad one throws std::invalid_argument with the clerk's
    /// message). Then, with the context: a company of the user's, a slaughter
    /// lot within the user's rights, every ticked code filter naming a code
    /// (none negative), a packing list or order with shipped items that the
    /// user may see, and every ticked code one the filter's lookup offers the
    /// user. The refusal, if any, names the filter at fault.
    static std::optional<RunMessage> check(const ReportRequest& request, const RunContext& context);
    /// check() of \a request with the context read for it now.
    std::optional<RunMessage> check(const ReportRequest& request) const;

    /// Everything up to the output: check(), the two statements, the
    /// report's rows read up to the first (ReportRows; the summary runs when
    /// the layout reaches it), the print-time texts and the prepared
    /// template. A refusal,
    /// including an empty report, comes back as the message; database errors
    /// propagate as db::Error, a bad product-line list as
    /// std::invalid_argument carrying the clerk's message.
    std::optional<RunMessage> prepare(const ReportRequest& request);

    /// After prepare(): the request as run, its context, its statements, the report's rows
    /// as one query of the whole statement and the summary's (each opened
    /// when first asked for) and the template ready for any device. They stay valid until the next prepare() or
    /// release().
    const ReportRequest& request() const;
    const RunContext& context() const;
    const Statement* reportStatement() const;
    const Statement* summaryStatement() const;
    /// The statements of a recall list: each company's boxes and invoices
    /// (RecallList::statements()); empty for the other layouts.
    const std::vector<Statement>& recallStatements() const;
    /// The report's rows in one query of the whole statement, opened when
    /// first asked for. A recall list has no one statement: its rows are
    /// spreadsheetRows().
    db::Query& rows();
    /// The number of the report's columns.
    /// The report's rows for a spreadsheet, read as the layout reads them
    /// (ReportRows::cells): in the report's order, a span of orders at a
    /// time for a big report, so the first row is written at once.
    db::Rows& spreadsheetRows();
    int columnCount() const;
    db::Query& lots();
    const TemplateItems& templateItems() const;
    const PrintTimeState& printTimeState() const;
    const QHash<QString, QString>& displayFormats() const;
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
    /// Writes spreadsheetRows() to \a path as CSV (output::CsvWriter); false
    /// when \a progress cancelled, with no file left. Throws
    /// output::WriteError.
    bool writeCsv(const QString& path, const OutputProgress& progress = {});
    /// Sends the report to the default printer as a PDF job, for a run that
    /// has no one to ask (the window asks through the print dialog). False
    /// when \a progress cancelled before the job went. Throws
    /// output::WriteError when the scheduler refuses it.
    bool printToDefaultPrinter(const OutputProgress& progress = {});

    /// Ends the run: lets its queries go, then its database state, so that
    /// a hidden window holds no result, no statement and no transaction on
    /// the session. Never throws: a read-only state that cannot end changed
    /// nothing, and the session ends it when it closes (a warning says so).
    void release();

    /// What a run of \a request sets on its layout: captions, fields, the
    /// columns the options move, the synthetic layout's heading blocks.
    static TemplateItems templateItemsFor(const ReportRequest& request,
                                          const QString& packingListObservations);

private:
    static std::optional<RunMessage> uncodedFilter(const ReportRequest& request,
                                                   const RunContext& context);
    static std::optional<RunMessage> unknownCode(const ReportRequest& request,
                                                 const RunContext& context);
    static std::optional<RunMessage> checkRequest(const ReportRequest& request);
    static std::optional<RunMessage> checkContext(const ReportRequest& request,
                                                  const RunContext& context);
    static std::optional<RunMessage> checkSlaughterLot(const ReportRequest& request);
    static PrintTimeState workOutPrintTimeState(const ReportRequest& request,
                                                const RunContext& context);
    QString packingListObservations(const ReportRequest& request) const;

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace report
