#pragma once

#include "engine/Report.h"
#include "forms/forms_export.h"

#include <QAbstractScrollArea>

#include <functional>
#include <memory>

class QPrinter;

namespace engine {
class Document;
}

namespace forms {

/// The screen viewer of a report: one page at a time on a grey desk, with page
/// navigation, zoom by page width, whole page or percentage, scroll bars with
/// line steps, and the report's printing. It runs the report itself, page by
/// page, letting the window handle its events meanwhile, and reports what it
/// does in a status text.
class FORMS_EXPORT ReportViewer : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    /// The report to show; not owned, it must outlive the viewer's use of it.
    void setReport(engine::Report* report);
    engine::Report* report() const;
    /// Runs the report into pages and shows the first. Returns false when it
    /// was cancelled (cancel()) or there is no report; the report's failures
    /// go through. While it runs the window keeps handling its events.
    bool generate();
    /// Stops a generation in progress at the next page.
    void cancel();
    bool isGenerating() const;
    const engine::Document* document() const;

    int pageCount() const;
    /// The 1-based number of the page shown; 0 before the report has run.
    int absolutePageNo() const;
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    /// Shows page \a page; a number out of range shows the nearest page.
    void gotoPage(int page);

    ZoomSetting zoomSetting() const;
    void setZoomSetting(ZoomSetting setting);
    /// The zoom as a percentage of the paper's size on this screen.
    int zoomPercentage() const;
    /// Sets the zoom setting to Percentage at \a percent.
    void setZoomPercentage(int percent);

    QString statusText() const;

    /// Asks for the printer and the pages to print; false when cancelled.
    using PrintDialog = std::function<bool(QPrinter& printer, int pageCount)>;
    /// The dialog print() shows; by default the platform's print dialog.
    void setPrintDialog(PrintDialog dialog);
    /// The platform's print dialog over \a printer, with a page range.
    static bool execPrintDialog(QPrinter& printer, int pageCount, QWidget* parent);
    /// Sets \a printer to the paper of \a document, full page, under its
    /// name, with every page in range.
    static void setUpPrinter(QPrinter& printer, const engine::Document& document);
    /// Printed pages of the pages to print; returning false cancels.
    using PrintProgress = std::function<bool(int done, int total)>;
    /// Prints the pages of \a document that the printer's range selects
    /// (all when none); printed to a PDF file, the file appears whole or not
    /// at all. False when \a progress cancelled; the caller aborts the job.
    /// Throws engine::Error when the printer cannot start or the file cannot
    /// be written.
    static bool printDocument(const engine::Document& document, QPrinter& printer,
                              const PrintProgress& progress = {});
    /// Prints the pages shown (running the report first when needed). While
    /// the pages are still being laid out, the print waits for the last one
    /// and the status text says so. The print dialog offers the printer or
    /// file chosen last.
    void print();

Q_SIGNALS:
    void pageChanged();
    void statusChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setStatus(const QString& text);
    QString generatingStatus(int pages) const;
    void showPage(int index);
    void layoutPage();
    double pixelsPerMicron() const;
    QRect pageRect() const;

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace forms
