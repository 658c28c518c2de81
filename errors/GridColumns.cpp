#include "errors/GridColumns.h"

namespace errors {

GridColumns::GridColumns(QObject* parent) : QAbstractProxyModel(parent) {}

GridColumns::~GridColumns() = default;

void GridColumns::setColumns(std::vector<Column> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    mapColumns();
    endResetModel();
}

void GridColumns::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                &GridColumns::beginResetModel);
        connect(source, &QAbstractItemModel::modelReset, this, [this] {
            mapColumns();
            endResetModel();
        });
    }
    mapColumns();
    endResetModel();
}

void GridColumns::mapColumns()
{
    sourceColumns_.assign(columns_.size(), -1);
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return;
    for (size_t c = 0; c < columns_.size(); ++c) {
        for (int s = 0; s < source->columnCount(); ++s) {
            const QString name = source->headerData(s, Qt::Horizontal).toString();
            if (name.compare(columns_[c].field, Qt::CaseInsensitive) == 0) {
                sourceColumns_[c] = s;
                break;
            }
        }
    }
}

QModelIndex GridColumns::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return {};
    const int column = sourceColumns_[size_t(proxyIndex.column())];
    return column < 0 ? QModelIndex() : sourceModel()->index(proxyIndex.row(), column);
}

QModelIndex GridColumns::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    for (size_t c = 0; c < sourceColumns_.size(); ++c)
        if (sourceColumns_[c] == sourceIndex.column())
            return createIndex(sourceIndex.row(), int(c));
    return {};
}

QModelIndex GridColumns::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GridColumns::parent(const QModelIndex&) const
{
    return {};
}

int GridColumns::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->rowCount();
}

int GridColumns::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant GridColumns::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractProxyModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return columns_[size_t(section)].heading;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

} // namespace errors
