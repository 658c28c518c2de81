#include "server/RoleVerifier.h"

#include "db/SecretText.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace server {

namespace {

// The salted password's copies are overwritten once hashed.
QString digest(const QString& salt, const QString& password)
{
    const QString salted = salt + password;
    const QByteArray bytes = salted.toUtf8();
    db::wipeSecret(salted);
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    db::wipeSecret(bytes);
    return QString::fromLatin1(hash.toHex());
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
