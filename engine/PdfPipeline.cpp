#include "engine/PdfPipeline_p.h"

#include "engine/Document.h"
#include "engine/Error.h"
#include "engine/Layout_p.h"
#include "engine/PageOp_p.h"
#include "engine/PagePainter_p.h"
#include "engine/PageStore_p.h"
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
#include <limits>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

/// Pages left to draw when the last is laid out below which the drawing
/// thread draws them all: sharing them would cost more than it saves.
constexpr int kPagesWorthSharing = 16;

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

/// The drawing thread: draws the pages laid out, in order, into the atomic
/// file, leaving out the page counters that show the page count, up to the
/// page where the caller's thread, done with the layout, takes over.
class PdfPipeline::Drawer
{
public:
    /// What the drawing needs of a page besides its display list, which it
    /// reads from the document's page store.
    struct Sheet
    {
        int number = 0; ///< 1-based; 0 ends the file
        bool first = false; ///< brings the page set-up, information and store
        PageSetup setup;
        DocumentInfo info;
        const PageStore* store = nullptr;
        std::vector<Document::Private::Font> fonts; ///< fonts new with this page
        std::vector<QImage> images;                 ///< pictures new with this page
    };

    explicit Drawer(files::AtomicFile& file) : file_(file), thread_([this] { loop(); }) {}
    ~Drawer()
    {
        stop();
        thread_.join();
    }

    /// Hands \a sheet over; false when the drawing stopped (failed or
    /// cancelled). The pages themselves wait in the page store, so the
    /// layout never waits for the drawing.
    bool push(Sheet sheet)
    {
        const std::lock_guard lock(mutex_);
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

    /// Pages drawn so far.
    int written() const { return written_.load(); }

    /// The last page laid out, \a total known: the pages not yet taken are
    /// shared, the drawing keeping the first half of them. Returns the first
    /// page left to the caller, or 0 when the drawing keeps them all.
    int share(int total)
    {
        const std::lock_guard lock(mutex_);
        const int left = total - taken_;
        if (left < kPagesWorthSharing)
            return 0;
        limit_ = taken_ + 1 + left / 2;
        return limit_;
    }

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
        return sheet;
    }

    /// Whether page \a number is still the drawing's to draw.
    bool take(int number)
    {
        const std::lock_guard lock(mutex_);
        if (number >= limit_)
            return false;
        taken_ = number;
        return true;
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
        const PageStore* store = nullptr;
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
                store = sheet->store;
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
            if (sheet->number == 0 || !take(sheet->number))
                break;
            if (sheet->number > 1)
                writer->newPage();
            pages->paint(store ? store->page(sheet->number - 1) : QByteArray(), sheet->number);
            written_.store(sheet->number);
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
    int taken_ = 0;                                  ///< the last page taken to draw
    int limit_ = std::numeric_limits<int>::max();    ///< the first page left to the caller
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
        // The drawing thread reads the pages the layout keeps: it goes
        // first, then the document, then the layout.
        Drawer* drawing = nullptr;
        Layout layout(report_, [&](const Document& soFar) { return pageLaidOut(soFar, *drawing); });
        std::unique_ptr<Document> document;
        Drawer drawer(body);
        drawing = &drawer;
        document = layout.run();
        if (!document) {
            drawer.stop();
            drawer.rethrow();
            return false;
        }
        const Document::Private& d = innards(*document);
        const int total = document->pageCount();
        Drawer::Sheet end;
        if (total == 0) {
            end.first = true;
            end.setup = d.page;
            end.info = d.info;
        }
        const int shared = drawer.share(total);
        drawer.push(std::move(end));

        // The pages the drawing left to this thread, with their counters,
        // into a file of their own; then the counters of the drawing's pages.
        QTemporaryFile tail;
        int tailDrawn = 0;
        const auto written = [&] { return drawer.written() + tailDrawn; };
        if (shared > 0) {
            const auto page = [&](int number) {
                ++tailDrawn;
                return d.pages.page(number - 1);
            };
            if (!drawPages(d, tail, shared, total - shared + 1, page,
                           [&] { return goOn(total, written(), total); })) {
                drawer.stop();
                return false;
            }
            counters_.resize(std::size_t(shared - 1));
        }
        const bool counted =
            std::any_of(counters_.begin(), counters_.end(), [](const QByteArray& c) {
                return !c.isEmpty();
            });
        QTemporaryFile overlay;
        const auto counterPage = [&](int number) { return counters_[std::size_t(number - 1)]; };
        if (counted && !drawPages(d, overlay, 1, int(counters_.size()), counterPage,
                                  [&] { return goOn(total, written(), total); })) {
            drawer.stop();
            return false;
        }
        while (!drawer.waitDone(std::chrono::milliseconds(100))) {
            if (!goOn(total, written(), total)) {
                drawer.stop();
                return false;
            }
        }
        drawer.rethrow();
        if (counted || shared > 0) {
            std::vector<bool> pagesCounted;
            for (const QByteArray& counter : counters_)
                pagesCounted.push_back(!counter.isEmpty());
            if (!appendOverlay(body, counted ? overlay.fileName() : QString(), pagesCounted,
                               shared > 0 ? tail.fileName() : QString(),
                               [&] { return goOn(total, total, total); }))
                return false;
        }
        // Finishing the file takes a moment after the last page: a cancel
        // given then still leaves no file.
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
    if (number == 1) {
        sheet.first = true;
        sheet.setup = d.page;
        sheet.info = d.info;
        sheet.store = &d.pages;
    }
    for (; fontsSent_ < d.fonts.size(); ++fontsSent_)
        sheet.fonts.push_back({ownCopy(d.fonts[fontsSent_].font), d.fonts[fontsSent_].color});
    for (; imagesSent_ < d.images.size(); ++imagesSent_)
        sheet.images.push_back(d.images[imagesSent_].copy());

    // The counters this page leaves for later, as display-list operations.
    const QByteArray page = d.pages.page(number - 1);
    PageBuffer later;
    OpReader reader(page);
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

// Pages \a first to \a first + \a count - 1, each display list as \a page
// gives it, into \a file: the pages the drawing left to this thread, or the
// page counters alone, one page of the file per page the drawing thread drew.
bool PdfPipeline::drawPages(const Document::Private& d, QTemporaryFile& file, int first,
                            int count, const std::function<QByteArray(int)>& page,
                            const std::function<bool()>& goOn)
{
    if (!file.open())
        throw Error(u"Cannot write %1: %2"_s.arg(fileName_, file.errorString()));
    {
        QPdfWriter writer(&file);
        setUpPdfWriter(writer, d.page, d.info);
        QPainter painter;
        if (!painter.begin(&writer))
            throw Error(u"Cannot write %1"_s.arg(fileName_));
        PagePainter pages(d, painter, fullPage(d.page, writer));
        for (int number = first; number < first + count; ++number) {
            if (number > first)
                writer.newPage();
            pages.paint(page(number), number);
            if (!goOn()) {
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
