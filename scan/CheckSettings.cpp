/*
 * Looks up a station's checking limits and scanner separator and derives the weight tolerance from
 * them. fromSettings() fetches one value at a time through number() or setting(), where a
 * non-empty environment variable hides the settings file. An unusable number in the environment
 * therefore gives the default, not the file's value.
 */
#include "scan/CheckSettings.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace scan {

using namespace Qt::StringLiterals;

namespace {

QString setting(const char* environment, const QString& key)
{
    const QString v = qEnvironmentVariable(environment);
    if (!v.isEmpty())
        return v;
    const QSettings s(QSettings::IniFormat, QSettings::UserScope, u"expedicao"_s, u"expedicao"_s);
    return s.value(key).toString();
}

double number(const char* environment, const QString& key, double fallback)
{
    bool ok = false;
    const double v = setting(environment, key).toDouble(&ok);
    return ok && std::isfinite(v) && v >= 0 ? v : fallback;
}

} // namespace

double CheckSettings::tolerance(double expectedKg) const
{
    // With the defaults, 4 kg gives max(0.05, 0.02) = 0.05 and 20 kg gives max(0.05, 0.1) = 0.1;
    // the two limits meet at 10 kg.
    return std::max(toleranceKg, std::abs(expectedKg) * tolerancePercent / 100);
}

CheckSettings CheckSettings::fromSettings()
{
    CheckSettings s;
    s.toleranceKg = number("EXPEDICAO_SCAN_TOLERANCE_KG", u"scan/weightToleranceKg"_s, s.toleranceKg);
    s.tolerancePercent =
        number("EXPEDICAO_SCAN_TOLERANCE_PCT", u"scan/weightTolerancePct"_s, s.tolerancePercent);
    // The cast drops a fraction: 2.9 days become 2.
    s.minimumShelfLifeDays = int(number("EXPEDICAO_SCAN_MIN_SHELF_DAYS",
                                        u"scan/minimumShelfLifeDays"_s, s.minimumShelfLifeDays));
    // A scanner on an ABNT2 keyboard layout sends ESC for the separator,
    // which a settings file cannot hold as it is: it is written "ESC".
    const QString separator = setting("EXPEDICAO_SCAN_SEPARATOR", u"scan/separator"_s);
    s.reader.separator = separator.compare(u"ESC"_s, Qt::CaseInsensitive) == 0
                             ? QByteArray(1, '\x1b')
                             : separator.toLatin1();
    return s;
}

} // namespace scan
