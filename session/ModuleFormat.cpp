#include "session/ModuleFormat.h"

namespace session {

namespace {

QString& pattern()
{
    static QString p = QStringLiteral("dd/mm/yyyy");
    return p;
}

} // namespace

QString shortDateFormat()
{
    return pattern();
}

void setShortDateFormat(const QString& p)
{
    pattern() = p;
}

} // namespace session
