#pragma once

#include "scan/scancheck_export.h"

#include "scan/BoxLabels.h"

#include <QCoreApplication>

#include <vector>

namespace scan {

/// The box labels of a packing list printed again, five to an A4 page: the
/// product, order, box number, weight and dates, and the GS1-128 barcode
/// (Code 128 of the box number for a box without an element string) with
/// its human-readable line "(01)...(3102)...".
class SCANCHECK_EXPORT LabelSheet
{
    Q_DECLARE_TR_FUNCTIONS(scan::LabelSheet)

public:
    /// Writes \a labels to \a path as a PDF file; the file appears complete
    /// or not at all. Throws CheckRefused when the barcode library refuses a
    /// label's data, files::FileError when the file cannot be written.
    static void writePdf(const std::vector<BoxLabel>& labels, const QString& path);
};

} // namespace scan
