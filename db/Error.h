#pragma once

#include "db/db_export.h"

#include <QString>

#include <stdexcept>

namespace db {

/// A failure of the database or of the dialect layer. message() is the text
/// the server would give (for the embedded database "ORA-nnnnn: ..." where
/// Oracle has an equivalent), so that the error window can ask the server for
/// the ERP's wording of it.
class DB_EXPORT Error : public std::runtime_error
{
public:
    explicit Error(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

/// A statement the Oracle dialect layer cannot translate for the embedded
/// database. Nothing of it has run.
class DB_EXPORT TranslationError : public Error
{
public:
    using Error::Error;
};

} // namespace db
