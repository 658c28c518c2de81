#pragma once

#include "engine/DocumentInfo.h"
#include "engine/PageItem.h"
#include "engine/PageSetup.h"
#include "engine/engine_export.h"

#include <QRectF>

#include <functional>

#include <memory>
#include <vector>

class QPainter;
class QIODevice;
class QPagedPaintDevice;
class QPageLayout;

namespace engine {

/// The pages of one run of a report, ready for any device: painted on screen
/// by the preview, written to a PDF file, or printed. Pages are kept as compact
/// display lists (on disk for large reports), so page N of M costs no memory
/// for the drawing of the other pages.
class ENGINE_EXPORT Document
{
public:
    struct Private;
    /// Made by Report::generate().
    explicit Document(std::unique_ptr<Private> d);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    /// Called after every page written or printed with the number of pages
    /// done; returning false cancels the output.
    using PageProgress = std::function<bool(int pages)>;

    int pageCount() const;
    /// The title, author and creator the report set; the title falls back to
    /// the page set-up's document name.
    DocumentInfo info() const;
    const PageSetup& page() const;

    /// Paints page \a index (0-based) so that the paper fills \a target, in the
    /// painter's device coordinates. Text keeps the proportions of paper at any
    /// scale; the caller paints the paper's background.
    void paintPage(int index, QPainter& painter, const QRectF& target) const;
    /// The drawn elements of page \a index, in drawing order.
    std::vector<PageItem> pageItems(int index) const;

    /// Writes pages \a first to \a last (1-based, clamped to the document;
    /// all by default) to a PDF file with their fonts embedded. The file
    /// appears complete or not at all: false when \a progress cancelled, and
    /// \a fileName is then as it was. Throws engine::Error when it cannot be
    /// written.
    bool writePdf(const QString& fileName, const PageProgress& progress = {}, int first = 1,
                  int last = -1) const;
    /// The report's paper, without margins: the pages are drawn full page.
    QPageLayout pageLayout() const;
    /// Paints pages \a first to \a last (1-based, clamped to the document)
    /// on \a device (a printer), one sheet each, at its resolution. False when
    /// \a progress cancelled: the painter stops there and the caller aborts
    /// the job. Throws engine::Error when the device cannot start.
    bool print(QPagedPaintDevice& device, int first = 1, int last = -1,
               const PageProgress& progress = {}) const;

private:
    friend class PdfPipeline;

    // False when \a progress cancelled.
    bool writeTo(QIODevice& device, const QString& fileName, const PageProgress& progress,
                 int first, int last) const;
    // False when \a progress cancelled; \a cannotStart is the error when the
    // device cannot be painted on.
    bool paint(QPagedPaintDevice& device, int first, int last, const PageProgress& progress,
               const QString& cannotStart) const;

    std::unique_ptr<Private> const d;
};

} // namespace engine
