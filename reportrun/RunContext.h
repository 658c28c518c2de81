#pragma once

#include "reportrun/reportrun_export.h"

#include "reportrun/FilterLookups.h"
#include "reportrun/FilterTable.h"
#include "reportrun/ReportRequest.h"

#include "db/Value.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace db {
class Connection;
}

namespace report {

/// What one run of the report knows of its company, its user and the user's
/// rights, read once at the start of the run from the connection the run is
/// given, and passed by value to the checks, the print-time texts and the
/// layouts. Nothing of it comes from the caller: a request cannot make a
/// team-mode company report by region, nor name a lot or a code the user may
/// not see.
struct REPORTRUN_EXPORT RunContext
{
    /// A ticked code as the filter's lookup offers it to the user.
    struct Code
    {
        bool offered = false; ///< of the company, within the user's regions or teams
        QString name;         ///< what the filter's label names it; empty when not offered
    };

    QString user;        ///< the session's login, as USER gives it
    db::Value company;   ///< CODIGO_EMPRESA of the request
    bool userCompany = false; ///< one of the companies the user may work with
    QString companyName; ///< as the window's selector shows it: "( 1) LEGAL NAME"
    db::Value sif;       ///< the company's inspection number; null without one
    /// The company's order-entry filter is exactly "R", or it has no
    /// parameter row: orders by sales region; else by sales team.
    bool regionMode = true;
    db::Value visualizarRegioes; ///< the user's flag for every region; null without an employee row
    QImage logo;                 ///< the company's logo; null without one
    /// The ticked code filters of the request that name a code (> 0).
    std::map<Filter, Code> codes;
    /// The packing list or order of the request has a shipped item in an
    /// order the user may see (true when it names neither).
    bool shippedItems = true;
    /// The lots of the slaughter-lot filter that reached an order of the
    /// company the user may see, "42 - abate 01/12/2024 - Fazenda Santa
    /// Rita" each; empty without the filter.
    QStringList lots;
    /// The companies a recall list covers, each read as a run of its own
    /// (its name, inspection number, order-entry mode and lots): every
    /// company the user may work with for "Todas as empresas", else the
    /// request's company when it is the user's. Empty for the other layouts.
    /// For "Todas as empresas" the lots and the ticked codes above are those
    /// of every covered company together.
    std::vector<RunContext> covered;

    /// Reads the context of \a request on \a connection: the company and its
    /// mode, the user and the permission row, the logo, the codes the
    /// request names, its packing list's or order's shipped items and its
    /// lots, and for a recall list every company it covers. Throws
    /// db::Error.
    static RunContext read(db::Connection& connection, const ReportRequest& request);

    /// Whether the user sees every order of the company: in region mode a
    /// flag of exactly 1; in team mode never, as only the user's teams count.
    bool seesEverything() const;
    /// What the lookups of the company offer the user, narrowed by nothing.
    LookupContext lookupContext() const;
    /// The ticked code of \a filter, or null when the request names none.
    const Code* code(Filter filter) const;
    /// The line that says the user's rights leave orders of this company
    /// out: in team mode always, as only the user's teams are listed; in
    /// region mode for a user who may not see every region. Empty otherwise.
    QString restriction() const;
};

} // namespace report
