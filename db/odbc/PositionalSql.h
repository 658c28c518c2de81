#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/Backend_p.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db::odbc {

/// A statement with its named parameters (`:NAME`, `:1`) turned into the
/// positional markers ODBC binds: each occurrence becomes `?`, everything else
/// (blanks, comments, strings) stays as written. Markers inside strings and
/// comments are text, not parameters.
class PositionalSql
{
public:
    /// Throws db::Error when \a sql does not lex (an unterminated string, say).
    explicit PositionalSql(const QString& sql);

    /// The statement as sent to the driver.
    const QString& text() const { return text_; }

    /// The values for the markers, in order: the value bound under each name,
    /// once per occurrence. Throws db::Error (ORA-01008) when a name has no
    /// binding in \a params.
    std::vector<Value> values(const ParamList& params) const;

private:
    QString text_;
    QStringList names_; ///< one per marker, in capitals
};

} // namespace db::odbc
