#include "db/Error.h"

namespace db {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message)
{
}

} // namespace db
