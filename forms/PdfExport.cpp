#include "forms/PdfExport.h"

#include "forms/ExportMessages.h"
#include "forms/ProgressDialog.h"

#include "engine/Document.h"
#include "engine/Report.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace forms {

void PdfExport::exportar_pdf(QWidget* window, engine::Report& ppRelatorio, const QString& caminho)
{
    if (!ExportMessages::confirmOverwrite(window, caminho))
        return;
    // The pages as the printer would get them; the file appears whole or not
    // at all, and a cancelled export leaves none.
    ProgressDialog progress(window, QCoreApplication::translate("forms::PdfExport", "Exportar"));
    const std::unique_ptr<engine::Document> document =
        ppRelatorio.generate([&](int pages) { return progress.layingOut(pages); });
    if (!document)
        return;
    const int total = document->pageCount();
    if (!document->writePdf(caminho,
                            [&](int done) { return progress.writingPages(done, total); }))
        return;
    progress.dialog()->hide();
    ExportMessages::exported(window);
}

} // namespace forms
