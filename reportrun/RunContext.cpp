#include "reportrun/RunContext.h"

#include "reportrun/ReportQueryAssembly.h"
#include "reportrun/ReportStatements.h"

#include "db/Error.h"
#include "db/Query.h"
#include "session/SessionStatements.h"

#include <QCoreApplication>

namespace report {

using namespace Qt::StringLiterals;

namespace {

// The company as the selector lists it, and whether the user may work with it.
void readCompany(db::Connection& connection, RunContext& c)
{
    db::Query q(connection);
    statements::companies().applyTo(q);
    for (q.open(); !q.eof(); q.next()) {
        if (!c.company.isNull() && q.field(u"CODIGO_EMPRESA"_s).toInt() == c.company.toInt()) {
            c.userCompany = true;
            c.companyName = q.field(u"RAZAO_SOCIAL"_s).toString();
            c.sif = q.field(u"SIF"_s);
            return;
        }
    }
}

// A company without its parameter row works by sales region; any value but
// exactly "R", an empty one included, by sales team.
bool readRegionMode(db::Connection& connection, const db::Value& company)
{
    db::Query q(connection);
    statements::orderEntryFilter(company.isNull() ? 0.0 : company.toDouble()).applyTo(q);
    q.open();
    return q.eof() || q.field(u"filtro_digitacao_pedido"_s).toString() == u"R"_s;
}

QString readUser(db::Connection& connection)
{
    db::Query q(connection);
    q.sql() = session::statements::databaseUser();
    q.open();
    return q.eof() ? QString() : q.value(0).toString();
}

db::Value readPermission(db::Connection& connection)
{
    db::Query q(connection);
    statements::regionPermission().applyTo(q);
    q.open();
    return q.eof() ? db::Value() : q.value(0);
}

// A logo is decoration: the report prints without one when it cannot be read.
QImage readLogo(db::Connection& connection, const db::Value& company)
{
    try {
        db::Query q(connection);
        statements::companyLogo(company).applyTo(q);
        q.open();
        if (q.eof() || q.value(0).isNull())
            return {};
        return QImage::fromData(q.value(0).toBlob());
    } catch (const db::Error&) {
        return {};
    }
}

// Each ticked code is asked once whether the user's lookup offers it, and
// named only then: a code of another company or outside the user's regions
// or teams has no name.
void readCodes(db::Connection& connection, const ReportRequest& request, RunContext& c)
{
    const LookupContext lookups = c.lookupContext();
    for (const FilterEntry& entry : filterTable()) {
        const std::optional<FilterLookup> lookup = FilterLookups::lookupOf(entry.id);
        if (!lookup || !entry.on(request) || (request.*entry.code).code <= 0)
            continue;
        const qint64 code = (request.*entry.code).code;
        RunContext::Code found;
        found.offered = FilterLookups::offers(connection, *lookup, lookups, code);
        if (found.offered)
            found.name = FilterLookups::nameOf(connection, *lookup, c.regionMode, code);
        c.codes.emplace(entry.id, found);
    }
}

bool readShippedItems(db::Connection& connection, const ReportRequest& request,
                      const RunContext& c)
{
    const qint64 packingList = request.packingList.on ? request.packingList.code : 0;
    const qint64 order = request.order.on ? request.order.code : 0;
    if (packingList <= 0 && order <= 0)
        return true;
    db::Query q(connection);
    statements::shippedItems(double(packingList), double(order), request.company, c.regionMode)
        .applyTo(q);
    q.open();
    return !q.eof();
}

// Every lot of the number (of the day, when one is given) that reached an
// order the user may see, as "42 - abate 01/12/2024 - Fazenda Santa Rita".
QStringList readLots(db::Connection& connection, const ReportRequest& request,
                     const RunContext& c)
{
    if (!request.slaughterLot.on || request.slaughterLot.code <= 0)
        return {};
    db::Query q(connection);
    ReportQueryAssembly::slaughterLots(double(request.slaughterLot.code), request.slaughterDate,
                                       request.company, c.regionMode)
        .applyTo(q);
    QStringList lots;
    for (q.open(); !q.eof(); q.next()) {
        const QString number = q.field(u"NUMERO_LOTE"_s).toString();
        const QDateTime day = q.field(u"DATA_ABATE"_s).toDateTime();
        const QString origin = q.field(u"ORIGEM"_s).toString();
        lots << QCoreApplication::translate("report::ShippingCheckRun", "%1 - abate %2 - %3")
                    .arg(number, day.toString(u"dd/MM/yyyy"_s), origin);
    }
    return lots;
}

// The companies the user may work with, in the selector's order.
std::vector<db::Value> userCompanies(db::Connection& connection)
{
    db::Query q(connection);
    statements::companies().applyTo(q);
    std::vector<db::Value> companies;
    for (q.open(); !q.eof(); q.next())
        companies.push_back(q.field(u"CODIGO_EMPRESA"_s));
    return companies;
}

RunContext readOne(db::Connection& connection, const ReportRequest& request);

// A recall over every company of the user finds its lot and each ticked code
// in any of them: a lot or a customer of one company is no error in another.
void readCovered(db::Connection& connection, const ReportRequest& request, RunContext& c)
{
    if (!request.allCompanies) {
        if (c.userCompany)
            c.covered.push_back(c);
        return;
    }
    for (const db::Value& company : userCompanies(connection)) {
        // The selector's company was read already.
        if (c.userCompany && company.toInt() == c.company.toInt()) {
            c.covered.push_back(c);
            continue;
        }
        ReportRequest one = request;
        one.company = company;
        c.covered.push_back(readOne(connection, one));
    }
    c.lots.clear();
    c.shippedItems = false;
    for (const RunContext& one : c.covered) {
        for (const QString& lot : one.lots) {
            if (!c.lots.contains(lot))
                c.lots << lot;
        }
        c.shippedItems = c.shippedItems || one.shippedItems;
        for (const auto& [filter, code] : one.codes) {
            RunContext::Code& merged = c.codes[filter];
            if (code.offered && !merged.offered)
                merged = code;
        }
    }
    c.userCompany = !c.covered.empty();
}

RunContext readOne(db::Connection& connection, const ReportRequest& request)
{
    RunContext c;
    c.company = request.company;
    readCompany(connection, c);
    c.regionMode = readRegionMode(connection, c.company);
    c.user = readUser(connection);
    c.visualizarRegioes = readPermission(connection);
    c.logo = readLogo(connection, c.company);
    readCodes(connection, request, c);
    c.shippedItems = readShippedItems(connection, request, c);
    c.lots = readLots(connection, request, c);
    return c;
}

} // namespace

RunContext RunContext::read(db::Connection& connection, const ReportRequest& request)
{
    RunContext c = readOne(connection, request);
    if (request.recall())
        readCovered(connection, request, c);
    return c;
}

QString RunContext::restriction() const
{
    if (!regionMode)
        return QCoreApplication::translate("report::ShippingCheckRun",
                                           "Lista restrita às equipes de venda do usuário: pedidos "
                                           "de outras equipes não aparecem.");
    if (!seesEverything())
        return QCoreApplication::translate("report::ShippingCheckRun",
                                           "Lista restrita às regiões de venda do usuário: pedidos "
                                           "de outras regiões não aparecem.");
    return {};
}

bool RunContext::seesEverything() const
{
    return regionMode && !visualizarRegioes.isNull() && visualizarRegioes.toDouble() == 1;
}

LookupContext RunContext::lookupContext() const
{
    LookupContext context;
    context.regionMode = regionMode;
    context.company = company;
    context.visualizarRegioes = visualizarRegioes;
    return context;
}

const RunContext::Code* RunContext::code(Filter filter) const
{
    const auto it = codes.find(filter);
    return it == codes.end() ? nullptr : &it->second;
}

} // namespace report
