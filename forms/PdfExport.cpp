#include "forms/PdfExport.h"

#include "forms/ExportMessages.h"
#include "forms/ProgressDialog.h"

#include "engine/Document.h"
#include "engine/Error.h"
#include "engine/Report.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace forms {

bool PdfExport::exportar_pdf(QWidget* window, engine::Report& ppRelatorio, const QString& caminho)
{
    if (!ExportMessages::confirmOverwrite(window, caminho))
        return false;
    // The pages as the printer would get them; the file appears whole or not
    // at all, and a cancelled export leaves none.
    ProgressDialog progress(window, QCoreApplication::translate("forms::PdfExport", "Exportar"));
    const std::unique_ptr<engine::Document> document =
        ppRelatorio.generate([&](int pages) { return progress.layingOut(pages); });
    if (!document)
        return false;
    const int total = document->pageCount();
    try {
        if (!document->writePdf(caminho,
                                [&](int done) { return progress.writingPages(done, total); }))
            return false;
    } catch (const engine::Error& e) {
        // The pages were laid out: what failed is the file, which the clerk
        // can mend (another folder, a name without the folder missing).
        qWarning("The PDF file %s was not written: %s", qUtf8Printable(caminho), e.what());
        progress.dialog()->hide();
        ExportMessages::fileFailed(window, caminho);
        return false;
    }
    progress.dialog()->hide();
    ExportMessages::exported(window);
    return true;
}

} // namespace forms
