#include "session/SessionSettings.h"

#include "db/SecretText.h"

#include <QSettings>

namespace session {

using namespace Qt::StringLiterals;

namespace {

QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"expedicao"_s, u"expedicao"_s);
}

QString setting(const char* environment, const QString& key)
{
    // Decoded in one step: Qt's own reading of a variable leaves a copy of a
    // secret behind.
    const QByteArray raw = qgetenv(environment);
    const QString value = QString::fromUtf8(raw);
    db::wipeSecret(raw);
    if (!value.isEmpty())
        return value;
    // A copy of its own: the settings reader keeps the file's values for the
    // process, and the caller overwrites a secret once it has served.
    const QString stored = userSettings().value(key).toString();
    return QString(stored.constData(), stored.size());
}

} // namespace

QString SessionSettings::serverName()
{
    return setting("EXPEDICAO_SERVER_NAME", u"database/serverName"_s);
}

QString SessionSettings::userName()
{
    return setting("EXPEDICAO_USER_NAME", u"database/userName"_s);
}

QString SessionSettings::password()
{
    return setting("EXPEDICAO_PASSWORD", u"database/password"_s);
}

QString SessionSettings::fileName()
{
    return userSettings().fileName();
}

QString SessionSettings::rolePassword()
{
    return setting("EXPEDICAO_ROLE_PASSWORD", u"database/rolePassword"_s);
}

} // namespace session
