// The shipping-check window driven as a clerk drives it, on a hand-made
// plant: the fresh window in both modes, the enabling rules and the layout
// choice, the print action's checks in their order with their messages and
// focus, and the rows the report and its slaughter-lot summary hand to the
// output step.
#include "tests/controls/GuiTestEnvironment.h"

#include "tests/ModuleLogin.h"
#include "tests/forms/ModalScript.h"
#include "tests/report/ReportPlant.h"

#include "report/DateEdit.h"
#include "db/Query.h"
#include "db/Rows.h"
#include "db/ServerRegistry.h"
#include "report/TF_RExpedicao.h"
#include "controls/TNumEdit.h"
#include "forms/ExceptionHandler.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using Kind = forms::MessageDialog::Kind;

namespace {

// The Base colour that a value field has while its filter is off. The tests compare it exactly, so
// a field that is merely disabled but still looks editable fails as well.
const QColor menuColour(240, 240, 240);

// The window with its messages and its output step recorded instead of shown.
class TestWindow : public report::TF_RExpedicao
{
public:
    // What one print action handed over, held as plain values so that a test can read it after
    // output() has returned and the run's queries are out of reach.
    struct Output
    {
        bool toPrinter = false;
        report::Layout layout{};
        // One hash per row, keyed by the column name in capitals, with each value already turned
        // into text by rows().
        std::vector<QHash<QString, QString>> rows;
        std::vector<QHash<QString, QString>> summary;
        QHash<QString, QString> formats;
        bool allCompanies = false;
        bool boxLevel = false;
    };

    // Grows over the whole life of a window, so a test that counts messages after several actions
    // either clears it or counts the earlier ones too.
    std::vector<std::pair<Kind, QString>> messages;
    // Stays empty until a print action gets through its checks. A later refused print leaves the
    // earlier record standing, so a test that prints twice resets it where it must prove that the
    // second print took place.
    std::optional<Output> printed;

protected:
    void message(Kind kind, const QString& text) override { messages.emplace_back(kind, text); }

    void output(report::ShippingCheckRun& run, QObject*, bool toPrinter) override
    {
        // The recall list has no one statement: its rows are the spreadsheet's.
        db::QueryRows lots(run.lots());
        // Optional because a recall run must not ask for rows() at all; the other layouts build
        // the reader here and it lives until the record has been filled.
        std::optional<db::QueryRows> boxes;
        if (!run.request().recall())
            boxes.emplace(run.rows());
        // The values stand in the order in which Output declares its members. The cast gives both
        // arms of the choice the common type db::Rows, so that one reader serves the report's
        // query and the spreadsheet's rows alike.
        printed = Output{toPrinter,
                         run.request().layout,
                         rows(boxes ? static_cast<db::Rows&>(*boxes) : run.spreadsheetRows()),
                         rows(lots),
                         run.displayFormats(),
                         run.request().allCompanies,
                         run.request().boxLevel};
    }

private:
    // Reads from the first row to the end whatever the position was before, and leaves the reader
    // at its end. An empty result gives an empty vector, not a failure.
    static std::vector<QHash<QString, QString>> rows(db::Rows& q)
    {
        std::vector<QHash<QString, QString>> all;
        for (q.first(); !q.eof(); q.next()) {
            QHash<QString, QString>& row = all.emplace_back();
            for (int i = 0; i < int(q.columns().size()); ++i) {
                const db::Value v = q.value(i);
                // Capitals let the tests name a column without knowing how the statement spelled
                // it. Two columns of the same name would share one entry, the later value
                // replacing the earlier.
                row.insert(q.columns()[i].name.toUpper(),
                           v.type() == db::Value::Type::DateTime
                               ? v.toDateTime().toString(u"dd/MM/yyyy"_s)
                               : v.toString());
            }
        }
        return all;
    }
};

class ReportWindow : public ::testing::Test
{
protected:
    // The plant is opened and filled once for the whole suite, since every test logs in to the
    // same data. A test that changes a table must therefore put it back itself, as the one with
    // company 7 does.
    static void SetUpTestSuite()
    {
        plant = new PlantFixture;
        plant->open()->executeNative(QString::fromUtf8(reportPlant));
    }
    static void TearDownTestSuite() { delete plant; }

    // The handler goes in before the login and before any window opens, so an exception from an
    // event handler is collected in failures from the start. Company 1 is the starting point of
    // each test; one that needs another sets it before open() or picks it in the window.
    void SetUp() override
    {
        previous = forms::ExceptionHandler::install(
            [this](std::exception_ptr failure) { failures.push_back(failure); });
        loggedIn.login(*plant);
        setSessionCompany(1);
    }
    // The window goes first, while its connection is still logged in. The collecting handler
    // captures this fixture, so the previous one must be back before the fixture dies. The
    // failures are judged last, which counts those raised while the window closes; a test that
    // expects a failure has to clear the list itself.
    void TearDown() override
    {
        w.reset();
        loggedIn.logout();
        forms::ExceptionHandler::install(previous);
        EXPECT_TRUE(failures.empty()) << "a handler failed: " << failureText();
    }

    // Runs on the connection the window uses, because the company is a setting of that session. A
    // window opened afterwards starts with this company in its drop-down.
    void setSessionCompany(int company)
    {
        db::Query q(*loggedIn.connection);
        q.setSql(u"BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(:e); END;"_s);
        q.bind(u"e"_s, double(company));
        q.execute();
    }
    void sql(const QString& statement)
    {
        db::Query q(*loggedIn.connection);
        q.setSql(statement);
        q.execute();
    }

    // Replaces the window of the previous case, so each case of a table starts with untouched
    // filters, no messages and nothing printed. EXPECT is used because an ASSERT cannot stand in a
    // function that returns a value.
    TestWindow& open()
    {
        w = std::make_unique<TestWindow>();
        EXPECT_TRUE(showActive(*w));
        return *w;
    }

