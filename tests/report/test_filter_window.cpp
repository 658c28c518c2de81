// The code fields of the shipping-check window as the clerk uses them: the
// name shown on leaving a field, the shipped-items refusal that keeps the
// number, the search buttons and F3 through the lookup dialog, and the
// product-line picker.
#include "tests/controls/GuiTestEnvironment.h"

#include "tests/ModuleLogin.h"
#include "tests/forms/ModalScript.h"
#include "tests/report/ReportPlant.h"

#include "controls/TNumEdit.h"
#include "db/Query.h"
#include "forms/ExceptionHandler.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "report/DateEdit.h"
#include "report/TF_RExpedicao.h"
#include "report/TF_RExpedicaoLinhas.h"

#include "reportrun/ShippingCheckRun.h"
#include "session/TDataModule_Library.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyleOptionButton>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Product lines whose codes 3, 10 and 7 sort as 10, 3, 7 by description.
const char* const linePlant = R"sql(
INSERT INTO "ZETRA_VEN.LINHA" (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO, SIGLA) VALUES
  (3, '3', 'Cortes Especiais', 'CE'), (4, '10', 'Aves', 'AV'), (5, '7', 'Miúdos', 'MI');
INSERT INTO "ZETRA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (503, 'Cliente Sem Pedido');
)sql";

// Each test gets a freshly opened window and a fresh login over a database that is planted once
// per suite. Exceptions that reach the application's handler are collected instead of shown, and
// the teardown demands that there were none, so a test can fail there although its own checks
// passed.
class FilterWindow : public ::testing::Test
{
protected:
    // googletest calls this once for each suite, so TypedDates and LinePicker, which inherit it,
    // each plant a database of their own. Tests of one suite share it.
    static void SetUpTestSuite()
    {
        plant = new PlantFixture;
        const auto c = plant->open();
        c->executeNative(QString::fromUtf8(reportPlant));
        // Adds the product lines that the picker tests mark and customer 503, which exists in the
        // table but which the refusal cases expect to be turned away.
        c->executeNative(QString::fromUtf8(linePlant));
    }
    static void TearDownTestSuite() { delete plant; }

    void SetUp() override
    {
        // The handler goes in before the login and the window, so that failures in either are
        // collected too. It captures this fixture, so the one it replaces is kept and must be put
        // back before the fixture dies.
        previous = forms::ExceptionHandler::install(
            [this](std::exception_ptr failure) { failures.push_back(failure); });
        // The login comes before the window is built, and the teardown undoes the two in the
        // opposite order.
        loggedIn.login(*plant);
        w = std::make_unique<report::TF_RExpedicao>();
        ASSERT_TRUE(showActive(*w));
        // Ticks seven filters so that a test can use their fields at once. cbRomaneio is not among
        // them: nEdit1 is used in whatever state the window opens it.
        for (const char16_t* box : {u"cbRegiao", u"cbPedido", u"cbAgente", u"cbCliente",
                                    u"cbProduto", u"cbLinhas", u"cbOp"})
            get<QCheckBox>(QString::fromUtf16(box))->setChecked(true);
    }
    void TearDown() override
    {
        // The window goes first, while the session and the collecting handler still stand, so an
        // exception reported during its destruction or the logout still lands in the list.
        w.reset();
        loggedIn.logout();
        forms::ExceptionHandler::install(previous);
        // Checked last, so that it also covers the closing of the window and the logout, not just
        // the test body.
        EXPECT_TRUE(failures.empty()) << "a handler failed";
    }

    // Finds a control by both object name and type. A name that fits nothing is recorded as a
    // failure and gives null; callers use the pointer at once, so the name and the type must match
    // the window.
    template <typename Control> Control* get(const QString& name)
    {
        auto* control = w->findChild<Control*>(name);
        if (!control)
            ADD_FAILURE() << "no control " << name.toStdString();
        return control;
    }
    QString text(const QString& name) { return get<QWidget>(name)->property("text").toString(); }

