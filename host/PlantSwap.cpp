#include "host/PlantSwap.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "files/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

namespace host {

using namespace Qt::StringLiterals;

namespace {

const QString journalSuffixes[] = {u"-journal"_s, u"-wal"_s, u"-shm"_s};

QString nothingChanged(const QString& file)
{
    return u"; close it and run init-db again. %1 was left as it is."_s.arg(file);
}

} // namespace

PlantSwap::PlantSwap(const QString& file) : file_(file) {}

PlantSwap::~PlantSwap() = default;

void PlantSwap::check()
{
    lock();
    lock_.reset();
}

// Takes the earlier plant's exclusive lock, which no other connection may
// hold: a reader holds a shared lock, a writer with its rollback journal open
// a reserved one. In write-ahead mode readers take no lock on the file
// itself, but SQLite leaves that mode only when no other connection has the
// plant open: a log a killed program left is played into the plant and goes.
void PlantSwap::lock()
{
    if (!QFileInfo::exists(file_))
        return;
    const bool journal = QFileInfo::exists(file_ + u"-journal"_s);
    const bool log = QFileInfo::exists(file_ + u"-wal"_s);
    try {
        lock_ = db::Connection::openEmbedded(file_, u"CONFERENTE"_s);
        lock_->executeNative(u"PRAGMA busy_timeout = 1000"_s);
        if (log)
            lock_->executeNative(u"PRAGMA journal_mode = DELETE"_s);
        // A stale journal of a writer that died is played back by SQLite here,
        // into the earlier plant that is about to go.
        lock_->executeNative(u"BEGIN EXCLUSIVE"_s);
    } catch (const db::Error& e) {
        lock_.reset();
        // SQLite's words for a lock another connection holds.
        if (!e.message().contains(u"locked"))
            throw db::Error(u"%1 cannot be replaced: %2. It was left as it is."_s.arg(file_, e.message()));
        if (log && QFileInfo::exists(file_ + u"-wal"_s))
            throw db::Error(
                u"%1 is open in another program: its write-ahead log %1-wal is in use%2"_s.arg(
                    file_, nothingChanged(file_)));
        const QString held = journal ? u": its rollback journal %1-journal is open"_s.arg(file_)
                                     : QString();
        throw db::Error(u"%1 is in use by another connection (%2)%3%4"_s.arg(
            file_, e.message(), held, nothingChanged(file_)));
    }
}

void PlantSwap::replaceWith(const QString& partial, bool replace)
{
    lock();
    if (!replace && QFileInfo::exists(file_))
        throw db::Error(u"%1 exists; pass --force to replace it"_s.arg(file_));
    for (const QString& suffix : journalSuffixes)
        QFile::remove(file_ + suffix);
    files::AtomicFile::putInPlace(partial, file_, replace ? files::AtomicFile::Existing::Replace
                                                          : files::AtomicFile::Existing::Refuse);
    // The lock is on the earlier plant's file, which has no name any more.
    lock_.reset();
}

} // namespace host
