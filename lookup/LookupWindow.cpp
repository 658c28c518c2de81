/*
 * Runs the common life of a lookup dialog: a query made on demand, its rows in a grid, and a modal
 * window that confirms or cancels. A search or a sort edits the statement text of the query, and
 * reopenQuery then runs it and selects the first row. finishQuery drops query and rows but keeps
 * the text, from which ensureQuery builds the next query. Descendants step in through virtual
 * methods such as attachModel, afterOpen and confirm.
 */
#include "lookup/LookupWindow.h"

#include "lookup/SearchStatement.h"

#include "session/TDataModule_Library.h"

#include "db/Query.h"
#include "forms/DataGrid.h"
#include "forms/ExceptionHandler.h"
#include "session/Language.h"
#include "forms/QueryTableModel.h"
#include "forms/ToolBarStrip.h"
#include "forms/WindowStyle.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lookup {

// The rows are built on *query and must go before it. Members are destroyed in reverse order, so
// query has to stay declared above rows. The text in lines seeds each new query.
struct LookupWindow::Private
{
    QStringList lines;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<forms::QueryTableModel> rows;
    bool placed = false;
};

QString LookupWindow::catalogName()
{
    // A copy on the heap: the list of catalogs outlives this library.
    return QString::fromLatin1("lookup");
}

