/*
 * Lays a check box column and a row colour over the query's rows without changing their order or
 * writing to them. The marks are copied from column 0 whenever the source is set or reset and when
 * the selection column is switched, so the user's changes last only until then. With the selection
 * column off there are no marks and column 0 is shown like the others.
 */
#include "lookup/MarkedRowsModel.h"

#include "forms/QueryTableModel.h"

#include <QBrush>

using namespace Qt::StringLiterals;

namespace lookup {

MarkedRowsModel::MarkedRowsModel(QObject* parent) : QIdentityProxyModel(parent) {}

void MarkedRowsModel::setSourceModel(QAbstractItemModel* source)
{
    // Without this, an earlier source that is still alive would go on triggering readMarks.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QIdentityProxyModel::setSourceModel(source);
    if (source)
        connect(source, &QAbstractItemModel::modelReset, this, &MarkedRowsModel::readMarks);
    readMarks();
}

// Null when there is no source or it is of another type; callers must check.
const forms::QueryTableModel* MarkedRowsModel::rows() const
{
    return qobject_cast<const forms::QueryTableModel*>(sourceModel());
}

void MarkedRowsModel::setSelectionColumn(bool present)
{
    // A full reset, since roles, flags and heading of the first column all change; the marks are
    // read inside it so that views find them ready.
    beginResetModel();
    selection_ = present;
    readMarks();
    endResetModel();
}

void MarkedRowsModel::setSituationColumn(int column)
{
    situation_ = column;
    // Only the colour depends on this column, so one role is announced. An empty model has no last
    // row to name and is skipped.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                           {Qt::ForegroundRole});
}

// Leaves one mark per source row, or none at all when the selection column is off.
void MarkedRowsModel::readMarks()
{
    marks_.clear();
    const forms::QueryTableModel* source = rows();
    if (!source || !selection_)
        return;
    for (int r = 0; r < source->rowCount(); ++r)
        marks_.push_back(source->value(r, 0).toString());
}

// A row without a mark gives a null string, which data shows as unchecked.
QString MarkedRowsModel::mark(int row) const
{
    return row >= 0 && row < int(marks_.size()) ? marks_[size_t(row)] : QString();
}

void MarkedRowsModel::setMark(int row, const QString& mark)
{
    if (row < 0 || row >= int(marks_.size()))
        return;
    // Any text is stored as given, but only "1" shows as checked.
    marks_[size_t(row)] = mark;
    const QModelIndex changed = index(row, 0);
    Q_EMIT dataChanged(changed, changed, {Qt::CheckStateRole});
}

bool MarkedRowsModel::isSelection(const QModelIndex& index) const
{
    return selection_ && index.isValid() && index.column() == 0;
}

QVariant MarkedRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Answered before the selection column is singled out, so the colour covers the whole row. Any
    // situation other than "1", an empty one included, is red; with situation_ at -1 every row is
    // black.
    if (role == Qt::ForegroundRole) {
        const forms::QueryTableModel* source = rows();
        const bool inactive = situation_ >= 0 && source &&
                              source->value(index.row(), situation_).toString() != u"1"_s;
        return QBrush(inactive ? Qt::red : Qt::black);
    }
    if (isSelection(index)) {
        switch (role) {
        case Qt::CheckStateRole:
            return mark(index.row()) == u"1"_s ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            return Qt::AlignCenter;
        // Keeps the text of the mark itself from appearing beside the check box.
        default:
            return {};
        }
    }
    return QIdentityProxyModel::data(index, role);
}

bool MarkedRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isSelection(index) || role != Qt::CheckStateRole)
        return false;
    // Only Qt::Checked gives "1"; a partly checked state becomes "0".
    setMark(index.row(), value.toInt() == Qt::Checked ? u"1"_s : u"0"_s);
    return true;
}

Qt::ItemFlags MarkedRowsModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QIdentityProxyModel::flags(index);
    // The standard delegate toggles a check box on a click only with this flag.
    return isSelection(index) ? base | Qt::ItemIsUserCheckable : base;
}

QVariant MarkedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Blanks the heading over the check boxes; other roles still come from the source.
    if (selection_ && section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QString();
    return QIdentityProxyModel::headerData(section, orientation, role);
}

} // namespace lookup
