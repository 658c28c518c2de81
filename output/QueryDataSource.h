#pragma once

#include "output/output_export.h"

#include "engine/DataSource.h"

namespace db {
class Query;
}

namespace output {

/// An open query as the rows a report reads: its columns by name, its values
/// typed as the engine expects. The report rewinds the query before each run,
/// which opens a query given closed: a sub-report's query runs only when the
/// layout reaches it. The query stays the caller's and must outlive the source.
class OUTPUT_EXPORT QueryDataSource : public engine::DataSource
{
public:
    explicit QueryDataSource(db::Query& query);
    ~QueryDataSource() override;

    int fieldCount() const override;
    QString fieldName(int index) const override;
    QVariant value(int index) const override;
    void first() override;
    void next() override;
    bool eof() const override;

private:
    db::Query& query_;
};

} // namespace output
