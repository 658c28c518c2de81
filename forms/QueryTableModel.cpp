/*
 * Copies the rows of a query into memory and serves them to Qt views as a flat, read-only table.
 * The constructor, refresh() and reopen() all fill the copy through readRows(), the latter two
 * inside a model reset so that attached views drop their old indexes. Views then read through
 * data(), which takes the stored value and formats it only for display, while value() hands out
 * the unformatted one.
 */
#include "forms/QueryTableModel.h"

#include "db/Query.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

namespace forms {

namespace {

// How a grid of the ERP shows a field: dates as dd/mm/yyyy with the time
// only when there is one, numbers in the module's format without grouping.
QString displayText(const db::Value& value)
{
    switch (value.type()) {
    case db::Value::Type::Null:
        return {};
    case db::Value::Type::Integer:
        return QString::number(value.toInt());
    case db::Value::Type::Double: {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        // Writes the fewest digits that still identify the number, with the default locale's
        // decimal sign: 1234.50 becomes 1234,5 where that is a comma.
        return locale.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    case db::Value::Type::DateTime: {
        const QDateTime when = value.toDateTime();
        // Midnight counts as "no time": 5 March 2024 00:00 shows as 05/03/2024, and 08:30 that day
        // as 05/03/2024 08:30:00.
        return when.time() == QTime(0, 0) ? when.toString(QStringLiteral("dd/MM/yyyy"))
                                          : when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case db::Value::Type::Blob:
        return QStringLiteral("(BLOB)");
    case db::Value::Type::Text:
        break;
    }
    return value.toString();
}

} // namespace

QueryTableModel::QueryTableModel(db::Query& query, QObject* parent)
    : QAbstractTableModel(parent), query_(query)
{
    readRows();
}

QueryTableModel::~QueryTableModel() = default;

db::Query& QueryTableModel::query() const
{
    return query_;
}

QString QueryTableModel::fieldName(int column) const
{
    return column >= 0 && column < int(columns_.size()) ? columns_[size_t(column)].name : QString();
}

const db::Value& QueryTableModel::value(int row, int column) const
{
    // The result is a reference, so positions outside the table need an object that outlives the
    // call. References to stored values last only until the rows are read again.
    static const db::Value null;
    if (row < 0 || row >= int(rows_.size()) || column < 0 || column >= int(columns_.size()))
        return null;
    return rows_[size_t(row)][size_t(column)];
}

void QueryTableModel::refresh()
{
    beginResetModel();
    // Ends the reset even when reading throws; otherwise the views would stay stuck in a reset
    // that never finishes.
    const auto done = qScopeGuard([this] { endResetModel(); });
    readRows();
}

void QueryTableModel::reopen()
{
    beginResetModel();
    const auto done = qScopeGuard([this] { endResetModel(); });
    // Cleared before the query is touched, so that a failing open() leaves an empty table instead
    // of the old rows.
    columns_.clear();
    rows_.clear();
    query_.close();
    query_.open();
    readRows();
}

void QueryTableModel::readRows()
{
    columns_.clear();
    rows_.clear();
    if (!query_.isOpen())
        return;
    columns_ = query_.columns();
    // Starts from the first row wherever the caller left the cursor, and leaves the query at its
    // end.
    for (query_.first(); !query_.eof(); query_.next()) {
        std::vector<db::Value> row;
        row.reserve(columns_.size());
        for (int c = 0; c < int(columns_.size()); ++c)
            row.push_back(query_.value(c));
        rows_.push_back(std::move(row));
    }
}

int QueryTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children; only the invisible root has rows and columns.
    return parent.isValid() ? 0 : int(rows_.size());
}

int QueryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const db::Value& v = value(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(v);
    case Qt::TextAlignmentRole:
        return v.isNumber() ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(fieldName(section));
    // Row headings and the other roles keep Qt's defaults, which number the rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// The statements name their columns in Portuguese ("Romaneio", "Descrição");
// the layer that writes a statement lists its titles for translation in the
// context "ColumnTitle".
QString QueryTableModel::columnTitle(const QString& column)
{
    // Kept in a variable because translate() takes a bare pointer into these bytes. It returns the
    // same text when no translation is found.
    const QByteArray source = column.toUtf8();
    return QCoreApplication::translate("ColumnTitle", source.constData());
}

} // namespace forms