    // Types \a code into \a field and leaves it for the title edit.
    void typeAndLeave(const QString& field, const QString& code)
    {
        // A message box closed before leaves no window active offscreen.
        QApplication::setActiveWindow(w.get());
        auto* edit = get<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        // Emptying is a step of its own, so that the keys that follow start from a blank field
        // whatever an earlier case left in it.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, code);
        // Moving the focus away is what sets off the field's check. When a refusal is expected,
        // the caller must have its ModalScript ready before this point, since the message box may
        // open inside this call.
        get<QLineEdit>(u"EdtNomeRelatorio"_s)->setFocus();
        // Runs the events that the focus change queued. A box that needs longer is waited for by
        // finish().
        QCoreApplication::processEvents();
    }
    // Waits until \a script has run all its steps.
    static bool finish(const ModalScript& script)
    {
        // Keeps the event loop turning until the script is done, for five seconds at most. False
        // means a step never got its window, which is why the callers assert on the result.
        return QTest::qWaitFor([&] { return script.finished(); }, 5000);
    }
    // A step that presses the button named \a name of the window it gets.
    static ModalScript::Step press(const QString& name)
    {
        // The name is captured by value because the step runs later, when the argument of press()
        // may be gone.
        return [name](QWidget* window) {
            auto* button = window->findChild<QAbstractButton*>(name);
            if (button)
                button->click();
            else {
                ADD_FAILURE() << "no button " << name.toStdString();
                // Closing the window ends its modal loop, so that a wrong button name shows as a
                // failure rather than as a test that hangs.
                window->close();
            }
        };
    }
    static void screenshot(QWidget* window, const QString& name)
    {
        // The picture is taken and checked on each call, so the drawing is exercised even when
        // nothing is saved; a file is written only if the environment variable names a directory.
        const QImage picture = window->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        const QString dir = qEnvironmentVariable("EXPEDICAO_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            picture.save(QDir(dir).filePath(name));
    }

    // Static because it is opened once per suite and outlives the single test; the next suite's
    // setup replaces the pointer.
    static inline PlantFixture* plant = nullptr;
    ModuleLogin loggedIn;
    // Held by pointer so that the teardown can destroy the window before it logs out, instead of
    // leaving that to the order of the members.
    std::unique_ptr<report::TF_RExpedicao> w;
    // Filled by the handler that SetUp installs. Entries are not rethrown, so a failure does not
    // interrupt the test that caused it.
    std::vector<std::exception_ptr> failures;
    forms::ExceptionHandler::Handler previous;
};

// --- the name checks --------------------------------------------------------------

TEST_F(FilterWindow, LeavingACodeFieldShowsItsName)
{
    // The numbers of field and label do not run in step, as nEdit4 shows its name in Label6, so
    // each case names both. The cases run in one window, and the codes typed earlier stay in their
    // fields.
    const struct
    {
        const char16_t* field;
        const char16_t* code;
        const char16_t* label;
        QString name;
    } cases[] = {
        {u"nEdit1", u"900", u"Label1", u"ABC1D23 - 03/01/2025"_s},
        {u"nEdit2", u"1001", u"Label2", u"Norte"_s}, // the order's region
        {u"nEdit3", u"1001", u"Label3", u"Picanha Resfriada"_s},
        {u"nEdit4", u"500", u"Label6", u"Açougue Central Ltda"_s},
        {u"nEdit5", u"700", u"Label8", u"Representações Silva"_s},
        {u"nEdit6", u"10", u"Label10", u"Norte"_s},
        {u"nEdit7", u"5", u"Label12", u"Desossa 05"_s},
    };
    for (const auto& c : cases) {
        const QString field = QString::fromUtf16(c.field);
        SCOPED_TRACE(field.toStdString() + " " + QString::fromUtf16(c.code).toStdString());
        // A marker text proves that leaving the field wrote the name. Without it a label that
        // already held the right text would pass, and "Norte" is expected from both the order and
        // the region.
        get<QLabel>(QString::fromUtf16(c.label))->setText(u"antes"_s);
        typeAndLeave(field, QString::fromUtf16(c.code));
        EXPECT_EQ(get<QLabel>(QString::fromUtf16(c.label))->text(), c.name);
        // An unknown code stays as typed.
        EXPECT_EQ(get<controls::TNumEdit>(field)->value(), QString::fromUtf16(c.code).toInt());
    }
}

TEST_F(FilterWindow, OrderWithoutShippedItemsKeepsTheNumber)
{
    typeAndLeave(u"nEdit2"_s, u"1001"_s);
    // Sets the starting point: a valid order has put its region in the label, so the later check
    // can tell a label that was kept from one that was cleared.
    ASSERT_EQ(get<QLabel>(u"Label2"_s)->text(), u"Norte"_s);

    {
        ModalScript script;
        script.then(ModalScript::answer(QMessageBox::Ok));
        typeAndLeave(u"nEdit2"_s, u"4242"_s);
        ASSERT_TRUE(finish(script));
        // Comparing the whole list proves the text and also that the message came just once.
        EXPECT_EQ(script.seen(), QStringList{u"Atenção! O Romaneio ou Pedido não possui itens "
                                             u"expedidos. Por favor, verifique!"_s});
        EXPECT_EQ(get<controls::TNumEdit>(u"nEdit2"_s)->text(), u"4242"_s);
        // The label still belongs to order 1001 while the field holds 4242: a refusal leaves both
        // as they are instead of clearing them.
        EXPECT_EQ(get<QLabel>(u"Label2"_s)->text(), u"Norte"_s);
        // The cursor is back in the order, which the clerk mends.
        EXPECT_EQ(w->focusWidget(), get<QWidget>(u"nEdit2"_s));
    }
    // Puts a valid order back first. Otherwise going on to nEdit1 would leave the refused order
    // and bring up its message again, in the middle of the packing-list case.
    typeAndLeave(u"nEdit2"_s, u"1001"_s);
    // A packing list without shipped items likewise.
    ModalScript again;
    again.then(ModalScript::answer(QMessageBox::Ok));
    typeAndLeave(u"nEdit1"_s, u"902"_s);
    ASSERT_TRUE(finish(again));
    EXPECT_EQ(again.seen().size(), 1);
    EXPECT_EQ(again.unexpected(), 0);
    EXPECT_EQ(get<controls::TNumEdit>(u"nEdit1"_s)->text(), u"902"_s);
    // No packing list was accepted in this window before, so unlike the order there is no earlier
    // name to keep.
    EXPECT_EQ(get<QLabel>(u"Label1"_s)->text(), QString());
}

// After a refusal the cursor is back where the fault is, so that what the
// clerk types next mends it: a packing list refused on Enter, and a report
// that finds nothing, pressed from a date.
TEST_F(FilterWindow, AfterARefusalTheCursorIsWhereTheFaultIs)
{
    // Key events and QApplication::focusWidget() depend on an active window, which offscreen has
    // to be set by hand.
    QApplication::setActiveWindow(w.get());
    auto* packingList = get<QLineEdit>(u"nEdit1"_s);
    packingList->setFocus();
    packingList->selectAll();
    QTest::keyClicks(packingList, u"902"_s);
    {
        ModalScript clerk;
        clerk.then(ModalScript::answer(QMessageBox::Ok));
        // Enter opens the message box, so the script that answers it has to exist before the key
        // is pressed.
        QTest::keyClick(packingList, Qt::Key_Return);
        ASSERT_TRUE(finish(clerk));
        // Gives focus changes that are still pending after the box has closed time to take effect
        // before the cursor is looked at.
        QTest::qWait(20);
        EXPECT_EQ(QApplication::focusWidget(), packingList) << "not on to the order";
        // The refused number is selected as a whole, so the 900 typed next replaces it instead of
        // giving 902900.
        EXPECT_EQ(packingList->selectedText(), u"902"_s);
        // The clerk types the right number over it.
        QTest::keyClicks(QApplication::focusWidget(), u"900"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(get<QLabel>(u"Label1"_s)->text(), u"ABC1D23 - 03/01/2025"_s);
    }

    // Unticks the remaining filters so that only the production period narrows the report.
    // cbRomaneio is included here because the packing list just accepted would otherwise still
    // count.
    for (const char16_t* box : {u"cbRomaneio", u"cbRegiao", u"cbPedido", u"cbAgente", u"cbCliente",
                                u"cbProduto", u"cbLinhas", u"cbOp"})
        get<QCheckBox>(QString::fromUtf16(box))->setChecked(false);
    get<QCheckBox>(u"cbProducao"_s)->setChecked(true);
    auto* to = get<report::DateEdit>(u"VarnelDateTimeEdit2"_s);
    get<report::DateEdit>(u"VarnelDateTimeEdit1"_s)->setDate(QDate(2000, 1, 1));
    // Both ends are set to 1 January 2000, a day for which the report is expected to find nothing,
    // so the print action ends in a message and not in a preview.
    to->setDate(QDate(2000, 1, 1));
    to->setFocus(Qt::TabFocusReason);
    ModalScript clerk;
    clerk.then(ModalScript::answer(QMessageBox::Ok));
    QTest::keyClick(to, Qt::Key_V, Qt::AltModifier); // "&Visualiza"
    ASSERT_TRUE(finish(clerk));
    QTest::qWait(20);
    ASSERT_EQ(clerk.seen().size(), 1);
    // Only the beginning is compared; the rest of the message is left open.
    EXPECT_TRUE(clerk.seen().constFirst().startsWith(u"Não há nada para Imprimir"_s));
    // Offscreen no window is active again after a message box: the window's
    // own focus is where the cursor will be.
    EXPECT_EQ(w->focusWidget(), to) << "not on the company";
}

// Pressing "&Visualiza" straight from a refused order: the field's check speaks
// once, and the report does not run to say it again.
TEST_F(FilterWindow, RefusedCodeStopsThePrintActionAfterOneMessage)
{
    QApplication::setActiveWindow(w.get());
    auto* edit = get<QLineEdit>(u"nEdit2"_s);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, u"4242"_s);
    ASSERT_TRUE(edit->hasFocus());

    ModalScript script;
    script.then(ModalScript::answer(QMessageBox::Ok));
    // click() presses the button without moving the focus, so the order is still being edited when
    // the action begins. That is the situation under test: the check has to run from within the
    // action.
    get<QToolButton>(u"B_Visualiza"_s)->click();
    ASSERT_TRUE(finish(script));
    // Leaves time for a second message or a preview to appear; without the wait the count could be
    // taken before either had a chance to open.
    QTest::qWait(50);
    EXPECT_EQ(script.seen(), QStringList{u"Atenção! O Romaneio ou Pedido não possui itens "
                                         u"expedidos. Por favor, verifique!"_s});
    EXPECT_EQ(script.unexpected(), 0) << "a second message or a preview followed";
}

// A ticked filter never selects nothing in silence: an emptied code, or one
// its lookup does not offer, is refused as the field is left, by name, and
// the cursor goes back to it.
TEST_F(FilterWindow, ATickedCodeFieldRefusesNoCodeAndCodesTheUserCannotSee)
{
    // The shared ending of the messages for an emptied code; each case puts the name of its filter
    // in front, as in "Cliente: informe um código ou desmarque o filtro."
    const QString none = u": informe um código ou desmarque o filtro."_s;
    // Customer 503 is in the table and 999 is not, yet both get the same wording, so the message
    // does not tell whether a code exists. nEdit7 has no case with 0, because production order 0
    // narrows nothing and is no fault.
    const struct
    {
        const char16_t* field;
        const char16_t* code;
        QString message;
    } cases[] = {
        {u"nEdit4", u"0", u"Cliente"_s + none},
        {u"nEdit6", u"0", u"Região"_s + none},
        {u"nEdit3", u"0", u"Produto"_s + none},
        {u"nEdit5", u"0", u"Agente"_s + none},
        {u"nEdit1", u"0", u"Romaneio"_s + none},
        {u"nEdit4", u"999", u"Cliente: o código 999 não existe ou o seu usuário não tem acesso a ele."_s},
        {u"nEdit4", u"503", u"Cliente: o código 503 não existe ou o seu usuário não tem acesso a ele."_s},
        {u"nEdit3", u"4242", u"Produto: o código 4242 não existe ou o seu usuário não tem acesso a ele."_s},
        {u"nEdit6", u"99", u"Região: o código 99 não existe ou o seu usuário não tem acesso a ele."_s},
        {u"nEdit7", u"77", u"Ordem de Produção: o código 77 não existe ou o seu usuário não tem acesso a ele."_s},
    };
    for (const auto& c : cases) {
        const QString field = QString::fromUtf16(c.field);
        SCOPED_TRACE(field.toStdString() + " " + QString::fromUtf16(c.code).toStdString());
        // One script per case, made before the typing, so that seen() holds only the messages of
        // this case.
        ModalScript script;
        script.then(ModalScript::answer(QMessageBox::Ok));
        typeAndLeave(field, QString::fromUtf16(c.code));
        ASSERT_TRUE(finish(script));
        QTest::qWait(20);
        EXPECT_EQ(script.seen(), QStringList{c.message});
        EXPECT_EQ(w->focusWidget(), get<QWidget>(field)) << "the cursor goes back to the field";
        // The refused code is still in the field, so the clerk can correct it instead of typing it
        // anew.
        EXPECT_EQ(get<controls::TNumEdit>(field)->value(), QString::fromUtf16(c.code).toInt());
        // A refused field would be refused again as the next case leaves
        // it: it gives its code back first.
        get<controls::TNumEdit>(field)->setValue(0);
    }
}

// Emptying a field and then unticking its filter is no fault.
TEST_F(FilterWindow, LeavingAnEmptiedFieldForItsOwnBoxSaysNothing)
{
    // A script without steps only records what opens, so an empty list afterwards proves that the
    // window stayed silent.
    ModalScript script;
    auto* edit = get<QLineEdit>(u"nEdit4"_s);
    edit->setFocus();
    QTest::keyClicks(edit, u"0"_s);
    // The focus goes to the customer filter's own box, not to the title edit as in typeAndLeave().
    // The same 0 is refused when the clerk leaves for the title.
    get<QCheckBox>(u"cbCliente"_s)->setFocus();
    QTest::qWait(50);
    EXPECT_EQ(script.seen(), QStringList());
    // The unticked region filter reports every region.
    get<QCheckBox>(u"cbRegiao"_s)->setChecked(false);
    // Unticking replaces the name in the label, so the window itself says that the region no
    // longer limits the report.
    EXPECT_EQ(get<QLabel>(u"Label10"_s)->text(), u"<Todas>"_s);
}

// The print action refuses the same faults, naming the filter, so that the
// window puts the cursor there.
TEST_F(FilterWindow, TheRunRefusesATickedFilterWithoutAVisibleCode)
{
    using report::Filter;
    // Each case changes a request that already asks for company 1 and packing list 900. An empty
    // refused means that the request must pass; an empty message means that the text is not
    // compared.
    const struct
    {
        const char* name;
        std::function<void(report::ReportRequest&)> set;
        std::optional<Filter> refused;
        QString message;
    } cases[] = {
        {"packing list 900 alone", [](auto&) {}, std::nullopt, QString()},
        {"region ticked at 0", [](auto& f) { f.region = {true, 0}; }, Filter::Region,
         u"Região: informe um código ou desmarque o filtro."_s},
        {"customer ticked at 0", [](auto& f) { f.customer = {true, 0}; }, Filter::Customer,
         u"Cliente: informe um código ou desmarque o filtro."_s},
        {"agent ticked at 0", [](auto& f) { f.agent = {true, 0}; }, Filter::Agent, QString()},
        {"product ticked at 0", [](auto& f) { f.product = {true, 0}; }, Filter::Product, QString()},
        // Production order 0 is no production order: it narrows nothing.
        {"production order ticked at 0 with the packing list",
         [](auto& f) { f.productionOrder = {true, 0}; }, std::nullopt, QString()},
        {"no such product", [](auto& f) { f.product = {true, 4242}; }, Filter::Product,
         u"Produto: o código 4242 não existe ou o seu usuário não tem acesso a ele."_s},
        {"a team of a team-mode company is named Equipe",
         [](auto& f) {
             // Company 2 works with teams, so the word in the message changes, while the refusal
             // still points to Filter::Region, the value that tells the window which field to go
             // to.
             f.company = 2.0;
             f.region = {true, 0};
         },
         Filter::Region, u"Equipe: informe um código ou desmarque o filtro."_s},
        {"a known customer", [](auto& f) { f.customer = {true, 500}; }, std::nullopt, QString()},
    };
    // One run serves the whole table, so this also relies on check() keeping nothing from one
    // request that would alter the next answer.
    report::ShippingCheckRun run(session::dataBase());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new request for each case, so that a filter ticked by one does not carry over into the
        // next.
        report::ReportRequest f;
        f.company = 1.0;
        f.packingList = {true, 900};
        c.set(f);
        const std::optional<report::RunMessage> refusal = run.check(f);
        // Asserted before the refusal is read: past this line both sides are either set or empty,
        // and the accepted cases leave the loop just below.
        ASSERT_EQ(refusal.has_value(), c.refused.has_value());
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->field, c.refused);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(refusal->text, c.message);
        }
    }
}

