#include "server/PlantTable.h"

#include "db/Error.h"
#include "db/NativeStatement.h"

namespace server {

using namespace Qt::StringLiterals;

PlantTable::PlantTable(db::Connection& connection, const QString& name, const QStringList& columns)
    : name_(name), columns_(columns.size())
{
    QStringList placeholders;
    for (qsizetype i = 1; i <= columns_; ++i)
        placeholders << u"?"_s + QString::number(i);
    statement_ = std::make_unique<db::NativeStatement>(
        connection, u"INSERT INTO \""_s + name + u"\" ("_s + columns.join(u", "_s) +
                        u") VALUES ("_s + placeholders.join(u", "_s) + u")"_s);
}

PlantTable::~PlantTable() = default;

void PlantTable::insert(std::initializer_list<db::Value> values)
{
    if (qsizetype(values.size()) != columns_)
        throw db::Error(
            u"%1: %2 values for %3 columns"_s.arg(name_).arg(values.size()).arg(columns_));
    int i = 0;
    for (const db::Value& v : values)
        statement_->bind(++i, v);
    statement_->run();
    ++rows_;
}

} // namespace server
