// The preview window through its real widgets, offscreen: the report runs on
// the first focus of the page field, zoom items, the page field's keys, the
// menu's shortcuts.
#include "controls/TNumEdit.h"
#include "engine/Document.h"
#include "engine/Error.h"
#include "engine/MemoryDataSource.h"
#include "engine/Report.h"
#include "forms/ExceptionHandler.h"
#include "forms/ReportViewer.h"
#include "forms/TF_Preview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using namespace Qt::StringLiterals;
using forms::ReportViewer;
using forms::TF_Preview;

// Holds the one QApplication these tests share. Widgets can't be built before it exists, and the
// Preview fixture has a window as a member, so it is set up before the first test.
class WidgetEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // QApplication takes argc by reference and both must stay valid for as long as it lives,
        // hence static storage.
        static int argc = 1;
        static char name[] = "test_preview";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        // Set for the whole process, so that numbers and dates don't depend on the machine that
        // runs the tests.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    // Ends the application while the test program is still running, not during the destruction of
    // static objects.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

::testing::Environment* const kWidgets = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

/// A report of several A4 pages: a heading, one numbered line per box, and the
/// page number with the page count.
class Preview : public ::testing::Test
{
protected:
    // Builds the report once per test. Nothing is laid out here: that happens when the preview is
    // shown, and generations counts how often.
    Preview() : rows({u"CAIXA"_s})
    {
        // This name ties the report to its rows; setDataSource below has to use the same one.
        report.setDataPipeline(u"boxes"_s);
        auto header =
            std::make_unique<engine::Band>(engine::Band::Kind::PageHeader, u"header"_s, 10000);
        addText(*header, engine::Item::Kind::Label, u"Conferência de Expedição"_s);
        report.setBand(std::move(header));
        auto detail = std::make_unique<engine::Band>(engine::Band::Kind::Detail, u"detail"_s, 5000);
        // addText returns the item after the band has taken it, so its field can still be set. The
        // text is left empty because the line shows the value of CAIXA.
        addText(*detail, engine::Item::Kind::DataText, {})->field = u"CAIXA"_s;
        report.setBand(std::move(detail));
        auto footer =
            std::make_unique<engine::Band>(engine::Band::Kind::PageFooter, u"footer"_s, 10000);
        addText(*footer, engine::Item::Kind::SystemVariable, u"Página {page} de {pages}"_s);
        report.setBand(std::move(footer));
        // Two hundred lines fill at least four pages, which the tests that turn to page 3 or print
        // pages 2 and 3 rely on.
        for (int i = 1; i <= 200; ++i)
            rows.append({u"caixa %1"_s.arg(i)});
        // Passed by address: the rows remain a member of the fixture, and a test can put another
        // source under the same name.
        report.setDataSource(u"boxes"_s, &rows);
        report.setBeforePrint([this] { ++generations; });
    }

    // Returns a plain pointer for further settings; the band owns the item.
    static engine::Item* addText(engine::Band& band, engine::Item::Kind kind, const QString& text)
    {
        auto item = std::make_unique<engine::Item>(kind);
        item->width = 100000;
        item->height = 4000;
        item->text = text;
        item->font = QFont(u"Arial"_s, 8);
        return band.addItem(std::move(item));
    }

    /// Shows the preview modally, runs \a steps inside it once the report has
    /// run, then closes it if the steps left it open.
    void inPreview(const std::function<void()>& steps)
    {
        // Shows that the steps were really run. Without it a preview that closed early would skip
        // the expectations inside them and the test would pass.
        bool ran = false;
        std::function<void()> once;
        // The function posts itself again by reference, so it needs a name. It stays valid because
        // Execute below does not return before the window is closed.
        once = [&] {
            // The preview handles its events while the report runs: come
            // back when it is done.
            if (window.ppViewer1->isGenerating()) {
                // Gives control back to the event loop and tries again in 10 ms. Waiting here in a
                // loop would hold up the layout, which is further down on the same call stack.
                QTimer::singleShot(10, &window, once);
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            QApplication::processEvents();
            steps();
            ran = true;
            // Execute returns when the window closes, so it is closed here unless a step, such as
            // the Esc key, has already done so.
            if (window.isVisible())
                window.close();
        };
        // Has to be posted before Execute, which blocks; it then runs inside the window's own
        // event loop.
        QTimer::singleShot(0, &window, once);
        window.Execute(report);
        EXPECT_TRUE(ran);
    }

    QScrollBar* vertical() const { return window.ppViewer1->verticalScrollBar(); }
    int page() const { return window.ppViewer1->absolutePageNo(); }
    // Keys go to the page field, not to the viewer: the field is what has the focus and passes
    // scrolling and page keys on.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(window.NumEdit1, Qt::Key(k), m);
    }

