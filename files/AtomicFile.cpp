#include "files/AtomicFile.h"

#include "files/FileError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace files {

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// A new name beside \a target that no other writer uses.
QString temporaryName(const QString& target)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 8; ++i)
        suffix += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(36)]);
    return target + QStringLiteral(".partial-") + suffix;
}

void syncDescriptor(int fd, const QString& path)
{
    if (::fsync(fd) != 0)
        throw FileError::fromErrno(QStringLiteral("write"), path, errno);
}

// The rename is on the disk only once its folder is.
void syncFolder(const QString& target)
{
    const QString folder = QFileInfo(target).absolutePath();
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw FileError::fromErrno(QStringLiteral("open the folder"), folder, errno);
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot flush a folder; the rename is then as safe as they make it.
    if (rc != 0 && error != EINVAL)
        throw FileError::fromErrno(QStringLiteral("write the folder"), folder, error);
}

void rename(const QString& from, const QString& to, AtomicFile::Existing existing)
{
    const QByteArray source = encoded(from);
    const QByteArray destination = encoded(to);
    int rc;
    if (existing == AtomicFile::Existing::Replace) {
        rc = std::rename(source.constData(), destination.constData());
    } else {
        rc = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(),
                         RENAME_NOREPLACE);
        if (rc != 0 && errno == EINVAL) {
            // A file system without the flag: a hard link fails on an existing name too.
            rc = ::link(source.constData(), destination.constData());
            if (rc == 0)
                ::unlink(source.constData());
        }
    }
    if (rc != 0)
        throw FileError::fromErrno(QStringLiteral("write"), to, errno);
}

} // namespace

AtomicFile::AtomicFile(const QString& target, int mode) : target_(target)
{
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = temporaryName(target);
        fd_ = ::open(encoded(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     mode_t(mode));
        if (fd_ < 0 && errno != EEXIST)
            throw FileError::fromErrno(QStringLiteral("write"), target, errno);
    }
    if (fd_ < 0)
        throw FileError::fromErrno(QStringLiteral("write"), target, EEXIST);
}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(encoded(temporary_).constData());
    }
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (fd_ < 0)
        throw FileError(QStringLiteral("cannot write %1: the file is already closed").arg(target_));
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // write(2) returns 0 only when nothing more fits.
            const int error = written < 0 ? errno : ENOSPC;
            discard();
            throw FileError::fromErrno(QStringLiteral("write"), target_, error);
        }
        data += written;
        left -= written;
    }
}

void AtomicFile::commit(Existing existing)
{
    if (fd_ < 0)
        throw FileError(QStringLiteral("cannot write %1: the file is already closed").arg(target_));
    try {
        syncDescriptor(fd_, target_);
        const int fd = std::exchange(fd_, -1);
        // A network file system may report the failed write only here.
        if (::close(fd) != 0)
            throw FileError::fromErrno(QStringLiteral("write"), target_, errno);
        putInPlace(temporary_, target_, existing);
    } catch (const FileError&) {
        discard();
        ::unlink(encoded(temporary_).constData());
        throw;
    }
}

void AtomicFile::putInPlace(const QString& temporary, const QString& target, Existing existing)
{
    const int fd = ::open(encoded(temporary).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileError::fromErrno(QStringLiteral("read"), temporary, errno);
    try {
        syncDescriptor(fd, target);
    } catch (const FileError&) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    rename(temporary, target, existing);
    syncFolder(target);
}

} // namespace files
