#pragma once

#include "session/session_export.h"

#include <QString>

namespace session {

/// The deployment's settings for the module's own login: the server's connect
/// name, the database account, its password and the password of the ERP's
/// database role. None is written in the module. Each comes from an
/// environment variable, else from the user's settings file (organisation and
/// application "expedicao"):
///
/// | setting         | environment                 | settings key            |
/// |-----------------|-----------------------------|-------------------------|
/// | server name     | EXPEDICAO_SERVER_NAME       | database/serverName     |
/// | account         | EXPEDICAO_USER_NAME         | database/userName       |
/// | password        | EXPEDICAO_PASSWORD          | database/password       |
/// | role password   | EXPEDICAO_ROLE_PASSWORD     | database/rolePassword   |
class SESSION_EXPORT SessionSettings
{
public:
    static QString serverName();
    static QString userName();
    static QString password();
    static QString rolePassword();
    /// The user's settings file the settings are read from.
    static QString fileName();
};

} // namespace session
