#pragma once

#include "scan/scancheck_export.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace scan {

/// The one result each scan of a loading check gets, stored with it by its
/// two-letter code.
enum class Result {
    Ok,            ///< OK: a box of the packing list, first scan, label as recorded
    Doubled,       ///< DU: a box already scanned in this check
    OtherList,     ///< OL: a box the plant shipped on another packing list
    Unknown,       ///< DE: no box of the plant, or a label that differs from its record
    Unreadable,    ///< IL: the scan is no label (DETALHE says why)
    WeightDiffers, ///< PE: the label's net weight is off the recorded one beyond the tolerance
    ShelfLife,     ///< VA: expired, or less shelf life left than the customer takes
    Undo,          ///< DF: takes back an earlier scan of the station
};

SCANCHECK_EXPORT QString resultCode(Result result);
/// The result of a stored code; nullopt for a code this program does not know.
SCANCHECK_EXPORT std::optional<Result> resultOfCode(const QString& code);
/// Whether a box scanned with \a result is on the truck for the check's
/// totals: a first scan of a box of the packing list, its weight off or not.
SCANCHECK_EXPORT bool loads(Result result);

/// One stored scan of a check, as read back from the database.
struct Scan
{
    qint64 sequence = 0;
    QDateTime at;
    QString user;
    QString station;
    QString text;   ///< what the scanner sent (bytes as Latin-1)
    QString box;    ///< the box it named, as the packing list knows it
    Result result = Result::Unreadable;
    QString detail; ///< by result: the other packing list, the first scan, the refusal, ...
    std::optional<double> kg; ///< the label's net weight
    qint64 undoes = 0;        ///< of an undo: the scan it takes back
    bool undone = false;      ///< taken back by a later undo
};

} // namespace scan
