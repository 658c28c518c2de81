#pragma once

#include <QString>

#include <memory>

namespace db {
class Connection;
}

namespace host {

/// Puts a newly generated plant under the name of a plant that may exist and
/// that another program may have open. It never writes over a plant another
/// connection holds, and it leaves no rollback journal of an earlier plant
/// beside the new one: SQLite would play such a journal's pages into the new
/// file at its next open.
class PlantSwap
{
public:
    explicit PlantSwap(const QString& file);
    ~PlantSwap();

    /// Throws db::Error, saying which, when another connection holds the plant
    /// at the name: its write-ahead log is in use, or its lock is taken (a
    /// reader, or a writer with its rollback journal open). A log a killed
    /// program left is played into the plant and removed.
    void check();
    /// Renames \a partial, a closed plant beside the file, over the file in
    /// one step, holding the earlier plant's lock meanwhile and removing any
    /// stale journal of the name first. With \a replace false an existing
    /// file is an error. Throws db::Error or files::FileError; the earlier
    /// plant is then untouched and the caller still owns \a partial.
    void replaceWith(const QString& partial, bool replace);

private:
    void lock();

    QString file_;
    std::unique_ptr<db::Connection> lock_;
};

} // namespace host
