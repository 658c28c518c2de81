#include "files/AtomicFile.h"

#include "files/FileError.h"
#include "files/PartialFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace files {

using namespace Qt::StringLiterals;

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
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
    PartialFile::removeAbandoned(target);
    const QString folder = QFileInfo(target).absolutePath();
    fd_ = ::open(encoded(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_t(mode));
    if (fd_ >= 0) {
        // Held like a named partial file for the moment it has a name in commit().
        PartialFile::claim(fd_);
        temporary_ = u"/proc/self/fd/%1"_s.arg(fd_);
        return;
    }
    // A file system without unnamed files (or a folder that refuses any file:
    // the named file then says why).
    named_ = std::make_unique<PartialFile>(target, mode);
    fd_ = named_->descriptor();
    temporary_ = named_->path();
}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::discard()
{
    if (named_) {
        named_.reset();
        fd_ = -1;
    } else if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (fd_ < 0)
        throw FileError(u"cannot write %1: the file is already closed"_s.arg(target_));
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
        throw FileError(u"cannot write %1: the file is already closed"_s.arg(target_));
    try {
        syncDescriptor(fd_, target_);
        if (named_) {
            rename(named_->path(), target_, existing);
            syncFolder(target_);
        } else {
            putUnnamedInPlace(existing);
        }
    } catch (const FileError&) {
        discard();
        throw;
    }
    discard();
}

// An existing target is refused by linking the file under its name; it is
// replaced through a partial name and a rename, which a killed process leaves
// to the next writer's cleaning.
void AtomicFile::putUnnamedInPlace(Existing existing)
{
    if (existing == Existing::Refuse) {
        if (const int error = PartialFile::linkAs(fd_, target_))
            throw FileError::fromErrno(u"write"_s, target_, error);
    } else {
        const QString partial = PartialFile::link(fd_, target_);
        try {
            rename(partial, target_, Existing::Replace);
        } catch (const FileError&) {
            ::unlink(encoded(partial).constData());
            throw;
        }
    }
    syncFolder(target_);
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
