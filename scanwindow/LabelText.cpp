/*
 * Joins a label's elements into one line, writing each as its identifier's format asks; data that
 * cannot be formatted is shown as read.
 */
#include "scanwindow/LabelText.h"

#include "labels/ApplicationIdentifiers.h"

#include <QDate>
#include <QStringList>

#include <cmath>

namespace scanwindow {

using namespace Qt::StringLiterals;

namespace {

QString readableData(const labels::Element& e, const QLocale& locale)
{
    const labels::ApplicationIdentifier* ai = labels::ApplicationIdentifiers::byName(e.ai);
    if (!ai)
        return e.data;
    if (ai->format == labels::DataFormat::Date) {
        // Day 00 stands for the month's last day; it is shown as printed.
        const QDate day = QDate::fromString(e.data, u"yyMMdd"_s);
        // The parsed date only tests the digits; the text is cut from them, so 240622 becomes
        // 22/06/24 and no century is needed.
        return day.isValid() ? e.data.mid(4, 2) + u'/' + e.data.mid(2, 2) + u'/' + e.data.left(2)
                             : e.data;
    }
    if (ai->decimals > 0 && (e.ai.startsWith(u"310"_s) || e.ai.startsWith(u"330"_s))) {
        bool ok = false;
        // With three decimals, 021157 is 21157 / 1000, shown as 21.157 kg with the locale's
        // decimal sign.
        const double units = e.data.toDouble(&ok);
        if (ok)
            return locale.toString(units / std::pow(10.0, ai->decimals), 'f', ai->decimals) +
                   u" kg"_s;
    }
    return e.data;
}

} // namespace

QString readableLabel(const labels::Label& label, const QLocale& locale)
{
    if (!label.gs1)
        return label.boxNumber;
    QStringList parts;
    for (const labels::Element& e : label.elements)
        parts << u"(%1) %2"_s.arg(e.ai, readableData(e, locale));
    return parts.join(u' ');
}

} // namespace scanwindow
