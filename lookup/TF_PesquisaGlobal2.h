#pragma once

#include "lookup/LookupWindow.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/lookup_export.h"

#include <QVariant>

class QPushButton;

namespace lookup {

class SearchPanel;

/// The earlier member of the single-select lookups: it wraps the caller's
/// statement and searches it as TF_PesquisaGlobal5 does, but lists
/// "Contendo" first, has its own search button, confirms no row by itself
/// and takes no initial sort column.
class LOOKUP_EXPORT TF_PesquisaGlobal2 : public LookupWindow
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    /// As TF_PesquisaGlobal5::Open without the initial sort column.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style);

protected:
    /// Runs the search; the current row stays where the reopening puts it.
    void B_PesquisaClick(QObject* Sender);
    void DBGrid1TitleClick(int column);

    void enterPressed() override;
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

    SearchPanel* Panel1;
    QPushButton* B_Pesquisa;
    QToolButton* B_Tabela;
    QAction* Pesquisar1;
    QAction* Localizar1;
};

/// The module-wide TF_PesquisaGlobal2 (see F_PesquisaGlobal5()).
LOOKUP_EXPORT TF_PesquisaGlobal2* F_PesquisaGlobal2();

} // namespace lookup
