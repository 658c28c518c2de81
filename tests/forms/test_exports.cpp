// The exports of report data: the spreadsheet typed cell by cell from its
// text (exportar_excel) or by its column (exportar_excel2), read back by a
// reader nobody here wrote; the report as a PDF file; and the spreadsheet
// opened in the desktop's program.
#include "tests/forms/ExportFixture.h"
#include "tests/controls/GuiTestEnvironment.h"
#include "tests/forms/ModalScript.h"
#include "tests/forms/WorkbookReader.h"

#include "forms/ExceptionHandler.h"
#include "forms/PdfExport.h"
#include "forms/SpreadsheetExport.h"
#include "forms/SpreadsheetOpener.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using workbook::Cell;

namespace {

// Closes a finished exportar_excel or exportar_pdf. The typed exportar_excel2 ends with
// viewQuestion instead, so the text seen also tells which path ran.
const QString exported = u"Relatório exportado com sucesso"_s;
// Compared as a whole with what the box showed, so the space before the line break counts too.
const QString replaceQuestion =
    u"O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"_s;
const QString viewQuestion = u"Exportação concluída! \nDeseja visualizar a planilha?"_s;

// The kind letters are those the reader reports: s for text, n for a number, d for a date. The
// helpers build expected cells in the same form, so that expectRows can compare them field by
// field.
Cell text(const QString& s)
{
    return {u"s"_s, s};
}
Cell number(double n)
{
    return {u"n"_s, n};
}
// A date is held as its serial, a plain double, so the kind alone separates it from a number of
// the same value.
Cell date(double serial)
{
    return {u"d"_s, serial};
}
// An empty kind with a null JSON value. It is not the same as text(QString()), whose kind is s, so
// a cell written with empty text would not match it.
const Cell empty{QString(), QJsonValue()};

// Expected as the first row of both spreadsheet exports, in the order of the query's columns,
// always as text.
const std::vector<Cell> titles{text(u"CODIGO"_s),   text(u"PESO"_s),       text(u"PRODUTO"_s),
                               text(u"ROMANEIO"_s), text(u"VENCIMENTO"_s), text(u"EMBARQUE"_s)};
const QString longProduct = u"Contrafilé resfriado embalado a vácuo"_s;
constexpr double lastDayOf2020 = 44196;             // 31/12/2020
// The time of day is the fraction of the serial: 08:30 is 8.5 of 24 hours, so the value is about
// 45422.354.
constexpr double tenthOfMay2024 = 45422 + 8.5 / 24; // 10/05/2024 08:30

// Gives each test its own data, folder and parent window. The exports open their dialogs as
// children of the window, which is how the tests below find the progress dialog.
class Exports : public ::testing::Test
{
protected:
    // A skip here keeps the test body from running, the PDF test's included, though that one reads
    // no workbook.
    void SetUp() override
    {
        if (!workbook::available())
            GTEST_SKIP() << "Debian's python3-openpyxl is not installed (scripts/install-deps.sh)";
    }

    // Returns a value, so it can't use ASSERT, which needs a void function. A file that can't be
    // read records a failure and gives an empty list; callers must therefore ASSERT the number of
    // sheets before they index one.
    std::vector<workbook::Sheet> read(const QString& path)
    {
        QString error;
        auto sheets = workbook::read(path, &error);
        EXPECT_TRUE(sheets) << error.toStdString();
        return sheets ? *sheets : std::vector<workbook::Sheet>{};
    }

    ExportFixture f;
    QWidget window;
};

// Numbers are compared as the reader gives them: a date's serial to the second.
void expectRows(const std::vector<std::vector<Cell>>& actual,
                const std::vector<std::vector<Cell>>& expected)
{
    // Both size checks are ASSERTs because the loops index actual by the sizes of expected. They
    // leave this helper alone; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(actual[r].size(), expected[r].size()) << "row " << r + 1;
        for (size_t c = 0; c < expected[r].size(); ++c) {
            const Cell& a = actual[r][c];
            const Cell& e = expected[r][c];
            EXPECT_EQ(a.kind, e.kind) << "row " << r + 1 << " column " << c + 1;
            // The expected value picks the comparison. Serials such as 45422 + 8.5 / 24 have no
            // exact binary form, so numbers may differ by one second, 1/86400 of a day; text and
            // null must match exactly.
            if (e.value.isDouble())
                EXPECT_NEAR(a.value.toDouble(), e.value.toDouble(), 1.0 / 86400)
                    << "row " << r + 1 << " column " << c + 1;
            else
                EXPECT_EQ(a.value, e.value) << "row " << r + 1 << " column " << c + 1;
        }
    }
}

