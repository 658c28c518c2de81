/*
 * Serialises a laid-out document into a compact binary stream and later paints that stream into a
 * PDF. Recording writes a header, then for each page an item count and its items. Replay reads the
 * same fields in the same order, painting each item as it is decoded. QDataStream stores no field
 * names or types here, so a change to what one side writes needs the same change on the side that
 * reads. Both sides also number fonts and pictures by first appearance across the whole document.
 */
#include "bench/PageRecording.h"

#include "engine/Document.h"
#include "engine/PageItem.h"

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace pagerecording {

namespace {

using Kind = engine::PageItem::Kind;

// Recorded lengths are thousandths of a millimetre: 25.4 mm to the inch gives 25400, and a point
// is 25400 / 72, about 352.8.
constexpr double kLengthPerInch = 25400.0;
constexpr double kLengthPerPoint = kLengthPerInch / 72.0;
/// The engine draws in 1/1200 inch on a 1,200 dpi PDF device.
constexpr double kUnits = 1200.0 / kLengthPerInch;

// A resource (font with colour, picture) is written with its first use and
// named by number afterwards, so that the recording streams.
struct Resources
{
    QHash<QString, quint16> fonts;
    // Keyed by QImage::cacheKey(), so copies sharing pixel data count as one picture, while equal
    // pictures loaded separately are each written.
    QHash<qint64, quint16> images;
};

void writeItem(QDataStream& out, const engine::PageItem& item, Resources& r)
{
    out << quint8(item.kind) << item.rect;
    switch (item.kind) {
    case Kind::Text: {
        // Colour, alpha included, is part of the key, so one font in two colours takes two
        // numbers.
        const QString key = item.font.key() + u'|' + item.color.name(QColor::HexArgb);
        const bool fresh = !r.fonts.contains(key);
        // The size before insertion becomes the number: 0, 1, 2 and so on, matching the index at
        // which the Replayer appends the entry.
        if (fresh)
            r.fonts.insert(key, quint16(r.fonts.size()));
        out << r.fonts.value(key) << fresh;
        if (fresh)
            out << item.font << item.color;
        out << quint32(item.alignment) << item.text;
        break;
    }
    case Kind::Line:
        out << item.lineWeight;
        break;
    case Kind::Image: {
        const bool fresh = !r.images.contains(item.image.cacheKey());
        if (fresh)
            r.images.insert(item.image.cacheKey(), quint16(r.images.size()));
        out << r.images.value(item.image.cacheKey()) << fresh;
        if (fresh)
            out << item.image;
        out << item.imageRect;
        break;
    }
    }
}

QRectF scaled(const QRectF& r)
{
    return {r.x() * kUnits, r.y() * kUnits, r.width() * kUnits, r.height() * kUnits};
}

// Draws the recorded pages with the painter calls the engine makes.
class Replayer
{
public:
    Replayer(QDataStream& in, QPainter& painter) : in_(in), painter_(painter) {}

    void page(quint32 items)
    {
        // No quint16 number equals -1, so the first text of each page sets its font and pen again.
        current_ = -1;
        for (quint32 i = 0; i < items; ++i)
            item();
    }

private:
    void item()
    {
        quint8 kind;
        QRect rect;
        in_ >> kind >> rect;
        switch (Kind(kind)) {
        case Kind::Text:
            text(scaled(rect));
            break;
        case Kind::Line: {
            double weight;
            in_ >> weight;
            // Weight is in points: 0.5 becomes 0.5 * 1200 / 72, about 8.33 device units.
            QPen pen(Qt::black, weight * kLengthPerPoint * kUnits);
            pen.setCapStyle(Qt::FlatCap);
            painter_.setPen(pen);
            const QRectF r = scaled(rect);
            painter_.drawLine(r.topLeft(), r.topLeft() + QPointF(r.width(), r.height()));
            // The rule's pen has replaced the text colour, so the next text must set its own even
            // if its number is unchanged.
            current_ = -1;
            break;
        }
        case Kind::Image:
            image(scaled(rect));
            break;
        }
    }

    void text(const QRectF& box)
    {
        quint16 id;
        bool fresh;
        in_ >> id >> fresh;
        if (fresh) {
            QFont font;
            QColor color;
            in_ >> font >> color;
            // Scales the size by 1200 over the device's dpi, once per font; at the 1200 dpi set in
            // replay the factor is 1.
            font.setPointSizeF(font.pointSizeF() * 1200.0 / painter_.device()->logicalDpiY());
            fonts_.push_back({font, color});
        }
        quint32 align;
        in_ >> align >> text_;
        if (current_ != id) {
            current_ = id;
            painter_.setFont(fonts_[id].first);
            painter_.setPen(fonts_[id].second);
        }
        painter_.drawText(box, int(align | Qt::AlignTop | Qt::TextSingleLine), text_);
    }

    void image(const QRectF& box)
    {
        quint16 id;
        bool fresh;
        in_ >> id >> fresh;
        if (fresh) {
            images_.emplace_back();
            in_ >> images_.back();
        }
        QRectF target;
        in_ >> target;
        // Save and restore confine the clip to this picture and leave font and pen intact, so
        // current_ stays valid.
        painter_.save();
        painter_.setClipRect(box, Qt::IntersectClip);
        painter_.drawImage(scaled(target), images_[id]);
        painter_.restore();
    }

    QDataStream& in_;
    QPainter& painter_;
    std::vector<std::pair<QFont, QColor>> fonts_;
    std::vector<QImage> images_;
    int current_ = -1;
    QString text_;
};

} // namespace

bool record(const engine::Document& document, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    const engine::PageSetup& page = document.page();
    out << qint32(page.width) << qint32(page.height) << page.paperName << page.documentName
        << qint32(document.pageCount());
    Resources resources;
    for (int i = 0; i < document.pageCount(); ++i) {
        const std::vector<engine::PageItem> items = document.pageItems(i);
        out << quint32(items.size());
        for (const engine::PageItem& item : items)
            writeItem(out, item, resources);
    }
    // QFile buffers its writes, so a full disk may only show up at the flush.
    return out.status() == QDataStream::Ok && file.flush();
}

int replay(const QString& recording, const QString& pdf)
{
    QFile file(recording);
    QFile target(pdf);
    if (!file.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return -1;
    QDataStream in(&file);
    qint32 width, height, pages;
    QString paperName, documentName;
    in >> width >> height >> paperName >> documentName >> pages;
    QPdfWriter writer(&target);
    writer.setPageSize(
        QPageSize(QSizeF(width / 1000.0, height / 1000.0), QPageSize::Millimeter, paperName));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(1200);
    writer.setTitle(documentName);
    writer.setCreator(documentName);
    QPainter painter;
    if (!painter.begin(&writer))
        return -1;
    // One Replayer serves all pages, because later pages refer to fonts and pictures stored on
    // earlier ones.
    Replayer replayer(in, painter);
    for (qint32 i = 0; i < pages; ++i) {
        // The writer already starts on its first page, so a break is needed only between pages.
        if (i > 0)
            writer.newPage();
        quint32 items;
        in >> items;
        replayer.page(items);
    }
    // Ending the painter completes the PDF, so it must come before the target's flush is checked.
    painter.end();
    return in.status() == QDataStream::Ok && target.flush() ? pages : -1;
}

} // namespace pagerecording
