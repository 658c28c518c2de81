/*
 * Stores the message twice: UTF-8 for what(), QString for message().
 */
#include "forms/ExportError.h"

namespace forms {

ExportError::ExportError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

} // namespace forms