    engine::Report report;
    engine::MemoryDataSource rows;
    int generations = 0;
    TF_Preview window;
};

TEST_F(Preview, ShowingRunsTheReportOnceAtPageWidth)
{
    inPreview([&] {
        // The first focus of the page field has run the report by now; the change of focus further
        // down must not raise the count.
        EXPECT_EQ(generations, 1);
        EXPECT_GE(window.ppViewer1->pageCount(), 4);
        EXPECT_EQ(page(), 1);
        EXPECT_EQ(window.NumEdit1->value(), 1);
        EXPECT_EQ(window.VarnelComboBox1->currentText(), u"Largura da Página"_s);
        EXPECT_EQ(window.ppViewer1->zoomSetting(), ReportViewer::ZoomSetting::PageWidth);
        EXPECT_EQ(window.L_Status->text(), u"Página 1 de %1"_s.arg(window.ppViewer1->pageCount()));
        EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(window.windowTitle(), u"Visualização"_s);
        // Leaving the field and coming back does not run the report again.
        window.VarnelComboBox1->setFocus();
        window.NumEdit1->setFocus();
        EXPECT_EQ(generations, 1);
    });
    // The same window shown again lays the report out afresh, so the count goes from 1 to 2 and
    // does not stay at 1.
    inPreview([&] { EXPECT_EQ(generations, 2) << "once per showing"; });
}

/// The rows of a report, with a look at the preview when the layout reads
/// row \a at: the clerk's view while the report is still being laid out.
class WatchedRows : public engine::MemoryDataSource
{
public:
    // The number of rows and the row to look at are chosen together: with 3000 and 1500 the look
    // falls halfway through the layout.
    WatchedRows(int rows, int at, std::function<void()> look)
        : engine::MemoryDataSource({u"CAIXA"_s}), at_(at), look_(std::move(look))
    {
        for (int i = 1; i <= rows; ++i)
            append({u"caixa %1"_s.arg(i)});
    }
    // The look runs inside this call, so the layout stands still until it returns.
    void next() override
    {
        engine::MemoryDataSource::next();
        // The counter is never set back, so the look happens once even if the rows are read again
        // in a later run.
        if (++read_ == at_)
            look_();
    }

private:
    int at_;
    int read_ = 0;
    std::function<void()> look_;
};

// A long report shows page 1 as soon as it is laid out, and the pages there
// are can be turned while the rest follows; the page count then fills in.
TEST_F(Preview, PageOneShowsWhileTheRestIsLaidOut)
{
    // Filled in the middle of the layout and checked once the preview has settled, when the final
    // page count is known for comparison.
    struct Look
    {
        bool generating = false;
        int shown = 0;
        int pagesSoFar = 0;
        int lastPageSoFar = 0;
        bool pageDrawn = false;
    } look;
    ReportViewer& viewer = *window.ppViewer1;
    // Half of 3000 rows have been read at this point: several pages are finished and as many are
    // still to come.
    WatchedRows many(3000, 1500, [&] {
        look.generating = viewer.isGenerating();
        look.shown = viewer.absolutePageNo();
        look.pagesSoFar = viewer.pageCount();
        // The page on screen: something besides the paper's own colour.
        const QImage screen = viewer.viewport()->grab().toImage();
        const QRgb paper = viewer.palette().color(QPalette::Base).rgb();
        // Looks for a pixel that is neither the paper's colour nor the palette's Dark, and stops
        // at the first one. A blank page or an empty viewer has none.
        for (int y = 0; y < screen.height() && !look.pageDrawn; ++y)
            for (int x = 0; x < screen.width() && !look.pageDrawn; ++x)
                look.pageDrawn = screen.pixel(x, y) != paper &&
                                 screen.pixel(x, y) != viewer.palette().color(QPalette::Dark).rgb();
        // Turns pages during the layout: it can go no further than the last page finished so far.
        viewer.lastPage();
        look.lastPageSoFar = viewer.absolutePageNo();
    });
    // Takes the place of the fixture's 200 rows, as it has the same name.
    report.setDataSource(u"boxes"_s, &many);
    inPreview([&] {
        EXPECT_TRUE(look.generating);
        EXPECT_EQ(look.shown, 1);
        EXPECT_TRUE(look.pageDrawn) << "page 1 on screen before the layout ended";
        EXPECT_GT(look.pagesSoFar, 1);
        EXPECT_LT(look.pagesSoFar, viewer.pageCount()) << "more pages followed";
        EXPECT_EQ(look.lastPageSoFar, look.pagesSoFar) << "the last page laid out so far";
        // The page chosen during the layout is kept while the count behind it grows to the final
        // one.
        EXPECT_EQ(window.L_Status->text(),
                  u"Página %1 de %2"_s.arg(look.pagesSoFar).arg(viewer.pageCount()));
        // With the layout over, the same call now reaches the real last page.
        viewer.lastPage();
        EXPECT_EQ(page(), viewer.pageCount());
    });
}

