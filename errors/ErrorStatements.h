#pragma once

#include "errors/errors_export.h"

#include <QString>
#include <QStringList>

/// The texts of the error window's statements and of the accounting-
/// inconsistency listing, each written once, for the window that sends it
/// and for the statement corpus that runs it on the embedded database. Each
/// function returns the lines exactly as the window's query holds them.
namespace errors::statements {

/// The ERP's wording of a failure's text as MENSAGEM; binds :1.
ERRORS_EXPORT QStringList errorWording();
/// Writes out the accounting inconsistencies the server recorded in the
/// session.
ERRORS_EXPORT QStringList recordInconsistencies();
/// Forgets the recorded inconsistencies and empties their table, so the next
/// posting starts from nothing.
ERRORS_EXPORT QStringList clearInconsistencies();
/// The inconsistencies for the listing, by date and kind; DESCRICAO is the
/// description cut for the grid, DESCRICAO_ERRO the whole one for the report.
ERRORS_EXPORT QStringList inconsistencyListing();

} // namespace errors::statements
