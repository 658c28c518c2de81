#pragma once

#include "output/output_export.h"

#include <QString>

namespace output {

/// The printer path of a report that has no one to ask: the finished PDF
/// handed to the CUPS scheduler's default queue, as the plant's printers
/// take PDF on Linux. Used by the batch command; the window prints through
/// the print dialog instead.
class OUTPUT_EXPORT CupsPrinter
{
public:
    /// Sends \a pdfPath to the default destination as a job named \a title
    /// and returns its job number. Throws output::WriteError naming the
    /// queue and the scheduler's reason when there is no default
    /// destination or the job is refused.
    static int printPdf(const QString& pdfPath, const QString& title);
};

} // namespace output
