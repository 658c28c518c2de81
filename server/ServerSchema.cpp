#include "server/ServerSchema.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/NativeStatement.h"
#include "server/RoleVerifier.h"

#include <QFile>

namespace server {

using namespace Qt::StringLiterals;

void ServerSchema::create(db::Connection& connection)
{
    QFile f(u":/server/schema.sql"_s);
    if (!f.open(QIODevice::ReadOnly))
        throw db::Error(u"The embedded server's schema is missing from the build"_s);
    // One transaction: a file database would otherwise sync every statement.
    connection.executeNative(u"BEGIN;\n"_s + QString::fromUtf8(f.readAll()) + u"\nCOMMIT;"_s);
}

void ServerSchema::grantRole(db::Connection& connection, const QString& login, const QString& role,
                             const QString& password)
{
    db::NativeStatement grant(
        connection,
        u"INSERT OR IGNORE INTO \"ZETRA.ROLE_GRANT\" (USUARIO, ROLE) VALUES (?1, ?2)"_s);
    grant.bind(1, login.toUpper());
    grant.bind(2, role.toUpper());
    grant.run();
    const auto [salt, hash] = RoleVerifier::make(password);
    db::NativeStatement verifier(
        connection,
        u"INSERT OR REPLACE INTO \"ZETRA.ROLE_VERIFIER\" (ROLE, SALT, HASH) VALUES (?1, ?2, ?3)"_s);
    verifier.bind(1, role.toUpper());
    verifier.bind(2, salt);
    verifier.bind(3, hash);
    verifier.run();
}

} // namespace server
