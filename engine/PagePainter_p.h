#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/Document_p.h"
#include "engine/PageOp_p.h"
#include "engine/TextMeasure_p.h"

#include <QRectF>

class QPainter;

namespace engine {

/// Draws one page's display list on any painter: screen, PDF or printer.
class PagePainter
{
public:
    PagePainter(const Document::Private& document, QPainter& painter, const QRectF& target);
    void paint(const QByteArray& page, int pageNumber);

private:
    QRectF box(const OpHeader& op) const;
    const QFont& font(quint16 id);
    void drawText(const OpHeader& op, const QString& text);
    void drawPageCounter(OpHeader op, const QString& text, const FreeSpan& span);

    const Document::Private& doc_;
    QPainter& painter_;
    QPointF origin_;
    double scale_;     ///< device units per drawing unit
    double fontScale_; ///< point size factor that gives drawing units on this device
    std::vector<QFont> fonts_;
    std::vector<bool> fontReady_;
    TextMeasure measure_;
};

} // namespace engine
