#pragma once

#include "scan/scancheck_export.h"

#include "scan/CheckSettings.h"
#include "scan/CheckTotals.h"
#include "scan/ExpectedBox.h"
#include "scan/ScanResult.h"

#include "db/Value.h"

#include <QCoreApplication>
#include <QDate>

#include <memory>
#include <stdexcept>
#include <vector>

namespace db {
class Connection;
}

namespace scan {

/// Why a check cannot open, take a scan or finish, in the clerk's words.
class SCANCHECK_EXPORT CheckRefused : public std::runtime_error
{
public:
    explicit CheckRefused(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

/// Which packing list a station checks, for which company, and how.
struct CheckRequest
{
    db::Value company;
    qint64 packingList = 0;
    QString station;
    CheckSettings settings;
    QDate today; ///< the day shelf life counts from; null: today
};

/// The check of one packing list at the loading dock: every box the
/// packing list shipped (within the user's rights) against the labels
/// scanned onto the truck. Each scan is stored, and committed, before its
/// result is returned; an undo is stored as a scan of its own. The check
/// lives in the database, not in this object: a check left open (a crash, a
/// power cut) is resumed as it was by the next open(), and two stations
/// loading one truck share it, each seeing the other's scans.
class SCANCHECK_EXPORT LoadingCheck
{
    Q_DECLARE_TR_FUNCTIONS(scan::LoadingCheck)

public:
    /// Opens the packing list's open check, or starts one, on \a connection
    /// (which must outlive the check). Throws CheckRefused when the company
    /// is not the user's or the packing list has no shipped item the user
    /// may see; db::Error on a database failure.
    static std::unique_ptr<LoadingCheck> open(db::Connection& connection,
                                              const CheckRequest& request);
    ~LoadingCheck();
    LoadingCheck(const LoadingCheck&) = delete;
    LoadingCheck& operator=(const LoadingCheck&) = delete;

    qint64 id() const;
    /// Whether open() found the check already started.
    bool resumed() const;
    QString startedBy() const;
    QString station() const;
    QDateTime started() const;
    QDateTime ended() const;
    QString reason() const;
    bool finished() const;
    const PackingListHeader& packingList() const;
    /// How strictly the station checks, as the check was opened.
    const CheckSettings& settings() const;
    const std::vector<ExpectedBox>& expected() const;

    /// Reads, stores and judges one scan (bytes as the scanner sent them),
    /// after the scans every station stored before it. Returns the stored
    /// scan. Throws CheckRefused when the check is finished, db::Error.
    Scan scan(QByteArrayView raw);
    /// Takes back this station's last scan that nothing took back yet;
    /// the stored undo, or nullopt when there is none.
    std::optional<Scan> undoLast();
    /// Reads the scans other stations stored since the last look, and
    /// whether the check was finished meanwhile. True when anything changed.
    bool refresh();
    /// Every scan of the check, undos included, in their order.
    const std::vector<Scan>& scans() const;

    bool isScanned(const ExpectedBox& box) const;
    std::vector<ExpectedBox> missing() const;
    CheckTotals totals() const;
    /// Whether anything differs from the packing list: a box missing, or a
    /// scan (not taken back) with a result other than ok.
    bool hasDiscrepancies() const;

    /// Ends the check. With boxes missing it needs \a reason. Throws
    /// CheckRefused (no reason, or already finished), db::Error.
    void finish(const QString& reason);

    /// The clerk's line for \a scan, in the module's language.
    QString describe(const Scan& scan) const;
    /// The name of a result, as the report's sections and the command print it.
    static QString resultName(Result result);
    /// The line that says which check a station joined: new or resumed, by
    /// whom and where it was started.
    QString openingText() const;
    /// The totals of one order and product, or of the whole packing list
    /// when \a line is CheckTotals::all.
    static QString totalsText(const TotalsLine& line, bool whole);

private:
    struct Private;
    explicit LoadingCheck(std::unique_ptr<Private> d);
    std::unique_ptr<Private> const d;
};

} // namespace scan
