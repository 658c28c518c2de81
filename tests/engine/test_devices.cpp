// The devices: PDF files and printing, checked with programs nobody here wrote
// (pdftotext, pdffonts from poppler).
#include "tests/engine/DemoReport.h"

#include "engine/Document.h"
#include "engine/Error.h"
#include "engine/PrintContext.h"
#include "engine/Report.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;
using namespace enginetest;

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return u"<%1 failed: %2>"_s.arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Devices : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(Devices, PdfHoldsTheTextAndEmbedsAMetricCompatibleArial)
{
    DemoReport demo(12, 12, 3); // three pages
    demo.report->generate()->writePdf(path(u"demo.pdf"_s));

    const QString text = run(u"pdftotext"_s, {u"-layout"_s, path(u"demo.pdf"_s), u"-"_s});
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3) << text.toStdString();
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(pages[p].contains(u"Conferência de Expedição - Demonstração"_s)) << p;
        EXPECT_TRUE(pages[p].contains(u"Página %1 de 3"_s.arg(p + 1))) << p;
    }
    EXPECT_TRUE(pages[0].contains(u"Observação: Entregar pela manhã"_s));
    EXPECT_TRUE(pages[0].contains(u"10/05/2024 14:30:00"_s));
    EXPECT_TRUE(text.contains(u"Total Geral:"_s));
    EXPECT_TRUE(pages[2].contains(u"Fecha vencimiento desde:."_s));

    const QString fonts = run(u"pdffonts"_s, {path(u"demo.pdf"_s)});
    const QStringList rows = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
    for (const QString& row : rows) {
        EXPECT_TRUE(row.contains(u"LiberationSans"_s)) << row.toStdString();
        EXPECT_TRUE(row.contains(u" yes yes "_s) || row.contains(u" yes no "_s))
            << "embedded: " << row.toStdString();
    }
    EXPECT_TRUE(fonts.contains(u"LiberationSans-Bold"_s));
}

// A printer is any paged device: the pages asked for, full page, one sheet each.
TEST_F(Devices, PagedDeviceGetsTheChosenPagesOnTheReportsPaper)
{
    DemoReport demo(12, 12, 3);
    const std::unique_ptr<engine::Document> document = demo.report->generate();
    ASSERT_EQ(document->pageCount(), 3);
    {
        QPdfWriter printer(path(u"printed.pdf"_s));
        printer.setPageLayout(document->pageLayout());
        document->print(printer, 2, 3);
    }
    const QString text = run(u"pdftotext"_s, {u"-layout"_s, path(u"printed.pdf"_s), u"-"_s});
    EXPECT_EQ(text.split(u'\f', Qt::SkipEmptyParts).size(), 2);
    EXPECT_FALSE(text.contains(u"Página 1 de 3"_s));
    EXPECT_TRUE(text.contains(u"Página 3 de 3"_s));
    EXPECT_TRUE(document->pageLayout().margins().isNull());
}

TEST_F(Devices, FailuresLeaveNoFile)
{
    DemoReport demo(1, 1);
    engine::Report& r = *demo.report;
    EXPECT_THROW(r.generate()->writePdf(path(u"missing/dir/report.pdf"_s)), engine::Error);
    EXPECT_FALSE(QFile::exists(path(u"missing/dir/report.pdf"_s)));

    // A handler that fails stops the run and writes nothing.
    r.findBand(u"detail"_s)->beforePrint = [](const engine::PrintContext&) {
        throw engine::Error(u"ORA-00942: table or view does not exist"_s);
    };
    EXPECT_THROW(r.generate()->writePdf(path(u"failed.pdf"_s)), engine::Error);
    EXPECT_FALSE(QFile::exists(path(u"failed.pdf"_s)));
}

// A cancelled output leaves what was there: no file, or the earlier one
// untouched; a cancelled print stops at the page it was on.
TEST_F(Devices, CancelledOutputLeavesNoFile)
{
    DemoReport demo(12, 12, 3);
    const std::unique_ptr<engine::Document> document = demo.report->generate();
    ASSERT_EQ(document->pageCount(), 3);
    std::vector<int> heard;
    const auto stopAtTwo = [&](int pages) {
        heard.push_back(pages);
        return pages < 2;
    };
    EXPECT_FALSE(document->writePdf(path(u"new.pdf"_s), stopAtTwo));
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_FALSE(QFile::exists(path(u"new.pdf"_s)));

    QFile earlier(path(u"earlier.pdf"_s));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the report of yesterday");
    earlier.close();
    EXPECT_FALSE(document->writePdf(path(u"earlier.pdf"_s), [](int) { return false; }));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("the report of yesterday"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"earlier.pdf"_s})
        << "no temporary file stays behind";

    heard.clear();
    {
        QPdfWriter printer(path(u"printed.pdf"_s));
        printer.setPageLayout(document->pageLayout());
        EXPECT_FALSE(document->print(printer, 1, 3, stopAtTwo));
    }
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_TRUE(document->writePdf(path(u"whole.pdf"_s), [](int) { return true; }));
    EXPECT_TRUE(QFile::exists(path(u"whole.pdf"_s)));
}

