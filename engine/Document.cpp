#include "engine/Document.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

#include "engine/Document_p.h"
#include "engine/Error.h"
#include "engine/PageOp_p.h"
#include "engine/PagePainter_p.h"
#include "engine/TextMeasure_p.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace engine {

int Document::Private::fontId(const QFont& font, const QColor& color)
{
    const QString key = font.key() + u'|' + color.name(QColor::HexArgb);
    auto it = fontIds.constFind(key);
    if (it != fontIds.constEnd())
        return *it;
    if (fonts.size() >= 0xffff)
        throw Error(u"A report may use at most 65535 fonts"_s);
    fonts.push_back({TextMeasure::deviceIndependent(font), color});
    return *fontIds.insert(key, int(fonts.size()) - 1);
}

int Document::Private::imageId(const QImage& image)
{
    auto it = imageIds.constFind(image.cacheKey());
    if (it != imageIds.constEnd())
        return *it;
    if (images.size() >= 0xffff)
        throw Error(u"A report may use at most 65535 pictures"_s);
    images.push_back(image);
    return *imageIds.insert(image.cacheKey(), int(images.size()) - 1);
}

Document::Document(std::unique_ptr<Private> p) : d(std::move(p)) {}

Document::~Document() = default;

int Document::pageCount() const
{
    return d->pages.count();
}

const PageSetup& Document::page() const
{
    return d->page;
}

void Document::paintPage(int index, QPainter& painter, const QRectF& target) const
{
    if (index < 0 || index >= pageCount())
        return;
    PagePainter(*d, painter, target).paint(d->pages.page(index), index + 1);
}

std::vector<PageItem> Document::pageItems(int index) const
{
    std::vector<PageItem> items;
    const QByteArray page = d->pages.page(index);
    OpReader reader(page);
    OpHeader op;
    QStringView text;
    while (reader.next(op, text)) {
        PageItem item;
        item.rect = QRect(op.x, op.y, op.w, op.h);
        switch (op.kind) {
        case OpKind::Text:
        case OpKind::PageText:
            item.kind = PageItem::Kind::Text;
            item.text = text.toString();
            if (op.kind == OpKind::PageText)
                item.text.replace(u"{pages}"_s, QString::number(pageCount()))
                    .replace(u"{page}"_s, QString::number(index + 1));
            item.font = d->fonts[op.resource].font;
            item.color = d->fonts[op.resource].color;
            item.alignment = op.align == AlignRight    ? Qt::AlignRight
                             : op.align == AlignCenter ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
            break;
        case OpKind::Line:
            item.kind = PageItem::Kind::Line;
            item.lineWeight = op.length / 100.0;
            break;
        case OpKind::Image: {
            item.kind = PageItem::Kind::Image;
            item.image = d->images[op.resource];
            const QSizeF natural(item.image.width() * 1e6 / item.image.dotsPerMeterX(),
                                 item.image.height() * 1e6 / item.image.dotsPerMeterY());
            item.imageRect =
                imageTarget(QRectF(item.rect), natural, QSizeF(item.image.size()), op.align);
            break;
        }
        }
        items.push_back(std::move(item));
    }
    return items;
}

bool Document::writePdf(const QString& fileName, const PageProgress& progress) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(u"Cannot write %1: %2"_s.arg(fileName, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QSizeF(d->page.width / 1000.0, d->page.height / 1000.0),
                                     QPageSize::Millimeter, d->page.paperName));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(1200);
        writer.setTitle(d->page.documentName);
        writer.setCreator(d->page.documentName);
        QPainter painter;
        if (!painter.begin(&writer))
            throw Error(u"Cannot write %1"_s.arg(fileName));
        const QRectF target(0, 0, d->page.width * 1200.0 / kLengthPerInch,
                            d->page.height * 1200.0 / kLengthPerInch);
        for (int i = 0; i < pageCount(); ++i) {
            if (i > 0)
                writer.newPage();
            paintPage(i, painter, target);
            if (progress && !progress(i + 1)) {
                painter.end();
                file.cancelWriting();
                return false;
            }
        }
        painter.end();
    }
    if (!file.commit())
        throw Error(u"Cannot write %1: %2"_s.arg(fileName, file.errorString()));
    return true;
}

QPageLayout Document::pageLayout() const
{
    return QPageLayout(QPageSize(QSizeF(d->page.width / 1000.0, d->page.height / 1000.0),
                                 QPageSize::Millimeter, d->page.paperName),
                       d->page.width > d->page.height ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait,
                       QMarginsF());
}

bool Document::print(QPagedPaintDevice& device, int first, int last,
                     const PageProgress& progress) const
{
    const int from = std::max(1, first);
    const int to = last < 0 ? pageCount() : std::min(pageCount(), last);
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(u"Cannot start printing %1"_s.arg(d->page.documentName));
    const double dpi = device.logicalDpiX();
    const QRectF target(0, 0, d->page.width * dpi / kLengthPerInch,
                        d->page.height * dpi / kLengthPerInch);
    for (int page = from; page <= to; ++page) {
        if (page > from)
            device.newPage();
        paintPage(page - 1, painter, target);
        if (progress && !progress(page - from + 1)) {
            painter.end();
            return false;
        }
    }
    painter.end();
    return true;
}

} // namespace engine
