#include "output/QueryDataSource.h"

#include "db/Query.h"

namespace output {

QueryDataSource::QueryDataSource(db::Query& query) : query_(query) {}

QueryDataSource::~QueryDataSource() = default;

int QueryDataSource::fieldCount() const
{
    return int(query_.columns().size());
}

QString QueryDataSource::fieldName(int index) const
{
    return index >= 0 && index < fieldCount() ? query_.columns()[size_t(index)].name : QString();
}

QVariant QueryDataSource::value(int index) const
{
    if (query_.eof() || index < 0 || index >= fieldCount())
        return {};
    return query_.value(index).toVariant();
}

void QueryDataSource::first()
{
    if (query_.isOpen())
        query_.first();
    else
        query_.open();
}

void QueryDataSource::next()
{
    query_.next();
}

bool QueryDataSource::eof() const
{
    return query_.eof();
}

} // namespace output
