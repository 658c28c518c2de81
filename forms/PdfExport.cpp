#include "forms/PdfExport.h"

#include "forms/ExportMessages.h"

#include "engine/Report.h"

#include <QScopeGuard>

namespace forms {

void PdfExport::exportar_pdf(QWidget* window, engine::Report& ppRelatorio, const QString& caminho)
{
    if (!ExportMessages::confirmOverwrite(window, caminho))
        return;
    {
        const auto restore = qScopeGuard([&ppRelatorio, device = ppRelatorio.outputDevice(),
                                          file = ppRelatorio.outputFileName(),
                                          dialog = ppRelatorio.showPrintDialog()] {
            ppRelatorio.setOutputDevice(device);
            ppRelatorio.setOutputFileName(file);
            ppRelatorio.setShowPrintDialog(dialog);
        });
        ppRelatorio.setOutputDevice(engine::Report::OutputDevice::PdfFile);
        ppRelatorio.setOutputFileName(caminho);
        ppRelatorio.setShowPrintDialog(false);
        ppRelatorio.print();
    }
    ExportMessages::exported(window);
}

} // namespace forms