// --- the keyboard flow ----------------------------------------------------------------

TEST_F(FilterWindow, TheWindowOpensInThePackingListAndEnterShowsTheFocusFrame)
{
    auto* packingList = get<QWidget>(u"nEdit1"_s);
    EXPECT_EQ(w->focusWidget(), packingList);
    QTest::keyClick(packingList, Qt::Key_Return);
    auto* order = get<QCheckBox>(u"cbPedido"_s);
    ASSERT_TRUE(order->hasFocus());
    QStyleOptionButton option;
    // initFrom() collects the state a style would be handed for painting. The keyboard flag comes
    // from the window, which sets it when the focus moves by the keyboard, so moving on with Enter
    // has to count as such a move.
    option.initFrom(order);
    EXPECT_TRUE(option.state & QStyle::State_HasFocus);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange)
        << "the style draws no focus frame without it";
}

TEST_F(FilterWindow, AClickInADateSelectsThePartUnderIt)
{
    get<QCheckBox>(u"cbProducao"_s)->setChecked(true);
    auto* date = get<QDateTimeEdit>(u"VarnelDateTimeEdit1"_s);
    date->setDate(QDate(2025, 1, 15));
    // The editor's text is drawn by an inner line edit, and only that can translate a pixel into a
    // character position.
    auto* text = date->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    // The middle of the month: "15/0|1/2025".
    int x = 0;
    // Walks right pixel by pixel until the cursor would fall at position 4, between the 0 and the
    // 1 of the month. Searching avoids a fixed offset, which would depend on font and margins.
    while (x < text->width() && text->cursorPositionAt(QPoint(x, text->height() / 2)) < 4)
        ++x;
    ASSERT_EQ(text->cursorPositionAt(QPoint(x, text->height() / 2)), 4);
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
    QTest::qWait(20);
    QTest::keyClicks(text, u"03"_s);
    // Only the month was selected, so typing 03 turns 15/01/2025 into 15/03/2025 and leaves day
    // and year alone.
    EXPECT_EQ(date->date(), QDate(2025, 3, 15));
}

