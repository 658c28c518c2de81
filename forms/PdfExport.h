#pragma once

#include "forms/forms_export.h"

#include <QString>

class QWidget;

namespace engine {
class Report;
}

namespace forms {

/// A report as a PDF file, the export a print window offers for its report.
class FORMS_EXPORT PdfExport
{
public:
    /// Generates \a ppRelatorio, ready to print, into \a caminho through the
    /// engine's PDF device, without a print dialog. Asks before replacing an
    /// existing file (No ends the export without a word) and shows
    /// "Relatório exportado com sucesso" when done. Shows its progress with a
    /// Cancel button (ProgressDialog); a cancelled export ends without a word.
    /// The file appears whole or not at all; an existing one stays as it was
    /// when the export fails or is cancelled. A file that cannot be written
    /// is said in the module's language, naming the file (the system's reason
    /// goes to the log); a failure of the report itself propagates
    /// (engine::Error and the report's own) to the module's error handler.
    /// The report's device settings are restored afterwards, so its window
    /// previews and prints as before. True when the file was written.
    static bool exportar_pdf(QWidget* window, engine::Report& ppRelatorio, const QString& caminho);
};

} // namespace forms