TEST_F(Exports, CellsTypedByColumnOnTheReportSheetFollowedByAnEmptyOne)
{
    ModalScript clerk;
    // The question comes up inside the export call, which waits for it, so the answer has to be
    // queued first. No keeps a spreadsheet program from being started.
    clerk.then(ModalScript::answer(QMessageBox::No));
    forms::SpreadsheetExport::exportar_excel2(&window, f.query, f.path(u"caixas.xlsx"_s));
    EXPECT_EQ(clerk.seen(), QStringList{viewQuestion});

    const auto sheets = read(f.path(u"caixas.xlsx"_s));
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].name, u"Relatório"_s);
    EXPECT_TRUE(sheets[1].rows.empty());
    // The column decides here: 00123 and 31/12/2020 keep their text because ROMANEIO and
    // VENCIMENTO hold text, while EMBARQUE gives true dates, the second with its time.
    expectRows(sheets[0].rows, {titles,
                                {number(7), number(12.5), text(u"Picanha"_s), text(u"00123"_s),
                                 text(u"31/12/2020"_s), date(lastDayOf2020)},
                                {number(8), number(1234.25), text(longProduct), text(u"R-9"_s),
                                 text(u"sem data"_s), date(tenthOfMay2024)},
                                // Nulls: 0 in a number column, the date 0 in a date column.
                                {number(0), number(0), empty, empty, empty, date(0)}});
}

TEST_F(Exports, CellsTypedByTheirTextWithColumnsWidenedToFit)
{
    ModalScript clerk;
    clerk.then(ModalScript::answer(QMessageBox::Ok));
    // The last argument is the number of columns to export; 0 asks for all of them, as
    // ColumnCountLimitsTheExportedColumns shows.
    forms::SpreadsheetExport::exportar_excel(&window, f.query, f.path(u"caixas.xlsx"_s), 0);
    EXPECT_EQ(clerk.seen(), QStringList{exported});

    const auto sheets = read(f.path(u"caixas.xlsx"_s));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].name, u"Relatório"_s);
    expectRows(sheets[0].rows,
               {titles,
                // 00123 is a number and 31/12/2020 a date, whatever their column.
                {number(7), number(12.5), text(u"Picanha"_s), number(123), date(lastDayOf2020),
                 date(lastDayOf2020)},
                // A date with a time of day is not a dd/mm/yyyy date: it stays text.
                {number(8), number(1234.25), text(longProduct), text(u"R-9"_s), text(u"sem data"_s),
                 text(u"10/05/2024 08:30:00"_s)}});
    // The row of nulls wrote no cell at all.

    // A value widens to its length + 10, a title to its length + 3; the
    // default width (8.43) stays for shorter ones.
    const std::map<QString, double> widths{
        {u"C"_s, double(longProduct.size() + 10)}, {u"E"_s, 10 + 3}, {u"F"_s, 10 + 10}};
    // The product has 37 characters, so C is expected at 47, E at 13 and F at 20. Comparing the
    // sizes first proves that A, B and D carry no width of their own.
    ASSERT_EQ(sheets[0].widths.size(), widths.size());
    for (const auto& [column, width] : widths)
        EXPECT_NEAR(sheets[0].widths.at(column), width, 1.0) << column.toStdString();
}

TEST_F(Exports, ColumnCountLimitsTheExportedColumns)
{
    // The query has six columns: 0 means all six, 2 cuts the row after PESO, and 99 is held down
    // to the six there are.
    const struct
    {
        int asked;
        size_t written;
    } cases[] = {{0, 6}, {2, 2}, {6, 6}, {99, 6}};
    for (const auto& c : cases) {
        ModalScript clerk;
        clerk.then(ModalScript::answer(QMessageBox::Ok));
        // A file name of its own for each case. With a shared name the second export would ask
        // whether to replace the file, and the script has no answer for that.
        const QString path = f.path(u"colunas%1.xlsx"_s.arg(c.asked));
        forms::SpreadsheetExport::exportar_excel(&window, f.query, path, c.asked);
        const auto sheets = read(path);
        ASSERT_EQ(sheets.size(), 1u);
        // The next line reads row 0, the titles, so an empty sheet has to stop the test here.
        ASSERT_FALSE(sheets[0].rows.empty());
        EXPECT_EQ(sheets[0].rows[0].size(), c.written) << "asked for " << c.asked;
    }
}

