#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/Document_p.h"
#include "engine/PageOp_p.h"
#include "engine/TextMeasure_p.h"

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRectF>

class QPainter;

namespace engine {

/// Draws one page's display list on any painter: screen, PDF or printer.
class PagePainter
{
public:
    PagePainter(const Document::Private& document, QPainter& painter, const QRectF& target);
    void paint(const QByteArray& page, int pageNumber);

    // Fonts the document gains after the painter was made are taken too.
    /// Leaves out the page counters that show the page count, for a page drawn
    /// before the count is known: they are drawn later, on their own.
    void setSkipPageCount(bool skip) { skipPageCount_ = skip; }
    /// Whether a page counter's text shows the page count.
    static bool showsPageCount(QStringView text);

private:
    QRectF box(const OpHeader& op) const;
    const QFont& font(quint16 id);
    /// \a text drawn in its box in the painter's current font, which is
    /// font \a fontId when \a fontId is not -1: then its shape is kept.
    void drawText(const OpHeader& op, const QString& text, int fontId = -1);

    /// A text laid out once in one of the document's fonts on this device:
    /// its glyphs placed from the top-left corner of its box, and its width.
    struct Shape
    {
        QList<QGlyphRun> runs;
        qreal width = 0;
    };
    const Shape& shape(quint16 fontId, const QString& text);
    void drawPageCounter(OpHeader op, const QString& text, const FreeSpan& span);

    const Document::Private& doc_;
    QPainter& painter_;
    QPointF origin_;
    double scale_;     ///< device units per drawing unit
    double fontScale_; ///< point size factor that gives drawing units on this device
    std::vector<QFont> fonts_;
    std::vector<bool> fontReady_;
    TextMeasure measure_;
    int pageCount_; ///< the "{pages}" that page counters show
    bool skipPageCount_ = false;
    /// Per font, the texts shaped so far: a day of shipments repeats its
    /// dates, products and captions on every page.
    std::vector<QHash<QString, Shape>> shapes_;
    qsizetype shaped_ = 0;
};

} // namespace engine
