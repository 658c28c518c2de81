// "E&xportar" of the shipping-check window: the report's own data through the
// export dialog, the report query to a spreadsheet and the report to PDF.
#include "report/TF_RExpedicao.h"

#include "db/Query.h"
#include "forms/TF_RelatorioExportar.h"

#include <QScopeGuard>

namespace report {

// The export reads what a print would: the same request, checks and run, so
// the spreadsheet and the PDF hold the rows the clerk would see in the
// preview. The rows' query runs only if a spreadsheet is written: the dialog
// opens at once, and a PDF is laid out from the run's own rows.
void TF_RExpedicao::B_ExportarClick(QObject* Sender)
{
    TCF_RExpedicao::B_ExportarClick(Sender);
    prepareRun();
    const auto release = qScopeGuard([this] { run_->release(); });
    forms::TF_RelatorioExportar::exportar_relatorio(this, run_->unopenedRows(), run_->report(),
                                                    run_->columnCount());
}

} // namespace report
