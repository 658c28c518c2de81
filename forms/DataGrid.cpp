/*
 * A table view that passes its header's clicks on with itself as an argument, so one slot can
 * serve several grids.
 */
#include "forms/DataGrid.h"

#include "forms/QueryTableModel.h"

#include <QHeaderView>

namespace forms {

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { Q_EMIT titleClicked(this, column); });
}

QueryTableModel* DataGrid::queryModel() const
{
    // Gives nullptr also when a proxy model sits in between.
    return qobject_cast<QueryTableModel*>(model());
}

} // namespace forms
