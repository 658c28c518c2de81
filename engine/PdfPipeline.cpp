#include "engine/PdfPipeline_p.h"

#include "engine/Document.h"
#include "engine/Error.h"
#include "engine/Layout_p.h"
#include "engine/PageOp_p.h"
#include "engine/PagePainter_p.h"
#include "engine/PdfFile_p.h"
#include "engine/PdfUpdate_p.h"

#include "files/AtomicFile.h"
#include "files/FileError.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>


#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

/// Pages laid out ahead of the drawing at most: enough to even out a page
/// that takes long on one side, few enough that memory does not grow.
constexpr std::size_t kPagesAhead = 8;

/// A copy of \a font with innards of its own, made on the thread that laid
/// it out: the drawing thread then shares no font cache with the layout.
QFont ownCopy(const QFont& font)
{
    QFont copy = font;
    if (copy.pointSizeF() > 0)
        copy.setPointSizeF(copy.pointSizeF());
    else
        copy.setPixelSize(copy.pixelSize());
    return copy;
}

QRectF fullPage(const PageSetup& page, const QPaintDevice& device)
{
    const double dpi = device.logicalDpiX();
    return {0, 0, page.width * dpi / kLengthPerInch, page.height * dpi / kLengthPerInch};
}

} // namespace

/// The drawing thread: draws the pages it is handed, in order, into the
/// atomic file, leaving out the page counters that show the page count.
class PdfPipeline::Drawer
{
public:
    struct Sheet
    {
        int number = 0; ///< 1-based; 0 ends the file
        QByteArray page;
        bool first = false; ///< brings the page set-up and information
        PageSetup setup;
        DocumentInfo info;
        std::vector<Document::Private::Font> fonts; ///< fonts new with this page
        std::vector<QImage> images;                 ///< pictures new with this page
    };

    explicit Drawer(files::AtomicFile& file) : file_(file), thread_([this] { loop(); }) {}
    ~Drawer()
    {
        stop();
        thread_.join();
    }

    /// Hands \a sheet over, waiting for room; false when the drawing
    /// stopped (failed or cancelled).
    bool push(Sheet sheet)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || queue_.size() < kPagesAhead; });
        if (stopped_)
            return false;
        queue_.push_back(std::move(sheet));
        changed_.notify_all();
        return true;
    }

    void stop()
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

    int written() const { return written_.load(); }

    /// Waits until the file is done or \a timeout has passed; true when done.
    bool waitDone(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return done_; });
    }

    /// Throws what stopped the drawing, if anything did.
    void rethrow() const
    {
        const std::lock_guard lock(mutex_);
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    std::optional<Sheet> pop()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || !queue_.empty(); });
        if (stopped_)
            return std::nullopt;
        Sheet sheet = std::move(queue_.front());
        queue_.pop_front();
        changed_.notify_all();
        return sheet;
    }

    void loop()
    {
        try {
            draw();
        } catch (...) {
            const std::lock_guard lock(mutex_);
            failure_ = std::current_exception();
            stopped_ = true;
        }
        const std::lock_guard lock(mutex_);
        done_ = true;
        changed_.notify_all();
    }

    void draw()
    {
        // The drawing's own copy of the document's resources: the layout
        // goes on adding to its own.
        Document::Private drawn;
        CheckedDevice device(file_);
        std::optional<QPdfWriter> writer;
        QPainter painter;
        std::optional<PagePainter> pages;
        for (;;) {
            std::optional<Sheet> sheet = pop();
            if (!sheet)
                return;
            if (sheet->first) {
                drawn.page = sheet->setup;
                drawn.info = sheet->info;
                writer.emplace(&device);
                setUpPdfWriter(*writer, drawn.page, drawn.info);
                if (!painter.begin(&*writer))
                    throw Error(u"Cannot write %1"_s.arg(file_.target()));
                pages.emplace(drawn, painter, fullPage(drawn.page, *writer));
                pages->setSkipPageCount(true);
            }
            for (Document::Private::Font& font : sheet->fonts)
                drawn.fonts.push_back(std::move(font));
            for (QImage& image : sheet->images)
                drawn.images.push_back(std::move(image));
            if (!writer)
                throw Error(u"Cannot write %1"_s.arg(file_.target()));
            if (sheet->number == 0)
                break;
            if (sheet->number > 1)
                writer->newPage();
            pages->paint(sheet->page, sheet->number);
            written_.store(sheet->number);
            const std::lock_guard lock(mutex_);
            changed_.notify_all();
        }
        // The writer finishes the file when its painter ends.
        painter.end();
        writer.reset();
        device.finish();
        if (device.failure)
            throw *device.failure;
    }

    files::AtomicFile& file_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Sheet> queue_;
    bool stopped_ = false;
    bool done_ = false;
    std::exception_ptr failure_;
    std::atomic<int> written_{0};
    std::thread thread_; ///< last: starts when the rest is ready
};

