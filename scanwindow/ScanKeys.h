#pragma once

#include "scanwindow/scanwindow_export.h"

#include <QByteArray>

class QKeyEvent;

namespace scanwindow {

/// What one key event of a keyboard-wedge scanner means for a scan.
struct ScanKey
{
    enum Kind {
        Byte,  ///< a character of the label (the group separator included)
        End,   ///< Enter or Tab: the scan ends
        Erase, ///< Backspace, of a box number typed by hand
        Other, ///< nothing a scanner sends
    };
    Kind kind = Other;
    char byte = 0;
};

/// Reads \a event as a scanner's key. The group separator 0x1D comes in
/// three ways, all read as 0x1D: as its own character, as Ctrl+] (the US
/// keyboard's way to type it, which a line edit would drop), and as ESC
/// (what a scanner emulating a US keyboard sends on a Brazilian ABNT2
/// layout). Characters beyond Latin-1 are no scanner's.
SCANWINDOW_EXPORT ScanKey scanKeyOf(const QKeyEvent& event);

/// The group separator as the scan field shows it.
SCANWINDOW_EXPORT QString shownScanText(const QByteArray& bytes);

} // namespace scanwindow
