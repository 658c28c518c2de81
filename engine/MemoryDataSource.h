#pragma once

#include "engine/DataSource.h"
#include "engine/engine_export.h"

#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace engine {

/// A table held in memory: field names and rows of values. It feeds reports in
/// tests, demonstrations and benchmarks, and any caller that already holds its
/// rows.
class ENGINE_EXPORT MemoryDataSource : public DataSource
{
public:
    MemoryDataSource(const QStringList& fields, std::vector<QVariantList> rows = {});
    ~MemoryDataSource() override;

    /// Appends a row; missing trailing values read as null.
    void append(QVariantList row);
    int rowCount() const;

    int fieldCount() const override;
    QString fieldName(int index) const override;
    QVariant value(int index) const override;
    void first() override;
    void next() override;
    bool eof() const override;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace engine
