#pragma once

#include <functional>
#include <vector>

#include "reportrun/reportrun_export.h"

#include "reportrun/ReportRequest.h"
#include "reportrun/Statement.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>
#include <vector>

namespace report {

struct FilterEntry;

/// How the shipping-check window turns its filters into the report query
/// `Q_Expedicao` and the slaughter-lot summary `Q_ResumoAbate`: the six stored
/// texts and the choice among them, one condition line per active filter with
/// its bound parameters, the grouping tails, and the company and break
/// parameters. Whatever the clerk types reaches the server as a bound value;
/// only program-formatted dates are written into the text.
class REPORTRUN_EXPORT ReportQueryAssembly
{
    Q_DECLARE_TR_FUNCTIONS(report::ReportQueryAssembly)

public:
    /// The six stored texts of the report query.
    enum class Variant {
        Analitico,
        AnaliticoEquipe,
        Sintetico,
        SinteticoEquipe,
        SinteticoRast,
        SinteticoEquipeRast,
    };

    /// The text for \a layout, the region or team mode and the traceability
    /// option (which only the synthetic layout distinguishes).
    static Variant variant(Layout layout, bool regionMode, bool traceability);
    /// The window's query that stores the text, as "Q_ExpedicaoAnalitico".
    static QString queryName(Variant variant);
    /// The stored text, one entry per stored line, trailing blanks and empty
    /// lines included. Throws std::runtime_error when the module lacks it.
    static QStringList storedText(Variant variant);

    /// Appends the condition of every active filter of \a filters, in the
    /// print action's order, and binds their parameters; in the synthetic
    /// layout the order filter also puts the order's detail columns in place
    /// of the marker "/*DETALHES*/". Throws std::invalid_argument (see
    /// productLineCodes()) before appending anything when the product-line
    /// filter is active with a bad list.
    static void appendReportFilters(Statement& statement, const ReportRequest& filters,
                                    bool regionMode);
    /// Appends the grouping and ordering lines of the layout.
    static void appendGroupingTail(Statement& statement, const ReportRequest& filters);
    /// Binds `EMPRESA`, and `QUEBRA` in the synthetic layout.
    static void bindReportParameters(Statement& statement, const ReportRequest& filters);
    /// The whole report query for \a filters in the company's order-entry
    /// mode (\a regionMode: by sales region, else by sales team): the stored
    /// text of their variant, the filter lines, the grouping tail and the
    /// parameters.
    static Statement reportStatement(const ReportRequest& filters, bool regionMode);
    /// Whether the report can be read a span of orders at a time: the
    /// analytic layout sorts by order number first, and the synthetic layout
    /// broken by order sorts by the order's number as text ("10" before "9"),
    /// so the rows of a span are a stretch of the whole report in its order.
    /// A report of one order or packing list is small and is read whole.
    static bool readsByOrder(const ReportRequest& filters);
    /// Whether the spans follow the order numbers as text (ordersInSpan()),
    /// not as numbers (the range of reportStatement(first, last)).
    static bool ordersAsText(const ReportRequest& filters);
    /// The report query for the orders numbered \a first to \a last.
    static Statement reportStatement(const ReportRequest& filters, bool regionMode, double first,
                                     double last);
    /// The report query for the orders \a orders, one bound number each.
    static Statement reportStatement(const ReportRequest& filters, bool regionMode,
                                     const std::vector<double>& orders);
    /// The company's order numbers in the report's order of them (as numbers,
    /// or as text for ordersAsText()): where the spans part.
    static Statement orderNumbers(const ReportRequest& filters);

    /// Whether the synthetic layout broken by product line can be read a
    /// span at a time: it sorts by the line's code as text, then by the
    /// product's code as TO_CHAR(code,'999999'), so the rows of one line, or
    /// of some of its products, are a stretch of the whole report in its
    /// order. A report of one order or packing list is read whole.
    static bool readsByLine(const ReportRequest& filters);
    /// The product lines of the items the company's orders hold (every line
    /// the report can break on, and only those the product-line filter
    /// names), in the report's order of them: their code as text, a line
    /// without a code last.
    static Statement productLines(const ReportRequest& filters);
    /// The keys of the products a row of the line coded \a line can show,
    /// as the break sorts them: TO_CHAR(code,'999999'), in their order; of
    /// every product when the company prints the shipped product, which may
    /// be of another line than the ordered one, else of the line's products.
    /// Products without a code are left out.
    static Statement productKeys(const ReportRequest& filters, const db::Value& line);
    /// A span of the synthetic layout broken by product line: the rows of
    /// the lines coded \a lines, and of the line without a code when
    /// \a lineWithoutCode; when \a someProducts (one line), only those whose
    /// product's key is among \a products (productKeys()), and those of a
    /// product without a code when \a productWithoutCode.
    struct LineSpan
    {
        std::vector<db::Value> lines;
        bool lineWithoutCode = false;
        bool someProducts = false;
        std::vector<QString> products;
        bool productWithoutCode = false;
    };
    /// The report query for the rows of \a span.
    static Statement reportStatement(const ReportRequest& filters, bool regionMode,
                                     const LineSpan& span);