// The pages laid out so far can be read and painted while the rest follows:
// what a preview shows before the report has finished.
TEST_F(Devices, PagesSoFarAreReadableDuringTheLayout)
{
    DemoReport demo(12, 12, 3);
    std::vector<QString> firstPageSoFar;
    const engine::Document* soFarDocument = nullptr;
    const std::unique_ptr<engine::Document> document =
        demo.report->generate([&](const engine::Document& soFar) {
            soFarDocument = &soFar;
            QImage image(210, 297, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            soFar.paintPage(soFar.pageCount() - 1, painter, QRectF(image.rect()));
            for (const engine::PageItem& item : soFar.pageItems(0))
                if (item.text.startsWith(u"Página"_s))
                    firstPageSoFar.push_back(item.text);
            return true;
        });
    ASSERT_TRUE(document);
    EXPECT_EQ(soFarDocument, document.get()) << "the pages so far are the document returned";
    // Page 1 counts the pages there are as it is read.
    EXPECT_EQ(firstPageSoFar, (std::vector<QString>{u"Página 1 de 1"_s, u"Página 1 de 2"_s,
                                                    u"Página 1 de 3"_s}));
    EXPECT_FALSE(demo.report->generate([](const engine::Document& soFar) {
        return soFar.pageCount() < 2;
    })) << "cancelled at page 2";
}

// The report written while it is laid out (pages drawn on a second thread,
// the page count laid over them once known) reads as the document written
// after the whole layout, pages and counters alike; the progress hears the
// pages laid out, then, the count known, the pages written.
TEST_F(Devices, PdfWrittenDuringTheLayoutReadsAsTheDocumentsPdf)
{
    DemoReport demo(40, 12, 3);
    engine::DocumentInfo info;
    info.title = u"Conferência de Expedição"_s;
    info.author = u"CONFERENTE"_s;
    info.creator = u"Expedição"_s;
    demo.report->setDocumentInfo(info);
    const std::unique_ptr<engine::Document> document = demo.report->generate();
    const int total = document->pageCount();
    ASSERT_GT(total, 8) << "more pages than the drawing may lag behind";
    ASSERT_TRUE(document->writePdf(path(u"after.pdf"_s)));

    int lastLaidOut = 0;
    int lastWritten = 0;
    bool ordered = true;
    ASSERT_TRUE(demo.report->writePdf(path(u"during.pdf"_s), [&](int laidOut, int written,
                                                                 int count) {
        ordered = ordered && laidOut >= lastLaidOut && written >= lastWritten &&
                  written <= laidOut && (count == 0 || (count == total && laidOut == total));
        lastLaidOut = laidOut;
        lastWritten = written;
        return true;
    }));
    EXPECT_TRUE(ordered);
    EXPECT_EQ(lastLaidOut, total);
    EXPECT_EQ(lastWritten, total);

    // The time of printing is each run's own.
    const auto text = [&](const QString& name) {
        return run(u"pdftotext"_s, {u"-layout"_s, path(name), u"-"_s})
            .replace(QRegularExpression(u"%1 \\d\\d:\\d\\d:\\d\\d"_s.arg(
                         QDate::currentDate().toString(u"dd/MM/yyyy"_s))),
                     u"dd/mm/yyyy hh:mm:ss"_s);
    };
    const QString expected = text(u"after.pdf"_s);
    EXPECT_EQ(text(u"during.pdf"_s).toStdString(), expected.toStdString());
    QProcess check;
    check.start(u"qpdf"_s, {u"--check"_s, path(u"during.pdf"_s)});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    const QStringList pages = expected.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), total);
    EXPECT_TRUE(pages.back().contains(u"Página %1 de %1"_s.arg(total)));
    // The file's information and metadata packet come through the joining.
    const auto described = [&](const QString& name) {
        QStringList lines = run(u"pdfinfo"_s, {u"-meta"_s, path(name)}).split(u'\n');
        lines.removeIf([](const QString& line) {
            return line.startsWith(u"File size:"_s) || line.contains(u"Date:"_s);
        });
        return lines.join(u'\n');
    };
    EXPECT_EQ(described(u"during.pdf"_s).toStdString(), described(u"after.pdf"_s).toStdString());
}

// Cancelled or failed at any step (laying out, drawing the last pages,
// finishing the file), the output leaves no file and an earlier one as it
// was; no temporary file stays behind.
TEST_F(Devices, PdfWrittenDuringTheLayoutAppearsWholeOrNotAtAll)
{
    DemoReport demo(40, 12, 3);
    const int total = demo.report->generate()->pageCount();
    QFile earlier(path(u"earlier.pdf"_s));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the report of yesterday");
    earlier.close();

    const struct
    {
        const char* when;
        std::function<bool(int, int, int)> goOn;
    } cancels[] = {
        {"at the first page", [](int, int, int) { return false; }},
        {"halfway through the layout",
         [&](int laidOut, int, int) { return laidOut < total / 2; }},
        {"while the last pages are drawn", [](int, int, int count) { return count == 0; }},
        {"as the file is finished",
         [&](int, int written, int) { return written < total; }},
    };
    for (const auto& cancel : cancels) {
        SCOPED_TRACE(cancel.when);
        for (const QString& name : {u"new.pdf"_s, u"earlier.pdf"_s})
            EXPECT_FALSE(demo.report->writePdf(path(name), cancel.goOn));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"earlier.pdf"_s});
    }
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("the report of yesterday"));

    EXPECT_THROW(demo.report->writePdf(path(u"missing/dir/report.pdf"_s)), engine::Error);
    // A handler that fails halfway stops the run with its error, and the
    // pages already drawn go with the file.
    int details = 0;
    demo.report->findBand(u"detail"_s)->beforePrint = [&](const engine::PrintContext&) {
        if (++details == 200)
            throw engine::Error(u"ORA-03113: end-of-file on communication channel"_s);
    };
    EXPECT_THROW(demo.report->writePdf(path(u"failed.pdf"_s)), engine::Error);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"earlier.pdf"_s});
}

} // namespace
