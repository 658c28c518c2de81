#include "forms/ReportViewer.h"

#include "engine/Document.h"
#include "engine/Error.h"
#include "forms/ExceptionHandler.h"
#include "forms/ProgressDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

namespace forms {

namespace {
/// Space around the page on the desk, in pixels.
constexpr int kDesk = 30;
/// One line step of the scroll bars, in pixels.
constexpr int kLineStep = 20;
/// Milliseconds of layout between two looks at the window's events: often
/// enough that the clerk can turn the pages laid out so far, seldom enough
/// that the events cost the layout nothing to speak of.
constexpr int kMillisecondsPerBreath = 50;
} // namespace

struct ReportViewer::Private
{
    engine::Report* report = nullptr;
    std::unique_ptr<engine::Document> document;
    /// While the report runs: the pages laid out so far (the document the
    /// run will return). The finished document afterwards.
    const engine::Document* pages = nullptr;
    int page = -1; // 0-based
    ZoomSetting setting = ZoomSetting::PageWidth;
    int percent = 100;
    QString status;
    bool generating = false;
    bool cancelled = false;
    /// "Imprime" was pressed while the pages were still being laid out: the
    /// print dialog opens as soon as the last one is.
    bool printQueued = false;
    /// The printer or file the clerk chose last, offered again next time.
    QString printerName;
    QString outputFile;
    PrintDialog printDialog;
    QPixmap cache;
    int cachedPage = -1;
};

ReportViewer::ReportViewer(QWidget* parent)
    : QAbstractScrollArea(parent), d(std::make_unique<Private>())
{
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(kLineStep);
    horizontalScrollBar()->setSingleStep(kLineStep);
    setFocusPolicy(Qt::NoFocus);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReport(engine::Report* report)
{
    d->report = report;
    d->document.reset();
    d->pages = nullptr;
    d->page = -1;
    d->cachedPage = -1;
    layoutPage();
}

engine::Report* ReportViewer::report() const
{
    return d->report;
}

const engine::Document* ReportViewer::document() const
{
    return d->document.get();
}

bool ReportViewer::isGenerating() const
{
    return d->generating;
}

void ReportViewer::cancel()
{
    d->cancelled = true;
}

// The first page shows as soon as it is laid out, and the window keeps
// handling its events while the rest follows: the clerk reads and turns the
// pages there are, and the page count fills in.
bool ReportViewer::generate()
{
    if (!d->report || d->generating)
        return false;
    d->generating = true;
    d->cancelled = false;
    d->document.reset();
    d->pages = nullptr;
    d->page = -1;
    d->cachedPage = -1;
    const auto done = qScopeGuard([this] { d->generating = false; });
    setStatus(tr("Gerando o relatório..."));
    QElapsedTimer breath;
    breath.start();
    std::unique_ptr<engine::Document> document =
        d->report->generate([this, &breath](const engine::Document& soFar) {
            d->pages = &soFar;
            if (soFar.pageCount() == 1) {
                showPage(0);
                setStatus(generatingStatus(1));
                QApplication::processEvents();
                breath.restart();
            } else if (breath.hasExpired(kMillisecondsPerBreath)) {
                setStatus(generatingStatus(soFar.pageCount()));
                QApplication::processEvents();
                breath.restart();
            }
            return !d->cancelled;
        });
    d->pages = nullptr;
    if (!document) {
        d->printQueued = false;
        d->page = -1;
        d->cachedPage = -1;
        viewport()->update();
        setStatus(tr("Cancelado"));
        return false;
    }
    d->document = std::move(document);
    d->pages = d->document.get();
    // The page shown so far counted the pages so far: paint it again.
    d->cachedPage = -1;
    showPage(std::max(0, d->page));
    if (std::exchange(d->printQueued, false)) {
        // From the window's own loop: the run that laid out the pages has
        // ended by then.
        QTimer::singleShot(0, this, [this] { ExceptionHandler::run([this] { print(); }); });
    }
    return true;
}

QString ReportViewer::generatingStatus(int pages) const
{
    const QString laying = tr("Gerando página %1...").arg(pages);
    return d->printQueued
               ? laying + u' ' + tr("A impressão começa quando a última página estiver pronta.")
               : laying;
}

int ReportViewer::pageCount() const
{
    return d->pages ? d->pages->pageCount() : 0;
}

int ReportViewer::absolutePageNo() const
{
    return d->page + 1;
}

void ReportViewer::firstPage()
{
    gotoPage(1);
}
void ReportViewer::priorPage()
{
    gotoPage(absolutePageNo() - 1);
}
void ReportViewer::nextPage()
{
    gotoPage(absolutePageNo() + 1);
}
void ReportViewer::lastPage()
{
    gotoPage(pageCount());
}

void ReportViewer::gotoPage(int page)
{
    if (pageCount() == 0)
        return;
    showPage(std::clamp(page, 1, pageCount()) - 1);
}

void ReportViewer::showPage(int index)
{
    const bool changed = index != d->page;
    d->page = index;
    layoutPage();
    viewport()->update();
    setStatus(tr("Página %1 de %2").arg(index + 1).arg(pageCount()));
    if (changed)
        Q_EMIT pageChanged();
}

ReportViewer::ZoomSetting ReportViewer::zoomSetting() const
{
    return d->setting;
}

void ReportViewer::setZoomSetting(ZoomSetting setting)
{
    d->setting = setting;
    layoutPage();
    viewport()->update();
}

int ReportViewer::zoomPercentage() const
{
    const double paperPixelsPerMicron = logicalDpiX() / 25400.0;
    return qRound(pixelsPerMicron() / paperPixelsPerMicron * 100);
}

void ReportViewer::setZoomPercentage(int percent)
{
    d->percent = std::max(1, percent);
    setZoomSetting(ZoomSetting::Percentage);
}

QString ReportViewer::statusText() const
{
    return d->status;
}

void ReportViewer::setStatus(const QString& text)
{
    if (text == d->status)
        return;
    d->status = text;
    Q_EMIT statusChanged();
}

double ReportViewer::pixelsPerMicron() const
{
    const engine::PageSetup page = d->pages    ? d->pages->page()
                                   : d->report ? d->report->page()
                                               : engine::PageSetup();
    const QSize area = viewport()->size() - QSize(2 * kDesk, 2 * kDesk);
    switch (d->setting) {
    case ZoomSetting::PageWidth:
        return std::max(1, area.width()) / double(page.width);
    case ZoomSetting::WholePage:
        return std::min(std::max(1, area.width()) / double(page.width),
                        std::max(1, area.height()) / double(page.height));
    case ZoomSetting::Percentage:
        break;
    }
    return logicalDpiX() / 25400.0 * d->percent / 100.0;
}

QRect ReportViewer::pageRect() const
{
    const engine::PageSetup page = d->pages ? d->pages->page() : engine::PageSetup();
    const double scale = pixelsPerMicron();
    const QSize size(qRound(page.width * scale), qRound(page.height * scale));
    // Narrower than the viewer: centred; wider: scrolled.
    const int x = size.width() + 2 * kDesk <= viewport()->width()
                      ? (viewport()->width() - size.width()) / 2
                      : kDesk - horizontalScrollBar()->value();
    return {QPoint(x, kDesk - verticalScrollBar()->value()), size};
}

void ReportViewer::layoutPage()
{
    const engine::PageSetup page = d->pages ? d->pages->page() : engine::PageSetup();
    const double scale = pixelsPerMicron();
    const QSize content(qRound(page.width * scale) + 2 * kDesk,
                        qRound(page.height * scale) + 2 * kDesk);
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void ReportViewer::paintEvent(QPaintEvent*)
{
    if (!d->pages || d->page < 0)
        return;
    QPainter painter(viewport());
    const QRect target = pageRect();
    if (d->cachedPage != d->page || d->cache.size() != target.size() * devicePixelRatioF()) {
        d->cache = QPixmap(target.size() * devicePixelRatioF());
        d->cache.setDevicePixelRatio(devicePixelRatioF());
        d->cache.fill(palette().color(QPalette::Base));
        QPainter pagePainter(&d->cache);
        pagePainter.setRenderHint(QPainter::Antialiasing);
        pagePainter.setRenderHint(QPainter::TextAntialiasing);
        try {
            d->pages->paintPage(d->page, pagePainter, QRectF(QPointF(0, 0), QSizeF(target.size())));
        } catch (const engine::Error& e) {
            // A page that cannot be read back shows blank; painting is no
            // place for a message box, the status line tells why.
            setStatus(e.message());
        }
        d->cachedPage = d->page;
    }
    painter.drawPixmap(target.topLeft(), d->cache);
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutPage();
}

void ReportViewer::scrollContentsBy(int, int)
{
    viewport()->update();
}

void ReportViewer::setPrintDialog(PrintDialog dialog)
{
    d->printDialog = std::move(dialog);
}

bool ReportViewer::execPrintDialog(QPrinter& printer, int pageCount, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

void ReportViewer::setUpPrinter(QPrinter& printer, const engine::Document& document)
{
    printer.setDocName(document.info().title);
    printer.setFullPage(true);
    printer.setPageLayout(document.pageLayout());
    printer.setFromTo(1, document.pageCount());
}

bool ReportViewer::printDocument(const engine::Document& document, QPrinter& printer,
                                 const PrintProgress& progress)
{
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int first = range ? printer.fromPage() : 1;
    const int last =
        range ? std::min(printer.toPage(), document.pageCount()) : document.pageCount();
    engine::Document::PageProgress pages;
    if (progress)
        pages = [&](int done) { return progress(done, last - first + 1); };
    // "Print to file" writes the report's own PDF: checked and put in place
    // only when whole, so a cancelled or failed print leaves no file that
    // looks like the report.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return document.writePdf(printer.outputFileName(), pages, first, last);
    return document.print(printer, first, last, pages);
}

void ReportViewer::print()
{
    // A click while the pages still come is kept, and the status line says so.
    if (d->generating) {
        d->printQueued = true;
        setStatus(generatingStatus(pageCount()));
        return;
    }
    if (!d->document && !generate())
        return;
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, *d->document);
    if (!d->outputFile.isEmpty())
        printer.setOutputFileName(d->outputFile);
    else if (!d->printerName.isEmpty())
        printer.setPrinterName(d->printerName);
    const bool accepted = d->printDialog ? d->printDialog(printer, pageCount())
                                         : execPrintDialog(printer, pageCount(), this);
    if (!accepted)
        return;
    d->outputFile = printer.outputFileName();
    d->printerName = d->outputFile.isEmpty() ? printer.printerName() : QString();
    setStatus(tr("Imprimindo..."));
    ProgressDialog progress(this, tr("Imprimindo"));
    if (!printDocument(*d->document, printer,
                       [&](int done, int total) { return progress.writingPages(done, total); }))
        printer.abort();
    setStatus(tr("Página %1 de %2").arg(absolutePageNo()).arg(pageCount()));
}

} // namespace forms
