// The multi-select lookup through its window: the marks that live in the
// dialog only, mark all / unmark all / invert, the situation filter and its
// message, the colours of inactive rows, the list it returns and the
// parameter record that returns to its defaults.
#include "tests/lookup/LookupFixture.h"

#include "lookup/TF_PesquisaGlobal5Report.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>

namespace {

using lookup::F_PesquisaGlobal5Report;

// A test queues its steps in a ModalScript first, then calls open(), which comes back with the
// outcome once a step has ended the window, and last asserts finish(script). Steps queued after
// open() would come too late to drive the window, and what a test wants to check later is copied
// out of the window inside the step.
class MultiLookup : public LookupTest
{
protected:
    // The customers with their marks first and their situation last.
    static QString marked()
    {
        // The order of the columns matters to the helpers below: the marks are read from grid
        // column 0, the code from 1 and the name from 2, while ATIVO in column 3 switches the
        // situation filter on.
        return uR"(SELECT MARCADO SEL, CODIGO_CLIENTE "Código", RAZAO_SOCIAL "Cliente", ATIVO FROM ZETRA_VEN.CLIENTE)"_s;
    }

    // Opens \a sql in multi-select mode (unless \a multi is false) with an
    // empty search word, so that the first search lists every row.
    std::optional<QStringList> open(const QString& sql, bool multi = true)
    {
        lookup::TF_PesquisaGlobal5Report* dialog = F_PesquisaGlobal5Report();
        // The word is emptied before Open() so that text left from an earlier lookup cannot narrow
        // the first search.
        dialog->findChild<QLineEdit*>(u"Word_Search"_s)->clear();
        // Only the statement and the multi-select flag are set here. A test that needs another
        // value, such as ResultField, sets it on the record before calling open(), and it stays in
        // force for that one lookup.
        dialog->parametrosPesquisa.Sql = sql;
        dialog->parametrosPesquisa.utilizaMultiplasSelecao = multi;
        return dialog->Open();
    }

    // The marks of the rows, "1" or "0", from the check boxes.
    static QString marks(QWidget* window)
    {
        // One character per row in grid order, so "1000" over the rows 12, 120, 7, 8 means that
        // only customer 12 is marked. The state comes from the model and not from the table, which
        // is why marks that live in the dialog show up here.
        QString found;
        const QAbstractItemModel* rows = child<QAbstractItemView>(window, u"cxGrid1"_s)->model();
        for (int r = 0; r < rows->rowCount(); ++r)
            found +=
                rows->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? u'1' : u'0';
        return found;
    }

    // Column 1 because column 0 holds the check boxes; this fits only statements that put SEL
    // first and the code second.
    static QStringList codes(QWidget* window) { return column(window, u"cxGrid1"_s, 1); }

    // Gives -1 when the grid has no current row.
    static int currentRow(QWidget* window)
    {
        return child<QAbstractItemView>(window, u"cxGrid1"_s)->currentIndex().row();
    }
};

// Customer 12 is active and marked, 45 is inactive and marked. The first search shows only active
// rows, so the mark of 45 appears once the inactive ones are let in, and confirming then returns
// both codes.
TEST_F(MultiLookup, AFreshOpenListsTheActiveRowsWithTheirMarks)
{
    ModalScript script;
    script.then([&](QWidget* window) {
        activate(window);
        EXPECT_TRUE(child<QWidget>(window, u"pnlAtivo"_s)->isVisible());
        EXPECT_TRUE(child<QWidget>(window, u"pnlMultiplasSelecao"_s)->isVisible());
        EXPECT_TRUE(child<QCheckBox>(window, u"chkAtivos"_s)->isChecked());
        EXPECT_FALSE(child<QCheckBox>(window, u"chkInativos"_s)->isChecked());
        auto* columns = child<QComboBox>(window, u"ComboBox1"_s);
        EXPECT_EQ(columns->count(), 2) << "neither SEL nor the situation is searchable";
        // Nothing was chosen by open(), so these two texts are the record's defaults at work:
        // DefaultField 2 is "Cliente" and DefaultOperator 3 is "Contendo".
        EXPECT_EQ(columns->currentText(), u"Cliente"_s);
        EXPECT_EQ(child<QComboBox>(window, u"ComboBox2"_s)->currentText(), u"Contendo"_s);
        auto* grid = child<QTableView>(window, u"cxGrid1"_s);
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QString());
        EXPECT_TRUE(grid->isColumnHidden(3)) << "the situation column is not shown";
        EXPECT_EQ(codes(window), (QStringList{u"12"_s, u"120"_s, u"7"_s, u"8"_s}));
        EXPECT_EQ(marks(window), u"1000"_s);
        EXPECT_EQ(currentRow(window), 0);

        // Both situations: the inactive rows in red, the others in black.
        click(window, u"chkInativos"_s);
        // The click on the check box alone searches again, without B_Localiza. Rows 1234 and 45
        // come in at their own places instead of being appended.
        EXPECT_EQ(codes(window),
                  (QStringList{u"12"_s, u"120"_s, u"1234"_s, u"7"_s, u"45"_s, u"8"_s}));
        QStringList red;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            // The colour is asked of the code column; a row without a brush would give an invalid
            // colour and fail the check below, so active rows need an explicit black.
            const QColor colour =
                grid->model()->index(r, 1).data(Qt::ForegroundRole).value<QBrush>().color();
            EXPECT_TRUE(colour == Qt::red || colour == Qt::black);
            if (colour == Qt::red)
                red << grid->model()->index(r, 1).data().toString();
        }
        EXPECT_EQ(red, (QStringList{u"1234"_s, u"45"_s}));
        // Positions 0 and 4 are the customers 12 and 45.
        EXPECT_EQ(marks(window), u"100010"_s);
        click(window, u"B_OK"_s);
    });
    EXPECT_EQ(open(marked()), (QStringList{u"12"_s, u"45"_s}));
    ASSERT_TRUE(finish(script));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

