#include "engine/PagePainter_p.h"

#include "engine/PageOp_p.h"
#include "engine/TextFit_p.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace engine {

namespace {
/// Pages are drawn in units of 1/1200 inch and scaled to the device, so that
/// text lays out with the same metrics on screen, in PDF and on paper: a
/// right-aligned title that fits its box in the file fits it in the preview.
constexpr double kUnitsPerLength = 1200.0 / kLengthPerInch;
/// Texts whose shape is kept at most, all fonts together.
constexpr qsizetype kShapesKept = 4096;
} // namespace

PagePainter::PagePainter(const Document::Private& document, QPainter& painter, const QRectF& target)
    : doc_(document), painter_(painter), origin_(target.topLeft()),
      scale_(target.width() / document.page.width / kUnitsPerLength),
      fontScale_(1200.0 / painter.device()->logicalDpiY()), fonts_(document.fonts.size()),
      fontReady_(document.fonts.size(), false), pageCount_(document.pages.count())
{
}

bool PagePainter::showsPageCount(QStringView text)
{
    return text.contains(u"{pages}");
}

QRectF PagePainter::box(const OpHeader& op) const
{
    return {op.x * kUnitsPerLength, op.y * kUnitsPerLength, op.w * kUnitsPerLength,
            op.h * kUnitsPerLength};
}

const QFont& PagePainter::font(quint16 id)
{
    if (id >= fonts_.size()) {
        fonts_.resize(doc_.fonts.size());
        fontReady_.resize(doc_.fonts.size(), false);
    }
    if (!fontReady_[id]) {
        QFont f = doc_.fonts[id].font;
        f.setPointSizeF(f.pointSizeF() * fontScale_);
        fonts_[id] = f;
        fontReady_[id] = true;
    }
    return fonts_[id];
}

const PagePainter::Shape& PagePainter::shape(quint16 fontId, const QString& text)
{
    if (fontId >= shapes_.size())
        shapes_.resize(std::max(doc_.fonts.size(), std::size_t(fontId) + 1));
    QHash<QString, Shape>& shapes = shapes_[fontId];
    const auto known = shapes.constFind(text);
    if (known != shapes.constEnd())
        return *known;
    if (++shaped_ > kShapesKept) {
        for (QHash<QString, Shape>& kept : shapes_)
            kept.clear();
        shaped_ = 1;
    }
    // Laid out as a one-line text in its box is: from the box's top-left
    // corner, its baseline one ascent down.
    QTextLayout layout(text, font(fontId), painter_.device());
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    Shape shape;
    shape.runs = layout.glyphRuns();
    shape.width = line.naturalTextWidth();
    return *shapes.insert(text, std::move(shape));
}

// The layout fitted every text to its box: nothing is clipped, so that a
// rounding of the device's metrics never cuts a digit in half.
void PagePainter::drawText(const OpHeader& op, const QString& text, int fontId)
{
    const QRectF r = box(op);
    // A text breaks into lines only where it says so; such a text is rare
    // and drawn as it comes.
    if (fontId < 0 || text.contains(u'\n') || text.contains(QChar::LineSeparator)) {
        const Qt::Alignment align = op.align == AlignRight    ? Qt::AlignRight
                                    : op.align == AlignCenter ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
        painter_.drawText(r, int(align | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                          text);
        return;
    }
    const Shape& shaped = shape(quint16(fontId), text);
    const qreal left = op.align == AlignRight    ? r.right() - shaped.width
                       : op.align == AlignCenter ? r.left() + (r.width() - shaped.width) / 2
                                                 : r.left();
    for (const QGlyphRun& run : shaped.runs)
        painter_.drawGlyphRun(QPointF(left, r.top()), run);
}

void PagePainter::drawPageCounter(OpHeader op, const QString& text, const FreeSpan& span)
{
    const NumberFit fit =
        fitPageCounter(measure_, op, span, text, doc_.fonts[op.resource].font);
    op.x = fit.left;
    op.w = fit.width;
    painter_.setFont(fit.scale == 1.0 ? font(op.resource)
                                      : TextMeasure::scaled(font(op.resource), fit.scale));
    painter_.setPen(doc_.fonts[op.resource].color);
    drawText(op, text);
}

void PagePainter::paint(const QByteArray& page, int pageNumber)
{
    painter_.save();
    painter_.translate(origin_);
    painter_.scale(scale_, scale_);
    int currentFont = -1;
    OpReader reader(page);
    OpHeader op;
    QStringView text;
    FreeSpan span;
    while (reader.next(op, text, &span)) {
        switch (op.kind) {
        case OpKind::PageText:
            if (skipPageCount_ && showsPageCount(text))
                break;
            drawPageCounter(op,
                            text.toString()
                                .replace(u"{pages}"_s, QString::number(pageCount_))
                                .replace(u"{page}"_s, QString::number(pageNumber)),
                            span);
            currentFont = -1;
            break;
        case OpKind::Text: {
            if (currentFont != op.resource) {
                currentFont = op.resource;
                painter_.setFont(font(op.resource));
                painter_.setPen(doc_.fonts[op.resource].color);
            }
            drawText(op, text.toString(), op.resource);
            break;
        }
        case OpKind::Line: {
            QPen pen(Qt::black, op.length / 100.0 * kLengthPerPoint * kUnitsPerLength);
            pen.setCapStyle(Qt::FlatCap);
            painter_.setPen(pen);
            const QRectF r = box(op);
            painter_.drawLine(r.topLeft(), r.topLeft() + QPointF(r.width(), r.height()));
            currentFont = -1;
            break;
        }
        case OpKind::Image: {
            const QImage& image = doc_.images[op.resource];
            const QSizeF natural(image.width() * 1e6 / image.dotsPerMeterX() * kUnitsPerLength,
                                 image.height() * 1e6 / image.dotsPerMeterY() * kUnitsPerLength);
            const QRectF r = imageTarget(box(op), natural, QSizeF(image.size()), op.align);
            painter_.save();
            painter_.setClipRect(box(op), Qt::IntersectClip);
            painter_.drawImage(r, image);
            painter_.restore();
            break;
        }
        }
    }
    painter_.restore();
}

} // namespace engine
