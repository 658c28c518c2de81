#pragma once

#include "errors/errors_export.h"

#include "forms/TF_Single_Form5.h"

#include <QString>

#include <memory>

class QFrame;
class QLabel;
class QToolButton;

namespace db {
class Query;
}

namespace engine {
class Report;
}

namespace forms {
class DataGrid;
class QueryTableModel;
} // namespace forms

namespace errors {

/// The accounting inconsistencies the server recorded when an
/// accounting-online posting failed: a grid of them (company, date, key,
/// kind, document and the first 250 characters of the description, with the
/// number of rows under "Empresa") and their report, which prints each
/// description whole. The error window creates it, reopens its query, shows
/// it only when there are rows, and releases it.
///
/// Opening the window reads the rows, the current company's name and the
/// server's date; their database errors propagate out of the constructor.
class ERRORS_EXPORT TF_ProcessarContabilizacaoInconsistencia : public forms::TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    /// The inconsistencies, ordered by date and kind, on the alias "Data_Base".
    db::Query& Q_Inconsistencia();
    /// The rows of Q_Inconsistencia that the grid shows and the report
    /// prints; its reopen() closes and opens the query again.
    forms::QueryTableModel& DS_Inconsistencia();
    /// The listing's report, over the pipeline "Q_Relatorio".
    engine::Report& Relatorio();

protected:
    /// Opens the query and notes the company and the period of the header.
    void FormCreate(QObject* Sender);
    /// "&Imprime": the report to the printer.
    void B_ImprimeClick(QObject* Sender);
    /// Fills the report header's company and period.
    void RelatorioBeforePrint();

    void retranslateUi() override;

    QFrame* ToolButton1;
    QToolButton* B_Imprime;
    forms::DataGrid* cxGrid1;
    QLabel* cxGrid1DBTableView1Footer;

private:
    void setUpGrid();
    void updateFooter();

    /// The company and the period shown in the report header.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace errors
