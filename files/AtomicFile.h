#pragma once

#include "files/files_export.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

namespace files {

class PartialFile;

/// A file that takes its name only when it is complete and on the disk: the
/// bytes go to a temporary file in the target's folder (so the same disk),
/// every write is checked for its full byte count, and commit() flushes the
/// file to the disk and puts it over the target in one step. Until then an
/// earlier file of that name is untouched; if anything fails, or the object
/// is destroyed without commit(), the temporary file is removed.
///
/// The temporary file has no name where the file system allows it, so a
/// process killed mid-file leaves nothing behind; elsewhere it is a
/// PartialFile, which the next writer to the same target removes.
///
/// Every failure throws FileError naming the target and the system's reason.
class FILES_EXPORT AtomicFile
{
public:
    /// What commit() does when the target already exists.
    enum class Existing { Replace, Refuse };

    /// Creates the temporary file with \a mode (as open(2) takes it, less the
    /// process's umask) from its first byte: 0600 for a file that holds a
    /// secret. Throws FileError.
    explicit AtomicFile(const QString& target, int mode = 0666);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    QString target() const { return target_; }
    /// A path through which the temporary file can be read back (for an
    /// unnamed file, its descriptor under /proc/self/fd).
    QString temporaryPath() const { return temporary_; }

    /// Writes all of \a bytes or throws FileError (a full disk, a quota).
    void write(QByteArrayView bytes);
    /// Flushes the file to the disk, closes it and renames it to the target;
    /// with Existing::Refuse an existing target makes it fail instead. Throws
    /// FileError; the temporary file is gone either way.
    void commit(Existing existing = Existing::Replace);

    /// The same last step for a file another writer filled (the embedded
    /// database writes its own file): flushes \a temporary to the disk and
    /// renames it to \a target in one step, then flushes the folder. Throws
    /// FileError; the caller still owns \a temporary when it fails.
    static void putInPlace(const QString& temporary, const QString& target,
                           Existing existing = Existing::Replace);

private:
    void discard();
    void putUnnamedInPlace(Existing existing);

    QString target_;
    QString temporary_;
    int fd_ = -1;
    std::unique_ptr<PartialFile> named_; ///< where the file system has no unnamed files
};

} // namespace files
