#include "labels/ElementString.h"

#include "labels/ApplicationIdentifiers.h"

#include <cmath>

namespace labels {

using namespace Qt::StringLiterals;

namespace {

QString joined(const std::vector<Element>& elements, const QString& open, const QString& close)
{
    QString s;
    for (const Element& e : elements)
        s += open + e.ai + close + e.data;
    return s;
}

} // namespace

QString ElementString::transmitted(const std::vector<Element>& elements)
{
    QString s;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        s += e.ai + e.data;
        const ApplicationIdentifier* id = ApplicationIdentifiers::byName(e.ai);
        if (i + 1 < elements.size() && !(id && id->predefined))
            s += QChar(char16_t(0x1D));
    }
    return s;
}

QString ElementString::bracketed(const std::vector<Element>& elements)
{
    return joined(elements, u"["_s, u"]"_s);
}

QString ElementString::humanReadable(const std::vector<Element>& elements)
{
    return joined(elements, u"("_s, u")"_s);
}

QString ElementString::weightHundredths(double kg)
{
    const double hundredths = std::round(kg * 100);
    if (!(hundredths >= 0 && hundredths <= 999999))
        return {};
    return QString::number(qint64(hundredths)).rightJustified(6, u'0');
}

QString ElementString::date(const QDate& day)
{
    return day.toString(u"yyMMdd"_s);
}

QString ElementString::gtin14(const QString& digits13, int indicator)
{
    const QString body = QString::number(indicator) + digits13.right(12).rightJustified(12, u'0');
    return body + QString::number(ApplicationIdentifiers::checkDigit(body));
}

} // namespace labels
