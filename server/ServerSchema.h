#pragma once

#include "server/server_export.h"

#include <QString>

namespace db {
class Connection;
}

namespace server {

/// The embedded ERP server's data model: every table and column the module
/// reads, its indexes, the session table and the slaughter-lot view.
class SERVER_EXPORT ServerSchema
{
public:
    /// Creates the schema in an empty embedded database. Throws db::Error.
    static void create(db::Connection& connection);
    /// Grants \a role to \a login and sets the role's password verifier.
    static void grantRole(db::Connection& connection, const QString& login, const QString& role,
                          const QString& password);
};

} // namespace server
