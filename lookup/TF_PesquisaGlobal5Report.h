#pragma once

#include "lookup/LookupWindow.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/lookup_export.h"

#include <QStringList>

#include <optional>

class QCheckBox;
class QFrame;

namespace lookup {

class MarkedRowsModel;
class SearchPanel;

/// What a caller of the multi-select lookup sets before every open; the
/// dialog puts the defaults back after each lookup.
struct TParametrosPesquisa
{
    /// The caller's SELECT. In multi-select mode its first column is "SEL"
    /// (1: marked at first); the situation column, if any, is its last.
    QString Sql;
    /// 1-based, among the data columns ("SEL" not counted): the column returned.
    int ResultField = 1;
    /// 1-based positions in the column list and the mode list chosen at first.
    int DefaultField = 2;
    int DefaultOperator = 3;
    /// The situation column in capitals (1 active, 0 inactive); empty for none.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

/// The lookup that can return several rows: the single-select search with
/// a selection column whose marks live in the dialog only, mark all / unmark
/// all / invert, a filter on active and inactive rows, and a list of texts as
/// its result.
class LOOKUP_EXPORT TF_PesquisaGlobal5Report : public LookupWindow
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    /// Shows the rows of parametrosPesquisa.Sql and returns, as texts, the
    /// returned column of the marked rows (multi-select; of the only row when
    /// one is left) or of the current row. Nothing when the user cancels or
    /// the statement cannot be shown.
    std::optional<QStringList> Open();

    TParametrosPesquisa parametrosPesquisa;

protected:
    enum class Found { Nothing, One, Several, Failed };

    /// Runs the search from the whole statement; the marks go. One row
    /// found confirms it when \a confirmOne.
    Found B_LocalizaClick(QObject* Sender, bool confirmOne = true);
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);

    void attachModel(forms::QueryTableModel* rows) override;
    /// The columns keep the widths the lookup's preparation gave them.
    void afterOpen() override {}
    void gridDoubleClicked() override;
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

    SearchPanel* Panel1;
    QFrame* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QFrame* pnlMultiplasSelecao;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;
    QToolButton* B_Localiza;
    QAction* Localizar1;
    QAction* Localizar2;

private:
    /// Opens the caller's statement and lays the grid and the lists out for
    /// it; throws when it does not open or does not fit the grid.
    void prepare(const TParametrosPesquisa& p);
    void showColumns(const TParametrosPesquisa& p);
    QStringList result() const;
    /// Sets every mark by \a next of the old one, keeping the current row.
    void remark(QString (*next)(const QString&));

    MarkedRowsModel* marked_;
    QString sql_;
    QString situation_;
    bool multi_ = false;
    int resultColumn_ = 0;
};

/// The module-wide TF_PesquisaGlobal5Report (see F_PesquisaGlobal5()).
LOOKUP_EXPORT TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report();

} // namespace lookup
