/*
 * Serves rows held in memory through a cursor: first() rewinds it, next() steps it, and value()
 * reads the row under it until eof().
 */
#include "engine/MemoryDataSource.h"

namespace engine {

struct MemoryDataSource::Private
{
    QStringList fields;
    std::vector<QVariantList> rows;
    std::size_t current = 0;
};

MemoryDataSource::MemoryDataSource(const QStringList& fields, std::vector<QVariantList> rows)
    : d(std::make_unique<Private>(Private{fields, std::move(rows), 0}))
{
}

MemoryDataSource::~MemoryDataSource() = default;

void MemoryDataSource::append(QVariantList row)
{
    d->rows.push_back(std::move(row));
}

int MemoryDataSource::rowCount() const
{
    return int(d->rows.size());
}

int MemoryDataSource::fieldCount() const
{
    return int(d->fields.size());
}

QString MemoryDataSource::fieldName(int index) const
{
    return d->fields.value(index);
}

QVariant MemoryDataSource::value(int index) const
{
    if (d->current >= d->rows.size())
        return {};
    // QList::value() returns an invalid QVariant for an index outside the row, so short rows need
    // no padding.
    return d->rows[d->current].value(index);
}

void MemoryDataSource::first()
{
    d->current = 0;
}

void MemoryDataSource::next()
{
    // The cursor stops at the row count: with 2 rows it stays at 2, and a row appended then
    // becomes current.
    if (d->current < d->rows.size())
        ++d->current;
}

bool MemoryDataSource::eof() const
{
    return d->current >= d->rows.size();
}

} // namespace engine
