// The single-select lookup through its window, on a small customer table:
// searching by mode and case option, the single hit that confirms itself, the
// search and the title sort keeping each other, the keys, what it remembers,
// and the search word as bound data whatever it holds.
#include "tests/lookup/LookupFixture.h"

#include "lookup/TF_PesquisaGlobal5.h"

#include "session/Language.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>

namespace {

using lookup::F_PesquisaGlobal5;
using lookup::pgSingle;
using lookup::pgWordSearch;

// Works like the multi-select tests: steps are queued in a ModalScript, open() runs the lookup to
// its end, and finish(script) follows. The value returned is valid when a row was confirmed and
// invalid when the lookup was cancelled.
class SingleLookup : public LookupTest
{
protected:
    // Opens the customers with the word search panel: column \a field and
    // mode \a mode chosen (1-based), the code returned.
    QVariant open(int field, int mode, const QString& order = {})
    {
        // The 1 after the statement is the column returned. Field 2 with mode 3, used by most
        // tests, means "Cliente" with "Contendo"; mode 1 is "Iniciado".
        return F_PesquisaGlobal5()->Open(customers(), 1, field, mode, pgWordSearch, order);
    }

    static QStringList lines(QWidget* window)
    {
        // The window handed to a step is the lookup dialog itself, so the cast is valid there and
        // only there.
        return static_cast<lookup::TF_PesquisaGlobal5*>(window)->query()->sql();
    }
};

// Three names contain the word in different spelling: "Açougue Silva" (12), "MERCADO SILVA" (120)
// and "Casa de Carnes silva e filhos" (1234). Folding to either case finds the three, while
// RadioIdentico finds just the one written the same way.
TEST_F(SingleLookup, CaseOptionsWithContendo)
{
    const struct
    {
        const char* option;
        QString word;
        QStringList codes;
    } cases[] = {
        {"RadioMaiuscula", u"silva"_s, {u"12"_s, u"120"_s, u"1234"_s}},
        {"RadioMinuscula", u"SILVA"_s, {u"12"_s, u"120"_s, u"1234"_s}},
        {"RadioIdentico", u"silva"_s, {u"1234"_s}},
        {"RadioIdentico", u"Silva"_s, {u"12"_s}},
        // Accented letters change case too.
        {"RadioMaiuscula", u"açougue"_s, {u"12"_s}},
    };
    for (const auto& c : cases) {
        ModalScript script;
        QStringList shown;
        script.then([&](QWidget* window) {
            activate(window);
            click(window, QString::fromLatin1(c.option));
            type(window, c.word);
            click(window, u"B_Localiza"_s);
            shown = column(window);
            // A single hit has confirmed the lookup already; clicking B_Cancela then would act on
            // a dialog that is done.
            if (shown.size() > 1)
                click(window, u"B_Cancela"_s);
        });
        const QVariant chosen = open(2, 3);
        ASSERT_TRUE(finish(script));
        EXPECT_EQ(shown, c.codes) << c.option << " " << c.word.toStdString();
        if (c.codes.size() == 1)
            EXPECT_EQ(chosen.toInt(), c.codes[0].toInt()) << "one row found is taken at once";
        else
            EXPECT_FALSE(chosen.isValid()) << "cancelled";
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

// The code is a number, but the bound value is the text "12%", so 120 and 1234 are found along
// with 12 while 7, 45 and 8 are not.
TEST_F(SingleLookup, IniciadoComparesANumberAsText)
{
    ModalScript script;
    QStringList shown;
    script.then([&](QWidget* window) {
        activate(window);
        EXPECT_EQ(child<QComboBox>(window, u"ComboBox1"_s)->currentText(), u"Código"_s);
        EXPECT_EQ(child<QComboBox>(window, u"ComboBox2"_s)->currentText(), u"Iniciado"_s);
        type(window, u"12"_s);
        press(window, Qt::Key_F3);
        shown = column(window);
        click(window, u"B_Cancela"_s);
    });
    EXPECT_FALSE(open(1, 1).isValid());
    ASSERT_TRUE(finish(script));
    EXPECT_EQ(shown, (QStringList{u"12"_s, u"120"_s, u"1234"_s}));
}

// The search order is 12, 120, 1234 and the order by name is 12, 1234, 120, so the swapped last
// two rows prove that the sort took place within the search result.
TEST_F(SingleLookup, SearchAndSortKeepEachOther)
{
    ModalScript script;
    script.then([&](QWidget* window) {
        activate(window);
        auto* grid = child<QTableView>(window, u"DBGrid1"_s);
        click(window, u"RadioMaiuscula"_s);
        type(window, u"silva"_s);
        click(window, u"B_Localiza"_s);
        const QStringList searched = column(window);
        // Sorting by "Cliente" keeps the three rows of the search, by name.
        const int cliente = 1;
        // Emits the header's signal directly, which spares the test from working out where the
        // title is on the screen.
        grid->horizontalHeader()->sectionClicked(cliente);
        EXPECT_EQ(column(window), (QStringList{u"12"_s, u"1234"_s, u"120"_s}));
        grid->horizontalHeader()->sectionClicked(cliente);
        EXPECT_EQ(column(window), (QStringList{u"12"_s, u"1234"_s, u"120"_s}))
            << "the same title twice stays ascending";
        // A second search replaces the first condition and keeps the sort.
        type(window, u"a"_s);
        click(window, u"B_Localiza"_s);
        // Five of the six names contain an "a" in some case. They come in name order although the
        // title was not clicked again, so the ordering outlived the new condition.
        EXPECT_EQ(column(window, u"DBGrid1"_s, 1),
                  (QStringList{u"50% Carnes_Nobres"_s, u"Açougue Silva"_s,
                               u"Casa de Carnes silva e filhos"_s, u"Frigorífico Ação"_s,
                               u"MERCADO SILVA"_s}));
        const QStringList text = lines(window);
        // One marker of each kind and one WHERE line: the second search replaced the text of the
        // first instead of adding to it.
        EXPECT_EQ(text.count(u"/* Clausula WHERE */"_s), 1);
        EXPECT_EQ(text.count(u"/* Clausula ORDER BY */"_s), 1);
        EXPECT_EQ(text.filter(u"WHERE UPPER"_s).size(), 1);
        EXPECT_EQ(text.last(), uR"(ORDER BY "Cliente")"_s);
        EXPECT_EQ(searched.size(), 3);
        click(window, u"B_Cancela"_s);
    });
    open(2, 3);
    ASSERT_TRUE(finish(script));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

// The order is given as " Cidade ", blanks included, and arrives trimmed and quoted behind its
// marker. No line follows the WHERE marker, because the lookup opens with the caller's rows before
// any search is made.
TEST_F(SingleLookup, TheWrappedStatementAndTheInitialOrder)
{
    ModalScript script;
    QStringList text;
    QStringList shown;
    script.then([&](QWidget* window) {
        text = lines(window);
        shown = column(window);
        click(window, u"B_Cancela"_s);
    });
    open(2, 3, u" Cidade "_s);
    ASSERT_TRUE(finish(script));
    EXPECT_EQ(text,
              (QStringList{u"SELECT * FROM ("_s, customers(), u")"_s, u"/* Clausula WHERE */"_s,
                           u"/* Clausula ORDER BY */"_s, uR"(ORDER BY "Cidade")"_s}));
    EXPECT_EQ(shown.first(), u"12"_s) << "Campinas first";
    EXPECT_EQ(shown.last(), u"45"_s) << "no city last";
}

// Field 3 is the city and mode 1 is "Iniciado", so the empty word is bound as "%". Customer 45 has
// no city, and NULL is not LIKE anything, so it drops out while the other five rows stay.
TEST_F(SingleLookup, EmptyWordWithF3ListsEveryRowWithAValue)
{
    ModalScript script;
    QStringList shown;
    script.then([&](QWidget* window) {
        activate(window);
        // Emptied explicitly, since the field can still hold the word of an earlier lookup.
        child<QLineEdit>(window, u"Word_Search"_s)->clear();
        // The button refuses an empty word, but F3 still searches with it.
        EXPECT_FALSE(child<QToolButton>(window, u"B_Localiza"_s)->isEnabled());
        press(window, Qt::Key_F3);
        shown = column(window);
        click(window, u"B_Cancela"_s);
    });
    open(3, 1);
    ASSERT_TRUE(finish(script));
    EXPECT_EQ(shown, (QStringList{u"12"_s, u"120"_s, u"1234"_s, u"7"_s, u"8"_s}));
}

// In this style there is no search panel, and the grid has the focus from the start, so the keys
// work without a click. Down moves from row 0 to customer 120, and result field 2 returns its
// name.
TEST_F(SingleLookup, SingleStyleShowsTheGridAloneAndF3DoesNothing)
{
    ModalScript script;
    QStringList before;
    QStringList after;
    script.then([&](QWidget* window) {
        activate(window);
        EXPECT_FALSE(child<QWidget>(window, u"Panel1"_s)->isVisible());
        EXPECT_FALSE(child<QWidget>(window, u"B_Localiza"_s)->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window, u"DBGrid1"_s));
        // The statement is compared before and after F3, as a search would have put a condition
        // line into it.
        before = lines(window);
        press(window, Qt::Key_F3);
        after = lines(window);
        press(window, Qt::Key_Down);
        press(window, Qt::Key_Return);
    });
    const QVariant chosen = F_PesquisaGlobal5()->Open(customers(), 2, 1, 1, pgSingle, QString());
    ASSERT_TRUE(finish(script));
    EXPECT_EQ(before, after);
    EXPECT_EQ(chosen.toString(), u"MERCADO SILVA"_s)
        << "Enter in the grid confirms the current row";
}

// Enter means different things by place: in the word it searches and leaves the window open when
// several rows or none are found, whereas in the grid it confirms.
TEST_F(SingleLookup, KeysOfTheWordAndTheGrid)
{
    {
        ModalScript script;
        script.then([&](QWidget* window) {
            activate(window);
            auto* word = child<QLineEdit>(window, u"Word_Search"_s);
            click(window, u"RadioMaiuscula"_s);
            type(window, u"silva"_s);
            QTest::keyClick(word, Qt::Key_Return);
            EXPECT_EQ(column(window).size(), 3);
            EXPECT_EQ(QApplication::focusWidget(), word)
                << "several rows leave the focus in the word";
            EXPECT_TRUE(window->isVisible());
            // A word that matches no name: the grid empties, and the lookup neither closes nor
            // moves the focus.
            type(window, u"nenhum"_s);
            QTest::keyClick(word, Qt::Key_Return);
            EXPECT_TRUE(column(window).isEmpty());
            // Nothing found is said, and the word keeps the cursor for the next try.
            EXPECT_EQ(QApplication::focusWidget(), word);
            EXPECT_FALSE(child<QLabel>(window, u"StatusLine"_s)->text().isEmpty());
            press(window, Qt::Key_Escape);
        });
        EXPECT_FALSE(open(2, 3).isValid()) << "Esc cancels";
        ASSERT_TRUE(finish(script));
    }

    // A double click on a row confirms it.
    ModalScript twice;
    twice.then([&](QWidget* window) {
        auto* grid = child<QTableView>(window, u"DBGrid1"_s);
        // Row 3 in the opening order 12, 120, 1234, 7, so the double click has to return 7.
        const QRect cell = grid->visualRect(grid->model()->index(3, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    });
    EXPECT_EQ(open(2, 3).toInt(), 7);
    ASSERT_TRUE(finish(twice));
}

// The word and the case option outlive a lookup that was cancelled without searching. The second
// lookup uses quite another statement, so what is remembered belongs to the dialog and not to the
// columns of the caller.
TEST_F(SingleLookup, TheWordIsRememberedSelectedForTheNextLookup)
{
    {
        ModalScript script;
        script.then([&](QWidget* window) {
            activate(window);
            click(window, u"RadioIdentico"_s);
            type(window, u"Campinas"_s);
            click(window, u"B_Cancela"_s);
        });
        open(3, 3);
        ASSERT_TRUE(finish(script));
    }
    ModalScript next;
    next.then([&](QWidget* window) {
        activate(window);
        auto* word = child<QLineEdit>(window, u"Word_Search"_s);
        EXPECT_EQ(word->text(), u"Campinas"_s);
        // The selection is what lets the next key replace the old word; without it "Lim" would be
        // added to "Campinas".
        EXPECT_EQ(word->selectedText(), u"Campinas"_s);
        EXPECT_EQ(QApplication::focusWidget(), word);
        EXPECT_TRUE(child<QRadioButton>(window, u"RadioIdentico"_s)->isChecked());
        // Typing replaces it.
        QTest::keyClicks(word, u"Lim"_s);
        EXPECT_EQ(word->text(), u"Lim"_s);
        click(window, u"B_Cancela"_s);
    });
    F_PesquisaGlobal5()->Open(u"SELECT 1 \"Outro\" FROM DUAL"_s, 1, 1, 1, pgWordSearch, QString());
    ASSERT_TRUE(finish(next));
}

// The hidden column still counts in the numbers the caller passes: RowId is 1, "Código" is 2 and
// "Cidade" is 3. Result field 2 therefore returns 12 and not 99.
TEST_F(SingleLookup, ARowIdColumnIsHiddenAndNotSearchable)
{
    ModalScript script;
    script.then([&](QWidget* window) {
        auto* grid = child<QTableView>(window, u"DBGrid1"_s);
        EXPECT_TRUE(grid->isColumnHidden(0));
        EXPECT_FALSE(grid->isColumnHidden(1));
        auto* columns = child<QComboBox>(window, u"ComboBox1"_s);
        // Two entries for three columns, so a position in this list is not the same as a column
        // number of the statement.
        EXPECT_EQ(columns->count(), 2);
        EXPECT_EQ(columns->findText(u"RowId"_s), -1);
        click(window, u"B_OK"_s);
    });
    const QVariant chosen = F_PesquisaGlobal5()->Open(
        u"SELECT 99 \"RowId\", CODIGO_CLIENTE \"Código\", CIDADE \"Cidade\" FROM ZETRA_VEN.CLIENTE"_s,
        2, 2, 1, pgWordSearch, QString());
    ASSERT_TRUE(finish(script));
    EXPECT_EQ(chosen.toInt(), 12);
}

// Whatever the user types is the bound value of WORD_SEARCH: the statement
// is the same text and the search finds what the word means as data.
TEST_F(SingleLookup, TheSearchWordIsDataNeverStatement)
{
    // The row counts show what each word means as data. Quotes and semicolons match no name, "%"
    // and "_" match the six, and "50% Carnes_" finds "50% Carnes_Nobres" alone.
    const struct
    {
        QString word;
        int rows;
    } cases[] = {
        {u"O'Brien"_s, 0},
        {u"\"Cliente\""_s, 0},
        {u"a;b"_s, 0},
        {u"x') OR ('1'='1"_s, 0},
        {u"%"_s, 6}, // a wildcard typed by the user acts as one
        {u"_"_s, 6},
        {u"50% Carnes_"_s, 1}, // ...and the one row it finds is taken
        {QString(5000, u'z'), 0},
    };
    for (const auto& c : cases) {
        ModalScript script;
        QStringList text;
        QString bound;
        // Starts at -1, a count no search can give, so that a step that did not run cannot pass
        // for a search without rows.
        int rows = -1;
        script.then([&](QWidget* window) {
            activate(window);
            click(window, u"RadioMaiuscula"_s);
            type(window, c.word);
            click(window, u"B_Localiza"_s);
            const db::Query* query = static_cast<lookup::TF_PesquisaGlobal5*>(window)->query();
            text = query->sql();
            bound = query->param(u"WORD_SEARCH"_s).toString();
            rows = int(column(window).size());
            // The window may still be visible although the single hit has accepted the dialog, so
            // the result is looked at too; 0 means that it has not been accepted.
            if (window->isVisible() && static_cast<QDialog*>(window)->result() == 0)
                click(window, u"B_Cancela"_s);
        });
        open(2, 3);
        ASSERT_TRUE(finish(script));
        // The same six lines are expected for each word, the one of 5000 letters included.
        EXPECT_EQ(text,
                  (QStringList{u"SELECT * FROM ("_s, customers(), u")"_s, u"/* Clausula WHERE */"_s,
                               uR"(WHERE UPPER("Cliente") LIKE :WORD_SEARCH)"_s,
                               u"/* Clausula ORDER BY */"_s}))
            << c.word.left(40).toStdString();
        // Upper-cased because of RadioMaiuscula, with "%" at both ends because of "Contendo";
        // "O'Brien" is bound as "%O'BRIEN%" with its quote unchanged.
        EXPECT_EQ(bound, u'%' + c.word.toUpper() + u'%');
        EXPECT_EQ(rows, c.rows) << c.word.left(40).toStdString();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

// A failure at the start and one later on are handled differently: a statement that cannot be
// opened throws to the caller of Open(), whereas a failed search or sort inside the window is
// reported to the handler and the user can go on.
TEST_F(SingleLookup, DatabaseFailures)
{
    // The caller's statement does not open: the lookup ends before it shows.
    {
        ModalScript none;
        EXPECT_THROW(F_PesquisaGlobal5()->Open(u"SELECT NAO_HA FROM ZETRA_VEN.CLIENTE"_s, 1, 1, 1,
                                               pgWordSearch, {}),
                     db::Error);
        // Lets pending events run, so that a window shown late would be noticed.
        QTest::qWait(50);
        EXPECT_TRUE(none.seen().isEmpty());
        EXPECT_EQ(F_PesquisaGlobal5()->query(), nullptr);
    }

    // A search that fails goes to the module's handler; the dialog stays open
    // with an empty grid, the cursor back to normal, and a later search works.
    ModalScript script;
    // Takes the table away and brings it back, so that the same statement text fails and then
    // works again. The prefix and the dot are part of one quoted table name.
    const auto rename = [this](const char* from, const char* to) {
        connection->executeNative(u"ALTER TABLE \"ZETRA_VEN.%1\" RENAME TO \"ZETRA_VEN.%2\";"_s.arg(
            QLatin1StringView(from), QLatin1StringView(to)));
    };
    script.then([&](QWidget* window) {
        activate(window);
        auto* titles = child<QTableView>(window, u"DBGrid1"_s)->horizontalHeader();
        rename("CLIENTE", "ANTIGO");
        titles->sectionClicked(0);
        EXPECT_EQ(failures.size(), 1) << "the sort's failure reaches the handler";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(column(window).isEmpty());
        // The override cursor has to be taken off on the failing path as well, or the whole
        // application would keep it.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        rename("ANTIGO", "CLIENTE");
        type(window, u"silva"_s);
        click(window, u"B_Localiza"_s);
        // The click on the title failed, yet its ordering by code stayed in the statement and
        // applies now that the table is back.
        EXPECT_EQ(column(window), (QStringList{u"12"_s, u"120"_s, u"1234"_s})) << "sorted by code";
        rename("CLIENTE", "ANTIGO");
        click(window, u"B_Localiza"_s);
        EXPECT_EQ(failures.size(), 2) << "the search's failure reaches the handler";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(column(window).isEmpty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        rename("ANTIGO", "CLIENTE");
        // The same word is searched again without typing, so the failed search lost neither the
        // word nor the means to repeat it.
        click(window, u"B_Localiza"_s);
        EXPECT_EQ(column(window).size(), 3);
        click(window, u"B_Cancela"_s);
    });
    open(2, 3);
    ASSERT_TRUE(finish(script));
    // Still two after the window has closed: the searches that worked in between and the
    // cancelling reported nothing.
    EXPECT_EQ(failures.size(), 2);
}

} // namespace

namespace {

// The dialog is not opened here; the texts of the existing object have to follow a change of the
// active language.
TEST_F(SingleLookup, TheWindowSpeaksTheActiveLanguage)
{
    lookup::TF_PesquisaGlobal5* dialog = F_PesquisaGlobal5();
    auto* cancel = dialog->findChild<QToolButton*>(u"B_Cancela"_s);
    const struct
    {
        int language;
        QString title;
        // Language 1 stands last because the setting is shared by the whole process, and other
        // tests compare Portuguese texts such as "Contendo" and "Iniciado".
        QString button;
    } cases[] = {{3, u"Search "_s, u"&Cancel"_s},
                 {2, u"Búsqueda "_s, u"&Cancelar"_s},
                 {1, u"Pesquisa "_s, u"&Cancela"_s}};
    for (const auto& c : cases) {
        session::Language::instance().setActive(c.language);
        // Delivers events still waiting in the queue, so that a change of language that arrives
        // that way has reached the dialog before its texts are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->windowTitle(), c.title) << c.language;
        EXPECT_EQ(cancel->text(), c.button) << c.language;
    }
}

} // namespace