// Tells apart the two ways of getting no codes: confirming with nothing marked gives an empty
// list, while cancelling or closing the window gives no list at all. A caller has to treat the
// first as an answer and the second as no answer.
TEST_F(MultiLookup, WhatConfirmingReturns)
{
    const struct
    {
        const char* name;
        std::function<void(QWidget*)> act;
        std::optional<QStringList> result;
    } cases[] = {
        // A search that leaves one row returns it though it was never marked.
        {"one row found",
         [](QWidget* w) {
             // Upper case on both sides turns the word into "%AÇÃO%", which only customer 7
             // matches. There is no click on B_OK: the search confirms itself, and customer 12,
             // marked but not found, is not returned.
             click(w, u"RadioMaiuscula"_s);
             type(w, u"Ação"_s);
             click(w, u"B_Localiza"_s);
         },
         QStringList{u"7"_s}},
        {"nothing marked",
         [](QWidget* w) {
             click(w, u"b_DesmarcarTodos"_s);
             click(w, u"B_OK"_s);
         },
         QStringList{}},
        {"all marked",
         [](QWidget* w) {
             // Marks the rows listed, so the inactive 1234 and 45, filtered out at this point, are
             // not in the result.
             click(w, u"b_SelecionarTodos"_s);
             click(w, u"B_OK"_s);
         },
         QStringList{u"12"_s, u"120"_s, u"7"_s, u"8"_s}},
        {"a double click marks the row",
         [](QWidget* w) {
             auto* grid = child<QTableView>(w, u"cxGrid1"_s);
             // Row 2 is customer 7, and column 2 is its name, away from the check box. The double
             // click adds this mark to that of customer 12 and confirms as well, as no B_OK
             // follows.
             const QRect cell = grid->visualRect(grid->model()->index(2, 2));
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
             QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
         },
         QStringList{u"12"_s, u"7"_s}},
        {"cancelled", [](QWidget* w) { click(w, u"B_Cancela"_s); }, std::nullopt},
        {"closed", [](QWidget* w) { w->close(); }, std::nullopt},
    };
    // The cases run one after another on the dialog that F_PesquisaGlobal5Report() gives, so
    // anything one lookup left behind would show in the next.
    for (const auto& c : cases) {
        ModalScript script;
        script.then([&](QWidget* window) {
            activate(window);
            c.act(window);
        });
        EXPECT_EQ(open(marked()), c.result) << c.name;
        ASSERT_TRUE(finish(script)) << c.name;
        const lookup::TParametrosPesquisa& p = F_PesquisaGlobal5Report()->parametrosPesquisa;
        // Checked after cancelling and closing too. Since open() sets only two of these fields, a
        // ResultField or Style that survived would silently apply to the next lookup.
        EXPECT_TRUE(p.Sql.isEmpty() && p.ResultField == 1 && p.DefaultField == 2 &&
                    p.DefaultOperator == 3 && p.nomeCampoAtivo.isEmpty() &&
                    p.Style == lookup::pgWordSearch && !p.utilizaMultiplasSelecao)
            << "the defaults are back after " << c.name;
    }
}

