#pragma once

#include "files/files_export.h"

#include <QString>

namespace files {

/// A named file beside a target that a writer fills before it takes the
/// target's name ("plant.db.partial-k3x9q2mw"). The writer holds a lock on it
/// for as long as this object lives; the lock goes with the process, so a
/// partial file that nobody holds lost its writer (a killed run) and the next
/// writer to the same target removes it.
///
/// For a writer that needs a name of its own (the embedded database writes
/// its own file); a writer of plain bytes uses AtomicFile, whose temporary
/// file has no name at all where the file system allows it.
class FILES_EXPORT PartialFile
{
public:
    /// Removes the abandoned partial files of \a target, then creates a new
    /// empty one with \a mode (less the umask) and takes its lock. Throws
    /// FileError naming the target.
    explicit PartialFile(const QString& target, int mode = 0666);
    /// Releases the lock; the file is removed, with the journals the embedded
    /// database keeps beside it, unless it took another name meanwhile.
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    QString path() const { return path_; }
    /// The file open for reading and writing, owned by this object.
    int descriptor() const;

    /// Gives \a fd, an unnamed file in the target's folder whose lock the
    /// caller holds, a partial name beside \a target and returns that name.
    /// Throws FileError.
    static QString link(int fd, const QString& target);
    /// Gives \a fd, an unnamed file, the name \a name, which must not exist.
    /// Returns 0, or the system's error number.
    static int linkAs(int fd, const QString& name);

    /// Removes every partial file of \a target whose writer is gone, with its
    /// journals; partial files a live writer holds stay.
    static void removeAbandoned(const QString& target);

    /// Takes the lock that marks \a fd's file as held by a live writer; false
    /// when another writer or a cleaner has it.
    static bool claim(int fd);

private:
    QString path_;
    int fd_ = -1;
};

} // namespace files
