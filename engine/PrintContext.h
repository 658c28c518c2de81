#pragma once

#include "engine/engine_export.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace engine {

class DataSource;

/// What a before-print handler sees of the moment: the row the band is for
/// (for a group footer, the last row of the group) and the page it prints on.
class ENGINE_EXPORT PrintContext
{
public:
    PrintContext(const DataSource* source, const std::vector<QVariant>* row, int pageNumber);

    /// The value of field \a name (letter case ignored) in the band's row; null
    /// when the band has no row or the source no such field.
    QVariant field(const QString& name) const;
    /// 1-based number of the page being filled.
    int pageNumber() const { return page_; }

private:
    const DataSource* source_;
    const std::vector<QVariant>* row_;
    int page_;
};

} // namespace engine
