/*
 * Reads the station's scanner settings, each looked up in the environment first and in the user's
 * INI file second, with the numbers checked against a range.
 */
#include "scanwindow/StationSettings.h"

#include <QSettings>

namespace scanwindow {

using namespace Qt::StringLiterals;

namespace {

QString setting(const char* environment, const QString& key)
{
    const QString v = qEnvironmentVariable(environment);
    // A variable set to empty text counts as unset.
    if (!v.isEmpty())
        return v;
    const QSettings s(QSettings::IniFormat, QSettings::UserScope, u"expedicao"_s, u"expedicao"_s);
    return s.value(key).toString();
}

int positive(const char* environment, const QString& key, int fallback, int max)
{
    bool ok = false;
    const int v = setting(environment, key).toInt(&ok);
    // Empty or non-numeric text clears ok. A key gap of 2000 is accepted; 2001 gives the fallback,
    // not the maximum.
    return ok && v > 0 && v <= max ? v : fallback;
}

} // namespace

StationSettings StationSettings::fromSettings()
{
    StationSettings s;
    s.keyGapMs = positive("EXPEDICAO_SCAN_KEY_GAP_MS", u"scan/keyGapMs"_s, s.keyGapMs, 2000);
    s.serialPort = setting("EXPEDICAO_SCAN_SERIAL_PORT", u"scan/serialPort"_s).trimmed();
    s.serialBaud =
        positive("EXPEDICAO_SCAN_SERIAL_BAUD", u"scan/serialBaud"_s, s.serialBaud, 4000000);
    return s;
}

} // namespace scanwindow