// The buttons are made by Panel_ToolBar, which must therefore stay declared before them in the
// class: members are initialised in the order of their declaration.
LookupWindow::LookupWindow(const QString& gridName, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      Panel_ToolBar(new forms::ToolBarStrip(this)), B_OK(Panel_ToolBar->addButton(u"B_OK"_s)),
      B_Cancela(Panel_ToolBar->addButton(u"B_Cancela"_s)), Body(new QVBoxLayout(this)),
      Grid(new forms::DataGrid(this)), OK1(new QAction(this)), Cancela1(new QAction(this)),
      StatusLine(new QLabel(this)), d(std::make_unique<Private>())
{
    // Comes before retranslateUi at the end of the constructor, which looks up the texts.
    session::Language::instance().addCatalog(catalogName());
    forms::WindowStyle::applyFormLook(this, Qt::black);
    setModal(true);
    resize(640, 420);
    // The toolbar is not part of this layout, so the top margin keeps its height free, plus the 4
    // pixels used on the other sides.
    Body->setContentsMargins(4, forms::ToolBarStrip::Height + 4, 4, 4);
    Body->setSpacing(4);

    Grid->setObjectName(gridName);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    QFont titles = Grid->horizontalHeader()->font();
    titles.setBold(true);
    Grid->horizontalHeader()->setFont(titles);
    Body->addWidget(Grid, 1);
    connect(Grid, &QAbstractItemView::doubleClicked, this, [this] { gridDoubleClicked(); });
    StatusLine->setObjectName(u"StatusLine"_s);
    StatusLine->setForegroundRole(QPalette::Highlight);
    Body->addWidget(StatusLine);

    OK1->setObjectName(u"OK1"_s);
    Cancela1->setObjectName(u"Cancela1"_s);
    Cancela1->setShortcut(Qt::Key_Escape);
    // Adding the actions to the window puts them in its context menu, which ActionsContextMenu
    // builds from this list, and lets the Esc shortcut work.
    addAction(OK1);
    addAction(Cancela1);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The toolbar button and the menu item both end in the virtual confirm, so a descendant
    // overrides one method for both.
    connect(OK1, &QAction::triggered, this, [this] { confirm(); });
    connect(Cancela1, &QAction::triggered, this, &QDialog::reject);
    connect(B_OK, &QToolButton::clicked, this, [this] { confirm(); });
    connect(B_Cancela, &QToolButton::clicked, this, &QDialog::reject);
    // A virtual call in a constructor does not reach a descendant's override, so a descendant has
    // to set its own texts in its own constructor.
    LookupWindow::retranslateUi();
}

// The grid is a child widget, deleted by the base class after d is gone, so it lets go of the rows
// first.
LookupWindow::~LookupWindow()
{
    Grid->setModel(nullptr);
}

void LookupWindow::retranslateUi()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

void LookupWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void LookupWindow::showEvent(QShowEvent* event)
{
    // Centred the first time only: the user's size and place stay for the
    // next lookup.
    if (!d->placed) {
        d->placed = true;
        forms::WindowStyle::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

const db::Query* LookupWindow::query() const
{
    return d->query.get();
}

forms::QueryTableModel* LookupWindow::model() const
{
    return d->rows.get();
}

int LookupWindow::rowCount() const
{
    return d->rows ? d->rows->rowCount() : 0;
}

// Query and rows are made together, so code that has called this may use d->rows without a check.
// An existing query is returned as it stands, with its text and bound values.
db::Query& LookupWindow::ensureQuery()
{
    if (!d->query) {
        d->query = std::make_unique<db::Query>(session::dataBase());
        d->query->sql() = d->lines;
        d->rows = std::make_unique<forms::QueryTableModel>(*d->query);
        attachModel(d->rows.get());
    }
    return *d->query;
}

void LookupWindow::attachModel(forms::QueryTableModel* rows)
{
    Grid->setModel(rows);
}

// The status line is cleared first so that an old message does not outlast a new search. If the
// reopening throws, the last two steps are skipped; on an empty result setCurrentRow does nothing.
void LookupWindow::reopenQuery()
{
    clearStatus();
    ensureQuery();
    d->rows->reopen();
    afterOpen();
    setCurrentRow(0);
}

void LookupWindow::finishQuery()
{
    if (!d->query)
        return;
    // The query goes with the lookup: the next one may run on another
    // connection. Its text stays for a caller that wrote it once.
    d->lines = d->query->sql();
    // From the outside in: the grid lets go of the model, then the rows go, then the query they
    // read from.
    attachModel(nullptr);
    d->rows.reset();
    d->query.reset();
}

void LookupWindow::afterOpen()
{
    Grid->resizeColumnsToContents();
}

QStringList LookupWindow::columnNames() const
{
    QStringList names;
    // Testing d->rows in the loop condition gives an empty list when there is no query.
    for (int c = 0; d->rows && c < d->rows->columnCount(); ++c)
        names << d->rows->fieldName(c);
    return names;
}

// The text and the bound value are both set before the reopening, which runs the statement with
// them.
void LookupWindow::searchBy(const SearchCondition& condition)
{
    db::Query& query = ensureQuery();
    SearchStatement::placeCondition(query.sql(), condition.line);
    query.bind(SearchStatement::parameterName(), condition.value);
    reopenQuery();
}

void LookupWindow::sortBy(int column)
{
    // The name comes from the rows as they stand before the reopening, and is empty when there are
    // none.
    const QString name = d->rows ? d->rows->fieldName(column) : QString();
    SearchStatement::placeOrdering(ensureQuery().sql(), name);
    reopenQuery();
}

int LookupWindow::currentRow() const
{
    if (rowCount() == 0)
        return -1;
    // Without a current cell the first row stands in, so confirming works on a grid the user has
    // not touched.
    const QModelIndex current = Grid->currentIndex();
    return current.isValid() ? current.row() : 0;
}

// A row out of range is ignored, as is a call without a model.
void LookupWindow::setCurrentRow(int row)
{
    QAbstractItemModel* shown = Grid->model();
    if (!shown || row < 0 || row >= shown->rowCount())
        return;
    int column = 0;
    // Picks the first visible column: with columns 0 and 1 of four hidden, column 2. The last
    // column ends the search even if it is hidden too.
    while (column < shown->columnCount() - 1 && Grid->isColumnHidden(column))
        ++column;
    Grid->setCurrentIndex(shown->index(row, column));
}

// The grid's row number is used directly on the query's rows, so a model put between them by
// attachModel must keep their order and number. A row of 0 or more also implies that d->rows
// exists.
db::Value LookupWindow::currentValue(int column) const
{
    const int row = currentRow();
    return row < 0 ? db::Value() : d->rows->value(row, column);
}

bool LookupWindow::runModal()
{
    return exec() == QDialog::Accepted;
}

void LookupWindow::confirm()
{
    accept();
}

void LookupWindow::gridDoubleClicked()
{
    confirm();
}

void LookupWindow::enterPressed()
{
    // Goes through the action rather than confirm, so an OK1 disabled by setEnabled(false) makes
    // Enter do nothing.
    OK1->trigger();
}

bool LookupWindow::busy(const std::function<void()>& action)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out, exceptions included. Override cursors form a
    // stack, so nested calls are matched pairwise.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    return forms::ExceptionHandler::run(action);
}

void LookupWindow::reportNothingFound(QLineEdit* word)
{
    StatusLine->setText(tr("Nenhum registro encontrado para \"%1\".").arg(word->text()));
    word->setFocus(Qt::OtherFocusReason);
    word->selectAll();
}

void LookupWindow::clearStatus()
{
    StatusLine->clear();
}

void LookupWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Handled here and not passed on, because QDialog would answer Enter by clicking its default
    // button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterPressed();
        return;
    case Qt::Key_Escape:
        // The menu item Cancela owns Esc.
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace lookup
