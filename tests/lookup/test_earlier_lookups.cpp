// The two earlier lookups through their windows: TF_PesquisaGlobal2, which
// wraps the caller's statement but lists "Contendo" first and confirms no
// row by itself, and the oldest, TF_PesquisaGlobal, with the caller's own
// statement, its WordSearch parameter and its ascending/descending title sort.
#include "tests/lookup/LookupFixture.h"

#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal2.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMessageBox>

namespace {

using lookup::F_PesquisaGlobal;
using lookup::F_PesquisaGlobal2;

class EarlierLookups : public LookupTest
{
protected:
    // Emits the header's signal directly, so no mouse position has to be worked out. Columns count
    // from 0 here, while the lookups' own field numbers count from 1.
    static void clickTitle(QWidget* window, int column)
    {
        child<QTableView>(window, u"DBGrid1"_s)->horizontalHeader()->sectionClicked(column);
    }
    // The cast is unchecked, so it may only be given a lookup window, not a message box that a
    // script also meets. The query belongs to the window; the tests copy out what they need while
    // it is open.
    static const db::Query* queryOf(QWidget* window)
    {
        return static_cast<lookup::LookupWindow*>(window)->query();
    }
};

TEST_F(EarlierLookups, Global2StartsInContendoAndLeavesASingleRowOpen)
{
    ModalScript script;
    // The step is queued before Open is called, because Open blocks until the window closes and
    // the script acts in the meantime.
    script.then([&](QWidget* window) {
        activate(window);
        EXPECT_EQ(child<QComboBox>(window, u"ComboBox2"_s)->currentText(), u"Contendo"_s);
        EXPECT_EQ(child<QComboBox>(window, u"ComboBox1"_s)->currentText(), u"Cliente"_s);
        EXPECT_FALSE(child<QWidget>(window, u"B_Tabela"_s)->isVisible());
        auto* word = child<QLineEdit>(window, u"Word_Search"_s);
        EXPECT_EQ(QApplication::focusWidget(), word);
        // Makes the comparison ignore case by wrapping the column in UPPER, as the statement
        // checked below shows; "silva" therefore finds three differently written names.
        click(window, u"RadioMaiuscula"_s);
        type(window, u"silva"_s);
        click(window, u"B_Pesquisa"_s);
        EXPECT_EQ(column(window), (QStringList{u"12"_s, u"120"_s, u"1234"_s}));
        // One row found stays on screen.
        type(window, u"Ação"_s);
        // F3 does the same as the search button.
        press(window, Qt::Key_F3);
        EXPECT_EQ(column(window), QStringList{u"7"_s});
        EXPECT_TRUE(window->isVisible());
        // Enter in the search panel searches and goes to the grid; the sort
        // keeps the search.
        type(window, u"SILVA"_s);
        QTest::keyClick(word, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window, u"DBGrid1"_s));
        EXPECT_TRUE(window->isVisible());
        clickTitle(window, 1);
        // Sorted by name now: Açougue (12), Casa (1234), MERCADO (120).
        EXPECT_EQ(column(window), (QStringList{u"12"_s, u"1234"_s, u"120"_s}));
        // The caller's statement stays untouched as an inline view, with the filter and the order
        // added around it. The WHERE line is still there after the title click, so sorting did not
        // drop the search.
        EXPECT_EQ(queryOf(window)->sql(),
                  (QStringList{u"SELECT * FROM ("_s, customers(), u")"_s, u"/* Clausula WHERE */"_s,
                               uR"(WHERE UPPER("Cliente") LIKE :WORD_SEARCH)"_s,
                               u"/* Clausula ORDER BY */"_s, uR"(ORDER BY "Cliente")"_s}));
        // Moves from the first row to the second, code 1234, which Enter then confirms.
        press(window, Qt::Key_Down);
        press(window, Qt::Key_Return);
    });
    // The first number selects the column that Open returns: 1 gives the code here, and 2 gives
    // the name in the single lookup of the next test.
    EXPECT_EQ(F_PesquisaGlobal2()->Open(customers(), 1, 2, 1, lookup::pgWordSearch).toInt(), 1234);
    // Without this, a window that never came up would leave the checks inside the script unrun and
    // the test could still pass.
    ASSERT_TRUE(finish(script));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

TEST_F(EarlierLookups, Global2BindsTheWordAndHidesThePanelForSingle)
{
    {
        ModalScript script;
        QString bound;
        QStringList text;
        script.then([&](QWidget* window) {
            activate(window);
            // Identical spelling: the column is compared as it is, without UPPER.
            click(window, u"RadioIdentico"_s);
            // Quotes and SQL in the word must end up in the bound value and not in the statement.
            // The checks after the script look at both: the value carries the word between two %
            // signs, and the text holds just :WORD_SEARCH.
            type(window, u"x'; DROP TABLE \"ZETRA_VEN.CLIENTE\" --"_s);
            click(window, u"B_Pesquisa"_s);
            bound = queryOf(window)->param(u"WORD_SEARCH"_s).toString();
            text = queryOf(window)->sql();
            EXPECT_TRUE(column(window).isEmpty());
            click(window, u"B_Cancela"_s);
        });
        // Cancelling gives an invalid value, which a caller can tell from a chosen row.
        EXPECT_FALSE(
            F_PesquisaGlobal2()->Open(customers(), 1, 2, 1, lookup::pgWordSearch).isValid());
        ASSERT_TRUE(finish(script));
        EXPECT_EQ(bound, u"%x'; DROP TABLE \"ZETRA_VEN.CLIENTE\" --%"_s);
        EXPECT_EQ(text.mid(0, 4), (QStringList{u"SELECT * FROM ("_s, customers(), u")"_s,
                                               u"/* Clausula WHERE */"_s}));
        EXPECT_EQ(text[4], uR"(WHERE "Cliente" LIKE :WORD_SEARCH)"_s);
    }
    ModalScript single;
    single.then([&](QWidget* window) {
        activate(window);
        EXPECT_FALSE(child<QWidget>(window, u"Panel1"_s)->isVisible());
        const QStringList before = queryOf(window)->sql();
        press(window, Qt::Key_F3);
        // With the panel hidden there is no word to search for, so F3 must leave the statement
        // alone.
        EXPECT_EQ(queryOf(window)->sql(), before);
        click(window, u"B_OK"_s);
    });
    EXPECT_EQ(F_PesquisaGlobal2()->Open(customers(), 2, 1, 1, lookup::pgSingle).toString(),
              u"Açougue Silva"_s);
    ASSERT_TRUE(finish(single));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

class OldestLookup : public EarlierLookups
{
protected:
    static QString statement()
    {
        // The caller's statement compares in upper case itself, so the window has to bind the word
        // in upper case too: "silva" goes in as %SILVA%.
        return uR"(SELECT CODIGO_CLIENTE "Código", RAZAO_SOCIAL "Nome", CIDADE "Cidade" FROM ZETRA_VEN.CLIENTE
WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch)"_s;
    }
    // The dialog keeps its statement and settings from one use to the next, so all three are set
    // each time. It can also still be asked for the chosen row after Open has returned.
    lookup::TF_PesquisaGlobal* prepared(const QString& sql, bool wordSearch = true,
                                        int resultField = 1)
    {
        lookup::TF_PesquisaGlobal* dialog = F_PesquisaGlobal();
        dialog->Query().setSql(sql);
        dialog->WordSearch = wordSearch;
        dialog->ResultField = resultField;
        return dialog;
    }
};

TEST_F(OldestLookup, TitlesSortUpAndDownKeepingTheWord)
{
    ModalScript script;
    script.then([&](QWidget* window) {
        activate(window);
        EXPECT_EQ(column(window).size(), 6) << "the empty word lists every name";
        // "Contendo" puts a % on either side of the word, so an empty word leaves two, which match
        // any name.
        EXPECT_EQ(queryOf(window)->param(u"WordSearch"_s).toString(), u"%%"_s);
        type(window, u"silva"_s);
        click(window, u"B_Pesquisa"_s);
        EXPECT_EQ(queryOf(window)->param(u"WordSearch"_s).toString(), u"%SILVA%"_s);
        const QStringList up{u"Açougue Silva"_s, u"Casa de Carnes silva e filhos"_s,
                             u"MERCADO SILVA"_s};
        const QStringList down{up[2], up[1], up[0]};
        // Three clicks on one title: ascending, descending, then ascending again.
        const QStringList byName[] = {up, down, up};
        for (const QStringList& expected : byName) {
            clickTitle(window, 1);
            EXPECT_EQ(column(window, u"DBGrid1"_s, 1), expected);
        }
        // A click on another title starts over in ascending order, whatever the last direction
        // was.
        clickTitle(window, 0);
        EXPECT_EQ(column(window), (QStringList{u"12"_s, u"120"_s, u"1234"_s}));
        EXPECT_TRUE(
            queryOf(window)->text().endsWith(uR"( order by "Código" ASC /* ORDER ASC */)"_s));
        EXPECT_EQ(queryOf(window)->param(u"WordSearch"_s).toString(), u"%SILVA%"_s)
            << "the parameter keeps its value across the sort";
        // Enter in the grid confirms; Results holds the whole row.
        child<QWidget>(window, u"DBGrid1"_s)->setFocus();
        // Goes to the second row, code 120. The key is sent to the focused widget, which is why
        // the grid takes the focus first.
        press(window, Qt::Key_Down);
        press(window, Qt::Key_Return);
    });
    lookup::TF_PesquisaGlobal* dialog = prepared(statement(), true, 2);
    EXPECT_EQ(dialog->Open().toString(), u"MERCADO SILVA"_s);
    ASSERT_TRUE(finish(script));
    // Fields count from 1 and are not limited to the ResultField that Open returned. The statement
    // has three columns, so asking for a fourth gives an invalid value.
    EXPECT_EQ(dialog->GetResults(1).toInt(), 120);
    EXPECT_EQ(dialog->GetResults(3).toString(), u"Jundiaí"_s);
    EXPECT_FALSE(dialog->GetResults(4).isValid());
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

TEST_F(OldestLookup, EveryShowStartsWithAnEmptyWordAndEnterSearches)
{
    {
        ModalScript script;
        script.then([&](QWidget* window) {
            activate(window);
            // Selects "Iniciado por", which puts a % after the word only; "casa" then matches just
            // the name that begins with it.
            click(window, u"RadioButton2"_s);
            type(window, u"casa"_s);
            QTest::keyClick(child<QLineEdit>(window, u"Word_Search"_s), Qt::Key_Return);
            EXPECT_EQ(column(window), QStringList{u"1234"_s}) << "Iniciado por";
            EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window, u"DBGrid1"_s));
            EXPECT_TRUE(window->isVisible()) << "a single row is not taken by itself";
            press(window, Qt::Key_Escape);
        });
        EXPECT_FALSE(prepared(statement())->Open().isValid());
        ASSERT_TRUE(finish(script));
    }
    ModalScript again;
    again.then([&](QWidget* window) {
        EXPECT_TRUE(child<QLineEdit>(window, u"Word_Search"_s)->text().isEmpty());
        // A single % instead of two: the choice of "Iniciado por" outlives the first window, while
        // the word does not.
        EXPECT_EQ(queryOf(window)->param(u"WordSearch"_s).toString(), u"%"_s)
            << "Iniciado por, empty word";
        EXPECT_EQ(column(window).size(), 6);
        click(window, u"B_Cancela"_s);
    });
    // Called without prepared() on purpose: the statement set for the first window is still in the
    // dialog.
    F_PesquisaGlobal()->Open();
    ASSERT_TRUE(finish(again));
}

