#pragma once

#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace db {
class Connection;
class NativeStatement;
} // namespace db

namespace server {

/// One table of the generated plant: its insert statement, prepared once and
/// run for every row, and the number of rows written through it.
class PlantTable
{
public:
    /// Prepares the insert of \a columns into the server table \a name
    /// ("SCHEMA.TABLE"). Throws db::Error.
    PlantTable(db::Connection& connection, const QString& name, const QStringList& columns);
    ~PlantTable();
    PlantTable(const PlantTable&) = delete;
    PlantTable& operator=(const PlantTable&) = delete;

    /// Writes one row, the values in the order of the columns. Throws db::Error.
    void insert(std::initializer_list<db::Value> values);

    const QString& name() const { return name_; }
    qint64 rows() const { return rows_; }

private:
    QString name_;
    qsizetype columns_;
    std::unique_ptr<db::NativeStatement> statement_;
    qint64 rows_ = 0;
};

} // namespace server
