// The output step of the shipping-check window: the prepared report to the
// preview window or to the printer the clerk picks.
#include "report/TF_RExpedicao.h"

#include "engine/Document.h"
#include "forms/ProgressDialog.h"
#include "forms/ReportViewer.h"

#include <QPrinter>

namespace report {

// "&Imprime" lays the report out, then asks for the printer and the pages;
// any other sender shows it in a preview window of its own, released when it
// closes. Laying out and printing show how far they got, and Cancel stops
// either: a cancelled print sends nothing to the printer.
void TF_RExpedicao::output(ShippingCheckRun& run, QObject* sender, bool toPrinter)
{
    if (!toPrinter) {
        Preview(sender, run.report());
        return;
    }
    std::unique_ptr<engine::Document> document;
    {
        forms::ProgressDialog progress(this, tr("Imprimindo"));
        document = run.layOut([&](int pages) { return progress.layingOut(pages); });
    }
    if (!document)
        return;
    QPrinter printer(QPrinter::HighResolution);
    forms::ReportViewer::setUpPrinter(printer, *document);
    if (!forms::ReportViewer::execPrintDialog(printer, document->pageCount(), this))
        return;
    forms::ProgressDialog progress(this, tr("Imprimindo"));
    if (!forms::ReportViewer::printDocument(*document, printer, [&](int done, int total) {
            return progress.writingPages(done, total);
        }))
        printer.abort();
}

} // namespace report
