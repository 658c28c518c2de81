/*
 * Keeps the text as UTF-8 in the base class and decodes it again in message().
 */
#include "files/FileError.h"

#include <cstring>

namespace files {

FileError::FileError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString FileError::message() const
{
    return QString::fromStdString(what());
}

FileError FileError::fromErrno(const QString& what, const QString& path, int error)
{
    // The three-argument arg() fills all places in one pass, so a "%3" inside a path stays as it
    // is.
    return FileError(QStringLiteral("cannot %1 %2: %3")
                         .arg(what, path, QString::fromLocal8Bit(std::strerror(error))));
}

} // namespace files
