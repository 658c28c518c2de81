/*
 * Holds a finished report as recorded pages and plays them back to a painter, a PDF file, a
 * printer or a list of items. The recorded operations name fonts and pictures by index into shared
 * tables, which fontId and imageId fill without repeats. Printing and PDF writing meet in paint,
 * which draws a range of pages through one PagePainter and asks the progress callback after each
 * page whether to go on. writePdf adds the file handling around it, so that a file appears only
 * when everything succeeded.
 */
#include "engine/Document.h"

#include "files/AtomicFile.h"
#include "files/FileError.h"

#include <QIODevice>
#include <optional>

#include <QPageLayout>
#include <QPagedPaintDevice>

#include "engine/Document_p.h"
#include "engine/Error.h"
#include "engine/PageOp_p.h"
#include "engine/PagePainter_p.h"
#include "engine/PdfFile_p.h"
#include "engine/TextFit_p.h"
#include "engine/TextMeasure_p.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace engine {

int Document::Private::fontId(const QFont& font, const QColor& color)
{
    // The colour belongs to the key, alpha included, so one font in two colours takes two entries.
    // The id is the entry's index in fonts, which is why entries must not be moved or removed.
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
    // Copies of a QImage that share their data have the same cache key and are stored once.
    // Pictures loaded separately have different keys, even with equal pixels, and are stored
    // separately.
    auto it = imageIds.constFind(image.cacheKey());
    if (it != imageIds.constEnd())
        return *it;
    if (images.size() >= 0xffff)
        throw Error(u"A report may use at most 65535 pictures"_s);
    images.push_back(image);
    return *imageIds.insert(image.cacheKey(), int(images.size()) - 1);
}

namespace {

// The document's metadata packet: the one place a PDF file names its
// author, since the writer's information dictionary has no room for it.
QByteArray xmpMetadata(const DocumentInfo& info)
{
    // The texts stand inside XML elements, where a bare & or < in a title would make the packet
    // unreadable.
    const auto escaped = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
    QByteArray xmp = "<?xpacket begin='\xef\xbb\xbf' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                     "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                     "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                     "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
                     " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n";
    xmp += "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + escaped(info.title) +
           "</rdf:li></rdf:Alt></dc:title>\n";
    if (!info.author.isEmpty())
        xmp += "<dc:creator><rdf:Seq><rdf:li>" + escaped(info.author) +
               "</rdf:li></rdf:Seq></dc:creator>\n";
    if (!info.creator.isEmpty())
        xmp += "<xmp:CreatorTool>" + escaped(info.creator) + "</xmp:CreatorTool>\n";
    return xmp + "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
}

} // namespace

