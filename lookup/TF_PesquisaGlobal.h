#pragma once

#include "lookup/LookupWindow.h"
#include "lookup/lookup_export.h"

#include <QVariant>
#include <QVariantList>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lookup {

/// The oldest lookup: the caller writes its whole statement into Query()
/// (with the bound text parameter WordSearch in its condition when
/// WordSearch is set); the dialog fills that parameter from the word and
/// sorts by column title, ascending and descending in turn.
class LOOKUP_EXPORT TF_PesquisaGlobal : public LookupWindow
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    /// The dialog's query on the module's connection, for the caller's
    /// statement. Throws db::Error when the module has no connection.
    db::Query& Query();

    /// Shows the rows of Query() and returns column ResultField (1-based)
    /// of the confirmed row, filling Results; an invalid QVariant when the
    /// user cancels. A statement that does not open throws db::Error before
    /// the window shows.
    QVariant Open();
    /// Column \a index (1-based) of the last confirmed row; an invalid
    /// QVariant outside it.
    QVariant GetResults(int index) const;

    int ResultField = 1;
    bool WordSearch = false;
    QVariantList Results;

protected:
    void B_PesquisaClick(QObject* Sender);
    void DBGrid1TitleClick(int column);

    void enterPressed() override;
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

    QWidget* Panel1;
    QLabel* Label1;
    QLineEdit* Word_Search;
    QPushButton* B_Pesquisa;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QToolButton* B_Tabela;
    QAction* Pesquisar1;
    QAction* Localizar1;

private:
    void bindWord();
};

/// The module-wide TF_PesquisaGlobal (see F_PesquisaGlobal5()).
LOOKUP_EXPORT TF_PesquisaGlobal* F_PesquisaGlobal();

} // namespace lookup
