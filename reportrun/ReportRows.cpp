/*
 * Serves the report's rows through one query that is reopened for each span of orders or product
 * lines, so that a reader sees a single unbroken list. The constructor works out the spans and
 * opens the first one that has rows; next() moves on to another span when the current one runs
 * out, and first() goes back to the start. When both span lists are empty, the whole statement was
 * run at once. The data source and the cells() view share this cursor, so moving one moves the
 * other.
 */
#include "reportrun/ReportRows.h"

#include "reportrun/ReportQueryAssembly.h"

#include <algorithm>

namespace report {

namespace {

constexpr std::size_t kFirstSpan = 16;
// Caps the spans of orders, of lines and of products alike.
constexpr std::size_t kLargestSpan = 256;

} // namespace

ReportRows::ReportRows(db::Connection& connection, const ReportRequest& filters, bool regionMode,
                       const Statement& whole)
    : filters_(filters), regionMode_(regionMode), query_(connection)
{
    // Reading by line is tested first and leaves spans_ empty, so at most one of the two span
    // lists is ever filled; the other methods rely on that to tell the modes apart.
    if (ReportQueryAssembly::readsByLine(filters_)) {
        spanLines(connection);
        // Without any line, coded or not, there is no span to open, and a query never opened would
        // leave fieldCount() at 0.
        if (lineSpans_.empty()) {
            whole.applyTo(query_);
            query_.open();
        } else {
            openFrom(0);
        }
        return;
    }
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
    // The step uses the old size before the size doubles, so spans neither overlap nor leave a
    // gap: 100 orders give [0,16), [16,48) and [48,100).
    for (std::size_t i = 0; i < orders.size(); i += size, size = std::min(2 * size, kLargestSpan))
        spans_.emplace_back(i, std::min(i + size, orders.size()));
    openFrom(0);
}

ReportRows::~ReportRows() = default;

// The lines in the report's order, in spans of 1, 2, 4 lines and so on up to
// 256, the line without a code, which sorts last, with the last of them; but
// first the first line's products, in spans of 1, 8, 64, then 256 products,
// the product without a code, which sorts last, with the last of them. A
// first line without a code, or whose products are not known by code, is
// read whole.
void ReportRows::spanLines(db::Connection& connection)
{
    std::vector<db::Value> lines;
    bool lineWithoutCode = false;
    {
        db::Query q(connection);
        ReportQueryAssembly::productLines(filters_).applyTo(q);
        for (q.open(); !q.eof(); q.next()) {
            if (q.value(0).isNull())
                lineWithoutCode = true;
            else
                lines.push_back(q.value(0));
        }
    }
    std::vector<QString> keys;
    if (!lines.empty()) {
        db::Query products(connection);
        ReportQueryAssembly::productKeys(filters_, lines.front()).applyTo(products);
        for (products.open(); !products.eof(); products.next())
            keys.push_back(products.value(0).toString());
    }
    std::size_t next = 0; // the first line not in a span yet
    std::size_t size = 1;
    // With 100 products the spans are [0,1), [1,9), [9,73) and [73,100); only the last reaches the
    // end and so also takes the product without a code. Setting next to 1 keeps the first line
    // from being read a second time below.
    for (std::size_t i = 0; i < keys.size(); i += size, size = std::min(8 * size, kLargestSpan)) {
        ReportQueryAssembly::LineSpan span;
        span.lines = {lines.front()};
        span.someProducts = true;
        span.products.assign(keys.begin() + std::ptrdiff_t(i),
                             keys.begin() + std::ptrdiff_t(std::min(i + size, keys.size())));
        span.productWithoutCode = i + size >= keys.size();
        lineSpans_.push_back(std::move(span));
        next = 1;
    }
    size = 1;
    for (; next < lines.size(); next += size, size = std::min(2 * size, kLargestSpan)) {
        ReportQueryAssembly::LineSpan span;
        span.lines.assign(lines.begin() + std::ptrdiff_t(next),
                          lines.begin() + std::ptrdiff_t(std::min(next + size, lines.size())));
        lineSpans_.push_back(std::move(span));
    }
    if (lineWithoutCode) {
        // A span limited to some products of the first line cannot also carry the line without a
        // code, so that line then gets a span of its own.
        if (lineSpans_.empty() || lineSpans_.back().someProducts)
            lineSpans_.emplace_back();
        lineSpans_.back().lineWithoutCode = true;
    }
}

// The first span with rows, from \a span on; past the last one the rows end.
void ReportRows::openFrom(std::size_t span)
{
    if (!lineSpans_.empty()) {
        // span_ stays on the span that was opened, which is where next() resumes. If no later span
        // has rows, query_ is left on the last one opened, at its end, so eof() holds and the
        // columns can still be read.
        for (span_ = span; span_ < lineSpans_.size(); ++span_) {
            ReportQueryAssembly::reportStatement(filters_, regionMode_, lineSpans_[span_])
                .applyTo(query_);
            query_.open();
            if (!query_.eof())
                return;
        }
        return;
    }
    for (span_ = span; span_ < spans_.size(); ++span_) {
        const auto& [from, to] = spans_[span_];
        // The orders go either as a list or as the first and last number of the span. The end is
        // exclusive, hence to - 1: [16,48) passes orders_[16] and orders_[47]. No span is empty,
        // so to - 1 is never below from.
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
    if (!lineSpans_.empty())
        return int(lineSpans_.size());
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
    // Unlike ReportRows::value(), this checks neither the index nor the end of the rows; the
    // caller must be on a row.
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
    // Still on the first row since opening, so the query is not run again for a reader that
    // rewinds before it starts.
    if (!moved_)
        return;
    moved_ = false;
    if (spans_.empty() && lineSpans_.empty())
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
    // The next span is opened as soon as the last row of this one is passed, skipping spans
    // without rows, so the reader never sees an end between two spans.
    if (query_.eof() && (!spans_.empty() || !lineSpans_.empty()))
        openFrom(span_ + 1);
}

bool ReportRows::eof() const
{
    // Because next() and openFrom() leave a finished span at once, the end of query_ is the end of
    // the report.
    return !query_.isOpen() || query_.eof();
}

} // namespace report
