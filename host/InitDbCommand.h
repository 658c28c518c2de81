#pragma once

#include <QStringList>
#include <QTextStream>

namespace host {

/// `expedicao init-db FILE [--boxes N] [--variant N] [--force]`: creates the
/// embedded ERP server in a new database file and fills it with a generated
/// plant of N shipped boxes (default 5,000) of variant N (default 1). The
/// file is made 0600 beside the name and renamed to it only when whole; an
/// existing plant is replaced only with --force and only when no other
/// connection holds it (host::PlantSwap). When no role password is
/// configured, a new one is stored in the user's settings file; when it
/// cannot be, nothing is generated and the reason is told. Progress goes
/// to \a err on one line; the rows per table, the time taken and the rows per
/// second to \a out. Returns the process exit code.
int runInitDbCommand(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace host
