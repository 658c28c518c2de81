#pragma once

#include "forms/forms_export.h"

#include "db/Column.h"
#include "db/Value.h"

#include <QAbstractTableModel>

#include <vector>

namespace db {
class Query;
}

namespace forms {

/// The rows of a query as a read-only table for the module's grids and lookup
/// dialogs: one column per result column, titled by its name. The query stays
/// the caller's; the model reads its rows when told to and keeps a copy, so
/// the caller may move or close the query afterwards.
class FORMS_EXPORT QueryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// \a query must outlive the model. Its rows are read at once when it is open.
    explicit QueryTableModel(db::Query& query, QObject* parent = nullptr);
    ~QueryTableModel() override;

    db::Query& query() const;
    /// The name of result column \a column, as the server labels it.
    QString fieldName(int column) const;
    /// The title of the column named \a column in the module's language, as
    /// the grid heads it: the name itself when no catalog translates it.
    static QString columnTitle(const QString& column);
    /// The value in \a row and \a column as read; null outside the table.
    const db::Value& value(int row, int column) const;

    /// Reads the open query again from its first row (empty when it is closed).
    void refresh();
    /// Closes the query, opens it again with its current text and reads it.
    /// Throws db::Error; the table is then empty and the query closed.
    void reopen();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void readRows();

    db::Query& query_;
    std::vector<db::Column> columns_;
    std::vector<std::vector<db::Value>> rows_;
};

} // namespace forms
