#pragma once

#include "reportrun/reportrun_export.h"

#include "reportrun/ReportRequest.h"

#include <QCoreApplication>
#include <QString>

#include <array>

namespace report {

/// The fifteen filters of the shipping-check report, in the window's tab
/// order.
enum class Filter {
    Region,
    PackingList,
    Order,
    Agent,
    Customer,
    Product,
    ProductLines,
    Box,
    ProductionOrder,
    Production,
    Packing,
    Movement,
    Invoicing,
    Plant,
    SlaughterLot,
};

/// One filter, described once for every place that lists filters: the
/// window's controls and caption, the batch command's option, the lines it
/// adds to the report query and the slaughter-lot summary, and its place in
/// ReportRequest.
struct REPORTRUN_EXPORT FilterEntry
{
    enum class Kind { Code, Text, Range };

    Filter id;
    Kind kind;
    const char* caption;    ///< the check box's caption (source text, translated by tr())
    const char16_t* option; ///< `expedicao render --option`
    const char16_t* box;    ///< the check box
    const char16_t* edit;   ///< the value control (the first date of a range)
    const char16_t* edit2;  ///< the second date of a range, else nullptr
    const char16_t* button; ///< the search button, else nullptr
    const char16_t* label;  ///< the label that names the code, else nullptr
    /// Whether it selects rows on its own: the region or team alone would
    /// report every order of the company.
    bool selects;
    bool withTime; ///< a range of dates with hours and minutes (movement)
    /// The column the condition compares in the report query and in the
    /// slaughter-lot view V, and its bound parameter (for a range the
    /// parameters of its two ends). Filters whose condition is more than a
    /// comparison (region, product lines, production order, slaughter lot)
    /// build it in ReportQueryAssembly from the same columns.
    const char16_t* reportColumn;
    const char16_t* viewColumn;
    const char16_t* param;
    const char16_t* param2;

    CodeFilter ReportRequest::*code = nullptr;
    TextFilter ReportRequest::*text = nullptr;
    DateRange ReportRequest::*range = nullptr;

    /// Whether the filter is ticked in \a filters.
    bool on(const ReportRequest& filters) const;
    /// The caption in the module's language.
    QString translatedCaption() const;
};

/// The table of the fifteen filters, in tab order.
REPORTRUN_EXPORT const std::array<FilterEntry, 15>& filterTable();
/// The entry of \a id.
REPORTRUN_EXPORT const FilterEntry& filterEntry(Filter id);

} // namespace report