TEST_F(Exports, QueryWithoutRows)
{
    // A condition no row meets: the query is open and knows its columns but has no data.
    f.open(u"1 = 0"_s);
    ModalScript clerk;
    // Answers are used in the order queued: Ok for the message of the first export, No for the
    // question of the second.
    clerk.then(ModalScript::answer(QMessageBox::Ok)).then(ModalScript::answer(QMessageBox::No));
    forms::SpreadsheetExport::exportar_excel(&window, f.query, f.path(u"excel.xlsx"_s), 0);
    forms::SpreadsheetExport::exportar_excel2(&window, f.query, f.path(u"excel2.xlsx"_s));
    // The parentheses keep the comma inside the braces from being taken as a separator of macro
    // arguments.
    EXPECT_EQ(clerk.seen(), (QStringList{exported, viewQuestion}));

    // Row 1 is written with the first row of data, so none here...
    const auto byText = read(f.path(u"excel.xlsx"_s));
    ASSERT_EQ(byText.size(), 1u);
    EXPECT_TRUE(byText[0].rows.empty());
    // ...while the typed export always names its columns.
    const auto byColumn = read(f.path(u"excel2.xlsx"_s));
    // The empty second sheet is there even without data.
    ASSERT_EQ(byColumn.size(), 2u);
    expectRows(byColumn[0].rows, {titles});
}

TEST_F(Exports, ExistingFileIsReplacedOnlyWhenTheClerkAgrees)
{
    const QString xlsx = f.path(u"caixas.xlsx"_s);
    const QString pdf = f.path(u"caixas.pdf"_s);
    const QByteArray old = "a file the clerk keeps";
    ExportFixture::write(xlsx, old);
    ExportFixture::write(pdf, old);

    {
        // Each script lives in its own block, so that the first is gone before the next begins to
        // answer.
        ModalScript no;
        no.then(ModalScript::answer(QMessageBox::No)).then(ModalScript::answer(QMessageBox::No));
        forms::SpreadsheetExport::exportar_excel(&window, f.query, xlsx, 0);
        forms::PdfExport::exportar_pdf(&window, *f.report, pdf);
        EXPECT_EQ(no.seen(), (QStringList{replaceQuestion, replaceQuestion}));
        // After a No the old bytes must still be there, which also rules out a file emptied before
        // the question was asked.
        EXPECT_EQ(ExportFixture::contents(xlsx), old);
        EXPECT_EQ(ExportFixture::contents(pdf), old);
    }
    {
        ModalScript yes;
        // Each export shows two boxes, the question and then the success message, so the pair of
        // answers is queued twice, once for the workbook and once for the PDF.
        for (int i = 0; i < 2; ++i)
            yes.then(ModalScript::answer(QMessageBox::Yes))
                .then(ModalScript::answer(QMessageBox::Ok));
        forms::SpreadsheetExport::exportar_excel(&window, f.query, xlsx, 0);
        forms::PdfExport::exportar_pdf(&window, *f.report, pdf);
        EXPECT_EQ(yes.seen(), (QStringList{replaceQuestion, exported, replaceQuestion, exported}));
        EXPECT_EQ(read(xlsx).size(), 1u);
        // A PDF file begins with this mark, so the old text was really replaced.
        EXPECT_TRUE(ExportFixture::contents(pdf).startsWith("%PDF"));
    }

    // The typed export replaces without asking.
    ModalScript typed;
    typed.then(ModalScript::answer(QMessageBox::No));
    forms::SpreadsheetExport::exportar_excel2(&window, f.query, xlsx);
    EXPECT_EQ(typed.seen(), QStringList{viewQuestion});
    // Two sheets tell the typed workbook from the one-sheet file exportar_excel left under this
    // name a moment ago.
    EXPECT_EQ(read(xlsx).size(), 2u);
}

TEST_F(Exports, PdfHoldsTheWholeReport)
{
    // Looked up first, so that a machine without the tool skips the test instead of failing it.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ModalScript clerk;
    clerk.then(ModalScript::answer(QMessageBox::Ok));
    forms::PdfExport::exportar_pdf(&window, *f.report, f.path(u"caixas.pdf"_s));
    EXPECT_EQ(clerk.seen(), QStringList{exported});

    QProcess text;
    // The option -layout keeps the words of a line together as on the page, and the final dash
    // sends the text to standard output.
    text.start(pdftotext, {u"-layout"_s, f.path(u"caixas.pdf"_s), u"-"_s});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(pages.contains(u"Caixas expedidas"_s)) << pages.toStdString();
    // The longest product has to come out whole and on one line; a clipped or wrapped one would
    // not be found.
    EXPECT_TRUE(pages.contains(longProduct)) << pages.toStdString();
}

