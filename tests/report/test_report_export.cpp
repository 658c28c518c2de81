// "E&xportar" of the shipping-check window, driven as a clerk drives it on a
// hand-made plant: the button beside the print actions, the print action's
// checks before any query, the report query as a spreadsheet read back by a
// reader nobody here wrote, the report as a PDF read back by pdftotext, and a
// failed export that leaves no file behind.
#include "tests/controls/GuiTestEnvironment.h"
#include "tests/forms/ModalScript.h"
#include "tests/forms/WorkbookReader.h"

#include "tests/ModuleLogin.h"
#include "tests/report/ReportPlant.h"

#include "db/Query.h"
#include "report/TF_RExpedicao.h"
#include "forms/ExceptionHandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

const QString viewQuestion = u"Exportação concluída! \nDeseja visualizar a planilha?"_s;
const QString exported = u"Relatório exportado com sucesso"_s;
const QString spreadsheetFailed = u"Erro ao Gerar Arquivo! Por favor verifique se esta instalado "
                                  u"o programa: Office ou OpenOffice."_s;

// Days from the spreadsheet's day 0 (30/12/1899), as a cell holds a date.
double serial(const QDateTime& t)
{
    return double(QDate(1899, 12, 30).daysTo(t.date())) +
           t.time().msecsSinceStartOfDay() / 86400000.0;
}

// Writing more than \a bytes into any file fails for as long as it lives, as
// on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN); // a write fails instead
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

class ReportExport : public ::testing::Test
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
        w = std::make_unique<report::TF_RExpedicao>();
        ASSERT_TRUE(showActive(*w));
    }
    void TearDown() override
    {
        w.reset();
        rerun.reset();
        loggedIn.logout();
        forms::ExceptionHandler::install(previous);
    }

    template <typename Control> Control* get(const QString& name)
    {
        auto* control = w->findChild<Control*>(name);
        if (!control)
            ADD_FAILURE() << "no control " << name.toStdString();
        return control;
    }
    void type(const QString& edit, const QString& text)
    {
        auto* e = get<QLineEdit>(edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    void check(const QString& box, bool on)
    {
        auto* b = get<QCheckBox>(box);
        if (b->isChecked() != on)
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
    }
    void exportReport() { QTest::mouseClick(get<QToolButton>(u"B_Exportar"_s), Qt::LeftButton); }

    // A step for the export dialog: the format, the path, "&Salvar" (whose
    // own questions the next steps answer), then "&Sair".
    static ModalScript::Step save(int format, const QString& path,
                                  std::function<void()> around = {})
    {
        return [=](QWidget* dialog) {
            dialog->findChild<QComboBox*>(u"cxComboFormaExportar"_s)->setCurrentIndex(format);
            dialog->findChild<QLineEdit*>(u"caminho"_s)->setText(path);
            if (around)
                around();
            dialog->findChild<QToolButton*>(u"B_Localiza"_s)->click();
            dialog->findChild<QToolButton*>(u"B_Sair"_s)->click();
        };
    }

    // The report query of the last run, run again on its own.
    db::Query& reportQuery()
    {
        rerun = std::make_unique<db::Query>(*loggedIn.connection);
        EXPECT_NE(w->reportStatement(), nullptr);
        if (w->reportStatement()) {
            w->reportStatement()->applyTo(*rerun);
            rerun->open();
        }
        return *rerun;
    }

    QStringList files() const { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden); }

    static inline PlantFixture* plant = nullptr;
    QTemporaryDir out;
    ModuleLogin loggedIn;
    std::unique_ptr<report::TF_RExpedicao> w;
    std::unique_ptr<db::Query> rerun;
    std::vector<std::exception_ptr> failures;
    forms::ExceptionHandler::Handler previous;
};

TEST_F(ReportExport, TheButtonSitsBetweenThePrintActionsAndSair)
{
    auto* imprime = get<QToolButton>(u"B_Imprime"_s);
    auto* exportar = get<QToolButton>(u"B_Exportar"_s);
    auto* sair = get<QToolButton>(u"B_Sair"_s);
    EXPECT_TRUE(exportar->isVisible());
    EXPECT_EQ(exportar->text(), u"E&xportar"_s);
    EXPECT_EQ(exportar->parentWidget(), imprime->parentWidget());
    EXPECT_EQ(exportar->geometry().top(), imprime->geometry().top());
    EXPECT_LT(imprime->geometry().right(), exportar->geometry().left());
    EXPECT_LT(exportar->geometry().right(), sair->geometry().left());
}

