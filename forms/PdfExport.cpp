#include "forms/PdfExport.h"

#include "forms/ExportMessages.h"

#include "engine/Document.h"
#include "engine/Report.h"

namespace forms {

void PdfExport::exportar_pdf(QWidget* window, engine::Report& ppRelatorio, const QString& caminho)
{
    if (!ExportMessages::confirmOverwrite(window, caminho))
        return;
    // The pages as the printer would get them; the file appears whole or not at all.
    ppRelatorio.generate()->writePdf(caminho);
    ExportMessages::exported(window);
}

} // namespace forms
