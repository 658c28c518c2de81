#include "files/PartialFile.h"

#include "files/FileError.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

using namespace Qt::StringLiterals;

namespace {

// The embedded database keeps these beside a file it writes.
const char* const journalSuffixes[] = {"-journal", "-wal", "-shm"};

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString partialPrefix(const QString& target)
{
    return target + u".partial-"_s;
}

// A new name beside \a target that no other writer uses. The system's
// generator: a forked process would repeat the names of a seeded one.
QString partialName(const QString& target)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 8; ++i)
        suffix += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(36)]);
    return partialPrefix(target) + suffix;
}

// Whether \a name is a partial file of the target named \a base: the prefix
// and letters or digits only, which also takes the process numbers earlier
// runs used, never a journal of a partial file.
bool isPartialOf(const QString& name, const QString& base)
{
    const QString prefix = partialPrefix(base);
    if (!name.startsWith(prefix) || name.size() == prefix.size())
        return false;
    for (const QChar c : QStringView(name).mid(prefix.size())) {
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

// Whether \a path still names the file open as \a fd.
bool stillNamed(int fd, const QString& path)
{
    struct stat open{}, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(encoded(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void removeWithJournals(const QString& path)
{
    const QByteArray name = encoded(path);
    ::unlink(name.constData());
    for (const char* suffix : journalSuffixes)
        ::unlink((name + suffix).constData());
}

// Removes \a path when its writer is gone: its lock is free. The lock is
// held while removing, so a writer that created the file just now sees it
// lose its name and takes another.
void removeIfAbandoned(const QString& path)
{
    const int fd =
        ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && PartialFile::claim(fd) &&
        stillNamed(fd, path))
        removeWithJournals(path);
    ::close(fd);
}

// Links the open unnamed file \a fd as \a name; errno on failure, else 0.
int linkDescriptor(int fd, const QString& name)
{
    const QByteArray source = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, encoded(name).constData(),
                 AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    // Without /proc the descriptor links itself, where the process may.
    return ::linkat(fd, "", AT_FDCWD, encoded(name).constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

} // namespace

PartialFile::PartialFile(const QString& target, int mode)
{
    removeAbandoned(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = partialName(target);
        const int fd =
            ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throw FileError::fromErrno(u"write"_s, target, errno);
        // Another writer's cleaning may have taken the new file for abandoned
        // before its lock was taken: then it has lost its name.
        if (claim(fd) && stillNamed(fd, path)) {
            path_ = path;
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
    throw FileError::fromErrno(u"write"_s, target, EEXIST);
}

PartialFile::~PartialFile()
{
    if (stillNamed(fd_, path_))
        removeWithJournals(path_);
    ::close(fd_);
}

int PartialFile::descriptor() const
{
    return fd_;
}

QString PartialFile::link(int fd, const QString& target)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = partialName(target);
        const int error = linkDescriptor(fd, name);
        if (error == 0)
            return name;
        if (error != EEXIST)
            throw FileError::fromErrno(u"write"_s, target, error);
    }
    throw FileError::fromErrno(u"write"_s, target, EEXIST);
}

int PartialFile::linkAs(int fd, const QString& name)
{
    return linkDescriptor(fd, name);
}

void PartialFile::removeAbandoned(const QString& target)
{
    const QFileInfo info(target);
    const QString base = info.fileName();
    QDirIterator it(info.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        if (isPartialOf(it.fileName(), base))
            removeIfAbandoned(path);
    }
}

bool PartialFile::claim(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

} // namespace files
