#pragma once

#include "scanwindow/scanwindow_export.h"

#include "scan/ScanResult.h"

#include <QColor>

namespace scanwindow {

/// How a scan is acknowledged at the dock, heard and seen from the truck:
/// the box goes on (ok), the clerk should look (warning), or the box must
/// not go on (refused).
enum class Feedback { Ok, Warning, Refused };

/// The feedback of a stored scan's result: a doubled box or a weight off is
/// a warning (the box is on the truck already, or goes on); a box of another
/// packing list, an unknown or unreadable label and a shelf life too short
/// are refused; an undo is a warning.
SCANWINDOW_EXPORT Feedback feedbackOf(scan::Result result);
/// The colour the result and the flash are painted in.
SCANWINDOW_EXPORT QColor colourOf(Feedback feedback);

} // namespace scanwindow
