#include "server/ServerSettings.h"

#include "db/SecretText.h"

#include "files/AtomicFile.h"
#include "files/FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

#include <cerrno>
#include <map>
#include <sys/stat.h>

namespace server {

using namespace Qt::StringLiterals;

namespace {

QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"expedicao"_s, u"expedicao"_s);
}

// The folder of the settings file, readable by its owner only: the role
// password lives there. Folders that are missing are made 0700 from the start.
void makePrivateFolder(const QString& folder)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    QString path;
    for (const QString& part : absolute.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
            throw files::FileError::fromErrno(u"create the folder"_s, path, errno);
    }
    if (::chmod(QFile::encodeName(absolute).constData(), 0700) != 0)
        throw files::FileError::fromErrno(u"protect the folder"_s, absolute, errno);
}

// One value as QSettings reads it back from an INI file: in quotes, so that
// commas, semicolons and blanks stay part of it.
QString iniValue(const QString& text)
{
    QString quoted = u"\""_s;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

std::map<QString, QVariant> currentSettings(const QString& path)
{
    std::map<QString, QVariant> values;
    QFile file(path);
    if (file.exists() && !file.open(QIODevice::ReadOnly))
        throw files::FileError(u"cannot read %1: %2"_s.arg(path, file.errorString()));
    file.close();
    QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        throw files::FileError(u"cannot read %1: it is not a settings file"_s.arg(path));
    for (const QString& key : s.allKeys())
        values[key] = s.value(key);
    return values;
}

// The settings as an INI text, group by group; a key without a group goes
// under [General], as QSettings keeps it.
QByteArray iniText(const std::map<QString, QVariant>& values)
{
    std::map<QString, QStringList> groups;
    for (const auto& [key, value] : values) {
        const qsizetype slash = key.indexOf(u'/');
        const QString group = slash < 0 ? u"General"_s : key.left(slash);
        QString name = slash < 0 ? key : key.mid(slash + 1);
        name.replace(u'/', u'\\');
        QStringList items;
        for (const QString& item : value.toStringList())
            items << iniValue(item);
        const QString written =
            value.typeId() == QMetaType::QStringList ? items.join(u", "_s) : iniValue(value.toString());
        groups[group] << name + u'=' + written;
    }
    QString text;
    for (const auto& [group, lines] : groups)
        text += u'[' + group + u"]\n"_s + lines.join(u'\n') + u"\n\n"_s;
    return text.toUtf8();
}

// Every setting of the file must read back as it was: a value this writer
// cannot keep stops the store before the old file is replaced.
void checkRoundTrip(const QString& written, const std::map<QString, QVariant>& values,
                    const QString& target)
{
    const std::map<QString, QVariant> read = currentSettings(written);
    for (const auto& [key, value] : values) {
        const auto it = read.find(key);
        if (it == read.end() || it->second != value)
            throw files::FileError(
                u"cannot write %1: the setting %2 cannot be kept as it is"_s.arg(target, key));
    }
}

} // namespace

QString ServerSettings::rolePassword()
{
    // Decoded in one step: Qt's own reading of a variable leaves a copy behind.
    const QByteArray raw = qgetenv("EXPEDICAO_ROLE_PASSWORD");
    const QString fromEnvironment = QString::fromUtf8(raw);
    db::wipeSecret(raw);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // A copy of its own: the settings reader keeps the file's values for the
    // process, and the caller overwrites the password once the role is set.
    const QString stored = userSettings().value(u"database/rolePassword"_s).toString();
    return QString(stored.constData(), stored.size());
}

QString ServerSettings::fileName()
{
    return userSettings().fileName();
}

QString ServerSettings::storeRolePassword(const QString& password)
{
    const QString path = userSettings().fileName();
    makePrivateFolder(QFileInfo(path).absolutePath());
    std::map<QString, QVariant> values = currentSettings(path);
    values[u"database/rolePassword"_s] = password;
    // Written beside the old file, 0600 from its first byte, checked, and
    // renamed over it only when whole.
    files::AtomicFile file(path, 0600);
    file.write(iniText(values));
    checkRoundTrip(file.temporaryPath(), values, path);
    file.commit();
    return path;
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