// The statement has no ATIVO column, so no situation filter applies and the inactive customer 1234
// is listed beside 12 and 120. Of the three only 12 is marked in the table, hence "100" at the
// start.
TEST_F(MultiLookup, MarkAllUnmarkAllInvertAndANewSearch)
{
    ModalScript script;
    script.then([&](QWidget* window) {
        activate(window);
        auto* grid = child<QTableView>(window, u"cxGrid1"_s);
        EXPECT_EQ(marks(window), u"100"_s);
        // Row 1 is made current because a reset to the first row would go unnoticed if row 0 were
        // current.
        grid->setCurrentIndex(grid->model()->index(1, 1));
        click(window, u"b_InverterSelecao"_s);
        EXPECT_EQ(marks(window), u"011"_s);
        EXPECT_EQ(currentRow(window), 1) << "the current row stays where it was";
        click(window, u"b_SelecionarTodos"_s);
        EXPECT_EQ(marks(window), u"111"_s);
        click(window, u"b_DesmarcarTodos"_s);
        EXPECT_EQ(marks(window), u"000"_s);
        EXPECT_EQ(currentRow(window), 1);
        // Clicking a box marks that row only.
        const QModelIndex box = grid->model()->index(2, 0);
        // Sets the check state through the model, starting from "000", so that exactly one mark
        // can change.
        EXPECT_TRUE(grid->model()->setData(box, Qt::Checked, Qt::CheckStateRole));
        EXPECT_EQ(marks(window), u"001"_s);
        // A new search starts from the whole statement: the marks made go.
        press(window, Qt::Key_F3);
        EXPECT_EQ(marks(window), u"100"_s);
        click(window, u"B_Cancela"_s);
    });
    open(
        uR"(SELECT MARCADO SEL, CODIGO_CLIENTE "Código", RAZAO_SOCIAL "Cliente" FROM ZETRA_VEN.CLIENTE
WHERE CODIGO_CLIENTE IN (12, 120, 1234) ORDER BY 2)"_s);
    ASSERT_TRUE(finish(script));
    // The marks never reached the database.
    db::Query q(*connection);
    // The two are customers 12 and 45, whose marks come from the table's own data.
    q.setSql(u"SELECT SUM(MARCADO) FROM ZETRA_VEN.CLIENTE"_s);
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 2);
}

// Only chkAtivos is checked at the start, so clicking it leaves neither situation chosen. The
// message appears and no new search is made; the rows of the last valid choice stay until
// chkInativos is clicked.
TEST_F(MultiLookup, NoSituationChosenShowsTheMessageAndKeepsTheRows)
{
    ModalScript script;
    script.then([&](QWidget* window) {
        activate(window);
        const QStringList before = codes(window);
        click(window, u"chkAtivos"_s);
        EXPECT_EQ(codes(window), before);
        click(window, u"chkInativos"_s);
        EXPECT_EQ(codes(window), (QStringList{u"1234"_s, u"45"_s}));
        click(window, u"B_Cancela"_s);
    });
    // The message opens while the first step is still inside its click on chkAtivos, so its answer
    // must already be queued as the second step, or the click would not return.
    script.then(ModalScript::answer(QMessageBox::Ok));
    open(marked());
    ASSERT_TRUE(finish(script));
    // The order shows that the message came up over the open lookup, and just once.
    EXPECT_EQ(script.seen(),
              (QStringList{u"F_PesquisaGlobal5Report"_s,
                           u"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"_s}));
}

// The statement selects no column ATIVO; the letters occur only inside the literal 'INATIVO'. That
// is enough to show the panel and to append the filter, whose search then fails because the column
// does not exist. The failure goes to the handler and the window still opens.
TEST_F(MultiLookup, AtivoAnywhereTurnsTheSituationFilterOn)
{
    ModalScript script;
    script.then([&](QWidget* window) {
        EXPECT_TRUE(child<QWidget>(window, u"pnlAtivo"_s)->isVisible());
        EXPECT_EQ(failures.size(), 1) << "the first search needs a column ATIVO";
        EXPECT_EQ(static_cast<lookup::TF_PesquisaGlobal5Report*>(window)->query()->sql().last(),
                  u" AND ATIVO = 1 "_s);
        click(window, u"B_Cancela"_s);
    });
    EXPECT_EQ(open(uR"(SELECT CODIGO_CLIENTE "Código", RAZAO_SOCIAL "Cliente" FROM ZETRA_VEN.CLIENTE
WHERE RAZAO_SOCIAL <> 'INATIVO')"_s,
                   false),
              std::nullopt);
    ASSERT_TRUE(finish(script));
}