// --- dates typed as clerks type them ------------------------------------------------

class TypedDates : public FilterWindow
{
protected:
    // cbProducao goes with the first two date fields and cbMovimento with the third and fourth,
    // which also hold a time. Both are ticked because the cases below use fields from either pair.
    void SetUp() override
    {
        FilterWindow::SetUp();
        get<QCheckBox>(u"cbProducao"_s)->setChecked(true);
        get<QCheckBox>(u"cbMovimento"_s)->setChecked(true);
    }
    // A click into the text of \a date just before character \a position:
    // 1 is in the day, 4 in the month, 8 in the year; -1 clicks and selects
    // it all with Ctrl+A.
    static void clickAt(QDateTimeEdit* date, int position)
    {
        auto* text = date->findChild<QLineEdit*>();
        // For -1 the click goes to position 1 first: it gives the editor the focus, and Ctrl+A
        // then selects the entire text.
        const int target = position < 0 ? 1 : position;
        const int middle = text->height() / 2;
        int x = 0;
        while (x < text->width() && text->cursorPositionAt(QPoint(x, middle)) < target)
            ++x;
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, middle));
        QTest::qWait(20);
        if (position < 0)
            QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    }
    // Types into the focused control, as the keyboard does, then Enter.
    static void typeAndEnter(const QString& keys)
    {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        // The focused control is looked up again, so Enter goes wherever the focus is after the
        // typing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Takes the day first, as dates read on the screen, and turns the order round for QDate. at(1,
    // 6, 2024, 8, 30) is 1 June 2024, 08:30; without a time it is midnight.
    static QDateTime at(int day, int month, int year, int hour = 0, int minute = 0)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute));
    }
};

