#pragma once

// Requests for the shipping-check report as the window hands them to the run,
// and the two statements the run sends for them - built by the module's own
// assembly, never by a copy. Shared by the statement corpus, the server's
// plant and fixture tests and the report benchmarks.

#include "reportrun/ReportRequest.h"
#include "reportrun/ReportQueryAssembly.h"
#include "reportrun/ShippingCheckRun.h"
#include "reportrun/Statement.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace requests {

inline QDateTime at(QDate day, QTime time = QTime(0, 0))
{
    return QDateTime(day, time);
}

// One packing list of a company.
inline report::ReportRequest packingList(qint64 number, double company = 1,
                                         report::Layout layout = report::Layout::Analitico)
{
    report::ReportRequest f;
    f.company = company;
    f.layout = layout;
    f.packingList = {true, number};
    return f;
}

// Every filter a layout lets the clerk check, each with a value.
inline report::ReportRequest everyFilter(report::Layout layout, bool traceability = false)
{
    report::ReportRequest f;
    f.company = 1.0;
    f.layout = layout;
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

// The company of the plants whose orders are entered by sales team; the
// others work by sales region.
constexpr int teamCompany = 2;

// The order-entry mode of \a request's company in the plants and fixtures.
inline bool regionModeOf(const report::ReportRequest& request)
{
    return request.company.isNull() || request.company.toInt() != teamCompany;
}

// The report query Q_Expedicao the run sends for \a request in a company of
// that order-entry mode (the run reads the mode from the company).
inline report::Statement reportStatement(const report::ReportRequest& request, bool regionMode)
{
    return report::ReportQueryAssembly::reportStatement(
        report::ShippingCheckRun::normalised(request), regionMode);
}

// The slaughter-lot summary Q_ResumoAbate the run sends for \a request.
inline report::Statement summaryStatement(const report::ReportRequest& request, bool regionMode)
{
    return report::ReportQueryAssembly::summaryStatement(
        report::ShippingCheckRun::normalised(request), regionMode);
}

} // namespace requests
