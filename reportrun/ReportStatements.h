#pragma once

#include "reportrun/reportrun_export.h"

#include "reportrun/Statement.h"

namespace report {

/// The statements of the shipping-check report written in the program (the
/// report query's own texts are stored in reportrun/sql), each in one place
/// for the window, the report run, the statement corpus and the benchmarks.
/// Every value is a bound parameter.
namespace statements {

/// Q_Empresa: the companies the user may work with, by their composed name
/// "( 1) LEGAL NAME", which orders them by code.
REPORTRUN_EXPORT Statement companies();
/// Q_Permissao: the user's flag for seeing every sales region.
REPORTRUN_EXPORT Statement regionPermission();
/// The company's order-entry filter parameter ("R": by sales region).
REPORTRUN_EXPORT Statement orderEntryFilter(double company);
/// Whether the packing list and order (0: any) have a shipped item in an
/// order of \a company that the user may see in the mode (\a regionMode:
/// by sales region, else by sales team): the first half finds items whose
/// order was invoiced into the packing list, the second items whose order
/// is assigned to it.
REPORTRUN_EXPORT Statement shippedItems(double packingList, double order, const db::Value& company,
                                        bool regionMode);
/// The logo of \a company, the one the report is for.
REPORTRUN_EXPORT Statement companyLogo(const db::Value& company);
/// The observations of every order of a packing list, in order number.
REPORTRUN_EXPORT Statement packingListObservations(double packingList);
/// Q_Linhas: the product lines the picker offers, by description.
REPORTRUN_EXPORT Statement productLines();

} // namespace statements
} // namespace report
