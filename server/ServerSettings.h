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
    /// The user's settings file, which holds the role password when the
    /// environment does not.
    static QString fileName();
    /// Stores \a password in the user's settings file and returns the file's
    /// path. The folder is made 0700 and the file 0600 from its first byte;
    /// the other settings of the file are kept, and the file is replaced in
    /// one step only when the new one is whole on the disk. Throws
    /// files::FileError saying why it could not (no space, no permission, a
    /// setting it cannot keep); the earlier file is then untouched.
    static QString storeRolePassword(const QString& password);
    /// A new random password for a database created without one configured.
    static QString newPassword();
};

} // namespace server