// The spreadsheet program is whatever the desktop offers; here the office
// suite's launcher found on the PATH, or none.
// Cancel in the progress dialog ends an export without a word and without a
// file, at the first step it takes: a page laid out, or a thousand rows.
TEST_F(Exports, CancelledExportLeavesNoFile)
{
    // Adds the rows 100 to 2600, 2501 in all, so that an export passes the mark of a thousand rows
    // twice and has a moment at which to see the cancel.
    f.connection->executeNative(QString::fromUtf8(R"(
        WITH RECURSIVE n(x) AS (SELECT 100 UNION ALL SELECT x + 1 FROM n WHERE x < 2600)
        INSERT INTO CAIXA SELECT x, x / 10.0, 'Picanha', '00123', '31/12/2020',
                                 '2020-12-31 00:00:00' FROM n;)"));
    f.open(u"1 = 1"_s);
    // Wraps three exports with different parameters in one signature, so that the loop below can
    // put them through the same steps.
    const std::vector<std::pair<QString, std::function<void(const QString&)>>> exports{
        {u"caixas.xlsx"_s,
         [&](const QString& path) {
             forms::SpreadsheetExport::exportar_excel2(&window, f.query, path);
         }},
        {u"caixas-texto.xlsx"_s,
         [&](const QString& path) {
             forms::SpreadsheetExport::exportar_excel(&window, f.query, path, 0);
         }},
        {u"caixas.pdf"_s,
         [&](const QString& path) { forms::PdfExport::exportar_pdf(&window, *f.report, path); }},
    };
    for (const auto& [name, exportTo] : exports) {
        ModalScript clerk;
        bool cancelled = false;
        // Set before the export starts, since the call doesn't return until the export is over.
        // The timer fires when the export first handles events, with its progress dialog already
        // up. If no dialog is found, cancelled stays false and the test fails.
        QTimer::singleShot(0, &window, [&] {
            if (auto* progress = window.findChild<QProgressDialog*>(u"ProgressDialog"_s)) {
                progress->cancel();
                cancelled = true;
            }
        });
        exportTo(f.path(name));
        EXPECT_TRUE(cancelled) << name.toStdString() << ": a progress dialog with Cancel";
        // No answer was queued, so a message of any kind would show up here.
        EXPECT_EQ(clerk.seen(), QStringList{}) << name.toStdString();
        // Hidden files are listed too, since a temporary file may have a name that begins with a
        // dot.
        EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{})
            << name.toStdString() << ": no file, not even a temporary one";
    }
}

// A cancel clicked while the finished file is still being closed (the last
// page written, the workbook zipped) is honoured too: the file never takes
// its name. And the dialog is there while the rows' query runs.
TEST_F(Exports, CancelWhileTheFileIsFinishedLeavesNoFile)
{
    f.connection->executeNative(QString::fromUtf8(R"(
        WITH RECURSIVE n(x) AS (SELECT 100 UNION ALL SELECT x + 1 FROM n WHERE x < 2600)
        INSERT INTO CAIXA SELECT x, x / 10.0, 'Picanha', '00123', '31/12/2020',
                                 '2020-12-31 00:00:00' FROM n;)"));
    // The back reference asks for the same number twice: "Página 7 de 7" matches, "Página 6 de 7"
    // does not.
    const QRegularExpression lastPage(u"^Página (\\d+) de \\1$"_s);
    const struct
    {
        QString name;
        std::function<void(const QString&)> exportTo;
        // Tells from the progress dialog's label whether the export has reached its last step: a
        // fixed text for the workbook, the last page's number for the PDF.
        std::function<bool(const QString& label)> finishing;
    } exports[] = {
        {u"caixas.xlsx"_s,
         [&](const QString& path) {
             f.query.close(); // as the report window hands it over
             forms::SpreadsheetExport::exportar_excel2(&window, f.query, path);
         },
         [](const QString& label) { return label == u"Gravando o arquivo..."_s; }},
        {u"caixas.pdf"_s,
         [&](const QString& path) { forms::PdfExport::exportar_pdf(&window, *f.report, path); },
         [&](const QString& label) { return lastPage.match(label).hasMatch(); }},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.name.toStdString());
        // Opened anew for each case, because the workbook case closes the query before it exports.
        f.open(u"1 = 1"_s);
        // The progress dialog is modal too: the watch below answers what
        // else comes up.
        QStringList said;
        bool shownBeforeRows = false;
        bool first = true;
        // Goes from 0, last step not yet seen, to 1, seen, to 2, cancel given. It moves by one at
        // most in each pass of the watch.
        int finishing = 0;
        QTimer watch;
        // A zero interval fires on each pass through the event loop, so the watch looks whenever
        // the export handles events.
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // The cast gives null for the progress dialog. A message box is noted and closed,
            // since it would otherwise hold up the export for good; the test then fails on said.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said << box->text();
                box->close();
            }
            auto* progress = window.findChild<QProgressDialog*>(u"ProgressDialog"_s);
            if (!progress)
                return;
            // The exchange makes this true just once, so the value recorded is that of the first
            // look that finds a dialog.
            if (std::exchange(first, false))
                shownBeforeRows = progress->isVisible();
            // The first look after the finishing step began is the first
            // moment the clerk's click can be seen.
            if (finishing == 1) {
                // Tested before the label, so the cancel comes one pass after the last step was
                // noticed and not in the same one.
                progress->cancel();
                finishing = 2;
            } else if (finishing == 0 && e.finishing(progress->labelText())) {
                finishing = 1;
            }
        });
        watch.start();
        e.exportTo(f.path(e.name));
        watch.stop();
        EXPECT_EQ(finishing, 2) << "the cancel was given after the last step";
        EXPECT_EQ(said, QStringList{});
        EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{})
            << "no file, not even a temporary one";
        // Asked of the workbook alone, as it is the one whose query was closed and has to run
        // during the export.
        if (e.name.endsWith(u".xlsx"_s)) {
            EXPECT_TRUE(shownBeforeRows) << "the progress shows before the rows' query runs";
        }
    }
}

