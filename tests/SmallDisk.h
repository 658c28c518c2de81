#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

// A small tmpfs of its own, to see what a writer does when the disk fills up.
// Mounting needs root (CAP_SYS_ADMIN): a test calls skipReason() first and
// skips with it when the disk could not be made.
class SmallDisk
{
public:
    explicit SmallDisk(int kibibytes)
    {
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
        if (!dir_.isValid())
            reason_ = "cannot make a folder to mount on";
        else if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                         options.constData()) != 0)
            reason_ = std::string("cannot mount a tmpfs (needs root): ") + std::strerror(errno);
        else
            mounted_ = true;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }

    /// Empty when the disk is mounted.
    const std::string& skipReason() const { return reason_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    /// Fills what is left of the disk with one file.
    void fill() const
    {
        QFile ballast(filePath(QStringLiteral("ballast")));
        ballast.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        while (ballast.write(block) == block.size() && ballast.flush()) {
        }
    }

    /// The names in the disk's root folder.
    QStringList entries() const
    {
        return QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private:
    QTemporaryDir dir_;
    std::string reason_;
    bool mounted_ = false;
};