// With customers() there is neither a mark nor a situation column, so both panels are hidden and
// six rows appear, inactive ones included. Two Down keys lead from row 0 to row 2, customer 1234,
// and ResultField 2 picks the name instead of the code.
TEST_F(MultiLookup, WithoutMultiSelectTheCurrentRowIsReturned)
{
    ModalScript script;
    script.then([&](QWidget* window) {
        activate(window);
        EXPECT_FALSE(child<QWidget>(window, u"pnlMultiplasSelecao"_s)->isVisible());
        EXPECT_FALSE(child<QWidget>(window, u"pnlAtivo"_s)->isVisible());
        EXPECT_EQ(column(window, u"cxGrid1"_s, 0).size(), 6);
        // The grid needs the focus for the Down keys to move its current row.
        child<QWidget>(window, u"cxGrid1"_s)->setFocus();
        press(window, Qt::Key_Down);
        press(window, Qt::Key_Down);
        click(window, u"B_OK"_s);
    });
    // Has to come before open(), because the record falls back to ResultField 1 when a lookup
    // ends.
    F_PesquisaGlobal5Report()->parametrosPesquisa.ResultField = 2;
    EXPECT_EQ(open(customers(), false), QStringList{u"Casa de Carnes silva e filhos"_s});
    ASSERT_TRUE(finish(script));
}

TEST_F(MultiLookup, ALookupThatCannotBePreparedEndsSilently)
{
    {
        ModalScript script;
        EXPECT_EQ(open(u"SELECT NAO_HA FROM ZETRA_VEN.CLIENTE"_s), std::nullopt);
        // Ten data columns do not fit the grid.
        EXPECT_EQ(
            open(u"SELECT 0 SEL, 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J FROM DUAL"_s),
            std::nullopt);
        // Gives the event loop time, so that a window arriving late would be seen by the script
        // before the check.
        QTest::qWait(50);
        EXPECT_TRUE(script.seen().isEmpty()) << "no window came up";
        EXPECT_TRUE(failures.isEmpty());
        EXPECT_TRUE(F_PesquisaGlobal5Report()->parametrosPesquisa.Sql.isEmpty());
    }
    // Nine fit.
    ModalScript nine;
    nine.then([](QWidget* window) { click(window, u"B_OK"_s); });
    // SEL is 0, yet the only row listed is returned; ResultField 1 is column A, the first one
    // after the marks.
    EXPECT_EQ(open(u"SELECT 0 SEL, 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I FROM DUAL"_s),
              QStringList{u"1"_s});
    ASSERT_TRUE(finish(nine));
}

// The words hold quotes, a semicolon, LIKE wildcards and a very long text. The statement must come
// out identical for each of them, with the word showing up only in the bound value.
TEST_F(MultiLookup, TheSearchWordIsDataNeverStatement)
{
    const QString words[] = {u"O'Brien"_s,        u"a;b"_s,           u"%"_s, u"_"_s,
                             u"x') OR ('1'='1"_s, QString(5000, u'z')};
    for (const QString& word : words) {
        ModalScript script;
        QStringList text;
        QString bound;
        script.then([&](QWidget* window) {
            activate(window);
            click(window, u"RadioMaiuscula"_s);
            type(window, word);
            click(window, u"B_Localiza"_s);
            const db::Query* query =
                static_cast<lookup::TF_PesquisaGlobal5Report*>(window)->query();
            text = query->sql();
            bound = query->param(u"WORD_SEARCH"_s).toString();
            // A search that leaves a single row has already confirmed and closed the window, and
            // then there is nothing to cancel.
            if (window->isVisible())
                click(window, u"B_Cancela"_s);
        });
        open(marked());
        ASSERT_TRUE(finish(script));
        // The situation filter is the last line, after the ordering marker. It continues the WHERE
        // line, which works because the marker between them is only an SQL comment.
        EXPECT_EQ(text, (QStringList{u"SELECT T.*  FROM ("_s, marked(), u") T "_s,
                                     u"/* Clausula WHERE */"_s,
                                     uR"(WHERE UPPER("Cliente") LIKE :WORD_SEARCH)"_s,
                                     u"/* Clausula ORDER BY */"_s, u" AND ATIVO = 1 "_s}))
            << word.left(40).toStdString();
        // RadioMaiuscula folds the word as well as the column, so "a;b" is bound as "%A;B%". A "%"
        // in the word is passed on unescaped.
        EXPECT_EQ(bound, u'%' + word.toUpper() + u'%');
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

} // namespace
