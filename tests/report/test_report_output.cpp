// The shipping-check window's own output paths, through its real toolbar
// buttons offscreen: "&Visualiza" into a preview window of its own that is
// released when the clerk closes it; "&Imprime" through the printer dialog,
// accepted or cancelled, to a PDF file chosen in the dialog and to a CUPS
// queue of PDF files started for the test.
#include "tests/controls/GuiTestEnvironment.h"
#include "tests/forms/ModalScript.h"

#include "tests/ModuleLogin.h"
#include "tests/report/ReportPlant.h"

#include "db/Query.h"
#include "report/TF_RExpedicao.h"
#include "engine/Document.h"
#include "forms/ExceptionHandler.h"
#include "forms/ReportViewer.h"
#include "forms/TF_Preview.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <QToolButton>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext lays columns out with runs of blanks; one blank reads the same.
QString pdfText(const QString& file)
{
    return run(u"pdftotext"_s, {u"-layout"_s, file, u"-"_s})
        .replace(QRegularExpression(u"[ ]+"_s), u" "_s);
}

// What packing list 900 of the small plant prints in the analytic layout.
const QStringList reportTexts = {
    u"Conferência de Expedição - Analítico"_s,
    u"Romaneio: 900 - "_s,
    u"Cliente: 500 - Açougue Central Ltda Nota Fiscal: 5001"_s,
    u"Total do Pedido: 30,750"_s,
    u"15/12/2024 42 Fazenda Santa Rita"_s,
};

void expectReportText(const QString& text)
{
    for (const QString& expected : reportTexts)
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

// Every text drawn on the pages of \a document, one item a line.
QString documentText(const engine::Document& document)
{
    QStringList texts;
    for (int page = 0; page < document.pageCount(); ++page)
        for (const engine::PageItem& item : document.pageItems(page))
            texts << item.text;
    return texts.join(u'\n');
}

// The printer dialog as the clerk leaves it: the printer picked by its name in
// the list (a file name typed when it is the file printer), then "Print" or
// "Cancel".
struct PrinterChoice
{
    QString printer; ///< empty: the printer the dialog proposes
    QString file;
    bool accept = true;
};

ModalScript::Step answerPrintDialog(const PrinterChoice& choice, QString* proposed)
{
    return [choice, proposed](QWidget* window) {
        auto* dialog = qobject_cast<QPrintDialog*>(window);
        if (!dialog) {
            ADD_FAILURE() << "expected the printer dialog, got "
                          << window->objectName().toStdString();
            window->close();
            return;
        }
        EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        auto* printers = dialog->findChild<QComboBox*>(u"printers"_s);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!printers || !buttons) {
            ADD_FAILURE() << "the printer dialog has no printer list or buttons";
            dialog->reject();
            return;
        }
        *proposed = printers->currentText();
        auto* file = dialog->findChild<QLineEdit*>(u"filename"_s);
        const int index = choice.printer.isEmpty() ? printers->currentIndex()
                                                   : printers->findText(choice.printer);
        if (index < 0 || (!choice.file.isEmpty() && !file)) {
            ADD_FAILURE() << "the printer dialog offers no " << choice.printer.toStdString();
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(index);
        if (!choice.file.isEmpty())
            file->setText(choice.file);
        buttons->button(choice.accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    };
}

// A CUPS scheduler of the test's own with the PDF printer as the default queue.
// Its jobs land as PDF files in the home folder of the user who prints, under
// PDF/; pdftocairo turns the job into the PostScript the queue takes, which
// keeps the text of the report readable in the file that comes out.
class PdfPrinterQueue
{
public:
    // Empty when the queue is ready; else why it cannot be.
    QString start()
    {
        const QString cupsd = u"/usr/sbin/cupsd"_s;
        const QString ppd = u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s;
        if (!QFile::exists(cupsd) || !QFile::exists(ppd))
            return u"CUPS and its PDF printer are not installed"_s;
        if (::getuid() != 0)
            return u"starting a CUPS scheduler needs root"_s;
        if (running())
            return u"a CUPS scheduler this test did not start already runs"_s;
        scheduler_.start(cupsd, {u"-f"_s});
        if (!scheduler_.waitForStarted())
            return u"the CUPS scheduler does not start: "_s + scheduler_.errorString();
        for (int i = 0; i < 100 && !running(); ++i)
            QThread::msleep(100);
        if (!running())
            return u"the CUPS scheduler started but does not answer"_s;
        run(u"lpadmin"_s, {u"-p"_s, u"PDF"_s, u"-v"_s, u"cups-pdf:/"_s, u"-P"_s, ppd, u"-E"_s,
                           u"-o"_s, u"pdftops-renderer-default=pdftocairo"_s});
        run(u"lpadmin"_s, {u"-d"_s, u"PDF"_s});
        if (!run(u"lpstat"_s, {u"-d"_s}).contains(u": PDF"_s))
            return u"the PDF queue could not be made the default"_s;
        const passwd* user = ::getpwuid(::getuid());
        out_ = QDir(QString::fromLocal8Bit(user ? user->pw_dir : "/root") + u"/PDF"_s);
        before_ = files();
        return {};
    }

    ~PdfPrinterQueue()
    {
        for (const QString& file : files())
            if (!before_.contains(file))
                QFile::remove(out_.filePath(file));
        if (scheduler_.state() != QProcess::NotRunning) {
            ::kill(pid_t(scheduler_.processId()), SIGTERM);
            scheduler_.waitForFinished(10000);
        }
    }

    // The PDF files of the jobs printed since start(), once the queue is empty.
    QStringList printed()
    {
        QStringList fresh;
        for (int i = 0; i < 600; ++i) {
            QThread::msleep(100);
            fresh.clear();
            for (const QString& file : files())
                if (!before_.contains(file))
                    fresh << out_.filePath(file);
            if (!fresh.isEmpty() && run(u"lpstat"_s, {u"-o"_s}).trimmed().isEmpty())
                break;
        }
        return fresh;
    }

private:
    static bool running()
    {
        return run(u"lpstat"_s, {u"-r"_s}).contains(u"scheduler is running"_s);
    }
    QStringList files() const { return out_.entryList({u"*.pdf"_s}, QDir::Files); }

    QProcess scheduler_;
    QDir out_;
    QStringList before_;
};

class ReportOutput : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        plant = new PlantFixture;
        plant->open()->executeNative(QString::fromUtf8(reportPlant));
    }
    static void TearDownTestSuite() { delete plant; }

    void SetUp() override
    {
        previous = forms::ExceptionHandler::install(
            [this](std::exception_ptr failure) { failures.push_back(failure); });
        loggedIn.login(*plant);
        db::Query q(*loggedIn.connection);
        q.setSql(u"BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(1); END;"_s);
        q.execute();

        window = std::make_unique<report::TF_RExpedicao>();
        ASSERT_TRUE(showActive(*window));
        // Packing list 900; its filter is the window's default.
        auto* packingList = window->findChild<QLineEdit*>(u"nEdit1"_s);
        packingList->setFocus();
        QTest::keyClicks(packingList, u"900"_s);
    }
    void TearDown() override
    {
        window.reset();
        loggedIn.logout();
        forms::ExceptionHandler::install(previous);
        for (const std::exception_ptr& failure : failures) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "a handler failed: " << e.what();
            }
        }
    }

    void press(const QString& button)
    {
        QTest::mouseClick(window->findChild<QToolButton*>(button), Qt::LeftButton);
    }

    static inline PlantFixture* plant = nullptr;
    ModuleLogin loggedIn;
    std::unique_ptr<report::TF_RExpedicao> window;
    std::vector<std::exception_ptr> failures;
    forms::ExceptionHandler::Handler previous;
};

