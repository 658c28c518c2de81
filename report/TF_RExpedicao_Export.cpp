// "E&xportar" of the shipping-check window: the report's own data through the
// export dialog, the report query to a spreadsheet and the report to PDF.
#include "report/TF_RExpedicao.h"

#include "db/Query.h"
#include "forms/TF_RelatorioExportar.h"

namespace report {

// The export reads what a print would: the filters pass the same checks, and
// the report query and the slaughter-lot summary are opened anew, so the
// spreadsheet and the PDF hold the rows the clerk would see in the preview.
void TF_RExpedicao::B_ExportarClick(QObject* Sender)
{
    TCF_RExpedicao::B_ExportarClick(Sender);
    const ReportRun run = runReport(Sender);
    engine::Report& report = prepareReport(run);
    forms::TF_RelatorioExportar::exportar_relatorio(this, run.Q_Expedicao, report,
                                                    int(run.Q_Expedicao.columns().size()));
}

} // namespace report