    /// The boxes of the recall list of the slaughter lot of \a filters in
    /// the company of \a filters: one row per box of an order that received
    /// meat of the lot (customer code, name, city, state and country; the
    /// order, its invoicing date, packing list, plate and observation; the
    /// product's code and description; the box's label, net and gross
    /// weights, production and expiry days), within the user's region or
    /// team rights in the company's mode, narrowed by every other active
    /// filter. Each box comes once, however many lots its meat came from.
    /// Throws like appendReportFilters().
    static Statement recallBoxes(const ReportRequest& filters, bool regionMode);
    /// The invoices of \a orders (at least one; at most 500, so that the
    /// list stays within Oracle's limit): order and invoice number, in that
    /// order.
    static Statement recallInvoices(const std::vector<double>& orders);
    /// The slaughter lots the filter names: number, slaughter day and
    /// origin of every lot of the number (of that day, when \a day is given),
    /// in slaughter order; only lots whose meat reached an order of
    /// \a company that the user may see in the mode, so that a lot outside
    /// the user's rights reads exactly like one that does not exist.
    static Statement slaughterLots(double number, const QDate& day, const db::Value& company,
                                   bool regionMode);

    /// The base text of the slaughter-lot summary (`Q_ResumoAbateBase`).
    static QStringList summaryBaseText();
    /// Appends the summary's condition of every active filter, over the
    /// columns of the slaughter-lot view, and binds their parameters.
    static void appendSummaryFilters(Statement& statement, const ReportRequest& filters,
                                     bool regionMode);
    /// Appends what keeps the summary to the orders the report may show: the
    /// order's company is the one bound as `EMPRESA` (bound here to the
    /// company of \a filters), and the user may see the order's sales region
    /// (region mode; a user without an employee row sees none) or belongs to
    /// its sales team (team mode). Only columns of the slaughter-lot view are
    /// used, so the lines hold against the server's own view.
    static void appendSummaryPermission(Statement& statement, const ReportRequest& filters,
                                        bool regionMode);
    /// Appends the summary's grouping and ordering lines.
    static void appendSummaryTail(Statement& statement);
    /// The whole slaughter-lot summary for \a filters: the base text, the
    /// filter lines, the company and permission lines and the tail. Throws
    /// std::invalid_argument as appendSummaryFilters() does.
    static Statement summaryStatement(const ReportRequest& filters, bool regionMode);

    /// The codes of a product-line list as the picker writes it ("3,10,7"):
    /// split at every comma, each piece without its surrounding blanks. Throws
    /// std::invalid_argument carrying the clerk's message (UTF-8) when the
    /// list is empty or a piece is not a whole number.
    static std::vector<qint64> productLineCodes(const QString& list);

    /// The order's eight detail columns that the synthetic layout adds with
    /// the order filter.
    static QString detailColumns();

    /// Appends the report's condition on who may see the order of \a alias:
    /// in region mode the user's flag and assigned regions, in team mode the
    /// user's membership of the order's sales team. Every statement that
    /// answers about an order uses it, so that none tells more than the
    /// report would.
    static void appendPermission(Statement& statement, bool regionMode, const QString& alias);

private:
    static Statement reportStatement(const ReportRequest& filters, bool regionMode,
                                     const std::function<void(Statement&)>& span);
    static void appendFilters(Statement& statement, const ReportRequest& filters, bool regionMode,
                              bool summary);
    static void appendFilter(Statement& statement, const FilterEntry& entry,
                             const ReportRequest& filters, bool regionMode,
                             const std::vector<qint64>& lineCodes, bool summary);
    static void appendSlaughterLot(Statement& statement, const ReportRequest& filters,
                                   bool summary);
};

} // namespace report
