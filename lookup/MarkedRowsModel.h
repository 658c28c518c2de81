#pragma once

#include "lookup/lookup_export.h"

#include <QIdentityProxyModel>

#include <vector>

namespace forms {
class QueryTableModel;
}

namespace lookup {

/// The rows of the multi-select lookup as its grid shows them: the first
/// column, "SEL", as a check box whose marks live here only ("1" marked,
/// "0" not; the database never sees them), and inactive rows in red while
/// the situation filter is in use. Every reading of the rows takes the marks
/// afresh from their "SEL" values.
class LOOKUP_EXPORT MarkedRowsModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit MarkedRowsModel(QObject* parent = nullptr);

    /// \a present: the first column is the selection column.
    void setSelectionColumn(bool present);
    /// The column of the situation value (1 active), -1 for none.
    void setSituationColumn(int column);

    QString mark(int row) const;
    void setMark(int row, const QString& mark);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void setSourceModel(QAbstractItemModel* source) override;

private:
    void readMarks();
    const forms::QueryTableModel* rows() const;
    bool isSelection(const QModelIndex& index) const;

    bool selection_ = false;
    int situation_ = -1;
    std::vector<QString> marks_;
};

} // namespace lookup