TEST_F(ReportOutput, VisualizaShowsTheReportInAPreviewWindowReleasedWhenClosed)
{
    QPointer<forms::TF_Preview> preview;
    QString shown, status;
    ModalScript script;
    script.then([&](QWidget* modal) {
        preview = qobject_cast<forms::TF_Preview*>(modal);
        ASSERT_TRUE(preview) << "not a preview window: " << modal->objectName().toStdString();
        EXPECT_EQ(preview->parentWidget(), window.get());
        // The report runs as the window shows, page by page.
        for (int i = 0; i < 200 && !preview->ppViewer1->document(); ++i)
            QTest::qWait(50);
        ASSERT_TRUE(preview->ppViewer1->document());
        shown = documentText(*preview->ppViewer1->document());
        status = preview->L_Status->text();
        QTest::mouseClick(preview->B_Sair, Qt::LeftButton);
    });

    press(u"B_Visualiza"_s);

    EXPECT_EQ(script.seen(), QStringList{u"F_Preview"_s});
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_TRUE(preview.isNull()) << "the preview window outlived its preview";
    EXPECT_TRUE(window->findChildren<forms::TF_Preview*>().isEmpty());
    EXPECT_EQ(status, u"Página 1 de 1"_s);
    for (const QString& expected : {u"Conferência de Expedição - Analítico"_s, u"900 - "_s,
                                    u"Total do Pedido:"_s, u"Pág. 1/1"_s})
        EXPECT_TRUE(shown.contains(expected)) << expected.toStdString() << "\n"
                                              << shown.toStdString();
}

// The file printer of the printer dialog writes the pages as PDF; a cancelled
// dialog prints nothing. Neither opens a preview window.
TEST_F(ReportOutput, ImprimePrintsWhatThePrinterDialogSays)
{
    QTemporaryDir dir;
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        const QString file = dir.filePath(accept ? u"impresso.pdf"_s : u"cancelado.pdf"_s);
        QString proposed;
        ModalScript script;
        // The file printer's name as Qt's catalog of the module's language gives it.
        const QString toFile = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
        script.then(answerPrintDialog({toFile, file, accept}, &proposed));

        press(u"B_Imprime"_s);

        EXPECT_TRUE(script.finished());
        EXPECT_EQ(script.unexpected(), 0) << script.seen().join(u"; "_s).toStdString();
        EXPECT_TRUE(window->findChildren<forms::TF_Preview*>().isEmpty());
        ASSERT_EQ(QFile::exists(file), accept);
        if (accept)
            expectReportText(pdfText(file));
    }
}

// On a real queue: the dialog proposes the default printer, and the job that
// comes out of it holds the report. The cancelled dialog before it adds no job.
TEST_F(ReportOutput, ImprimeSendsOneJobToTheDefaultPrinterQueue)
{
    PdfPrinterQueue queue;
    if (const QString why = queue.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();

    for (const bool accept : {false, true}) {
        QString proposed;
        ModalScript script;
        script.then(answerPrintDialog({{}, {}, accept}, &proposed));
        press(u"B_Imprime"_s);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(script.unexpected(), 0) << script.seen().join(u"; "_s).toStdString();
        EXPECT_EQ(proposed, u"PDF"_s);
    }

    const QStringList printed = queue.printed();
    ASSERT_EQ(printed.size(), 1) << printed.join(u", "_s).toStdString();
    expectReportText(pdfText(printed.first()));
}

} // namespace