    template <typename Control> Control* get(const QString& name)
    {
        // Both the object name and the type must match: a field asked for under the wrong class
        // counts as missing. The failure is recorded before null is returned, so the log holds the
        // name that was not found.
        auto* control = w->findChild<Control*>(name);
        if (!control)
            ADD_FAILURE() << "no control " << name.toStdString();
        return control;
    }
    // Clicks the check box's square, as the clerk does.
    void check(const QString& box, bool on = true)
    {
        auto* b = get<QCheckBox>(box);
        // A click toggles the box, so it is sent only when the state has to change; calling this
        // twice with the same value is harmless. The point 7 pixels in, at half height, falls on
        // the square and not on the caption.
        if (b->isChecked() != on)
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
        // A disabled box ignores the click and is caught here. ASSERT leaves only this helper; the
        // calling test goes on with the failure recorded.
        ASSERT_EQ(b->isChecked(), on) << box.toStdString();
    }
    // Does not check the outcome, unlike check(): the tests look at what the new layout brings
    // about. Clicking a radio button that is already chosen changes nothing.
    void choose(const QString& radio)
    {
        auto* button = get<QRadioButton>(radio);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }
    // Sends real keys so that the field's own input handling runs. Taking the focus also makes the
    // field used before run what it does on being left. An empty text only erases: type(nEdit7,
    // "") leaves the number field blank, which is not the same input as an untouched 0.
    void type(const QString& edit, const QString& text)
    {
        auto* e = get<QLineEdit>(edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // Sets the values directly, without keys or focus, so a start later than its end can be given
    // as easily as a proper range.
    void dates(const QString& from, const QDateTime& start, const QString& to, const QDateTime& end)
    {
        get<report::DateEdit>(from)->setDateTime(start);
        get<report::DateEdit>(to)->setDateTime(end);
    }
    // Picks \a company in the drop-down and closes it, as with the mouse.
    void chooseCompany(int company)
    {
        auto* combo = get<QComboBox>(u"DBLookupComboBox1"_s);
        // The row is found by the company code stored with the entry, not by its caption, and must
        // exist before the list is opened.
        const int row = combo->findData(company);
        ASSERT_GE(row, 0) << "company " << company << " not offered";
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(row, 0));
        // Return closes the list with the marked row even when that row was already the current
        // one, which is how a test makes the window read the same company's mode again. The events
        // are then processed so that whatever the closing queued has run before the caller looks.
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Presses the preview button unless told otherwise; B_Imprime is the one that reaches output()
    // with toPrinter set.
    void press(const QString& button = u"B_Visualiza"_s)
    {
        QTest::mouseClick(get<QToolButton>(button), Qt::LeftButton);
    }
    // The rows handed to the output step, one "a|b|..." text per row.
    QStringList rows(const QStringList& columns, bool summary = false)
    {
        QStringList out;
        // A print that was refused or threw shows up here, so the failure carries the window's
        // messages and the collected exceptions, which tell the reason.
        if (!w->printed) {
            ADD_FAILURE() << "nothing was printed; messages: " << messageText() << failureText();
            return out;
        }
        for (const auto& row : summary ? w->printed->summary : w->printed->rows) {
            QStringList cells;
            for (const QString& column : columns) {
                // Without this test a misspelt column would read as an empty text and could pass
                // where an empty cell is expected.
                if (!row.contains(column))
                    ADD_FAILURE() << "no column " << column.toStdString();
                cells << row.value(column);
            }
            // Columns CAIXA and ID_TABELA_PCP, for example, give "0000000000000150007|5".
            out << cells.join(u'|');
        }
        return out;
    }
    std::string messageText() const
    {
        std::string text;
        for (const auto& [kind, message] : w->messages)
            text += message.toStdString() + "; ";
        return text;
    }
    std::string failureText()
    {
        std::string text;
        for (const std::exception_ptr& failure : failures) {
            // A stored exception can be read only by throwing it again, which leaves the list as
            // it was; the text can be asked for as often as needed.
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                text += std::string(e.what()) + "; ";
            }
        }
        return text;
    }

    // Shared by the whole suite and therefore static; the login, the window and the lists below
    // belong to a single test.
    static inline PlantFixture* plant = nullptr;
    ModuleLogin loggedIn;
    std::unique_ptr<TestWindow> w;
    // Exceptions that the window's event handlers let out. Anything left here at the end of a test
    // fails it in TearDown().
    std::vector<std::exception_ptr> failures;
    forms::ExceptionHandler::Handler previous;
};

// The check boxes that each switch on one filter or option. The two boxes of the recall list are
// not among them, as they depend on the layout and have a test of their own.
const QStringList filterBoxes = {
    u"cbRegiao"_s,      u"cbRomaneio"_s,      u"cbPedido"_s,   u"cbAgente"_s,
    u"cbCliente"_s,     u"cbProduto"_s,       u"cbLinhas"_s,   u"cbCaixa"_s,
    u"cbOp"_s,          u"cbProducao"_s,      u"CbEtiqueta"_s, u"cbMovimento"_s,
    u"cbFaturamento"_s, u"cbUnidadeFabril"_s, u"CheckBox1"_s,  u"cbCodRastreabilidade"_s,
    u"cbLoteAbate"_s};
// The fields in which the filters' values are entered. In a fresh window all but the packing
// list's nEdit1 must be disabled and grey.
const QStringList valueControls = {u"nEdit6"_s,
                                   u"nEdit1"_s,
                                   u"nEdit2"_s,
                                   u"nEdit5"_s,
                                   u"nEdit4"_s,
                                   u"nEdit3"_s,
                                   u"sEdit1"_s,
                                   u"sEdit4"_s,
                                   u"nEdit7"_s,
                                   u"VarnelDateTimeEdit1"_s,
                                   u"VarnelDateTimeEdit2"_s,
                                   u"cxDateEtiquetaInicial"_s,
                                   u"cxDateEtiquetaFinal"_s,
                                   u"VarnelDateTimeEdit3"_s,
                                   u"VarnelDateTimeEdit4"_s,
                                   u"VarnelDateTimeEdit5"_s,
                                   u"VarnelDateTimeEdit6"_s,
                                   u"sEdit2"_s,
                                   u"nEdit8"_s};
// The search buttons beside the code fields. They follow the check box of their filter just as the
// fields do.
const QStringList searchButtons = {u"B_Regiao"_s,  u"B_Romaneio"_s, u"B_Pedido"_s, u"B_Agente"_s,
                                   u"B_Cliente"_s, u"B_Produto"_s,  u"B_Linhas"_s, u"b_Op"_s,
                                   u"B_LoteAbate"_s};

TEST_F(ReportWindow, FreshWindowInRegionAndTeamMode)
{
    struct Case
    {
        int company;
        QString caption, selector;
    } cases[] = {{1, u"Região"_s, u"( 01) frigorífico ação ltda"_s},
                 {2, u"Equipe"_s, u"( 02) Equipe Dois"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.company);
        // Set before open(), because the new window takes its company, and with it the caption of
        // the region filter, from the session.
        setSessionCompany(c.company);
        open();
        for (const QString& box : filterBoxes)
            EXPECT_EQ(get<QCheckBox>(box)->isChecked(), box == u"cbRomaneio"_s)
                << box.toStdString();
        for (const QString& name : valueControls) {
            QWidget* control = get<QWidget>(name);
            const bool usable = name == u"nEdit1"_s;
            EXPECT_EQ(control->isEnabled(), usable) << name.toStdString();
            // Compares two truths: the field must be grey when it is unusable and must not be grey
            // when it is usable.
            EXPECT_EQ(control->palette().color(QPalette::Base) == menuColour, !usable)
                << name.toStdString();
        }
        for (const QString& name : searchButtons)
            EXPECT_EQ(get<QToolButton>(name)->isEnabled(), name == u"B_Romaneio"_s)
                << name.toStdString();
        for (const char16_t* code : {u"nEdit1", u"nEdit7"})
            EXPECT_EQ(get<controls::TNumEdit>(QString::fromUtf16(code))->text(), u"0"_s);
        // The date fields must start at midnight of the current day, without the time at which the
        // window was opened.
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        for (report::DateEdit* edit : w->findChildren<report::DateEdit*>())
            EXPECT_EQ(edit->dateTime(), today) << edit->objectName().toStdString();
        EXPECT_EQ(get<QRadioButton>(u"rgTipoImpressaoNovo_0"_s)->isChecked(), true);
        EXPECT_TRUE(get<QGroupBox>(u"rgTipoImpressaoNovo"_s)->isEnabled());
        // The window itself is on screen, so a false answer means that the group is hidden. The
        // height of 655 belongs to this state; showing the group makes it 697.
        EXPECT_FALSE(get<QGroupBox>(u"rdgQuebra"_s)->isVisible());
        EXPECT_EQ(w->height(), 655);
        EXPECT_EQ(get<QLineEdit>(u"EdtNomeRelatorio"_s)->text(),
                  u"Conferência de Expedição - Analítico"_s);
        EXPECT_EQ(get<QComboBox>(u"cxColuna"_s)->currentText(), u"Desossa/Embalagem"_s);
        EXPECT_EQ(w->windowTitle(), u"Relatório de Expedição"_s);
        EXPECT_EQ(get<QCheckBox>(u"cbRegiao"_s)->text(), c.caption);
        EXPECT_EQ(get<QComboBox>(u"DBLookupComboBox1"_s)->currentText(), c.selector);
        EXPECT_EQ(w->visualizarRegioes(), db::Value(qint64(1)));
    }
}

TEST_F(ReportWindow, ChoosingACompanyReadsItsMode)
{
    open();
    check(u"cbRegiao"_s);
    type(u"nEdit6"_s, u"10"_s);
    // A name is put beside the code so that the end of the test can tell whether a change of
    // company wipes either of them.
    get<QLabel>(u"Label10"_s)->setText(u"Norte"_s);
    // The order matters: a switch from Equipe to Região and back proves that the caption is read
    // anew. Companies 4 and 5 follow one that shows Equipe already, so for them it is
    // selectedCompany() that proves the choice took effect.
    const struct
    {
        int company;
        const char16_t* caption;
    } cases[] = {{2, u"Equipe"}, {1, u"Região"}, {3, u"Equipe"}, // null parameter
                 {4, u"Equipe"},                                 // lower-case r
                 {5, u"Equipe"},                                 // empty parameter
                 {7, u"Região"}};                                // no parameter row
    for (const auto& c : cases) {
        chooseCompany(c.company);
        EXPECT_EQ(get<QCheckBox>(u"cbRegiao"_s)->text(), QString::fromUtf16(c.caption))
            << "company " << c.company;
        EXPECT_EQ(w->selectedCompany(), db::Value(double(c.company)));
    }
    // The code already typed and its name stay.
    EXPECT_EQ(get<controls::TNumEdit>(u"nEdit6"_s)->value(), 10);
    EXPECT_EQ(get<QLabel>(u"Label10"_s)->text(), u"Norte"_s);

    // Closing the list on the same company reads the mode again.
    sql(u"INSERT INTO zetra_ven.parametros VALUES (7, 'E', 0)"_s);
    chooseCompany(7);
    EXPECT_EQ(get<QCheckBox>(u"cbRegiao"_s)->text(), u"Equipe"_s);
    // The plant is shared by the suite, so the row must go again or company 7 would no longer be
    // the one without parameters.
    sql(u"DELETE FROM zetra_ven.parametros WHERE codigo_empresa = 7"_s);
}

TEST_F(ReportWindow, UncheckingAFilterEmptiesItsValueButKeepsItsDates)
{
    open();
    check(u"cbCliente"_s);
    type(u"nEdit4"_s, u"500"_s);
    get<QLabel>(u"Label6"_s)->setText(u"Açougue Central Ltda"_s);
    check(u"cbLinhas"_s);
    type(u"sEdit1"_s, u"3,10"_s);
    check(u"cbProducao"_s);
    // Two days in the past, so that they cannot be mistaken for the fresh window's current date
    // when the fields are read back.
    const QDateTime from(QDate(2024, 5, 1), QTime(0, 0)), to(QDate(2024, 5, 9), QTime(0, 0));
    dates(u"VarnelDateTimeEdit1"_s, from, u"VarnelDateTimeEdit2"_s, to);

    for (const char16_t* box : {u"cbCliente", u"cbLinhas", u"cbProducao"})
        check(QString::fromUtf16(box), false);
    EXPECT_EQ(get<controls::TNumEdit>(u"nEdit4"_s)->text(), u"0"_s);
    EXPECT_EQ(get<QLabel>(u"Label6"_s)->text(), QString());
    EXPECT_EQ(get<QLineEdit>(u"sEdit1"_s)->text(), QString());
    EXPECT_FALSE(get<QWidget>(u"nEdit4"_s)->isEnabled());
    EXPECT_FALSE(get<QToolButton>(u"B_Cliente"_s)->isEnabled());
    EXPECT_EQ(get<QWidget>(u"VarnelDateTimeEdit1"_s)->palette().color(QPalette::Base), menuColour);

    for (const char16_t* box : {u"cbCliente", u"cbLinhas", u"cbProducao"})
        check(QString::fromUtf16(box), true);
    // Checking the box again must not bring 500 back, while the two dates further down are still
    // those entered before the filter was switched off.
    EXPECT_EQ(get<controls::TNumEdit>(u"nEdit4"_s)->value(), 0);
    EXPECT_EQ(get<QLabel>(u"Label6"_s)->text(), QString());
    EXPECT_TRUE(get<QWidget>(u"nEdit4"_s)->isEnabled());
    EXPECT_NE(get<QWidget>(u"nEdit4"_s)->palette().color(QPalette::Base), menuColour);
    EXPECT_EQ(get<report::DateEdit>(u"VarnelDateTimeEdit1"_s)->dateTime(), from);
    EXPECT_EQ(get<report::DateEdit>(u"VarnelDateTimeEdit2"_s)->dateTime(), to);
}

// "Todas as empresas" and "Listar caixas" belong to the recall list: out of
// reach in the other layouts, and read into the request only with it.
TEST_F(ReportWindow, TheRecallListCoversEveryCompanyAndListsItsBoxes)
{
    open();
    for (const QString& box : {u"cbTodasEmpresas"_s, u"cbListarCaixas"_s})
        EXPECT_FALSE(get<QCheckBox>(box)->isEnabled()) << box.toStdString();
    choose(u"rgTipoImpressaoNovo_2"_s);
    check(u"cbTodasEmpresas"_s);
    check(u"cbListarCaixas"_s);
    // With the packing list off, the slaughter lot is the only filter left, so the rows expected
    // below come from lot 42 alone.
    check(u"cbRomaneio"_s, false);
    check(u"cbLoteAbate"_s);
    get<controls::TNumEdit>(u"nEdit8"_s)->setValue(42);
    press();
    // ASSERT, because the lines below read the record, which does not exist if the print was
    // refused.
    ASSERT_TRUE(w->printed) << messageText();
    EXPECT_EQ(w->printed->layout, report::Layout::Recolhimento);
    EXPECT_TRUE(w->printed->allCompanies);
    EXPECT_TRUE(w->printed->boxLevel);
    // Lot 42 went into boxes 11 and 12 of order 1001: the product's row,
    // then each box's.
    QStringList boxes;
    // The product's own row has no box number and so gives "1001:" with nothing after the colon.
    for (const auto& row : w->printed->rows)
        boxes << row.value(u"NUMERO_PEDIDO"_s) + u':' + row.value(u"CAIXA"_s);
    EXPECT_EQ(boxes, (QStringList{u"1001:"_s, u"1001:0000000000000110007"_s,
                                  u"1001:0000000000000120011"_s}));

    // Back in the analytic layout the two boxes are out of reach and not read.
    w->printed.reset();
    // The test does not uncheck the two boxes before leaving the recall layout; the request must
    // come out without them all the same.
    choose(u"rgTipoImpressaoNovo_0"_s);
    EXPECT_FALSE(get<QCheckBox>(u"cbTodasEmpresas"_s)->isEnabled());
    press();
    ASSERT_TRUE(w->printed) << messageText();
    EXPECT_FALSE(w->printed->allCompanies);
    EXPECT_FALSE(w->printed->boxLevel);
}

TEST_F(ReportWindow, LayoutChoiceHeightTitleAndProductionOrderRule)
{
    open();
    // A title typed by hand, to show that choosing a layout puts that layout's own title in its
    // place.
    type(u"EdtNomeRelatorio"_s, u"Meu relatorio"_s);
    check(u"cbCaixa"_s);
    type(u"sEdit4"_s, u"0000000000000110007"_s);

    choose(u"rgTipoImpressaoNovo_1"_s);
    EXPECT_TRUE(get<QGroupBox>(u"rdgQuebra"_s)->isVisible());
    EXPECT_EQ(w->height(), 697);
    EXPECT_EQ(get<QLineEdit>(u"EdtNomeRelatorio"_s)->text(),
              u"Conferência de Expedição - Sintético"_s);
    // The synthetic layout has no box filter.
    EXPECT_FALSE(get<QCheckBox>(u"cbCaixa"_s)->isChecked());
    EXPECT_EQ(get<QLineEdit>(u"sEdit4"_s)->text(), QString());

    // A production order puts the analytic layout back and keeps the
    // synthetic one out of reach; the recall list stays open to it.
    check(u"cbOp"_s);
    EXPECT_TRUE(get<QRadioButton>(u"rgTipoImpressaoNovo_0"_s)->isChecked());
    EXPECT_FALSE(get<QRadioButton>(u"rgTipoImpressaoNovo_1"_s)->isEnabled());
    EXPECT_TRUE(get<QRadioButton>(u"rgTipoImpressaoNovo_2"_s)->isEnabled());
    EXPECT_FALSE(get<QGroupBox>(u"rdgQuebra"_s)->isVisible());
    EXPECT_EQ(w->height(), 655);
    EXPECT_EQ(get<QLineEdit>(u"EdtNomeRelatorio"_s)->text(),
              u"Conferência de Expedição - Analítico"_s);
    // Only the way back to the synthetic layout is looked at here, not which layout is chosen
    // after the production order is off.
    check(u"cbOp"_s, false);
    EXPECT_TRUE(get<QRadioButton>(u"rgTipoImpressaoNovo_1"_s)->isEnabled());
}

// Each check stops the action with its message and cursor; the first three
// ask nothing of the server, the shipped-items check asks only that.
TEST_F(ReportWindow, PrintChecksInTheirOrder)
{
    const QDateTime may10(QDate(2024, 5, 10), QTime(0, 0)), may9(QDate(2024, 5, 9), QTime(0, 0));
    struct Case
    {
        // Appears in the trace of a failure, so the case can be found without counting.
        const char* name;
        // Brings a fresh window, in which the packing list filter is checked with number 0, into
        // the state under test.
        std::function<void()> set;
        Kind kind;
        QString message;
        QString focus; // empty: where it was
        // False when the check must decide from the window's fields alone; the loop then proves
        // that no statement was sent.
        bool asksServer;
    };
    const QString noOption = u"É Necessário escolher uma das opções!!!"_s;
    const QString noOrder = u"É Necessário escolher mais uma das opções ou informar um número de "
                            u"Ordem de Produção!!!"_s;
    const QString production = u"Data de Produção Inválida!!!"_s;
    const Case cases[] = {
        {"the region filter alone",
         [&] {
             // The fresh window's packing list filter has to go first, or the region would not
             // stand alone. The region does not count as a sufficient choice, even with a code
             // typed.
             check(u"cbRomaneio"_s, false);
             check(u"cbRegiao"_s);
             type(u"nEdit6"_s, u"10"_s);
         },
         Kind::Warning, noOption, u"cbRomaneio"_s, false},
        {"a production order alone with 0",
         [&] {
             check(u"cbRomaneio"_s, false);
             check(u"cbOp"_s);
         },
         Kind::Warning, noOrder, u"cbOp"_s, false},
        {"a production order alone, its number erased",
         [&] {
             check(u"cbRomaneio"_s, false);
             check(u"cbOp"_s);
             // An erased number must be refused like the 0 of the case before, with the same
             // message and cursor.
             type(u"nEdit7"_s, QString());
         },
         Kind::Warning, noOrder, u"cbOp"_s, false},
        {"production range backwards, invoicing too: production first",
         [&] {
             // Both ranges are wrong, so the single message about production shows that this check
             // comes before the one on invoicing.
             check(u"cbProducao"_s);
             dates(u"VarnelDateTimeEdit1"_s, may10, u"VarnelDateTimeEdit2"_s, may9);
             check(u"cbFaturamento"_s);
             dates(u"VarnelDateTimeEdit5"_s, may10, u"VarnelDateTimeEdit6"_s, may9);
         },
         Kind::Warning, production, u"VarnelDateTimeEdit1"_s, false},
        {"packing range backwards",
         [&] {
             check(u"CbEtiqueta"_s);
             dates(u"cxDateEtiquetaInicial"_s, may10, u"cxDateEtiquetaFinal"_s, may9);
         },
         Kind::Warning, production, u"cxDateEtiquetaInicial"_s, false},
        {"movement one minute backwards",
         [&] {
             check(u"cbMovimento"_s);
             // From 08:00 to 07:59 on the same day: a comparison of the days alone would let it
             // pass, so this range must be compared with its time.
             dates(u"VarnelDateTimeEdit3"_s, may10.addSecs(8 * 3600), u"VarnelDateTimeEdit4"_s,
                   may10.addSecs(8 * 3600 - 60));
         },
         Kind::Warning, u"Data de Movimentação Inválida!!!"_s, u"VarnelDateTimeEdit3"_s, false},
        {"invoicing range backwards",
         [&] {
             // The packing list filter is still checked, so the production order with number 0 is
             // not alone and is not refused. The action thus gets as far as the invoicing dates.
             check(u"cbOp"_s);
             check(u"cbFaturamento"_s);
             dates(u"VarnelDateTimeEdit5"_s, may10, u"VarnelDateTimeEdit6"_s, may9);
         },
         Kind::Warning, u"Data de Faturamento Inválida!!!"_s, u"VarnelDateTimeEdit5"_s, false},
        {"a packing list without shipped items", [&] { type(u"nEdit1"_s, u"902"_s); }, Kind::Error,
         u"Atenção! O Romaneio ou Pedido não possui itens expedidos. Por favor, verifique!"_s,
         QString(), true},
        {"an order that does not exist",
         [&] {
             // The order filter replaces the packing list; the number 1234 is well formed, so only
             // the server can tell that it has no shipped items.
             check(u"cbRomaneio"_s, false);
             check(u"cbPedido"_s);
             type(u"nEdit2"_s, u"1234"_s);
         },
         Kind::Error,
         u"Atenção! O Romaneio ou Pedido não possui itens expedidos. Por favor, verifique!"_s,
         QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.set();
        // The field typed last checks its code when it is left; what follows
        // is the print action's own doing.
        if (QWidget* focused = w->focusWidget())
            focused->clearFocus();
        w->messages.clear();
        // A statement sent to the server would use up this staged failure.
        if (!c.asksServer)
            loggedIn.connection->serverRegistry()->failNextStatement(u"ORA-03113: end-of-file"_s);
        press();
        // Exactly one message: the check that fails must end the action, without the later checks
        // adding theirs.
        ASSERT_EQ(w->messages.size(), 1u) << messageText();
        EXPECT_EQ(w->messages[0].first, c.kind);
        EXPECT_EQ(w->messages[0].second, c.message);
        if (!c.focus.isEmpty()) {
            EXPECT_EQ(w->focusWidget(), get<QWidget>(c.focus));
        }
        EXPECT_FALSE(w->printed);
        // Holds for the two cases that ask the server as well, so the check on shipped items has
        // to come before the report's query is put together.
        EXPECT_EQ(w->reportStatement(), nullptr) << "the report query was assembled";
        if (!c.asksServer) {
            // Getting the staged failure back means that no statement used it up. Taking it also
            // removes it, so it cannot hit the next case's window.
            EXPECT_FALSE(loggedIn.connection->serverRegistry()->takeStagedFailure().isEmpty())
                << "a statement reached the server";
        }
    }
}

TEST_F(ReportWindow, EqualDatesPassAndAnEmptyReportSaysWhy)
{
    open();
    // Only the day: the report finds nothing.
    check(u"cbRomaneio"_s, false);
    check(u"cbProducao"_s);
    const QDateTime day(QDate(2024, 5, 10), QTime(0, 0));
    // The same day as start and end is a valid range; only a start after the end is refused.
    dates(u"VarnelDateTimeEdit1"_s, day, u"VarnelDateTimeEdit2"_s, day);
    press();
    ASSERT_EQ(w->messages.size(), 1u) << messageText();
    EXPECT_EQ(w->messages[0].first, Kind::Information);
    EXPECT_EQ(w->messages[0].second,
              u"Não há nada para Imprimir ou Usuário sem permissões!\nPor favor verifique se seu "
              u"usuário pode visualizar todas as regiões de venda ou se tem permissão em pelo "
              u"menos uma!"_s);
    // This statement exists and the summary's does not, so the action stopped after the report's
    // query had come back empty.
    EXPECT_NE(w->reportStatement(), nullptr);
    EXPECT_EQ(w->summaryStatement(), nullptr) << "the summary was built for an empty report";
    EXPECT_FALSE(w->printed);
}

TEST_F(ReportWindow, ABadProductLineListStopsBeforeAnySql)
{
    struct Case
    {
        QString list;
        // Part of the expected error text. The comma separates the list, so "3,x" is blamed on "x"
        // alone, while "3;4" is one single entry and is quoted whole.
        const char* says;
    } cases[] = {{u"3,x"_s, "\"x\""}, {u"3;4"_s, "\"3;4\""}, {QString(), "Nenhuma linha"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        open();
        check(u"cbRomaneio"_s, false);
        check(u"cbLinhas"_s);
        type(u"sEdit1"_s, c.list);
        // Staged just before the press; if the list were put into a statement before being
        // checked, that statement would use the failure up.
        loggedIn.connection->serverRegistry()->failNextStatement(u"ORA-03113: end-of-file"_s);
        press();
        EXPECT_FALSE(loggedIn.connection->serverRegistry()->takeStagedFailure().isEmpty())
            << "a statement reached the server";
        // The error arrives as an exception through the installed handler and not as a message of
        // the window, so it is looked for in failures.
        EXPECT_NE(failureText().find(c.says), std::string::npos) << failureText();
        // The failure was expected. Left in the list it would fail TearDown() and could also
        // satisfy the next case's search.
        failures.clear();
        EXPECT_FALSE(w->printed);
        EXPECT_EQ(w->reportStatement(), nullptr);
    }
}

TEST_F(ReportWindow, RowsOfTheReport)
{
    // Typing the number is enough, because a fresh window already has the packing list filter
    // checked.
    const auto packingList = [this](const QString& number) { type(u"nEdit1"_s, number); };
    // Takes day, month and year in the order in which the expected rows write them, the reverse of
    // what QDate wants.
    const auto day = [](int d, int m, int y) { return QDateTime(QDate(y, m, d), QTime(0, 0)); };
    struct Case
    {
        const char* name;
        std::function<void()> set;
        QStringList columns;
        QStringList rows;
    };
    const Case cases[] = {
        {"analytic: the production date orders as its text, 02/01/2025 before 15/12/2024",
         [&] { packingList(u"900"_s); },
         {u"NUMERO_PEDIDO"_s, u"CAIXA"_s, u"PRODUCAO"_s},
         {u"1001|0000000000000110007|02/01/2025"_s, u"1001|0000000000000120011|15/12/2024"_s,
          u"1002|0000000000000130007|15/12/2024"_s}},
        {"synthetic: the production date orders as a date",
         [&] {
             choose(u"rgTipoImpressaoNovo_1"_s);
             packingList(u"900"_s);
         },
         {u"COD_PRODUTO"_s, u"PRODUCAO"_s, u"PESO"_s},
         {u"1001|15/12/2024|20.25"_s, u"1001|02/01/2025|10.5"_s, u"1002|15/12/2024|5"_s}},
        {"synthetic: a box filter checked before the layout change limits nothing",
         [&] {
             packingList(u"900"_s);
             // Checked in the analytic layout, where it would keep only one of the three boxes.
             // All three rows are expected, so the change of layout must drop the filter.
             check(u"cbCaixa"_s);
             type(u"sEdit4"_s, u"0000000000000110007"_s);
             choose(u"rgTipoImpressaoNovo_1"_s);
         },
         {u"COD_PRODUTO"_s, u"PRODUCAO"_s},
         {u"1001|15/12/2024"_s, u"1001|02/01/2025"_s, u"1002|15/12/2024"_s}},
        {"synthetic by order: the order's eight detail columns",
         [&] {
             // Order 1001 has goods of two production dates, hence two synthetic rows, and the
             // order's own details are repeated on both.
             choose(u"rgTipoImpressaoNovo_1"_s);
             check(u"cbRomaneio"_s, false);
             check(u"cbPedido"_s);
             type(u"nEdit2"_s, u"1001"_s);
         },
         {u"CODIGO_CLIENTE"_s, u"RAZAO_CLIENTE"_s, u"CODIGO_MOTORISTA"_s, u"MOTORISTA"_s,
          u"CODIGO_AGENTE"_s, u"DESCRIÇÃO_AGENTE"_s, u"PLACA"_s, u"NUMERO_CONTAINER"_s},
         QStringList(2, u"500|Açougue Central Ltda|7|José Motorista|700|Representações "
                        u"Silva|ABC1D23|CONT-9"_s)},
        {"synthetic broken by order",
         [&] {
             choose(u"rgTipoImpressaoNovo_1"_s);
             // The break choices are on screen only in the synthetic layout, so the layout has to
             // be chosen before this click.
             choose(u"rdgQuebra_1"_s);
             packingList(u"900"_s);
         },
         {u"QUEBRA_REL"_s},
         {u"1001"_s, u"1001"_s, u"1002"_s}},
        {"traceability orders by the code last",
         [&] {
             // Box 15 is expected ahead of box 14 because PCP-A sorts before PCP-B; ordering by
             // box number would turn the two round.
             check(u"cbCodRastreabilidade"_s);
             packingList(u"901"_s);
         },
         {u"CAIXA"_s, u"RASTREABILIDADE"_s},
         {u"0000000000000150007|PCP-A"_s, u"0000000000000140007|PCP-B"_s}},
        {"a production order alone",
         [&] {
             check(u"cbRomaneio"_s, false);
             check(u"cbOp"_s);
             // With a number other than 0 a production order is enough by itself, the counterpart
             // of the refused cases in the test of the print checks.
             type(u"nEdit7"_s, u"5"_s);
         },
         {u"CAIXA"_s, u"ID_TABELA_PCP"_s},
         {u"0000000000000150007|5"_s}},
        {"plant 007: boxes whose number ends in 007",
         [&] {
             // Of the three boxes in packing list 900, 110007 and 130007 end in 007 and 120011
             // does not.
             packingList(u"900"_s);
             check(u"cbUnidadeFabril"_s);
             type(u"sEdit2"_s, u"007"_s);
         },
         {u"CAIXA"_s},
         {u"0000000000000110007"_s, u"0000000000000130007"_s}},
        {"one packing day is taken whole, to its last second",
         [&] {
             // The same day stands at both ends and both values are midnight, so taking them
             // literally would leave only goods packed at 00:00:00.
             packingList(u"900"_s);
             check(u"CbEtiqueta"_s);
             dates(u"cxDateEtiquetaInicial"_s, day(15, 12, 2024), u"cxDateEtiquetaFinal"_s,
                   day(15, 12, 2024));
         },
         {u"CAIXA"_s},
         {u"0000000000000120011"_s, u"0000000000000130007"_s}},
        {"one production day holds all that was printed that day",
         [&] {
             packingList(u"900"_s);
             check(u"cbProducao"_s);
             dates(u"VarnelDateTimeEdit1"_s, day(15, 12, 2024), u"VarnelDateTimeEdit2"_s,
                   day(15, 12, 2024));
         },
         {u"CAIXA"_s},
         {u"0000000000000120011"_s, u"0000000000000130007"_s}},
        {"a box number holding quotes is matched as typed",
         [&] {
             // A quote put unescaped into the statement would break it or change its meaning; the
             // expected row shows that the text reaches the comparison unchanged.
             check(u"cbRomaneio"_s, false);
             check(u"cbCaixa"_s);
             type(u"sEdit4"_s, u"CX'17'07"_s);
         },
         {u"CAIXA"_s},
         {u"CX'17'07"_s}},
        {"a plant code holding a quote is matched as typed",
         [&] {
             // The box number CX'17'07 ends in '07, so the quote is part of the ending that has to
             // match.
             packingList(u"903"_s);
             check(u"cbUnidadeFabril"_s);
             type(u"sEdit2"_s, u"'07"_s);
         },
         {u"CAIXA"_s},
         {u"CX'17'07"_s}},
        {"team mode: the team's order shows the ordered product",
         [&] {
             // The session stays on company 1; it is the company picked in the window that must
             // decide which orders are found.
             chooseCompany(2);
             check(u"cbRomaneio"_s, false);
             check(u"cbPedido"_s);
             type(u"nEdit2"_s, u"2001"_s);
         },
         {u"NUMERO_PEDIDO"_s, u"COD_PRODUTO"_s},
         {u"2001|1001"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.set();
        press();
        // If the print was refused, rows() records the reason and returns an empty list, so the
        // loop goes on to the next case.
        EXPECT_EQ(rows(c.columns), c.rows);
    }
}

TEST_F(ReportWindow, SlaughterLotSummaryFollowsTheFilters)
{
    open();
    type(u"nEdit1"_s, u"900"_s);
    press();
    const QStringList lots = {u"NUMERO_LOTE"_s, u"MENOR_DATA_VALIDADE"_s, u"MAIOR_DATA_VALIDADE"_s};
    // Lot 42 has goods of two print and expiry dates: two lines.
    EXPECT_EQ(rows(lots, true),
              (QStringList{u"42|15/01/2025|01/02/2025"_s, u"42|15/01/2025|01/02/2025"_s,
                           u"43|15/01/2025|01/02/2025"_s}));

    // The customer narrows it to that customer's orders in the packing list.
    check(u"cbCliente"_s);
    // The packing list stays checked, so both filters apply. Lot 42 drops out, and lot 43's lowest
    // and highest expiry dates shrink from 15/01 and 01/02 to 20/01, because they are taken from
    // the remaining goods only.
    type(u"nEdit4"_s, u"501"_s);
    press();
    EXPECT_EQ(rows(lots, true), QStringList{u"43|20/01/2025|20/01/2025"_s});
}

TEST_F(ReportWindow, TheOutputStepGetsTheTemplateItsDeviceAndItsItems)
{
    open();
    type(u"nEdit1"_s, u"900"_s);
    check(u"cbCodRastreabilidade"_s);
    // Counted from 0, so this is the second entry; a fresh window shows the first,
    // Desossa/Embalagem.
    get<QComboBox>(u"cxColuna"_s)->setCurrentIndex(1);
    press(u"B_Imprime"_s);
    ASSERT_TRUE(w->printed) << messageText();
    EXPECT_TRUE(w->printed->toPrinter);
    EXPECT_EQ(w->printed->layout, report::Layout::Analitico);
    EXPECT_EQ(w->printed->formats.value(u"PESO"_s), u"0.000"_s);
    // One reference serves all three prints below, so each press has to set the items anew,
    // including those that the print before had hidden or filled.
    const report::TemplateItems& items = w->templateItems();
    EXPECT_EQ(items.item(u"ppLabel95"_s)->text, u"Rastreabilidade - Abate"_s);
    EXPECT_EQ(items.item(u"ppDBText20"_s)->field, u"RASTREABILIDADE"_s);
    EXPECT_EQ(items.item(u"ppRegion2"_s)->visible, false);
    EXPECT_EQ(items.item(u"ppLabel117"_s)->text, u"Data Produção"_s);

    // Synthetic, by packing list, with the orders' observations.
    check(u"cbCodRastreabilidade"_s, false);
    choose(u"rgTipoImpressaoNovo_1"_s);
    check(u"CheckBox1"_s);
    press();
    ASSERT_TRUE(w->printed) << messageText();
    // The record of the first print had this flag set, so a false value also shows that the second
    // print replaced it.
    EXPECT_FALSE(w->printed->toPrinter);
    EXPECT_EQ(w->printed->layout, report::Layout::Sintetico);
    EXPECT_EQ(items.item(u"ppLabel96"_s)->text, u"Validade"_s);
    EXPECT_EQ(items.item(u"ppRegion2"_s)->visible, true);
    // Each order of the packing list gets its line, ended by a carriage return and line feed;
    // order 1002 has no observation and still keeps its number.
    EXPECT_EQ(items.item(u"ppMemoObservacaoResumo"_s)->text,
              u"(Pedido: 1001) entregar cedo\r\n(Pedido: 1002) \r\n"_s);
    EXPECT_EQ(items.item(u"ppRegion1"_s)->visible, false);
    EXPECT_EQ(items.item(u"ppRegion1"_s)->top, 0);
    // Positions and heights are in thousandths of a millimetre, 25400 to the inch: 1.6979 × 25400
    // = 43126.66, rounded to 43127.
    EXPECT_EQ(items.bandHeight(u"ppHeaderBand2"_s), 43127); // 1.6979 in
    EXPECT_EQ(items.item(u"ppDBText33"_s)->field, QString());

    // By order: the order block in place of the packing list's observations.
    check(u"cbRomaneio"_s, false);
    check(u"cbPedido"_s);
    type(u"nEdit2"_s, u"1001"_s);
    press();
    ASSERT_TRUE(w->printed) << messageText();
    EXPECT_EQ(items.item(u"ppRegion2"_s)->visible, false);
    EXPECT_EQ(items.item(u"ppRegion1"_s)->visible, true);
    // Showing the order block moves it down from 0 and makes the header higher: the block starts
    // at 42598 and the header ends at 63764, against 43127 without the block.
    EXPECT_EQ(items.item(u"ppRegion1"_s)->top, 42598);      // 1.6771 in
    EXPECT_EQ(items.bandHeight(u"ppHeaderBand2"_s), 63764); // 2.5104 in
    EXPECT_EQ(items.item(u"ppDBText33"_s)->field, u"DESCRIÇÃO_AGENTE"_s);
    EXPECT_EQ(items.item(u"ppLabel141"_s)->visible, true);
}

TEST_F(ReportWindow, MessagesAreTheModuleBoxes)
{
    // The window itself and not TestWindow, whose message() only records: here the real box has to
    // appear.
    report::TF_RExpedicao window;
    ASSERT_TRUE(showActive(window));
    QCheckBox* romaneio = window.findChild<QCheckBox*>(u"cbRomaneio"_s);
    // Unchecks the packing list, the only filter that a fresh window has on, so that the print
    // action has to complain.
    QTest::mouseClick(romaneio, Qt::LeftButton, {}, QPoint(7, romaneio->height() / 2));
    QString seen;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Must be set up before the click, which does not return until the box is closed. The timer
    // fires inside the box's own event loop, reads it and accepts it. If no box appears, seen
    // stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = box->text();
            icon = box->icon();
            box->accept();
        }
    });
    QTest::mouseClick(window.findChild<QToolButton*>(u"B_Visualiza"_s), Qt::LeftButton);
    EXPECT_EQ(seen, u"É Necessário escolher uma das opções!!!"_s);
    EXPECT_EQ(icon, QMessageBox::Warning);
}

// "&Conferir" (F8) opens the loading check of the packing list typed in the
// window; without one it asks for it.
TEST_F(ReportWindow, F8ChecksTheLoadOfTheTypedPackingList)
{
    TestWindow& window = open();
    // The packing list number is still 0, which counts as none typed: the window asks for it and
    // opens nothing.
    QTest::keyClick(&window, Qt::Key_F8);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].second, u"Informe o romaneio a conferir."_s);
    get<controls::TNumEdit>(u"nEdit1"_s)->setValue(900);
    QString title;
    ModalScript script;
    // The step is queued before the key is sent, because the loading check is modal and holds the
    // key call until it is closed. The title is copied first, as the window may not outlive its
    // closing.
    script.then([&](QWidget* checkWindow) {
        title = checkWindow->windowTitle();
        checkWindow->close();
    });
    QTest::keyClick(&window, Qt::Key_F8);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(title, u"Conferência de Carga - romaneio 900"_s);
    // Still the one message of the first key press: with a number present F8 must open the check
    // without asking again.
    EXPECT_EQ(window.messages.size(), 1u);
}

} // namespace
