#pragma once

#include "lookup/lookup_export.h"

#include "db/Value.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace db {
class Query;
}

namespace forms {
class DataGrid;
class QueryTableModel;
class ToolBarStrip;
} // namespace forms

namespace lookup {

struct SearchCondition;

/// What the lookup dialogs share: the window "Pesquisa " with its toolbar
/// "&OK" / "&Cancela", the read-only grid over the dialog's query on the
/// module's connection (alias Data_Base), confirming and cancelling, and the
/// size and place it keeps from one lookup to the next.
class LOOKUP_EXPORT LookupWindow : public QDialog
{
    Q_OBJECT

public:
    ~LookupWindow() override;

    /// The query the grid shows; nullptr before the first lookup.
    const db::Query* query() const;
    /// The rows the grid holds.
    int rowCount() const;

    /// The name of the lookups' translations (":/i18n/lookup_es.qm", ...).
    static QString catalogName();

protected:
    /// \a gridName names the grid (DBGrid1, cxGrid1).
    LookupWindow(const QString& gridName, QWidget* parent);

    /// The dialog's query on the module's connection, made for a lookup with
    /// the text the last one left. Throws db::Error without a connection.
    db::Query& ensureQuery();
    /// Closes the query, opens it again with its text and shows its rows with
    /// the first one current. Throws db::Error, leaving an empty grid.
    void reopenQuery();
    /// Ends the lookup's query and empties the grid; the text is kept.
    void finishQuery();
    /// The grid's model, over the dialog's query; nullptr before the first lookup.
    forms::QueryTableModel* model() const;
    /// Lets a descendant put a model of its own between the rows and the
    /// grid; nullptr when the rows go.
    virtual void attachModel(forms::QueryTableModel* rows);
    /// Runs after every opening of the query: here the columns take the
    /// width of their contents.
    virtual void afterOpen();

    /// The names of the result's columns, in order.
    QStringList columnNames() const;
    /// Puts \a condition under the WHERE marker in place of an earlier one,
    /// binds its value as the search word and reopens. Throws db::Error.
    void searchBy(const SearchCondition& condition);
    /// Orders ascending by result column \a column under the ORDER BY marker,
    /// keeping the condition, and reopens. Throws db::Error.
    void sortBy(int column);

    /// The current row: the one the user is on, else the first; -1 when the
    /// grid is empty.
    int currentRow() const;
    void setCurrentRow(int row);
    /// The value of result column \a column (0-based) of the current row.
    db::Value currentValue(int column) const;

    /// Shows the window modally; true when it closed by confirming.
    bool runModal();
    /// Confirms the current row and closes the window.
    virtual void confirm();
    /// A double click on a grid row: confirms.
    virtual void gridDoubleClicked();
    /// The Enter key outside a control that takes it for itself: confirms.
    virtual void enterPressed();
    /// Says in the status line that the search for the text of \a word found
    /// nothing, and keeps the cursor in the word (selected, so that a word
    /// typed again replaces it): Enter then searches again instead of
    /// confirming an empty grid.
    void reportNothingFound(QLineEdit* word);
    /// Empties the status line.
    void clearStatus();

    /// Runs \a action under the hourglass cursor; a failure goes to the
    /// module's handler. True when it completed.
    static bool busy(const std::function<void()>& action);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void retranslateUi();

    forms::ToolBarStrip* Panel_ToolBar;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    /// Below the toolbar: the search panel, the grid, any bottom panel.
    QVBoxLayout* Body;
    forms::DataGrid* Grid;
    QAction* OK1;
    QAction* Cancela1;
    /// Below the grid: what the last search found, when it found nothing.
    QLabel* StatusLine;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace lookup
