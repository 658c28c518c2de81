#include "server/RoleVerifier.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace server {

namespace {

QString digest(const QString& salt, const QString& password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

std::pair<QString, QString> RoleVerifier::make(const QString& password)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
    const QString saltHex = QString::fromLatin1(salt.toHex());
    return {saltHex, digest(saltHex, password)};
}

bool RoleVerifier::matches(const QString& salt, const QString& hash, const QString& password)
{
    return !hash.isEmpty() && digest(salt, password) == hash;
}

} // namespace server
