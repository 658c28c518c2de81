/*
 * Carries a QString message through std::runtime_error as UTF-8 and back.
 */
#include "engine/Error.h"

namespace engine {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

QString Error::message() const
{
    return QString::fromStdString(what());
}

} // namespace engine
