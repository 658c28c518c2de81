#pragma once

#include "integration/integration_export.h"

#include <QString>

#include <stdexcept>

namespace integration {

/// An entry the invokable-interface or remotable-type registry refuses: one
/// already registered, one whose interface, operation or class is unknown, or
/// one without a name or namespace. Nothing of the refused entry is kept.
class INTEGRATION_EXPORT RegistryError : public std::runtime_error
{
public:
    explicit RegistryError(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace integration
