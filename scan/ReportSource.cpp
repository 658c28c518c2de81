/*
 * Answers a loading check's questions by running the report's own statements and turning their
 * rows into boxes. The constructor reads the run context once and keeps the mode and the user's
 * right; the report queries made later are built with that stored mode and the same company.
 * expectedBoxes gives the list a scan is compared with, and the scan judgement turns to
 * boxElsewhere only for a number that list does not hold.
 */
#include "scan/ReportSource.h"

#include "scan/CheckStatements.h"

#include "db/Query.h"
#include "reportrun/ReportQueryAssembly.h"
#include "reportrun/ReportStatements.h"
#include "reportrun/RunContext.h"

#include <QSet>

namespace scan {

using namespace Qt::StringLiterals;
using report::ReportQueryAssembly;

namespace {

// The report delivers dates as text; text in another form gives an invalid QDate, and the label
// comparison then skips that date.
QDate reportDate(const db::Value& v)
{
    return QDate::fromString(v.toString(), u"dd/MM/yyyy"_s);
}

// Null becomes an empty string, not "0", so a box without a lot stays distinct from lot 0.
QString wholeNumber(const db::Value& v)
{
    return v.isNull() ? QString() : QString::number(v.toInt());
}

ExpectedBox expectedBox(const db::Query& q)
{
    ExpectedBox b;
    b.box = q.field(u"CAIXA"_s).toString();
    b.order = q.field(u"NUMERO_PEDIDO"_s).toInt();
    b.product = q.field(u"COD_PRODUTO"_s).toInt();
    b.productName = q.field(u"DESC_PRODUTO"_s).toString();
    b.line = q.field(u"CODIGO_LINHA"_s).toString();
    b.lineName = q.field(u"DESCRICAO_LINHA"_s).toString();
    b.netKg = q.field(u"PESO"_s).toDouble();
    b.production = reportDate(q.field(u"PRODUCAO"_s));
    b.expiry = reportDate(q.field(u"VALIDADE"_s));
    b.lot = wholeNumber(q.field(u"ID_TABELA_PCP"_s));
    return b;
}

} // namespace

// The company's mode and whether the user may work with it come from the
// report's own run context, read as a report run reads it.
ReportSource::ReportSource(db::Connection& connection, const db::Value& company)
    : connection_(connection), company_(company)
{
    report::ReportRequest request;
    request.company = company;
    const report::RunContext context = report::RunContext::read(connection_, request);
    regionMode_ = context.regionMode;
    userCompany_ = context.userCompany;
}

bool ReportSource::userCompany() const
{
    return userCompany_;
}

bool ReportSource::hasShippedItems(qint64 packingList) const
{
    db::Query q(connection_);
    report::statements::shippedItems(double(packingList), 0, company_, regionMode_).applyTo(q);
    q.open();
    return !q.eof();
}

std::vector<ExpectedBox> ReportSource::expectedBoxes(qint64 packingList) const
{
    report::ReportRequest f;
    f.company = company_;
    f.layout = report::Layout::Analitico;
    f.packingList = report::CodeFilter{true, packingList};
    db::Query q(connection_);
    ReportQueryAssembly::reportStatement(f, regionMode_).applyTo(q);
    // An order invoiced twice lists its boxes once per invoice: a box is
    // loaded once.
    std::vector<ExpectedBox> boxes;
    // The first row of a box wins; the set only tests for repeats, while the vector keeps the
    // report's order.
    QSet<QString> seen;
    for (q.open(); !q.eof(); q.next()) {
        ExpectedBox b = expectedBox(q);
        if (!seen.contains(b.box)) {
            seen.insert(b.box);
            boxes.push_back(std::move(b));
        }
    }
    return boxes;
}

BoxElsewhere ReportSource::boxElsewhere(const QString& number) const
{
    BoxElsewhere where;
    {
        db::Query q(connection_);
        CheckStatements::boxExists(number).applyTo(q);
        q.open();
        where.exists = !q.eof();
    }
    if (!where.exists)
        return where;
    // A box that exists but gets no row here keeps packingList empty: the scan is still judged
    // OtherList, with no list number to show.
    report::ReportRequest f;
    f.company = company_;
    f.layout = report::Layout::Analitico;
    f.box = report::TextFilter{true, number};
    db::Query q(connection_);
    ReportQueryAssembly::reportStatement(f, regionMode_).applyTo(q);
    for (q.open(); !q.eof(); q.next()) {
        // Rows without a packing list are passed over; the first one that has a number decides.
        if (!q.field(u"NUMERO_ROMANEIO"_s).isNull()) {
            where.packingList = q.field(u"NUMERO_ROMANEIO"_s).toInt();
            break;
        }
    }
    return where;
}

} // namespace scan
