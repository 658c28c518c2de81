#pragma once

#include "output/output_export.h"

#include "files/FileError.h"

#include <QString>

#include <stdexcept>

namespace output {

/// A file the module writes could not be written whole: the text names the
/// file and the system's reason ("cannot write /x.csv: No space left on
/// device"). Nothing was left under the file's name.
class OUTPUT_EXPORT WriteError : public files::FileError
{
public:
    WriteError(const QString& path, const QString& reason);
    /// The same failure as the file layer worded it.
    explicit WriteError(const files::FileError& failure);
};

/// The user or the caller stopped the output; nothing was left behind.
class OUTPUT_EXPORT WriteCancelled : public std::runtime_error
{
public:
    explicit WriteCancelled(const QString& path);
};

} // namespace output
