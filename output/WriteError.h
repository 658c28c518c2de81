#pragma once

#include "output/output_export.h"

#include <QString>

#include <stdexcept>

namespace output {

/// A file the module writes could not be written whole: the text names the
/// file and the system's reason ("cannot write /x.csv: No space left on
/// device"). Nothing was left under the file's name.
class OUTPUT_EXPORT WriteError : public std::runtime_error
{
public:
    WriteError(const QString& path, const QString& reason);
    QString message() const { return QString::fromUtf8(what()); }
};

/// The user or the caller stopped the output; nothing was left behind.
class OUTPUT_EXPORT WriteCancelled : public std::runtime_error
{
public:
    explicit WriteCancelled(const QString& path);
};

} // namespace output
