#pragma once

#include "server/server_export.h"

#include <QString>

namespace server {

/// The embedded server's settings: what a deployment configures rather than
/// what the code holds. The role password comes from the environment variable
/// EXPEDICAO_ROLE_PASSWORD, else from the key "database/rolePassword" of the
/// user's settings file (organisation and application "expedicao").
class SERVER_EXPORT ServerSettings
{
public:
    /// The role password; empty when none is configured.
    static QString rolePassword();
    /// Stores \a password in the user's settings file (readable by its owner
    /// only) and returns the file's path.
    static QString storeRolePassword(const QString& password);
    /// A new random password for a database created without one configured.
    static QString newPassword();
};

} // namespace server
