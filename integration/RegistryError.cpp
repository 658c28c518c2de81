#include "integration/RegistryError.h"

namespace integration {

RegistryError::RegistryError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

} // namespace integration