TEST_F(TypedDates, AWholeDateReplacesTheDateWhereverTheTypingBegins)
{
    // The start is always 15/01/2025, so each result shows what the typing replaced. "010624" is a
    // whole date and gives 1 June 2024, whereas "03" over the month changes only the month and
    // gives 15 March 2025. In "010620240830" the last four digits become 08:30.
    const struct
    {
        const char* name;
        QString field;
        int click;
        QString keys;
        QDateTime expected;
    } cases[] = {
        {"eight digits from the month", u"VarnelDateTimeEdit1"_s, 4, u"01062024"_s, at(1, 6, 2024)},
        {"slashes from the day", u"VarnelDateTimeEdit1"_s, 1, u"01/06/2024"_s, at(1, 6, 2024)},
        {"dashes and single digits from the year", u"VarnelDateTimeEdit2"_s, 8, u"1-6-2024"_s,
         at(1, 6, 2024)},
        {"all selected, dots and a two-digit year", u"VarnelDateTimeEdit2"_s, -1, u"01.06.24"_s,
         at(1, 6, 2024)},
        {"six digits", u"VarnelDateTimeEdit1"_s, 8, u"010624"_s, at(1, 6, 2024)},
        {"two digits over the month stay the month", u"VarnelDateTimeEdit1"_s, 4, u"03"_s,
         at(15, 3, 2025)},
        {"movement: the date, then its hour", u"VarnelDateTimeEdit3"_s, 4, u"010620240830"_s,
         at(1, 6, 2024, 8, 30)},
        {"movement: slashes, a blank and the hour", u"VarnelDateTimeEdit4"_s, 1,
         u"1/6/2024 17:45"_s, at(1, 6, 2024, 17, 45)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has no steps; it is there to record a message that should not come.
        ModalScript none;
        auto* date = get<report::DateEdit>(c.field);
        date->setDateTime(at(15, 1, 2025));
        clickAt(date, c.click);
        // The click landed on the inner line edit, but the focus belongs to the date editor around
        // it, so that is where the keys will go.
        ASSERT_EQ(QApplication::focusWidget(), date);
        typeAndEnter(c.keys);
        QTest::qWait(20);
        EXPECT_EQ(date->dateTime(), c.expected);
        EXPECT_NE(QApplication::focusWidget(), date) << "Enter moves on";
        EXPECT_TRUE(none.seen().isEmpty()) << none.seen().join(u'|').toStdString();
    }
}

TEST_F(TypedDates, ADateThatCannotBeIsRefusedByNameAndTheFieldKeepsTheCursor)
{
    // The messages quote the text just as it was typed, with or without slashes, and end with the
    // format of the field: the movement dates add hh:mm, the production dates do not.
    const struct
    {
        const char* name;
        QString field;
        QString keys;
        bool preview; // left by "&Visualiza" (Alt+V) instead of Enter
        QString message;
    } cases[] = {
        {"31 February, eight digits", u"VarnelDateTimeEdit1"_s, u"31022024"_s, false,
         u"Produção, data inicial: a data \"31022024\" não existe. Digite o dia como dd/mm/aaaa."_s},
        {"month 13 with slashes, on leaving", u"VarnelDateTimeEdit2"_s, u"01/13/24"_s, false,
         u"Produção, data final: a data \"01/13/24\" não existe. Digite o dia como dd/mm/aaaa."_s},
        {"movement, day 32", u"VarnelDateTimeEdit3"_s, u"32/01/2024"_s, false,
         u"Movimento, data inicial: a data \"32/01/2024\" não existe. Digite o dia como "
         u"dd/mm/aaaa hh:mm."_s},
        {"left half typed for the preview: one message, no report", u"VarnelDateTimeEdit2"_s,
         u"30/02/24"_s, true,
         u"Produção, data final: a data \"30/02/24\" não existe. Digite o dia como dd/mm/aaaa."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* date = get<report::DateEdit>(c.field);
        date->setDateTime(at(15, 1, 2025));
        ModalScript clerk;
        // Takes a picture of the box before answering it, since the answer closes it. answer()
        // returns a step, which is called here directly with the box.
        clerk.then([&](QWidget* box) {
            screenshot(box, u"date-refused-%1.png"_s.arg(c.field));
            ModalScript::answer(QMessageBox::Ok)(box);
        });
        clickAt(date, 1);
        if (c.preview) {
            QTest::keyClicks(date, c.keys);
            // Alt+V reaches the print action while the date is still unfinished. The single
            // message expected below shows that the date check stops the action before the report
            // can add one of its own.
            QTest::keyClick(date, Qt::Key_V, Qt::AltModifier);
        } else {
            typeAndEnter(c.keys);
        }
        ASSERT_TRUE(finish(clerk));
        QTest::qWait(20);
        EXPECT_EQ(clerk.seen(), QStringList{c.message});
        EXPECT_EQ(clerk.unexpected(), 0);
        EXPECT_EQ(date->dateTime(), at(15, 1, 2025)) << "the date stays as it was";
        EXPECT_EQ(QApplication::focusWidget(), date);
        // The entire text is selected, so the next key replaces the rejected entry.
        EXPECT_EQ(date->findChild<QLineEdit*>()->selectedText(), date->text());
    }
}

// From the search word the rows are one key away: Down or Tab.
TEST_F(FilterWindow, DownOrTabFromTheSearchWordGoesIntoTheRows)
{
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Tab}) {
        SCOPED_TRACE(int(key));
        ModalScript script;
        QWidget* focused = nullptr;
        QTableView* grid = nullptr;
        int rowAfterDown = -1;
        // The step runs while the dialog is open and stores what it finds in the variables
        // outside; they are compared after the dialog has closed.
        script.then([&](QWidget* window) {
            auto* word = window->findChild<QLineEdit*>(u"Word_Search"_s);
            grid = window->findChild<QTableView*>();
            ASSERT_TRUE(word->hasFocus());
            ASSERT_GT(grid->model()->rowCount(), 1);
            QTest::keyClick(word, key);
            focused = QApplication::focusWidget();
            QTest::keyClick(focused, Qt::Key_Down);
            // The first key must only enter the grid with row 0 current, so that this second Down
            // arrives at row 1. Had the entering key moved the row as well, this would be 2.
            rowAfterDown = grid->currentIndex().row();
            press(u"B_Cancela"_s)(window);
        });
        QTest::mouseClick(get<QToolButton>(u"B_Cliente"_s), Qt::LeftButton);
        ASSERT_TRUE(finish(script));
        EXPECT_EQ(focused, grid);
        EXPECT_EQ(rowAfterDown, 1) << "Down moves on in the rows";
    }
}

