#pragma once

#include <QString>

#include <vector>

namespace scan {

/// Boxes and net weight of one order and product, or of the whole packing
/// list: expected by the plant's record, and scanned onto the truck.
struct TotalsLine
{
    qint64 order = 0;
    qint64 product = 0;
    QString productName;
    int expected = 0;
    int scanned = 0;
    double expectedKg = 0;
    double scannedKg = 0; ///< the labels' weights where they carry one

    int missing() const { return expected - scanned; }
};

struct CheckTotals
{
    std::vector<TotalsLine> lines; ///< by order, then product
    TotalsLine all;
};

} // namespace scan
