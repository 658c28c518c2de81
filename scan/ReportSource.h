#pragma once

#include "scan/scancheck_export.h"

#include "scan/ExpectedBox.h"

#include "db/Value.h"

#include <vector>

namespace db {
class Connection;
}

namespace scan {

/// What the loading check asks of the shipping-check report: the company's
/// order-entry mode, the user's rights, and the packing list's boxes as the
/// analytic report lists them. Every answer comes from the report's own
/// statements on the connection given, so that the check never shows a box
/// the report would not.
class SCANCHECK_EXPORT ReportSource
{
public:
    /// \a connection must outlive the source.
    ReportSource(db::Connection& connection, const db::Value& company);

    /// Whether the company is one the user may work with.
    bool userCompany() const;
    /// The company's order-entry mode: by sales region when its parameter is
    /// exactly "R" or it has no parameter row, else by sales team.
    bool regionMode() const { return regionMode_; }
    /// Whether the packing list has a shipped item the user may see.
    bool hasShippedItems(qint64 packingList) const;
    /// The packing list's boxes, one per box number, in the report's order.
    std::vector<ExpectedBox> expectedBoxes(qint64 packingList) const;
    /// Where the plant shipped the box \a number: its packing list when the
    /// user may see its order.
    BoxElsewhere boxElsewhere(const QString& number) const;

private:
    db::Connection& connection_;
    db::Value company_;
    bool regionMode_ = true;
    bool userCompany_ = false;
};

} // namespace scan