TEST_F(FilterWindow, TheWindowResizesAndASecondOneOpensOffset)
{
    EXPECT_LT(w->minimumWidth(), w->maximumWidth());
    EXPECT_LT(w->minimumHeight(), w->maximumHeight());
    // A local object, so the second window is gone before the teardown destroys the first one and
    // logs out.
    report::TF_RExpedicao second;
    ASSERT_TRUE(showActive(second));
    EXPECT_NE(second.pos(), w->pos());
    // Nothing stands between the options and the title.
    const auto* options = get<QWidget>(u"CheckBox1"_s)->parentWidget();
    const int optionsBottom = get<QWidget>(u"rgTipoImpressaoNovo"_s)->geometry().bottom();
    const int titleTop = get<QWidget>(u"pnlBottom"_s)->geometry().top();
    EXPECT_EQ(options, w.get());
    // The gap in pixels between the lower edge of the options and the upper edge of the title
    // panel, both taken from geometry(), which counts from the parent widget.
    EXPECT_LT(titleTop - optionsBottom, 30);
}

TEST_F(FilterWindow, ALookupThatFindsNothingSaysSoAndKeepsTheWord)
{
    ModalScript script;
    QString status;
    bool wordFocused = false;
    bool stillOpen = false;
    script.then([&](QWidget* window) {
        auto* word = window->findChild<QLineEdit*>(u"Word_Search"_s);
        word->setFocus();
        word->selectAll();
        QTest::keyClicks(word, u"NINGUEM-ASSIM"_s);
        // The status line is read right after the key without waiting, so the search has to finish
        // within the handling of Enter.
        QTest::keyClick(word, Qt::Key_Return);
        status = window->findChild<QLabel*>(u"StatusLine"_s)->text();
        // True only if the word has the focus and is selected in full, so that the clerk can type
        // another word straight over it.
        wordFocused = word->hasFocus() && word->selectedText() == word->text();
        stillOpen = window->isVisible();
        press(u"B_Cancela"_s)(window);
    });
    QTest::mouseClick(get<QToolButton>(u"B_Cliente"_s), Qt::LeftButton);
    ASSERT_TRUE(finish(script));
    EXPECT_EQ(status, u"Nenhum registro encontrado para \"NINGUEM-ASSIM\"."_s);
    EXPECT_TRUE(wordFocused);
    EXPECT_TRUE(stillOpen);
}

