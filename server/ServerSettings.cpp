#include "server/ServerSettings.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>

namespace server {

using namespace Qt::StringLiterals;

namespace {

QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"expedicao"_s, u"expedicao"_s);
}

} // namespace

QString ServerSettings::rolePassword()
{
    const QString fromEnvironment = qEnvironmentVariable("EXPEDICAO_ROLE_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return userSettings().value(u"database/rolePassword"_s).toString();
}

QString ServerSettings::storeRolePassword(const QString& password)
{
    QSettings s = userSettings();
    s.setValue(u"database/rolePassword"_s, password);
    s.sync();
    QFile::setPermissions(s.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    return s.fileName();
}

QString ServerSettings::newPassword()
{
    static const QString alphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789"_s;
    QString password;
    for (int i = 0; i < 20; ++i)
        password += alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return password;
}

} // namespace server
