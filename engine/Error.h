#pragma once

#include "engine/engine_export.h"

#include <QString>

#include <stdexcept>

namespace engine {

/// A failure of the engine: a template that cannot be read, a pipeline without
/// data, a file that cannot be written. The text names what failed and where.
class ENGINE_EXPORT Error : public std::runtime_error
{
public:
    explicit Error(const QString& message);
    QString message() const;
};

} // namespace engine
