#pragma once

#include "forms/forms_export.h"

#include <QTableView>

namespace forms {

class QueryTableModel;

/// The grid of the module's consult windows and lookup dialogs: a table over
/// a QueryTableModel whose column titles can be clicked, for instance to sort
/// by that column (TF_Consult_Form5::CliqueTitulo).
class FORMS_EXPORT DataGrid : public QTableView
{
    Q_OBJECT

public:
    explicit DataGrid(QWidget* parent = nullptr);

    /// The grid's model when it is a query's, else nullptr.
    QueryTableModel* queryModel() const;

Q_SIGNALS:
    /// The title of \a column was clicked.
    void titleClicked(forms::DataGrid* grid, int column);
};

} // namespace forms
