/*
 * Answers a handler's lookup by asking the data source for the field's index and reading that cell
 * of the row; an index beyond a shorter row gives null too.
 */
#include "engine/PrintContext.h"

#include "engine/DataSource.h"

namespace engine {

PrintContext::PrintContext(const DataSource* source, const std::vector<QVariant>* row,
                           int pageNumber)
    : source_(source), row_(row), page_(pageNumber)
{
}

QVariant PrintContext::field(const QString& name) const
{
    if (!source_ || !row_)
        return {};
    const int index = source_->fieldIndex(name);
    return index >= 0 && std::size_t(index) < row_->size() ? (*row_)[std::size_t(index)]
                                                           : QVariant();
}

} // namespace engine