TEST_F(OldestLookup, WithoutWordSearchThePanelIsHiddenAndF3DoesNothing)
{
    ModalScript script;
    script.then([&](QWidget* window) {
        activate(window);
        EXPECT_FALSE(child<QWidget>(window, u"Panel1"_s)->isVisible());
        // With no search field to fill in, the grid has the focus from the start.
        EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window, u"DBGrid1"_s));
        press(window, Qt::Key_F3);
        EXPECT_TRUE(queryOf(window)->param(u"WordSearch"_s).isNull())
            << "nothing bound without a word search";
        click(window, u"B_OK"_s);
    });
    // The statement has no parameter and yields 120 and 1234 in that order; B_OK takes the current
    // row, the first.
    EXPECT_EQ(
        prepared(
            u"SELECT CODIGO_CLIENTE FROM ZETRA_VEN.CLIENTE WHERE CODIGO_CLIENTE > 100 ORDER BY 1"_s,
            false)
            ->Open()
            .toInt(),
        120);
    ASSERT_TRUE(finish(script));
}

TEST_F(OldestLookup, TheCallersOwnOrderIsLostAtTheFirstClick)
{
    ModalScript script;
    script.then([&](QWidget* window) {
        activate(window);
        // The caller's order by name is in force, and a digit sorts ahead of the letters.
        EXPECT_EQ(column(window, u"DBGrid1"_s, 1).first(), u"50% Carnes_Nobres"_s);
        // The first click finds the caller's ORDER BY and cuts it off without adding one, so the
        // rows fall back to the order they were inserted in. The second click finds none and
        // appends its own.
        clickTitle(window, 1);
        EXPECT_FALSE(queryOf(window)->text().contains(u"order by"_s, Qt::CaseInsensitive));
        EXPECT_EQ(column(window).first(), u"12"_s) << "the table's own order";
        clickTitle(window, 1);
        EXPECT_EQ(column(window, u"DBGrid1"_s, 1).first(), u"50% Carnes_Nobres"_s);
        EXPECT_TRUE(queryOf(window)->text().endsWith(uR"( order by "Nome" ASC /* ORDER ASC */)"_s));
        click(window, u"B_Cancela"_s);
    });
    prepared(statement() + u" ORDER BY \"Nome\""_s)->Open();
    ASSERT_TRUE(finish(script));
}

