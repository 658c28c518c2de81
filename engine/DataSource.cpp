/*
 * Finds a field by scanning the names in order, so the first of equal names wins.
 */
#include "engine/DataSource.h"

namespace engine {

DataSource::~DataSource() = default;

int DataSource::fieldIndex(const QString& name) const
{
    for (int i = 0, n = fieldCount(); i < n; ++i) {
        if (fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace engine
