#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/ServerRegistry.h"
#include "db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace db::sqlite {

/// What the translator knows of a value's Oracle type; it decides where
/// Oracle's implicit conversions must be written out for SQLite.
enum class SqlType {
    Unknown,
    Number,
    Text,
    Date,
    Integer ///< a NUMBER column that holds no fractions (NUMBER(p,0), INTEGER); reads as Number
};

/// The column types of one table or view of the embedded database.
using TableColumns = QHash<QString, SqlType>;

/// What translation needs to know of the database it translates for.
struct TranslationContext
{
    /// The columns of the table named \a sqliteName, nullptr when no such table.
    std::function<const TableColumns*(const QString& sqliteName)> table;
    /// The server routine of that qualified name, nullptr when none.
    std::function<const ServerRegistry::Entry*(const QString& name)> routine;
    /// The type of the value bound to a parameter, nullopt when unbound.
    std::function<std::optional<Value::Type>(const QString& name)> paramType;
};

/// One statement to run on SQLite, or a role to enable.
struct TranslatedStep
{
    enum class Kind { Sql, SetRole, AlterSession };
    Kind kind = Kind::Sql;
    QString sql;        ///< SQLite text; its i-th parameter ? is params[i]
    QStringList params; ///< parameter names in capitals, one per ?, repeated as used
    QString role;       ///< SetRole; AlterSession: the parameter, in capitals
    QString password;   ///< SetRole; AlterSession: the value
};

struct Translation
{
    std::vector<TranslatedStep> steps; ///< run in order; a block gives several
    bool returnsRows = false;          ///< a query (one step)
    /// A query's columns by label, typed by where their values come from
    /// (Unknown where the statement does not say, as for a server routine).
    TableColumns columns;
};

/// The SQLite table name of an Oracle table: "SCHEMA.TABLE" in one quoted name.
QString sqliteTableName(const QStringList& parts);

/// Translates one statement of the module's Oracle SQL. Throws
/// db::TranslationError naming what it cannot translate; nothing is returned
/// in part.
Translation translate(QStringView oracleSql, const TranslationContext& context);

/// The translation as text, one step per line group (what `--explain` shows).
QString describe(const Translation& t);

} // namespace db::sqlite