// --- the lookups --------------------------------------------------------------------

TEST_F(FilterWindow, ChoosingACustomerFillsTheFieldAndItsName)
{
    {
        ModalScript script;
        // A QPointer turns null if its widget is destroyed, so comparing it after the dialog has
        // closed shows that the shared dialog is still alive.
        QPointer<QWidget> dialog;
        script.then([&](QWidget* window) {
            dialog = window;
            press(u"B_OK"_s)(window);
        });
        QTest::mouseClick(get<QToolButton>(u"B_Cliente"_s), Qt::LeftButton);
        ASSERT_TRUE(finish(script));
        EXPECT_EQ(dialog.data(), lookup::F_PesquisaGlobal5());
        // The newest order first: 1004, customer 500.
        EXPECT_EQ(get<controls::TNumEdit>(u"nEdit4"_s)->value(), 500);
        EXPECT_EQ(get<QLabel>(u"Label6"_s)->text(), u"Açougue Central Ltda"_s);
    }

    // Cancelling changes nothing.
    ModalScript cancel;
    cancel.then(press(u"B_Cancela"_s));
    // The marker shows that cancelling does not even rewrite the name: code 500 is still in the
    // field, so a fresh lookup would have put the customer's name back.
    get<QLabel>(u"Label6"_s)->setText(u"antes"_s);
    QTest::mouseClick(get<QToolButton>(u"B_Cliente"_s), Qt::LeftButton);
    ASSERT_TRUE(finish(cancel));
    EXPECT_EQ(get<controls::TNumEdit>(u"nEdit4"_s)->value(), 500);
    EXPECT_EQ(get<QLabel>(u"Label6"_s)->text(), u"antes"_s);
}

TEST_F(FilterWindow, F3OpensTheFieldsLookup)
{
    {
        ModalScript script;
        QPointer<QWidget> dialog;
        script.then([&](QWidget* window) {
            dialog = window;
            press(u"B_OK"_s)(window);
        });
        auto* agent = get<controls::TNumEdit>(u"nEdit5"_s);
        agent->setFocus();
        // The key is sent to the field and no button is involved; the result must match that of a
        // search button, with both the code and the name filled in.
        QTest::keyClick(agent, Qt::Key_F3);
        ASSERT_TRUE(finish(script));
        EXPECT_EQ(dialog.data(), lookup::F_PesquisaGlobal5());
        EXPECT_EQ(agent->value(), 700);
        EXPECT_EQ(get<QLabel>(u"Label8"_s)->text(), u"Representações Silva"_s);
    }

    ModalScript picker;
    picker.then(press(u"B_Sair"_s));
    auto* lines = get<QLineEdit>(u"sEdit1"_s);
    lines->setFocus();
    QTest::keyClick(lines, Qt::Key_F3);
    ASSERT_TRUE(finish(picker));
    // For a window that is not a message box, seen() lists its name, which tells that F3 in this
    // field opens the line picker and not the general lookup.
    EXPECT_EQ(picker.seen(), QStringList{u"F_RExpedicaoLinhas"_s});
    EXPECT_EQ(picker.unexpected(), 0);
}

// --- the product-line picker ---------------------------------------------------------

class LinePicker : public FilterWindow
{
protected:
    // Opens the picker from its button and runs \a step in it.
    void pick(const std::function<void(report::TF_RExpedicaoLinhas*)>& step)
    {
        // The step has to close the picker itself, by a button or Esc, because the picker stays
        // open until then and the check that it was released comes afterwards.
        ModalScript script;
        script.then([&](QWidget* window) {
            auto* picker = qobject_cast<report::TF_RExpedicaoLinhas*>(window);
            ASSERT_NE(picker, nullptr);
            // While the picker is open, the global accessor must give this same window; once it
            // has closed, the accessor must give null.
            EXPECT_EQ(report::F_RExpedicaoLinhas(), picker);
            step(picker);
        });
        QTest::mouseClick(get<QToolButton>(u"B_Linhas"_s), Qt::LeftButton);
        ASSERT_TRUE(finish(script));
        EXPECT_EQ(report::F_RExpedicaoLinhas(), nullptr); // released when closed
    }
    // Ctrl-clicks the rows of \a codes, in that order.
    static void mark(report::TF_RExpedicaoLinhas* picker, const QStringList& codes)
    {
        auto* grid = picker->findChild<QTableView*>(u"DBGrid1"_s);
        for (const QString& code : codes) {
            // Looks for the code in the first column as text, so "10" and "010" are different
            // lines. A code that is not listed stops at the assertion instead of clicking on an
            // invalid cell.
            int row = 0;
            while (row < grid->model()->rowCount() &&
                   grid->model()->index(row, 0).data().toString() != code)
                ++row;
            ASSERT_LT(row, grid->model()->rowCount()) << code.toStdString();
            const QRect cell = grid->visualRect(grid->model()->index(row, 1));
            // Ctrl toggles the clicked row and leaves the other marks alone; a plain click would
            // keep only the last row. Naming a code twice would therefore unmark it again.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
        }
    }
};