PdfPipeline::PdfPipeline(Report& report, const QString& fileName,
                         const Report::OutputProgress& progress)
    : report_(report), fileName_(fileName), progress_(progress)
{
}

PdfPipeline::~PdfPipeline() = default;

bool PdfPipeline::goOn(int laidOut, int written, int total) const
{
    return !progress_ || progress_(laidOut, written, total);
}

bool PdfPipeline::run()
{
    try {
        // A cancelled file is never committed: the atomic file takes its
        // temporary bytes with it and an earlier file stays as it was.
        files::AtomicFile body(fileName_);
        Drawer drawer(body);
        const std::unique_ptr<Document> document =
            Layout(report_, [&](const Document& soFar) { return pageLaidOut(soFar, drawer); })
                .run();
        if (!document) {
            drawer.stop();
            drawer.rethrow();
            return false;
        }
        const int total = document->pageCount();
        Drawer::Sheet end;
        if (total == 0) {
            end.first = true;
            end.setup = innards(*document).page;
            end.info = innards(*document).info;
        }
        drawer.push(std::move(end));

        // The counters are drawn here while the drawing thread catches up.
        const bool counted =
            std::any_of(counters_.begin(), counters_.end(), [](const QByteArray& c) {
                return !c.isEmpty();
            });
        QTemporaryFile overlay;
        if (counted && !drawCounters(*document, overlay, drawer)) {
            drawer.stop();
            return false;
        }
        while (!drawer.waitDone(std::chrono::milliseconds(100))) {
            if (!goOn(total, drawer.written(), total)) {
                drawer.stop();
                return false;
            }
        }
        drawer.rethrow();
        if (!counted) {
            // Finishing the file takes a moment after the last page: a
            // cancel given then still leaves no file.
            if (!goOn(total, total, total))
                return false;
            body.commit();
            return true;
        }
        std::vector<bool> pagesCounted;
        for (const QByteArray& counter : counters_)
            pagesCounted.push_back(!counter.isEmpty());
        if (!appendOverlay(body, overlay.fileName(), pagesCounted,
                           [&] { return goOn(total, total, total); }))
            return false;
        if (!goOn(total, total, total))
            return false;
        body.commit();
        return true;
    } catch (const files::FileError& failure) {
        throw Error(failure.message());
    }
}

bool PdfPipeline::pageLaidOut(const Document& document, Drawer& drawer)
{
    const Document::Private& d = innards(document);
    const int number = d.pages.count();
    Drawer::Sheet sheet;
    sheet.number = number;
    sheet.page = d.pages.page(number - 1);
    if (number == 1) {
        sheet.first = true;
        sheet.setup = d.page;
        sheet.info = d.info;
    }
    for (; fontsSent_ < d.fonts.size(); ++fontsSent_)
        sheet.fonts.push_back({ownCopy(d.fonts[fontsSent_].font), d.fonts[fontsSent_].color});
    for (; imagesSent_ < d.images.size(); ++imagesSent_)
        sheet.images.push_back(d.images[imagesSent_].copy());

    // The counters this page leaves for later, as display-list operations.
    PageBuffer later;
    OpReader reader(sheet.page);
    OpHeader op;
    QStringView text;
    FreeSpan span;
    while (reader.next(op, text, &span)) {
        if (op.kind == OpKind::PageText && PagePainter::showsPageCount(text))
            later.append(op, text, span);
    }
    counters_.emplace_back(later.data(), later.size());

    if (!drawer.push(std::move(sheet)))
        return false;
    return goOn(number, drawer.written(), 0);
}

// The page counters alone, one page of the file per page of the report, at
// the places the layout gave them.
bool PdfPipeline::drawCounters(const Document& document, QTemporaryFile& file,
                               const Drawer& drawer)
{
    const Document::Private& d = innards(document);
    const int total = int(counters_.size());
    if (!file.open())
        throw Error(u"Cannot write %1: %2"_s.arg(fileName_, file.errorString()));
    {
        QPdfWriter writer(&file);
        setUpPdfWriter(writer, d.page, d.info);
        QPainter painter;
        if (!painter.begin(&writer))
            throw Error(u"Cannot write %1"_s.arg(fileName_));
        PagePainter pages(d, painter, fullPage(d.page, writer));
        pages.setPageCount(total);
        for (int i = 0; i < total; ++i) {
            if (i > 0)
                writer.newPage();
            pages.paint(counters_[std::size_t(i)], i + 1);
            if (!goOn(total, drawer.written(), total)) {
                painter.end();
                return false;
            }
        }
        painter.end();
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throw Error(u"Cannot write %1: %2"_s.arg(fileName_, file.errorString()));
    return true;
}

} // namespace engine
