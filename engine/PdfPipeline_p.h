#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/Document_p.h"
#include "engine/Report.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QTemporaryFile;

namespace engine {

/// One report laid out and written to a PDF file on both cores: the caller's
/// thread lays the pages out (the data sources, handlers and progress stay on
/// it) and a drawing thread draws each finished page into the file, reading
/// it from the document's page store. A page counter that shows the page
/// count ("Pág. 3/120") cannot be drawn before the last page is laid out: the
/// drawing thread leaves it out. Once the last page is laid out, the pages
/// not yet drawn are shared: the caller's thread draws the second half of
/// them, counters and all, into a file of its own, then the counters of the
/// drawing thread's pages into another; both are joined to the target by an
/// update appended to it (see appendOverlay), so no page is written twice.
class PdfPipeline
{
public:
    PdfPipeline(Report& report, const QString& fileName, const Report::OutputProgress& progress);
    ~PdfPipeline();
    /// False when the progress cancelled.
    bool run();

private:
    class Drawer;

    static const Document::Private& innards(const Document& document) { return *document.d; }
    bool pageLaidOut(const Document& document, Drawer& drawer);
    bool drawPages(const Document::Private& d, QTemporaryFile& file, int first, int count,
                   const std::function<QByteArray(int)>& page, const std::function<bool()>& goOn);
    bool goOn(int laidOut, int written, int total) const;

    Report& report_;
    QString fileName_;
    Report::OutputProgress progress_;
    std::size_t fontsSent_ = 0;
    std::size_t imagesSent_ = 0;
    /// Per page, the page counters left for when the count is known (the
    /// page's display-list operations); empty for a page without.
    std::vector<QByteArray> counters_;
};

} // namespace engine
