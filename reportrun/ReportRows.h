#pragma once

#include "reportrun/reportrun_export.h"

#include "reportrun/ReportQueryAssembly.h"
#include "reportrun/ReportRequest.h"
#include "reportrun/Statement.h"

#include "db/Query.h"
#include "db/Rows.h"
#include "engine/DataSource.h"

#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace report {

/// The report's rows as the layout reads them. A report that can be read a
/// span of orders at a time (ReportQueryAssembly::readsByOrder: the analytic
/// layout, and the synthetic one broken by order, whose orders follow as
/// text) runs its query for one span after the other, spans of 16 orders
/// doubling up to 256: the
/// first page waits only for the first span to be read and sorted, no sort
/// holds the whole report, and a pause between spans stays short. The
/// synthetic layout broken by product line (ReportQueryAssembly::readsByLine)
/// is read its first line a few products at a time (1, then 8, then 64
/// products, up to 256), so that its first page waits for one product's
/// rows, then a line, two lines, four and so on. A single order or packing
/// list runs its one statement whole; the recall list is a RecallList.
class REPORTRUN_EXPORT ReportRows : public engine::DataSource
{
public:
    /// Opens the rows of \a filters on \a connection up to the first one, in
    /// the company's order-entry mode (\a regionMode); \a whole is the
    /// report's statement for them. Throws db::Error.
    ReportRows(db::Connection& connection, const ReportRequest& filters, bool regionMode,
               const Statement& whole);
    ~ReportRows() override;

    int fieldCount() const override;
    QString fieldName(int index) const override;
    QVariant value(int index) const override;
    void first() override;
    void next() override;
    bool eof() const override;

    /// How many queries the rows take: the spans, or 1.
    int spanCount() const;

    /// The same rows, in the same order and on the same cursor, as the
    /// statement types them, for a spreadsheet: it starts writing once the
    /// first span is read, and holds no more than one span.
    db::Rows& cells();

private:
    class Cells final : public db::Rows
    {
    public:
        explicit Cells(ReportRows& rows) : rows_(rows) {}
        bool isOpen() const override { return true; }
        void open() override {}
        const std::vector<db::Column>& columns() const override;
        void first() override { rows_.first(); }
        void next() override { rows_.next(); }
        bool eof() const override { return rows_.eof(); }
        const db::Value& value(int i) const override;

    private:
        ReportRows& rows_;
    };

    void openFrom(std::size_t span);
    void spanLines(db::Connection& connection);

    ReportRequest filters_;
    bool regionMode_;
    std::vector<double> orders_;
    // Each span's orders, [from, to) in orders_.
    std::vector<std::pair<std::size_t, std::size_t>> spans_;
    // Or each span's lines and products, for the layout by product line.
    std::vector<ReportQueryAssembly::LineSpan> lineSpans_;
    std::size_t span_ = 0;
    bool moved_ = false;
    db::Query query_;
    Cells cells_{*this};
};

} // namespace report
