#include "output/CupsPrinter.h"

#include "output/WriteError.h"

#include <cups/cups.h>

namespace output {

using namespace Qt::StringLiterals;

int CupsPrinter::printPdf(const QString& pdfPath, const QString& title)
{
    const char* destination = cupsGetDefault();
    if (!destination)
        throw WriteError(u"the default printer"_s,
                         u"no default printer is set up ("_s +
                             QString::fromUtf8(cupsLastErrorString()) + u')');
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("document-format", "application/pdf", 0, &options);
    const int job = cupsPrintFile(destination, pdfPath.toLocal8Bit().constData(),
                                  title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0)
        throw WriteError(u"printer "_s + QString::fromUtf8(destination),
                         QString::fromUtf8(cupsLastErrorString()));
    return job;
}

} // namespace output
