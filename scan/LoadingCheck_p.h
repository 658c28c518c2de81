#pragma once

// Not part of the API: the state of a loading check, shared by its files.

#include "scan/LoadingCheck.h"
#include "scan/ReportSource.h"

#include <QHash>

namespace scan {

/// What a scan was judged to be before it is stored.
struct Judgement
{
    Result result = Result::Unreadable;
    QString box;
    QString detail;
    std::optional<double> kg;
};

struct LoadingCheck::Private
{
    Private(db::Connection& c, const CheckRequest& r) : connection(c), request(r), source(c, r.company) {}

    db::Connection& connection;
    CheckRequest request;
    ReportSource source;
    qint64 id = 0;
    bool resumed = false;
    QString startedBy;
    QString startStation;
    QDateTime started;
    QDateTime ended;
    QString reason;
    bool finished = false;
    PackingListHeader header;
    std::vector<ExpectedBox> expected;
    QHash<QString, std::size_t> expectedIndex; ///< by the report's box number
    std::vector<Scan> scans;
    QHash<qint64, std::size_t> scanIndex; ///< by sequence
    QHash<QString, qint64> loaded;        ///< box -> the scan that put it on the truck
    qint64 lastSequence = 0;

    /// The expected box a label's number names, nullptr when none.
    const ExpectedBox* find(const QString& number) const;
    Judgement judge(QByteArrayView raw) const;
    Judgement judgeBox(const labels::Label& label, const ExpectedBox& box) const;
    bool readOpenCheck();
    void apply(Scan scan);
    /// Stores \a j as the next scan; false when another station took the
    /// number first.
    bool store(const Judgement& j, const QString& text, qint64 undoes);
};

} // namespace scan
