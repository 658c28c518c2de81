#include "reportrun/ReportRows.h"

#include "reportrun/ReportQueryAssembly.h"

#include <algorithm>

namespace report {

namespace {

constexpr std::size_t kFirstSpan = 16;
constexpr std::size_t kLargestSpan = 256;

} // namespace

ReportRows::ReportRows(db::Connection& connection, const ReportRequest& filters, bool regionMode,
                       const Statement& whole)
    : filters_(filters), regionMode_(regionMode), query_(connection)
{
    if (!ReportQueryAssembly::readsByOrder(filters_)) {
        whole.applyTo(query_);
        query_.open();
        return;
    }
    std::vector<double>& orders = orders_;
    {
        db::Query numbers(connection);
        ReportQueryAssembly::orderNumbers(filters_).applyTo(numbers);
        for (numbers.open(); !numbers.eof(); numbers.next()) {
            if (!numbers.value(0).isNull())
                orders.push_back(numbers.value(0).toDouble());
        }
    }
    // No order at all: the whole statement, empty, still names the columns.
    if (orders.empty()) {
        whole.applyTo(query_);
        query_.open();
        return;
    }
    std::size_t size = kFirstSpan;
    for (std::size_t i = 0; i < orders.size(); i += size, size = std::min(2 * size, kLargestSpan))
        spans_.emplace_back(i, std::min(i + size, orders.size()));
    openFrom(0);
}

ReportRows::~ReportRows() = default;

// The first span with rows, from \a span on; past the last one the rows end.
void ReportRows::openFrom(std::size_t span)
{
    for (span_ = span; span_ < spans_.size(); ++span_) {
        const auto& [from, to] = spans_[span_];
        if (ReportQueryAssembly::ordersAsText(filters_))
            ReportQueryAssembly::reportStatement(
                filters_, regionMode_,
                std::vector<double>(orders_.begin() + std::ptrdiff_t(from),
                                    orders_.begin() + std::ptrdiff_t(to)))
                .applyTo(query_);
        else
            ReportQueryAssembly::reportStatement(filters_, regionMode_, orders_[from],
                                                 orders_[to - 1])
                .applyTo(query_);
        query_.open();
        if (!query_.eof())
            return;
    }
}

int ReportRows::spanCount() const
{
    return spans_.empty() ? 1 : int(spans_.size());
}

db::Rows& ReportRows::cells()
{
    return cells_;
}

const std::vector<db::Column>& ReportRows::Cells::columns() const
{
    return rows_.query_.columns();
}

const db::Value& ReportRows::Cells::value(int i) const
{
    return rows_.query_.value(i);
}

int ReportRows::fieldCount() const
{
    return query_.isOpen() ? int(query_.columns().size()) : 0;
}

QString ReportRows::fieldName(int index) const
{
    return index >= 0 && index < fieldCount() ? query_.columns()[std::size_t(index)].name
                                              : QString();
}

QVariant ReportRows::value(int index) const
{
    if (eof() || index < 0 || index >= fieldCount())
        return {};
    return query_.value(index).toVariant();
}

void ReportRows::first()
{
    if (!moved_)
        return;
    moved_ = false;
    if (spans_.empty())
        query_.first();
    else
        openFrom(0);
}

void ReportRows::next()
{
    if (eof())
        return;
    moved_ = true;
    query_.next();
    if (query_.eof() && !spans_.empty())
        openFrom(span_ + 1);
}

bool ReportRows::eof() const
{
    return !query_.isOpen() || query_.eof();
}

} // namespace report
