/*
 * Lets the user pick one row of a caller's statement, with optional bound parameters, starting
 * order and search. The shorter Open() forwards to the longer one, which binds, opens and prepares
 * the panel before the window shows. The button, F3 and Enter in the word meet in
 * B_LocalizaClick(), which counts the rows found: a single one is confirmed, none is reported,
 * several stay on view. A column named ROWID is kept out of sight in the grid and out of the
 * search list, though it remains in the result.
 */
#include "lookup/TF_PesquisaGlobal5.h"

#include "lookup/SearchPanel.h"

#include "db/Query.h"
#include "forms/DataGrid.h"
#include "forms/QueryTableModel.h"
#include "forms/ToolBarStrip.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lookup {

namespace {

bool isRowId(const QString& name)
{
    // Compares the whole name without regard to case: rowid matches, ROWID_1 does not.
    return name.toUpper() == u"ROWID"_s;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : LookupWindow(u"DBGrid1"_s, parent),
      Panel1(
          new SearchPanel({SearchMode::Iniciado, SearchMode::Finalizado, SearchMode::Contendo,
                           SearchMode::Equal, SearchMode::Less, SearchMode::LessOrEqual,
                           SearchMode::Greater, SearchMode::GreaterOrEqual, SearchMode::NotEqual},
                          false, this)),
      B_Localiza(Panel_ToolBar->addButton(u"B_Localiza"_s)), Localizar1(new QAction(this)),
      Localizar2(new QAction(Panel1->Word_Search))
{
    setObjectName(u"F_PesquisaGlobal5"_s);
    Body->insertWidget(0, Panel1);
    Panel1->setGrid(Grid);
    // Matches the empty word, since textChanged reports changes and not the starting state. The
    // button alone depends on the word; F3 and Enter also search with an empty one.
    B_Localiza->setEnabled(false);

    Localizar1->setObjectName(u"Localizar1"_s);
    Localizar1->setShortcut(Qt::Key_F3);
    addAction(Localizar1);
    Localizar2->setObjectName(u"Localizar2"_s);
    // Enter in the word runs Localizar2 through the panel's event filter, so it takes the path of
    // Localizar2Click() and not that of F3.
    Panel1->setWordMenu(Localizar2);

    connect(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
    connect(Localizar1, &QAction::triggered, this, [this] { B_LocalizaClick(Localizar1); });
    connect(Localizar2, &QAction::triggered, this, [this] { Localizar2Click(Localizar2); });
    connect(Panel1->Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& word) { B_Localiza->setEnabled(!word.isEmpty()); });
    connect(Grid, &forms::DataGrid::titleClicked, this,
            [this](forms::DataGrid*, int column) { DBGrid1TitleClick(column); });
    TF_PesquisaGlobal5::retranslateUi();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

void TF_PesquisaGlobal5::retranslateUi()
{
    LookupWindow::retranslateUi();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Localizar1->setText(tr("&Localizar"));
    Localizar2->setText(tr("Localizar"));
    Panel1->retranslateUi();
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField)
{
    return Open(SQL, {}, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

QStringList TF_PesquisaGlobal5::openingText(const QString& SQL, const QString& OrderField)
{
    QStringList lines = SearchStatement::wrapped(SQL, u"SELECT * FROM ("_s, u")"_s);
    // Trimmed, because a blank inside the quotes would be part of the name. For NOME the line
    // ORDER BY "NOME" comes right below the ORDER BY marker, where placeOrdering() replaces it and
    // placeCondition() leaves it alone.
    if (!OrderField.trimmed().isEmpty())
        lines << u"ORDER BY "_s + SearchStatement::quoted(OrderField.trimmed());
    return lines;
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, const Params& Params, int ResultField,
                                  int DefaultField, int DefaultOperator, pgStyle Style,
                                  const QString& OrderField)
{
    db::Query& query = ensureQuery();
    query.close();
    // Has to come before the loop, or it would drop the caller's values as well.
    query.clearParams();
    for (const auto& [name, value] : Params)
        query.bind(name, value);
    query.sql() = openingText(SQL, OrderField);
    const auto closing = qScopeGuard([this] { finishQuery(); });
    reopenQuery();

    // Set before runModal(), because showEvent() reads it to place the focus.
    searchInUse_ = Style == pgWordSearch;
    Panel1->setVisible(searchInUse_);
    B_Localiza->setVisible(searchInUse_);
    Localizar1->setEnabled(searchInUse_);
    if (searchInUse_) {
        Panel1->setColumns(columnNames());
        // Has to come before the removal below, as DefaultField counts the full column list. With
        // ROWID, CODIGO, NOME and DefaultField 2, index 1 is CODIGO; after the removal it would be
        // NOME. The list keeps its chosen entry when one above it is removed.
        Panel1->chooseColumn(DefaultField - 1);
        for (int i = Panel1->ComboBox1->count() - 1; i >= 0; --i) {
            if (isRowId(Panel1->ComboBox1->itemData(i).toString())) {
                Panel1->ComboBox1->removeItem(i);
                break;
            }
        }
        // In this dialog 1 is Iniciado, 2 Finalizado and 3 Contendo. A 0 chooses no mode, and
        // condition() then uses Iniciado.
        Panel1->chooseMode(DefaultOperator - 1);
    }
    if (!runModal())
        return {};
    return currentValue(ResultField - 1).toVariant();
}

void TF_PesquisaGlobal5::afterOpen()
{
    // Sets the state both ways: the grid serves one statement after another, and a position hidden
    // for the last one may now hold an ordinary column.
    for (int c = 0; c < model()->columnCount(); ++c)
        Grid->setColumnHidden(c, isRowId(model()->fieldName(c)));
    LookupWindow::afterOpen();
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event)
{
    LookupWindow::showEvent(event);
    if (searchInUse_) {
        Panel1->Word_Search->setFocus();
        // Open() does not clear the word, so the one from the last showing is still there;
        // selected, it is replaced by the first key typed.
        Panel1->Word_Search->selectAll();
    } else {
        Grid->setFocus();
    }
}

TF_PesquisaGlobal5::Found TF_PesquisaGlobal5::B_LocalizaClick(QObject*)
{
    // Stands until the rows have been counted. With this value, as with Several, neither branch
    // below acts and the window stays open.
    Found found = Found::Failed;
    busy([&] {
        searchBy(Panel1->condition());
        const int rows = rowCount();
        found = rows == 0 ? Found::Nothing : rows == 1 ? Found::One : Found::Several;
    });
    // Done after busy() has returned, so that neither the confirmation nor the message runs inside
    // the busy section.
    if (found == Found::One)
        confirm();
    else if (found == Found::Nothing)
        reportNothingFound(Panel1->Word_Search);
    return found;
}

// Enter in the word: one row is confirmed; none is said, with the cursor
// left in the word for the next one.
void TF_PesquisaGlobal5::Localizar2Click(QObject* Sender)
{
    // With any other result the focus is not moved here, so the user can go on editing the word.
    if (B_LocalizaClick(Sender) == Found::One)
        Grid->setFocus();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column)
{
    busy([&] { sortBy(column); });
}

} // namespace lookup