TEST_F(Preview, ZoomItemsSetTheViewerAndGiveTheFocusBack)
{
    struct ZoomCase
    {
        QString item;
        ReportViewer::ZoomSetting setting;
        int percent; // 0: not a percentage
    };
    using Z = ReportViewer::ZoomSetting;
    // The preview opens on "Largura da Página", which is therefore last in the list:
    // setCurrentIndex signals a change alone, and in this order each case is one.
    const std::vector<ZoomCase> cases{
        {u"Página Inteira"_s, Z::WholePage, 0},
        {u"Tamanho Normal"_s, Z::Percentage, 100},
        {u"10%"_s, Z::Percentage, 10},
        {u"25%"_s, Z::Percentage, 25},
        {u"50%"_s, Z::Percentage, 50},
        {u"75%"_s, Z::Percentage, 75},
        {u"100%"_s, Z::Percentage, 100},
        {u"150%"_s, Z::Percentage, 150},
        {u"Largura da Página"_s, Z::PageWidth, 0},
    };
    inPreview([&] {
        for (const ZoomCase& c : cases) {
            // Puts the focus on the list first; otherwise the check that it returns to the page
            // field would hold without any move.
            window.VarnelComboBox1->setFocus();
            window.VarnelComboBox1->setCurrentIndex(window.VarnelComboBox1->findText(c.item));
            EXPECT_EQ(window.ppViewer1->zoomSetting(), c.setting) << c.item.toStdString();
            // The whole page and the page width have 0 here, since their percentage depends on the
            // size of the window.
            if (c.percent) {
                EXPECT_EQ(window.ppViewer1->zoomPercentage(), c.percent) << c.item.toStdString();
            }
            EXPECT_EQ(QApplication::focusWidget(), window.NumEdit1) << c.item.toStdString();
        }
        // The whole page fits in the viewer; the page width fills its width.
        window.VarnelComboBox1->setCurrentIndex(1);
        // A vertical scroll range of 0 means that nothing of the page lies outside the view.
        EXPECT_EQ(vertical()->maximum(), 0);
    });
}

