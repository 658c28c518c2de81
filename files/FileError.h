#pragma once

#include "files/files_export.h"

#include <QString>

#include <stdexcept>

namespace files {

/// A file could not be written, read or put in place: the message names the
/// file and gives the system's reason ("No space left on device").
class FILES_EXPORT FileError : public std::runtime_error
{
public:
    explicit FileError(const QString& message);
    QString message() const;

    /// "cannot <what> <path>: <strerror(error)>".
    static FileError fromErrno(const QString& what, const QString& path, int error);
};

} // namespace files
