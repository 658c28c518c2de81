#pragma once

#include "scan/scancheck_export.h"

#include "reportrun/Statement.h"

namespace scan {

/// The loading check's own statements, over its two tables and the packing
/// list's truck. Every value is a bound parameter.
namespace CheckStatements {

/// The open checks of a packing list, oldest first.
SCANCHECK_EXPORT report::Statement openChecks(const db::Value& company, qint64 packingList);
/// Starts a check of a packing list by the session's user at \a station.
SCANCHECK_EXPORT report::Statement newCheck(const db::Value& company, qint64 packingList,
                                            const QString& station);
/// Who started the check, where, when, its end, state and reason.
SCANCHECK_EXPORT report::Statement check(qint64 check);
/// The scans of a check numbered after \a sequence, in their order.
SCANCHECK_EXPORT report::Statement scansAfter(qint64 check, qint64 sequence);

/// One scan as a station stores it.
struct StoredScan
{
    qint64 check = 0;
    qint64 sequence = 0;
    QString station;
    QString text;
    QString box;
    QString result;
    QString detail;
    db::Value kg;
    db::Value undoes;
};
SCANCHECK_EXPORT report::Statement insertScan(const StoredScan& scan);
/// Ends an open check with \a reason (null when nothing was missing).
SCANCHECK_EXPORT report::Statement finish(qint64 check, const QString& reason);

/// The packing list's plate, seal, container and driver.
SCANCHECK_EXPORT report::Statement packingList(qint64 packingList);
/// Whether the plant shipped a box of this number, whoever's it is.
SCANCHECK_EXPORT report::Statement boxExists(const QString& number);
/// The printed element string of every box of the packing list's orders.
SCANCHECK_EXPORT report::Statement labelTexts(const db::Value& company, qint64 packingList);

} // namespace CheckStatements
} // namespace scan
