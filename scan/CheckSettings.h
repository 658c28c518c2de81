#pragma once

#include "scan/scancheck_export.h"

#include "labels/LabelReader.h"

#include <QString>

namespace scan {

/// How strictly a station checks: the weight a label may differ from the
/// plant's record, the shelf life a box must have left, and how its scanner
/// sends the group separator.
///
/// | setting                  | environment                     | settings key              |
/// |--------------------------|---------------------------------|---------------------------|
/// | tolerance in kg          | EXPEDICAO_SCAN_TOLERANCE_KG     | scan/weightToleranceKg    |
/// | tolerance in %           | EXPEDICAO_SCAN_TOLERANCE_PCT    | scan/weightTolerancePct   |
/// | minimum shelf life, days | EXPEDICAO_SCAN_MIN_SHELF_DAYS   | scan/minimumShelfLifeDays |
/// | separator substitute     | EXPEDICAO_SCAN_SEPARATOR        | scan/separator            |
///
/// The separator substitute "ESC" stands for the escape character.
struct SCANCHECK_EXPORT CheckSettings
{
    double toleranceKg = 0.05;
    double tolerancePercent = 0.5;
    int minimumShelfLifeDays = 0;
    labels::ReaderOptions reader;

    /// The weight a label of \a expectedKg may differ by: the larger of the
    /// two tolerances.
    double tolerance(double expectedKg) const;
    /// The station's settings: each from its environment variable, else
    /// from the user's settings file, else the default above. A value that
    /// is no number keeps the default.
    static CheckSettings fromSettings();
};

} // namespace scan
