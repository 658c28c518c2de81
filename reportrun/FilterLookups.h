#pragma once

#include "reportrun/reportrun_export.h"

#include "reportrun/FilterTable.h"
#include "reportrun/Statement.h"

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace report {

/// The code filters of the shipping-check window that have a lookup of their
/// own (the product lines have the picker instead).
enum class FilterLookup {
    Region,          ///< B_Regiao, nEdit6: a sales region or team by the mode
    PackingList,     ///< B_Romaneio, nEdit1
    Order,           ///< B_Pedido, nEdit2
    Agent,           ///< B_Agente, nEdit5
    Customer,        ///< B_Cliente, nEdit4
    Product,         ///< B_Produto, nEdit3
    ProductionOrder, ///< b_Op, nEdit7
    SlaughterLot,    ///< B_LoteAbate, nEdit8
};

/// What the window's lookups are narrowed by when a search button is
/// pressed: the mode, the company in the selector, the user's flag for
/// seeing every region, and the codes of the earlier filters (0 when a
/// filter is unchecked or empty, which narrows nothing).
struct LookupContext
{
    bool regionMode = true;      ///< Filtro_Digitacao_Pedido is exactly "R"
    db::Value company;           ///< CODIGO_EMPRESA of the company in the selector
    db::Value visualizarRegioes; ///< Q_Permissao's flag; null without an employee row
    double region = 0;           ///< nEdit6: region or team by the mode
    double packingList = 0;      ///< nEdit1
    double order = 0;            ///< nEdit2
    double agent = 0;            ///< nEdit5
};

/// How a lookup opens the search dialog: the 1-based column whose value comes
/// back, the column and the search mode ("Iniciado" 1, "Finalizado" 2,
/// "Contendo" 3) chosen at first.
struct LookupSettings
{
    int resultField = 1;
    int defaultField = 1;
    int defaultOperator = 1;
};

/// The single-value lookup that names a typed code, as session::LookupValue
/// takes it: SELECT field FROM table WHERE keyField = code AND (condition).
struct NameCheck
{
    QString table;
    QString field;
    QString keyField;
    QString condition;
};

/// The statements behind the search buttons of the shipping-check window and
/// the name checks run when a code field is left. Each lookup statement
/// starts with its program tag and follows the mode: sales regions with the
/// user's region permission, or sales teams with the user's membership.
/// The company and every narrowing code are bound parameters (numbers), so
/// the text of a lookup depends only on the lookup and the mode.
class REPORTRUN_EXPORT FilterLookups
{
public:
    /// The statement of \a lookup for \a context, one clause per line, with
    /// its parameters bound. The region lookup in region mode offers every
    /// region only when the user's flag reads exactly 1.
    static Statement statement(FilterLookup lookup, const LookupContext& context);
    /// The dialog's settings for \a lookup.
    static LookupSettings settings(FilterLookup lookup);
    /// The name check of the code field of \a lookup in the mode.
    static NameCheck nameCheck(FilterLookup lookup, bool regionMode);
    /// The name of \a code by nameCheck() on \a connection: the first
    /// column of the first row as text; empty when nothing is found, and
    /// equally empty for a code that offers() refuses for \a context, so a
    /// code of another company or outside the user's regions or teams reads
    /// like one that does not exist. Database errors propagate as db::Error.
    static QString lookupName(db::Connection& connection, FilterLookup lookup,
                              const LookupContext& context, qint64 code);
    /// The name nameCheck() gives \a code on \a connection, without asking
    /// whether the user may see it: for a code offers() already took.
    static QString nameOf(db::Connection& connection, FilterLookup lookup, bool regionMode,
                          qint64 code);
    /// Whether \a code is one the lookup of \a lookup would offer the user
    /// for the company and the mode of \a context, narrowed by no other
    /// filter: a code that does not exist, belongs to another company or
    /// lies outside the user's regions or teams is not. Database errors
    /// propagate as db::Error.
    static bool offers(db::Connection& connection, FilterLookup lookup,
                       const LookupContext& context, qint64 code);
    /// The lookup of the code filter \a filter (the product lines have none).
    static std::optional<FilterLookup> lookupOf(Filter filter);
    /// What the slaughter-lot label shows for lot \a number: the slaughter
    /// day and origin of the lot of \a day, or of the one lot of the number;
    /// for a number that several lots share (numbers start again over the
    /// years), how many there are with each day and origin; empty when there
    /// is none. Only lots whose meat reached an order of the company of
    /// \a context that the user may see count: any other reads as missing.
    static QString slaughterLotName(db::Connection& connection, const LookupContext& context,
                                    qint64 number, const QDate& day);
};

} // namespace report
