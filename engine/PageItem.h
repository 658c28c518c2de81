#pragma once

#include "engine/Units.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace engine {

/// One drawn element of a finished page, as read back from the page model:
/// text with its box (page coordinates, thousandths of a millimetre, from the
/// paper's top-left corner), rules and pictures. For checks and for searching
/// a document, and for replaying a page's drawing elsewhere (the benchmark's
/// floor); painting does not go through it.
struct PageItem
{
    enum class Kind { Text, Line, Image };
    Kind kind = Kind::Text;
    QRect rect;
    QString text; ///< page numbers filled in
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    double lineWeight = 0; ///< points
    QColor color;          ///< of the text
    QImage image;          ///< the picture of an Image (shared, not copied)
    QRectF imageRect;      ///< where the picture is drawn, clipped to rect
};

} // namespace engine
