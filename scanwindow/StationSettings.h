#pragma once

#include "scanwindow/scanwindow_export.h"

#include <QString>

namespace scanwindow {

/// How the loading station's scanner reaches the window.
///
/// | setting                          | environment                  | settings key      |
/// |----------------------------------|------------------------------|-------------------|
/// | key gap of a burst, ms           | EXPEDICAO_SCAN_KEY_GAP_MS    | scan/keyGapMs     |
/// | serial port of the scanner       | EXPEDICAO_SCAN_SERIAL_PORT   | scan/serialPort   |
/// | its speed, baud                  | EXPEDICAO_SCAN_SERIAL_BAUD   | scan/serialBaud   |
///
/// Without a serial port the scanner is a keyboard (the usual USB scanner).
struct SCANWINDOW_EXPORT StationSettings
{
    int keyGapMs = 100;
    QString serialPort;
    int serialBaud = 9600;

    /// Each from its environment variable, else from the user's settings
    /// file, else the default above; a value that is no positive number
    /// keeps the default.
    static StationSettings fromSettings();
};

} // namespace scanwindow
