// "E&xportar" of the shipping-check window: the report's own data through the
// export dialog, the report query to a spreadsheet and the report to PDF.
#include "report/TF_RExpedicao.h"

#include "db/Rows.h"
#include "forms/TF_RelatorioExportar.h"

#include <QScopeGuard>

namespace report {

// The export reads what a print would: the same request, checks and run, so
// the spreadsheet and the PDF hold the rows the clerk would see in the
// preview. Both read the run's own rows, a span of orders at a time for a big
// report: the dialog opens at once, and a spreadsheet's first row is written
// as soon as the first span is read.
void TF_RExpedicao::B_ExportarClick(QObject* Sender)
{
    TCF_RExpedicao::B_ExportarClick(Sender);
    prepareRun();
    const auto release = qScopeGuard([this] { run_->release(); });
    forms::TF_RelatorioExportar::exportar_relatorio(this, run_->spreadsheetRows(), run_->report(),
                                                    run_->columnCount());
}

} // namespace report