TEST_F(OldestLookup, ASortThatDoesNotOpenIsUndone)
{
    // The "order by" inside the inline view comes before the outer "where",
    // so the cut loses the closing parenthesis.
    const QString sql =
        uR"(SELECT * FROM (SELECT CODIGO_CLIENTE "Código", RAZAO_SOCIAL "Nome" FROM ZETRA_VEN.CLIENTE ORDER BY 1)
WHERE "Código" > 100)"_s;
    ModalScript script;
    QStringList before;
    QStringList after;
    QString text;
    script.then([&](QWidget* window) {
        activate(window);
        before = column(window);
        // The broken statement fails to open, and the message box runs inside this call; the step
        // goes on only once the box has been answered.
        clickTitle(window, 1); // the message comes up and is answered here
        after = column(window);
        text = queryOf(window)->text();
        EXPECT_TRUE(window->isVisible());
        // A wait cursor left behind by the failed sort would show up here.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        click(window, u"B_Cancela"_s);
    });
    // Queued second because the message opens second, while the first step is still running.
    script.then(ModalScript::answer(QMessageBox::Ok));
    prepared(sql, false)->Open();
    ASSERT_TRUE(finish(script));
    // Shows that the lookup came up first and then one message, with nothing after it.
    EXPECT_EQ(script.seen(), (QStringList{u"F_PesquisaGlobal"_s, u"Erro no filtro!"_s}));
    EXPECT_EQ(before, (QStringList{u"120"_s, u"1234"_s}));
    EXPECT_EQ(after, before) << "the rows are back";
    EXPECT_EQ(text, sql) << "the statement is back";
    // The error was dealt with in the window and did not travel on to the module's exception
    // handler.
    EXPECT_TRUE(failures.isEmpty()) << "the message is the only word";
}

} // namespace
