#pragma once

#include "scanwindow/scanwindow_export.h"

#include "labels/Label.h"

#include <QLocale>
#include <QString>

namespace scanwindow {

/// A box label as the clerk reads it: every element with its identifier in
/// brackets, weights in kilograms and dates as the module writes them, for
/// example "(01) 97891234567895 (3102) 21,157 kg (11) 22/06/24 (21) 24062200002854007".
/// A plain box number is shown as it is.
SCANWINDOW_EXPORT QString readableLabel(const labels::Label& label,
                                        const QLocale& locale = QLocale());

} // namespace scanwindow
