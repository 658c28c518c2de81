#pragma once

#include "scan/scancheck_export.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace engine {
class Document;
}

namespace scan {

class LoadingCheck;

/// "Divergências de Carregamento": what a loading check found different
/// from its packing list, as a layout of the banded engine. A header with
/// the packing list, its truck, the clerk and the times; one section each
/// for the boxes missing, of another packing list, scanned twice, with their
/// weight off, refused for their shelf life, and the labels not recognised;
/// the totals; and lines for the clerk's and the driver's signatures.
class SCANCHECK_EXPORT DiscrepancyReport
{
    Q_DECLARE_TR_FUNCTIONS(scan::DiscrepancyReport)

public:
    /// The report of \a check as it stands, laid out into pages.
    static std::unique_ptr<engine::Document> layOut(const LoadingCheck& check);
    /// Writes the report to \a path as a PDF file; the file appears complete
    /// or not at all. Throws engine::Error.
    static void writePdf(const LoadingCheck& check, const QString& path);
    /// Writes the report's lines to \a path as CSV (section, box, order,
    /// product, detail, time, station), then the totals; the file appears
    /// complete or not at all. Throws files::FileError.
    static void writeCsv(const LoadingCheck& check, const QString& path);
};

} // namespace scan
