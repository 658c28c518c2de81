#pragma once

#include "db/db_export.h"

#include <QString>

namespace db {

/// Overwrites the characters of \a text where they are stored, so that a
/// password is gone from memory (and from a core dump) once it has served.
/// Every string that shares those characters reads as NUL characters
/// afterwards; text compiled into the program is left as it is.
DB_EXPORT void wipeSecret(const QString& text);

/// The same for the bytes of \a bytes.
DB_EXPORT void wipeSecret(const QByteArray& bytes);

} // namespace db