TEST_F(LinePicker, MarkedCodesInListOrder)
{
    // 5 is none of the listed codes (10, 001, 3, 7, 010), so the picker has nothing to mark when
    // it opens. With listed codes in the field it opens with those marked.
    get<QLineEdit>(u"sEdit1"_s)->setText(u"5"_s);
    pick([&](report::TF_RExpedicaoLinhas* picker) {
        auto* grid = picker->findChild<QTableView*>(u"DBGrid1"_s);
        // Nothing marked at first, whatever the filter holds.
        EXPECT_FALSE(grid->selectionModel()->hasSelection());
        EXPECT_EQ(picker->windowTitle(), u"Linhas de Produtos"_s);
        QStringList titles;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titles, (QStringList{u"Código"_s, u"Descrição"_s, u"Sigla"_s}));
        mark(picker, {u"3"_s, u"10"_s, u"7"_s});
        screenshot(picker, u"picker.png"_s);
        press(u"SpeedButton2"_s)(picker);
    });
    // Marked as 3, 10, 7 but written as 10,3,7: the field follows the list, which runs by
    // description (Aves, Cortes Especiais, Miúdos), not the order of the clicks.
    EXPECT_EQ(get<QLineEdit>(u"sEdit1"_s)->text(), u"10,3,7"_s);
}

// By the keyboard: the lines of the field show marked, Space marks or unmarks
// the line under the cursor and keeps the others, the arrows keep the marks.
TEST_F(LinePicker, SpaceMarksOneLineAndKeepsTheOthers)
{
    get<QLineEdit>(u"sEdit1"_s)->setText(u"3,7"_s);
    pick([&](report::TF_RExpedicaoLinhas* picker) {
        auto* grid = picker->findChild<QTableView*>(u"DBGrid1"_s);
        QStringList marked;
        // selectedRows() gives one index per row in the first column, so data() is the code. Its
        // order is not fixed, hence the sort before comparing.
        for (const QModelIndex& row : grid->selectionModel()->selectedRows())
            marked << row.data().toString();
        marked.sort();
        EXPECT_EQ(marked, (QStringList{u"3"_s, u"7"_s})) << "the field's lines, marked";
        ASSERT_EQ(QApplication::focusWidget(), grid);
        // Lines listed as 10, 001, 3, 7, 010.
        QTest::keyClick(grid, Qt::Key_Space);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down);
        // The first Space marked 10 on row 0, and two steps down lead to 3 on row 2, which this
        // one unmarks. 7 is left as it was, so the field changes from 3,7 to 10,7.
        QTest::keyClick(grid, Qt::Key_Space);
        press(u"SpeedButton2"_s)(picker);
    });
    EXPECT_EQ(get<QLineEdit>(u"sEdit1"_s)->text(), u"10,7"_s);
}

TEST_F(LinePicker, ConfirmAllNoneOrLeave)
{
    // The field starts at 5 in each case. Confirming writes the marks, even when there are none,
    // which empties the field; leaving by the button or by Esc drops the mark just made on 3 and
    // keeps the 5.
    const struct
    {
        const char* name;
        std::function<void(report::TF_RExpedicaoLinhas*)> step;
        QString result;
    } cases[] = {
        {"every line",
         [](report::TF_RExpedicaoLinhas* p) {
             press(u"SpeedButton1"_s)(p);
             press(u"SpeedButton2"_s)(p);
         },
         u"10,001,3,7,010"_s},
        {"none marked", press(u"SpeedButton2"_s), QString()},
        {"&Sair",
         [](report::TF_RExpedicaoLinhas* p) {
             mark(p, {u"3"_s});
             press(u"B_Sair"_s)(p);
         },
         u"5"_s},
        {"Esc",
         [](report::TF_RExpedicaoLinhas* p) {
             mark(p, {u"3"_s});
             QTest::keyClick(p->findChild<QTableView*>(u"DBGrid1"_s), Qt::Key_Escape);
         },
         u"5"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        get<QLineEdit>(u"sEdit1"_s)->setText(u"5"_s);
        pick(c.step);
        EXPECT_EQ(get<QLineEdit>(u"sEdit1"_s)->text(), c.result);
    }
}

// The window with every code named, for a look.
TEST_F(FilterWindow, Screenshot)
{
    // No script stands by here, so each code must be one that the window accepts without a
    // message. The fields are left one after another, which fills in the names for the picture.
    for (const auto& [field, code] : {std::pair{u"nEdit6"_s, u"10"_s},
                                      {u"nEdit1"_s, u"900"_s},
                                      {u"nEdit2"_s, u"1001"_s},
                                      {u"nEdit5"_s, u"700"_s},
                                      {u"nEdit4"_s, u"500"_s},
                                      {u"nEdit3"_s, u"1001"_s},
                                      {u"nEdit7"_s, u"5"_s}})
        typeAndLeave(field, code);
    get<QLineEdit>(u"sEdit1"_s)->setText(u"10,3,7"_s);
    EXPECT_EQ(get<QLabel>(u"Label1"_s)->text(), u"ABC1D23 - 03/01/2025"_s);
    screenshot(w.get(), u"window.png"_s);
}

} // namespace