void setUpPdfWriter(QPdfWriter& writer, const PageSetup& page, const DocumentInfo& info)
{
    // Page lengths are thousandths of a millimetre: a width of 210000 is 210 mm.
    writer.setPageSize(QPageSize(QSizeF(page.width / 1000.0, page.height / 1000.0),
                                 QPageSize::Millimeter, page.paperName));
    // Without margins the painter's origin is the corner of the sheet, as the full-page target in
    // paint expects.
    writer.setPageMargins(QMarginsF());
    // paint reads this back as the device's dpi and scales the page by it, so it must be set
    // before painting begins.
    writer.setResolution(1200);
    writer.setTitle(info.title);
    writer.setCreator(info.creator);
    writer.setDocumentXmpMetadata(xmpMetadata(info));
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
    // An index outside the document draws nothing. Indexes start at 0, while the page number
    // handed to the painter starts at 1.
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
    FreeSpan span;
    TextMeasure measure;
    while (reader.next(op, text, &span)) {
        PageItem item;
        item.rect = QRect(op.x, op.y, op.w, op.h);
        switch (op.kind) {
        case OpKind::Text:
        case OpKind::PageText:
            item.kind = PageItem::Kind::Text;
            item.text = text.toString();
            item.font = d->fonts[op.resource].font;
            if (op.kind == OpKind::PageText) {
                // The counters are filled in only now, when the number of pages is known:
                // "{page}/{pages}" at index 2 of 12 pages reads "3/12". This must come before the
                // fit, which measures the final text and may change its position, width and font
                // size.
                item.text.replace(u"{pages}"_s, QString::number(pageCount()))
                    .replace(u"{page}"_s, QString::number(index + 1));
                const NumberFit fit = fitPageCounter(measure, op, span, item.text, item.font);
                item.rect = QRect(fit.left, op.y, fit.width, op.h);
                if (fit.scale != 1.0)
                    item.font = TextMeasure::scaled(item.font, fit.scale);
            }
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
            // Pixels divided by dots per metre give metres, and the factor 1e6 brings them to the
            // page's unit: 300 pixels at 3000 dots per metre are 100000, or 100 mm.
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

bool Document::writePdf(const QString& fileName, const PageProgress& progress, int first,
                        int last) const
{
    try {
        // A cancelled file is never committed: the atomic file takes its
        // temporary bytes with it and an earlier file stays as it was.
        files::AtomicFile file(fileName);
        CheckedDevice device(file);
        int written = 0;
        // Remembers the last count reported, for the extra question after the file is finished,
        // and lets the work run on when the caller gave no callback.
        const PageProgress counted = [&](int done) {
            written = done;
            return !progress || progress(done);
        };
        const bool complete = writeTo(device, fileName, counted, first, last);
        device.finish();
        // Write errors are collected by the device and thrown here, before the cancel test, so a
        // failed write is reported even when the user also cancelled.
        if (device.failure)
            throw *device.failure;
        // Finishing the file takes a moment after the last page: a cancel
        // given then still leaves no file.
        if (!complete || (progress && !progress(written)))
            return false;
        file.commit();
        return true;
    } catch (const files::FileError& failure) {
        // Callers thus get a file problem as an engine Error with the same message.
        throw Error(failure.message());
    }
}

bool Document::writeTo(QIODevice& device, const QString& fileName, const PageProgress& progress,
                       int first, int last) const
{
    QPdfWriter writer(&device);
    setUpPdfWriter(writer, d->page, d->info);
    // The writer finishes the file when it goes, before the device is flushed.
    return paint(writer, first, last, progress, u"Cannot write %1"_s.arg(fileName));
}

DocumentInfo Document::info() const
{
    DocumentInfo info = d->info;
    // A report without a title of its own goes by its document name.
    if (info.title.isEmpty())
        info.title = d->page.documentName;
    return info;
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
    return paint(device, first, last, progress,
                 u"Cannot start printing %1"_s.arg(d->page.documentName));
}

// The printer and the PDF writer alike: one sheet per page, drawn full page
// at the device's resolution.
bool Document::paint(QPagedPaintDevice& device, int first, int last, const PageProgress& progress,
                     const QString& cannotStart) const
{
    // Pages count from 1 and both ends are included; a negative last means up to the end. With 5
    // pages, first 0 and last 9 give 1 to 5. A range that holds no page draws nothing and still
    // returns true.
    const int from = std::max(1, first);
    const int to = last < 0 ? pageCount() : std::min(pageCount(), last);
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(cannotStart);
    const double dpi = device.logicalDpiX();
    const QRectF target(0, 0, d->page.width * dpi / kLengthPerInch,
                        d->page.height * dpi / kLengthPerInch);
    // One painter for all the pages, so that what it learns of the texts
    // on one page serves the next.
    PagePainter pages(*d, painter, target);
    for (int page = from; page <= to; ++page) {
        // The device already stands on its first sheet after begin, so a new one is needed only
        // between pages.
        if (page > from)
            device.newPage();
        pages.paint(d->pages.page(page - 1), page);
        // The callback gets the number of pages done and not the page number: for pages 3 to 5 it
        // sees 1, 2, 3. When it returns false, the pages drawn so far stay on the device, and it
        // is for the caller to discard them, as writePdf does by not committing.
        if (progress && !progress(page - from + 1)) {
            painter.end();
            return false;
        }
    }
    painter.end();
    return true;
}

} // namespace engine