// Points PATH at a private folder, empty at first, so that the office suite found there is the one
// a test installs, or none.
class OpenSpreadsheet : public Exports
{
protected:
    void SetUp() override
    {
        // Comes first, so that the check for the reader still runs with the machine's own PATH. A
        // skip in there returns from the base method alone; the lines below still run, and
        // TearDown has a saved value to restore.
        Exports::SetUp();
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(programs.path()));
    }
    // The environment belongs to the whole process, so later tests would otherwise look for their
    // programs in a deleted folder.
    void TearDown() override { qputenv("PATH", path); }

    // A stand-in for the office suite that notes the file it was asked to open.
    QString installOffice()
    {
        const QString opened = programs.filePath(u"opened.txt"_s);
        const QString launcher = programs.filePath(u"soffice"_s);
        // Works under the narrowed PATH because the shell is named by its full path and echo is
        // built into it. The arguments end up in opened.txt, followed by a newline.
        ExportFixture::write(launcher,
                             "#!/bin/sh\necho \"$@\" > \"" + QFile::encodeName(opened) + "\"\n");
        // A file is created without the right to execute, and without it the script could not be
        // started.
        QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return opened;
    }

    QTemporaryDir programs;
    QByteArray path;
};

TEST_F(OpenSpreadsheet, OfferedAfterTheTypedExportOpensTheFileInTheOfficeSuite)
{
    const QString opened = installOffice();
    ModalScript clerk;
    clerk.then(ModalScript::answer(QMessageBox::Yes));
    const QString xlsx = f.path(u"caixas.xlsx"_s);
    forms::SpreadsheetExport::exportar_excel2(&window, f.query, xlsx);
    EXPECT_EQ(clerk.seen(), QStringList{viewQuestion});
    // The program runs on its own after the export returns. The shell creates opened.txt empty
    // before echo fills it, so the wait is for the closing newline and not for the file to exist.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ExportFixture::contents(opened).endsWith('\n'); }, 20000));
    // The whole line must be the path, so the launcher got the file and no other argument.
    EXPECT_EQ(ExportFixture::contents(opened).trimmed(), QFile::encodeName(xlsx));
}

TEST_F(OpenSpreadsheet, WarnsWhenNoProgramCanBeStarted)
{
    ModalScript clerk;
    // The title is checked while the box is open, because the script keeps just the text. The
    // answer helper gives back a function, which is called on the box at once to close it.
    clerk.then([](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), u".:: Advertência ::."_s);
        ModalScript::answer(QMessageBox::Ok)(box);
    });
    // Called directly, with nothing exported: no launcher was installed, so the warning is about
    // the program and not about the file.
    forms::SpreadsheetOpener::OpenSpreadsheet(&window, f.path(u"caixas.xlsx"_s));
    EXPECT_EQ(clerk.seen(), QStringList{u"Não foi possível iniciar o Microsoft Excel ou o "
                                        u"OpenOffice.\nVerifique se algum destes softwares "
                                        u"estão instalado!"_s});
}

} // namespace
