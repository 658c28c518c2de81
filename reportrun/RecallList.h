#pragma once

#include "reportrun/reportrun_export.h"

#include "reportrun/ReportRequest.h"
#include "reportrun/RunContext.h"
#include "reportrun/Statement.h"

#include "db/Rows.h"
#include "engine/DataSource.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace db {
class Connection;
}

namespace report {

/// The recall list of a slaughter lot, read whole from every company the
/// run covers (RunContext::covered), each with its own order-entry mode and
/// the user's rights in it, and sorted once for every output: by company, by
/// customer name in the module's language (accents and letter case folded,
/// "Açougue" before "Atacadista"), customer code, order, product and box
/// label. A recall reaches a few hundred boxes, so holding them is cheap.
///
/// As the layout reads it (rows()) it has one row per box, each
/// carrying its company (name, inspection number, the line that says the
/// user's rights leave orders out), its customer (code, name, city and state
/// or city and country abroad), its order (every invoice, "não faturado"
/// without one, invoicing day, packing list, plate, observation when asked
/// for), its product line in the order (code, whole description, boxes, net
/// and gross weights, production and expiry days as ranges) and itself
/// (label, weights, days, and 1 in UMA_CAIXA for counting).
///
/// As a spreadsheet reads it (cells()) it has one row per product line of
/// an order and, when the request asks for the box level, each line's boxes
/// after it, one row each, with the box's columns filled and the line's
/// totals blank, so that a column adds up to the list's totals.
class REPORTRUN_EXPORT RecallList
{
    Q_DECLARE_TR_FUNCTIONS(report::RecallList)

public:
    /// Reads the recall of \a request on \a connection for every company of
    /// \a context.covered, in the connection's current database state.
    /// Throws db::Error, and std::invalid_argument for a bad product-line
    /// list.
    RecallList(db::Connection& connection, const ReportRequest& request, const RunContext& context);
    ~RecallList();
    RecallList(const RecallList&) = delete;
    RecallList& operator=(const RecallList&) = delete;

    /// The statements the list ran: each covered company's boxes, then the
    /// invoices of its orders.
    const std::vector<Statement>& statements() const;
    /// The number of boxes, that is of the layout's rows.
    int boxCount() const;

    /// The list for a spreadsheet, valid while this object lives.
    db::Rows& cells();
    /// The list for the layout, one row per box, valid while this object
    /// lives.
    engine::DataSource& rows();

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace report
