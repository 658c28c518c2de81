// "E&xportar" of the shipping-check window: the report's own data through the
// export dialog, the report query to a spreadsheet and the report to PDF.
#include "report/TF_RExpedicao.h"

#include "db/Query.h"
#include "forms/TF_RelatorioExportar.h"

namespace report {

// The export reads what a print would: the same request, checks and run, so
// the spreadsheet and the PDF hold the rows the clerk would see in the
// preview.
void TF_RExpedicao::B_ExportarClick(QObject* Sender)
{
    TCF_RExpedicao::B_ExportarClick(Sender);
    prepareRun();
    db::Query& rows = run_->rows();
    forms::TF_RelatorioExportar::exportar_relatorio(this, rows, run_->report(),
                                                    int(rows.columns().size()));
}

} // namespace report
