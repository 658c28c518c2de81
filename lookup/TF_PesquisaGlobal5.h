#pragma once

#include "lookup/LookupWindow.h"
#include "lookup/lookup_export.h"

#include "db/Value.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

class QMenu;

namespace lookup {

class SearchPanel;

/// How a lookup shows: the grid alone, or the grid under the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

/// The modal search window through which a caller picks one row of any
/// SELECT statement and gets one column of it back. The caller's statement
/// becomes an inline view, so searching and sorting work on its column
/// headings; the search word is always the bound parameter WORD_SEARCH.
class LOOKUP_EXPORT TF_PesquisaGlobal5 : public LookupWindow
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    /// Shows the rows of \a SQL (a SELECT without a final semicolon) and
    /// returns the value of column \a ResultField (1-based) of the row the
    /// user confirms; an invalid QVariant when the user cancels or nothing
    /// is found. \a DefaultField and \a DefaultOperator (1-based) choose the
    /// column and the mode of the search panel, \a Style shows or hides it,
    /// \a OrderField names the column to sort by at first (empty: the
    /// statement's own order). A statement that does not open throws
    /// db::Error before the window shows.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField);
    /// The values a caller's statement names (":EMPRESA", ...), bound by name.
    using Params = std::vector<std::pair<QString, db::Value>>;
    /// As Open above, for a statement that names parameters: \a Params are
    /// bound on the dialog's query, beside the search word, for every opening
    /// of the lookup, so the caller's values stay data.
    QVariant Open(const QString& SQL, const Params& Params, int ResultField, int DefaultField,
                  int DefaultOperator, pgStyle Style, const QString& OrderField);
    /// The lines Open gives the dialog's query for \a SQL and \a OrderField:
    /// the statement as an inline view, the two markers, and the first
    /// ordering when \a OrderField names a column.
    static QStringList openingText(const QString& SQL, const QString& OrderField);

protected:
    /// What a search ended with.
    enum class Found { Nothing, One, Several, Failed };

    /// Runs the search; one row found confirms it at once.
    Found B_LocalizaClick(QObject* Sender);
    /// Sorts ascending by the clicked column, keeping the search's condition.
    void DBGrid1TitleClick(int column);
    /// Enter in the search word: the search, then the grid unless it stopped
    /// on several rows.
    void Localizar2Click(QObject* Sender);

    void afterOpen() override;
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

    SearchPanel* Panel1;
    QToolButton* B_Localiza;
    QAction* Localizar1;
    QAction* Localizar2;

private:
    bool searchInUse_ = false;
};

/// The module-wide single-select lookup: the one the module created at its
/// load, else one created on first use and freed at exit.
LOOKUP_EXPORT TF_PesquisaGlobal5* F_PesquisaGlobal5();

} // namespace lookup