// The export checks the filters as the print action does, before the dialog
// and before any report query.
TEST_F(ReportExport, ThePrintChecksComeFirst)
{
    const struct
    {
        const char* name;
        std::function<void()> set;
        QString message;
    } cases[] = {
        {"the region filter alone",
         [&] {
             check(u"cbRomaneio"_s, false);
             check(u"cbRegiao"_s, true);
         },
         u"É Necessário escolher uma das opções!!!"_s},
        {"a packing list without shipped items", [&] { type(u"nEdit1"_s, u"902"_s); },
         u"Atenção! O Romaneio ou Pedido não possui itens expedidos. Por favor, verifique!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        // Said once, whether by the field as it is left or by the export's own
        // checks; a further window would be a repeat or the export dialog.
        ModalScript clerk;
        clerk.then(ModalScript::answer(QMessageBox::Ok));
        exportReport();
        EXPECT_EQ(clerk.seen(), QStringList{c.message});
        EXPECT_EQ(clerk.unexpected(), 0);
        EXPECT_EQ(w->reportStatement(), nullptr) << "the report query was assembled";
        check(u"cbRegiao"_s, false);
        check(u"cbRomaneio"_s, true);
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(ReportExport, SpreadsheetHoldsTheReportQueryRows)
{
    if (!workbook::available())
        GTEST_SKIP() << "Debian's python3-openpyxl is not installed (scripts/install-deps.sh)";
    type(u"nEdit1"_s, u"900"_s);
    const QString path = out.filePath(u"conferencia.xlsx"_s);
    ModalScript clerk;
    clerk.then(save(0, path)).then(ModalScript::answer(QMessageBox::No));
    exportReport();
    EXPECT_EQ(clerk.seen(), (QStringList{u"F_RelatorioExportar"_s, viewQuestion}));
    ASSERT_TRUE(failures.empty());

    QString error;
    const auto sheets = workbook::read(path, &error);
    ASSERT_TRUE(sheets) << error.toStdString();
    const workbook::Sheet& sheet = sheets->front();
    EXPECT_EQ(sheet.name, u"Relatório"_s);
    db::Query& q = reportQuery();
    ASSERT_FALSE(sheet.rows.empty());
    QStringList titles, columns;
    for (const workbook::Cell& cell : sheet.rows[0])
        titles << cell.value.toString();
    for (const db::Column& column : q.columns())
        columns << column.name;
    EXPECT_EQ(titles, columns);

    // Row by row and cell by cell, every value the query holds.
    std::size_t row = 1;
    for (q.first(); !q.eof(); q.next(), ++row) {
        ASSERT_LT(row, sheet.rows.size()) << "the sheet has fewer rows than the report";
        for (int i = 0; i < int(q.columns().size()); ++i) {
            const db::Value v = q.value(i);
            const workbook::Cell& cell = sheet.rows[row].at(std::size_t(i));
            SCOPED_TRACE(columns[i].toStdString() + " of row " + std::to_string(row));
            if (v.isNumber()) {
                EXPECT_DOUBLE_EQ(cell.value.toDouble(), v.toDouble());
            } else if (v.type() == db::Value::Type::DateTime) {
                EXPECT_NEAR(cell.value.toDouble(), serial(v.toDateTime()), 1e-6);
            } else if (!v.isNull()) {
                EXPECT_EQ(cell.value.toString(), v.toString());
            }
        }
    }
    EXPECT_EQ(row, 4u); // the packing list's three boxes
    EXPECT_EQ(sheet.rows.size(), row);
}

TEST_F(ReportExport, PdfHoldsTheReport)
{
    type(u"nEdit1"_s, u"900"_s);
    const QString path = out.filePath(u"conferencia"_s);
    ModalScript clerk;
    clerk.then(save(1, path)).then(ModalScript::answer(QMessageBox::Ok));
    exportReport();
    EXPECT_EQ(clerk.seen(), (QStringList{u"F_RelatorioExportar"_s, exported}));
    ASSERT_TRUE(failures.empty());
    EXPECT_EQ(files(), QStringList{u"conferencia.pdf"_s});

    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-layout"_s, path + u".pdf"_s, u"-"_s});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char16_t* expected :
         {u"Conferência de Expedição - Analítico", u"0000000000000110007", u"0000000000000120011",
          u"0000000000000130007", u"Açougue Central Ltda", u"Fazenda Santa Rita",
          u"Sítio Boa Vista"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(expected)))
            << QString::fromUtf16(expected).toStdString() << " missing from\n"
            << text.toStdString();
}

// A write that fails halfway, in either format: the clerk is told and no file
// that looks complete is left.
TEST_F(ReportExport, AFailedExportLeavesNoFile)
{
    type(u"nEdit1"_s, u"900"_s);
    for (int format : {0, 1}) {
        SCOPED_TRACE(format == 0 ? "Excel" : "PDF");
        failures.clear();
        std::unique_ptr<FileSizeLimit> limit;
        ModalScript clerk;
        clerk
            .then(save(format, out.filePath(u"conferencia"_s),
                       [&] { limit = std::make_unique<FileSizeLimit>(1024); }))
            .then(ModalScript::answer(QMessageBox::Ok));
        exportReport();
        limit.reset();
        if (format == 0) {
            EXPECT_EQ(clerk.seen(), (QStringList{u"F_RelatorioExportar"_s, spreadsheetFailed}));
            EXPECT_TRUE(failures.empty());
        } else {
            // Said in the module's language, naming the file.
            ASSERT_EQ(clerk.seen().size(), 2);
            EXPECT_TRUE(clerk.seen()[1].startsWith(u"Não foi possível gravar o arquivo "_s +
                                                   out.filePath(u"conferencia.pdf."_s)))
                << clerk.seen()[1].toStdString();
            EXPECT_TRUE(failures.empty());
        }
        EXPECT_EQ(files(), QStringList());
    }
}

} // namespace