TEST_F(Preview, PageKeysTurnPagesOnlyAtTheEdges)
{
    inPreview([&] {
        window.VarnelComboBox1->setCurrentIndex(window.VarnelComboBox1->findText(u"100%"_s));
        // The steps below need this room: with less than ten line steps to scroll, the first
        // PageDown would reach the bottom and the checks on the position would mean nothing.
        ASSERT_GT(vertical()->maximum(), 10 * vertical()->singleStep())
            << "a page taller than the viewer";
        window.ppViewer1->gotoPage(2);

        // Page 2 starts at its top, so PageDown has room to scroll and the page stays.
        key(Qt::Key_PageDown);
        EXPECT_EQ(page(), 2);
        EXPECT_EQ(vertical()->value(), 10 * vertical()->singleStep())
            << "not at the bottom: ten line steps";
        key(Qt::Key_Down);
        EXPECT_EQ(vertical()->value(), 11 * vertical()->singleStep());

        key(Qt::Key_End);
        EXPECT_EQ(page(), 2) << "End alone only scrolls";
        EXPECT_EQ(vertical()->value(), vertical()->maximum());
        // Now at the bottom, the same key turns the page.
        key(Qt::Key_PageDown);
        EXPECT_EQ(page(), 3);
        EXPECT_EQ(vertical()->value(), 0) << "page 3 at its top";
        EXPECT_EQ(window.NumEdit1->value(), 3);

        // The mirror case: at the top of page 3, PageUp goes back to where page 2 ends, so that
        // reading backwards skips nothing.
        key(Qt::Key_PageUp);
        EXPECT_EQ(page(), 2);
        EXPECT_EQ(vertical()->value(), vertical()->maximum()) << "page 2 at its bottom";

        // With Ctrl the key leaves the page and goes to the end of the report, and the field
        // follows.
        key(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(page(), window.ppViewer1->pageCount());
        EXPECT_EQ(window.NumEdit1->value(), window.ppViewer1->pageCount());
        key(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(page(), 1);
        // Home between the two makes sure the view is at the top of page 1, so that the last
        // PageUp really meets the edge.
        key(Qt::Key_PageUp);
        key(Qt::Key_Home);
        key(Qt::Key_PageUp);
        EXPECT_EQ(page(), 1) << "nothing before the first page";
    });
}

TEST_F(Preview, TypedPageIsShownOnEnterOrOnLeavingTheField)
{
    inPreview([&] {
        // The field already holds 1. Selecting it first makes the typed 3 replace it; otherwise
        // the digits would add up to another number.
        window.NumEdit1->selectAll();
        QTest::keyClicks(window.NumEdit1, u"3"_s);
        key(Qt::Key_Return);
        EXPECT_EQ(page(), 3);

        window.NumEdit1->selectAll();
        QTest::keyClicks(window.NumEdit1, u"2"_s);
        QTest::keyClick(window.NumEdit1, Qt::Key_Z, Qt::ControlModifier); // to the zoom list
        EXPECT_EQ(QApplication::focusWidget(), window.VarnelComboBox1);
        // Enter was not pressed: losing the focus was enough to show the typed page.
        EXPECT_EQ(page(), 2);

        // The step before left the focus on the zoom list.
        window.NumEdit1->setFocus();
        window.NumEdit1->selectAll();
        QTest::keyClicks(window.NumEdit1, u"99"_s);
        key(Qt::Key_Return);
        EXPECT_EQ(page(), window.ppViewer1->pageCount()) << "past the end: the last page";
        // The field is corrected as well and does not keep the 99.
        EXPECT_EQ(window.NumEdit1->value(), window.ppViewer1->pageCount());
    });
}

// "Imprime" pressed while the pages still come is not lost: the status line
// says the print waits for the last page, and the print dialog then opens
// over the whole report.
TEST_F(Preview, PrintPressedWhileThePagesComeWaitsForTheLast)
{
    ReportViewer& viewer = *window.ppViewer1;
    QString statusWhilePressed;
    bool generatingWhenPressed = false;
    int dialogs = 0;
    int pagesInDialog = 0;
    bool layoutOverInDialog = false;
    // Stands in for the system's dialog and notes the state at the moment it opens. Returning
    // false is the clerk's refusal, so nothing is printed.
    viewer.setPrintDialog([&](QPrinter&, int pageCount) {
        ++dialogs;
        pagesInDialog = pageCount;
        layoutOverInDialog = !viewer.isGenerating();
        return false;
    });
    WatchedRows many(3000, 1500, [&] {
        generatingWhenPressed = viewer.isGenerating();
        window.B_Imprime->click();
        // Read right after the click, because the status line changes again when the next pages
        // arrive.
        statusWhilePressed = window.L_Status->text();
        // The picture is saved just when this variable names a folder; the test itself does not
        // depend on it.
        const QString folder = qEnvironmentVariable("EXPEDICAO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            window.grab().save(QDir(folder).filePath(u"preview-print-waits.png"_s));
    });
    report.setDataSource(u"boxes"_s, &many);
    inPreview([&] {
        // The dialog may come a little after the layout ends, so events are handled for up to 5
        // seconds. The result is dropped because the count of dialogs below reports a miss.
        static_cast<void>(QTest::qWaitFor([&] { return dialogs > 0; }, 5000));
        EXPECT_TRUE(generatingWhenPressed);
        EXPECT_TRUE(statusWhilePressed.endsWith(
            u"A impressão começa quando a última página estiver pronta."_s))
            << statusWhilePressed.toStdString();
        EXPECT_EQ(dialogs, 1);
        EXPECT_TRUE(layoutOverInDialog);
        // The dialog gets the final page count, not the smaller one from the time of the click.
        EXPECT_EQ(pagesInDialog, viewer.pageCount());
    });
}

TEST_F(Preview, CtrlPPrintsAndEscCloses)
{
    QTemporaryDir dir;
    const QString printed = dir.filePath(u"printed.pdf"_s);
    int dialogs = 0;
    // Accepts the dialog with a PDF file as the printer, so that the printed pages can be read
    // back as text.
    window.ppViewer1->setPrintDialog([&](QPrinter& printer, int) {
        ++dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    bool closedByEsc = false;
    inPreview([&] {
        QTest::keyClick(window.NumEdit1, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(generations, 1) << "prints the pages already shown";
        QTest::keyClick(window.NumEdit1, Qt::Key_Escape);
        // Has to be read inside the steps: afterwards inPreview would have closed the window
        // itself and hidden a dead Esc key.
        closedByEsc = !window.isVisible();
    });
    EXPECT_TRUE(closedByEsc);
    QProcess text;
    text.start(u"pdftotext"_s, {printed, u"-"_s});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // The last of the 200 rows and the first page number together show that printing ran from the
    // first page to the last.
    EXPECT_TRUE(out.contains(u"caixa 200"_s));
    EXPECT_TRUE(out.contains(u"Página 1 de "_s));
}

// Printing to a file writes the report's own PDF: a print cancelled from its
// progress dialog leaves no file (not even a temporary one), and a page range
// gives a file of those pages alone.
TEST_F(Preview, PrintToFileIsWholeOrAbsent)
{
    QTemporaryDir dir;
    const QString printed = dir.filePath(u"printed.pdf"_s);
    window.ppViewer1->setPrintDialog([&](QPrinter& printer, int) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    bool cancelled = false;
    inPreview([&] {
        // Page 4 has to exist, or its absence from the printed range at the end would prove
        // nothing.
        ASSERT_GT(window.ppViewer1->pageCount(), 3);
        // Posted before the key press, which doesn't return until printing is over. It fires when
        // printing first handles events, with the progress dialog open.
        QTimer::singleShot(0, &window, [&] {
            if (auto* progress = window.findChild<QProgressDialog*>(u"ProgressDialog"_s)) {
                progress->cancel();
                cancelled = true;
            }
        });
        QTest::keyClick(window.NumEdit1, Qt::Key_P, Qt::ControlModifier);
    });
    EXPECT_TRUE(cancelled) << "a progress dialog with Cancel";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});

    // The second half prints without the window, straight from a document, under the file name the
    // cancelled print left free.
    const std::unique_ptr<engine::Document> document = report.generate();
    QPrinter printer(QPrinter::HighResolution);
    ReportViewer::setUpPrinter(printer, *document);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    std::vector<int> heard;
    ASSERT_TRUE(ReportViewer::printDocument(*document, printer, [&](int done, int total) {
        // Packs both numbers into one: 12 is page 1 of 2 and 22 is page 2 of 2. The total counts
        // the pages of the range, not those of the report.
        heard.push_back(done * 10 + total);
        return true;
    }));
    // The last page is heard again just before the file takes its name: a
    // cancel given while it is finished still counts.
    EXPECT_EQ(heard, (std::vector<int>{12, 22, 22}));
    QProcess text;
    text.start(u"pdftotext"_s, {printed, u"-"_s});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // The pages keep the numbers they have in the report: the file starts at page 2 and is not
    // counted anew from 1.
    EXPECT_FALSE(out.contains(u"Página 1 de"_s));
    EXPECT_TRUE(out.contains(u"Página 2 de"_s));
    EXPECT_TRUE(out.contains(u"Página 3 de"_s));
    EXPECT_FALSE(out.contains(u"Página 4 de"_s));
}

/// A database error in a band handler reaches the module's error handling,
/// and the window still closes as usual.
TEST_F(Preview, FailureWhileRunningGoesToTheErrorHandler)
{
    QStringList failures;
    // The handler is shared by the whole module. The old one is kept and put back below, because
    // this one refers to a local list.
    const auto previous = forms::ExceptionHandler::install([&](std::exception_ptr failure) {
        try {
            // Rethrowing is the way to look inside an exception_ptr. The catch takes
            // engine::Error, the type the band throws below.
            std::rethrow_exception(failure);
        } catch (const engine::Error& e) {
            failures.append(e.message());
        }
    });
    // Runs as the layout comes to print a detail line, so the failure arises in the middle of the
    // run and not before it.
    report.findBand(u"detail"_s)->beforePrint = [](const engine::PrintContext&) {
        throw engine::Error(u"ORA-00942: table or view does not exist"_s);
    };
    bool closed = false;
    inPreview([&] {
        // No page is kept from the broken run. Getting this far also shows that the viewer no
        // longer counts as generating, as inPreview waits for that.
        EXPECT_EQ(window.ppViewer1->pageCount(), 0);
        QTest::keyClick(window.NumEdit1, Qt::Key_PageDown); // nothing to turn
        QTest::keyClick(window.NumEdit1, Qt::Key_Escape);
        closed = !window.isVisible();
    });
    forms::ExceptionHandler::install(previous);
    // Exactly one report: neither the keys nor the closing of the window ran the failing layout
    // again.
    EXPECT_EQ(failures, QStringList{u"ORA-00942: table or view does not exist"_s});
    EXPECT_TRUE(closed);
}

} // namespace
