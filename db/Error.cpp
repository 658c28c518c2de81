#include "db/Error.h"

namespace db {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message)
{
}

int Error::oracleCode() const
{
    if (!message_.startsWith(QStringLiteral("ORA-")))
        return 0;
    const qsizetype colon = message_.indexOf(u':');
    return colon > 4 ? message_.mid(4, colon - 4).toInt() : 0;
}

} // namespace db
