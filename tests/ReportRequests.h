#pragma once

// Requests for the shipping-check report as the window hands them to the run,
// and the two statements the run sends for them - built by the module's own
// assembly, never by a copy. Shared by the statement corpus, the server's
// plant and fixture tests and the report benchmarks.

#include "report/ReportFilters.h"
#include "report/ReportQueryAssembly.h"
#include "report/ShippingCheckRun.h"
#include "report/Statement.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace requests {

inline QDateTime at(QDate day, QTime time = QTime(0, 0))
{
    return QDateTime(day, time);
}

// One packing list of a company; company 2 of the plants works by sales team.
inline report::ReportFilters packingList(double number, double company = 1,
                                         report::Layout layout = report::Layout::Analitico)
{
    report::ReportFilters f;
    f.company = company;
    f.regionMode = company != 2;
    f.layout = layout;
    f.packingList = {true, number};
    return f;
}

// Every filter a layout lets the clerk check, each with a value.
inline report::ReportFilters everyFilter(report::Layout layout, bool regionMode,
                                         bool traceability = false)
{
    report::ReportFilters f;
    f.company = 1.0;
    f.layout = layout;
    f.regionMode = regionMode;
    f.traceability = traceability;
    f.region = {true, 3};
    f.packingList = {true, 1234};
    f.order = {true, 55};
    f.agent = {true, 7};
    f.customer = {true, 88};
    f.product = {true, 101};
    f.productLines = {true, QStringLiteral("10,3,7")};
    f.production = {true, at({2024, 5, 10}), at({2024, 5, 11})};
    f.packing = {true, at({2024, 5, 10}), at({2024, 5, 10})};
    f.movement = {true, at({2024, 5, 10}, {6, 30}), at({2024, 5, 11})};
    f.invoicing = {true, at({2024, 5, 1}), at({2024, 5, 31})};
    f.plant = {true, QStringLiteral("007")};
    // The box number and the production order exist in the analytic layout only.
    if (layout == report::Layout::Analitico) {
        f.box = {true, QStringLiteral("00001234567890123")};
        f.productionOrder = {true, 5};
    }
    return f;
}

// The report query Q_Expedicao the run sends for \a request.
inline report::Statement reportStatement(const report::ReportFilters& request)
{
    return report::ReportQueryAssembly::reportStatement(
        report::ShippingCheckRun::normalised(request));
}

// The slaughter-lot summary Q_ResumoAbate the run sends for \a request.
inline report::Statement summaryStatement(const report::ReportFilters& request)
{
    return report::ReportQueryAssembly::summaryStatement(
        report::ShippingCheckRun::normalised(request));
}

} // namespace requests
