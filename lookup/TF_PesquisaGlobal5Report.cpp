/*
 * Runs one modal lookup over a caller's statement and hands back the chosen values as strings,
 * from one row or from all marked rows. Open drives it: it takes the request from
 * parametrosPesquisa, opens the statement once to learn its columns, then shows the window, whose
 * first show runs the search again with the situation filter. The rows reach the grid through a
 * proxy that holds the marks, so marks exist only as long as the rows of the current search. Every
 * search rebuilds the query text from the caller's statement. The result has to be read before the
 * query is finished, because finishing empties the grid.
 */
#include "lookup/TF_PesquisaGlobal5Report.h"

#include "lookup/MarkedRowsModel.h"
#include "lookup/SearchPanel.h"

#include "db/Query.h"
#include "forms/DataGrid.h"
#include "forms/MessageDialog.h"
#include "forms/QueryTableModel.h"
#include "forms/ToolBarStrip.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace lookup {

namespace {

// The data columns the grid has room for, besides "SEL" and the situation.
constexpr int gridDataColumns = 9;

enum class MarkPicture { All, None, Invert };

// Small pictures of the three selection buttons: a ticked box, an empty
// box, and one of each.
QIcon markIcon(MarkPicture picture)
{
    QPixmap pixmap(20, 16);
    // A new pixmap starts with undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Draws one box whose left edge is at x. In the 20-pixel picture a single box sits in the
    // middle at 5, while the inverting button has two side by side at 0 and 10.
    const auto box = [&painter](int x, bool ticked) {
        painter.setPen(QPen(QColor(10, 36, 106), 1));
        painter.setBrush(Qt::white);
        painter.drawRect(x, 3, 9, 9);
        if (ticked) {
            painter.setPen(QPen(QColor(0, 120, 0), 2));
            painter.drawPolyline(QPolygon({QPoint(x + 2, 7), QPoint(x + 4, 10), QPoint(x + 8, 4)}));
        }
    };
    switch (picture) {
    case MarkPicture::All:
        box(5, true);
        break;
    case MarkPicture::None:
        box(5, false);
        break;
    case MarkPicture::Invert:
        box(0, true);
        box(10, false);
        break;
    }
    return QIcon(pixmap);
}

// This function and the two after it share the signature that remark() expects: they take a row's
// present mark and return its new one.
QString marked(const QString&)
{
    return u"1"_s;
}

QString unmarked(const QString&)
{
    return u"0"_s;
}

// Only "0" turns into "1"; any other text, an empty one included, turns into "0".
QString inverted(const QString& mark)
{
    return mark == u"0"_s ? u"1"_s : u"0"_s;
}

} // namespace

// The order of the modes is part of the contract with callers: DefaultOperator counts it from 1,
// so 1 chooses Iniciado and 4 chooses Equal. Inserting or moving a mode changes what existing
// callers get.
TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : LookupWindow(u"cxGrid1"_s, parent),
      Panel1(
          new SearchPanel({SearchMode::Iniciado, SearchMode::Finalizado, SearchMode::Contendo,
                           SearchMode::Equal, SearchMode::Less, SearchMode::LessOrEqual,
                           SearchMode::Greater, SearchMode::GreaterOrEqual, SearchMode::NotEqual},
                          false, this)),
      pnlAtivo(new QFrame(Panel1)), chkAtivos(new QCheckBox(pnlAtivo)),
      chkInativos(new QCheckBox(pnlAtivo)), pnlMultiplasSelecao(new QFrame(this)),
      b_SelecionarTodos(new QToolButton(pnlMultiplasSelecao)),
      b_DesmarcarTodos(new QToolButton(pnlMultiplasSelecao)),
      b_InverterSelecao(new QToolButton(pnlMultiplasSelecao)),
      B_Localiza(Panel_ToolBar->addButton(u"B_Localiza"_s)), Localizar1(new QAction(this)),
      Localizar2(new QAction(Panel1->Word_Search)), marked_(new MarkedRowsModel(this))
{
    setObjectName(u"F_PesquisaGlobal5Report"_s);
    Body->insertWidget(0, Panel1);
    Panel1->setGrid(Grid);
    // Matches the empty word at the start; the textChanged connection below enables the button as
    // soon as the word holds text.
    B_Localiza->setEnabled(false);

    pnlAtivo->setObjectName(u"pnlAtivo"_s);
    chkAtivos->setObjectName(u"chkAtivos"_s);
    chkInativos->setObjectName(u"chkInativos"_s);
    chkAtivos->setChecked(true);
    auto* situation = new QVBoxLayout(pnlAtivo);
    situation->setContentsMargins(0, 0, 0, 0);
    situation->setSpacing(0);
    situation->addWidget(chkAtivos);
    situation->addWidget(chkInativos);
    Panel1->addTrailing(pnlAtivo);

    pnlMultiplasSelecao->setObjectName(u"pnlMultiplasSelecao"_s);
    auto* marks = new QHBoxLayout(pnlMultiplasSelecao);
    marks->setContentsMargins(0, 0, 0, 0);
    const std::pair<QToolButton*, MarkPicture> buttons[] = {
        {b_SelecionarTodos, MarkPicture::All},
        {b_DesmarcarTodos, MarkPicture::None},
        {b_InverterSelecao, MarkPicture::Invert}};
    for (const auto& [button, picture] : buttons) {
        button->setIcon(markIcon(picture));
        button->setIconSize(QSize(20, 16));
        button->setAutoRaise(true);
        // A click on these buttons leaves the keyboard focus where it was, in the grid or in the
        // search word.
        button->setFocusPolicy(Qt::NoFocus);
        marks->addWidget(button);
    }
    b_SelecionarTodos->setObjectName(u"b_SelecionarTodos"_s);
    b_DesmarcarTodos->setObjectName(u"b_DesmarcarTodos"_s);
    b_InverterSelecao->setObjectName(u"b_InverterSelecao"_s);
    marks->addStretch(1);
    Body->addWidget(pnlMultiplasSelecao);

    // The focused row in white on dark blue, as the ERP's grids draw it.
    QPalette palette = Grid->palette();
    // Both groups are set so that the focused row keeps its colours when the window is not the
    // active one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(10, 36, 106));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    Grid->setPalette(palette);

    Localizar1->setObjectName(u"Localizar1"_s);
    Localizar1->setShortcut(Qt::Key_F3);
    addAction(Localizar1);
    Localizar2->setObjectName(u"Localizar2"_s);
    Panel1->setWordMenu(Localizar2);

    connect(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
    connect(Localizar1, &QAction::triggered, this, [this] { B_LocalizaClick(Localizar1); });
    connect(Localizar2, &QAction::triggered, this, [this] {
        // None is said by the search, with the cursor left in the word.
        if (B_LocalizaClick(Localizar2) == Found::One)
            Grid->setFocus();
    });
    connect(Panel1->Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& word) { B_Localiza->setEnabled(!word.isEmpty()); });
    // The boxes use clicked, not toggled: setChecked() in showEvent does not emit it, so resetting
    // the boxes there starts no extra searches.
    connect(chkAtivos, &QCheckBox::clicked, this, [this] { B_LocalizaClick(chkAtivos); });
    connect(chkInativos, &QCheckBox::clicked, this, [this] { B_LocalizaClick(chkInativos); });
    connect(b_SelecionarTodos, &QToolButton::clicked, this,
            [this] { b_SelecionarTodosClick(b_SelecionarTodos); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this,
            [this] { b_DesmarcarTodosClick(b_DesmarcarTodos); });
    connect(b_InverterSelecao, &QToolButton::clicked, this,
            [this] { b_InverterSelecaoClick(b_InverterSelecao); });
    // Named with its class because virtual dispatch does not go below the class under
    // construction; the call says plainly which version runs.
    TF_PesquisaGlobal5Report::retranslateUi();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report()
{
    // The grid lets go of the proxy while both still exist; they are deleted only after this body,
    // with the base class.
    Grid->setModel(nullptr);
}

void TF_PesquisaGlobal5Report::retranslateUi()
{
    LookupWindow::retranslateUi();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Localizar1->setText(tr("&Localizar"));
    Localizar2->setText(tr("Localizar"));
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
    Panel1->retranslateUi();
}

void TF_PesquisaGlobal5Report::attachModel(forms::QueryTableModel* rows)
{
    // The chain is query rows, proxy, grid. Without rows both links are cleared, so the grid shows
    // nothing.
    marked_->setSourceModel(rows);
    Grid->setModel(rows ? marked_ : nullptr);
}

// Gives nullopt when the user cancels or preparation fails, and an empty list when the window was
// confirmed with no row chosen.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // Runs on every way out, after the return value has been built, so result() still sees rows
    // and marks. It also resets the request: the caller must fill parametrosPesquisa again before
    // each Open().
    const auto done = qScopeGuard([this] {
        parametrosPesquisa = TParametrosPesquisa();
        finishQuery();
    });
    try {
        prepare(parametrosPesquisa);
    } catch (const std::exception&) {
        // A lookup that cannot be prepared ends without a word; the caller
        // gets nothing.
        return std::nullopt;
    }
    if (!runModal())
        return std::nullopt;
    return result();
}

// Sets the dialog up for one request; the steps depend on each other, since the column names are
// known only after the query has opened. Throws when the statement does not open or has too many
// columns.
void TF_PesquisaGlobal5Report::prepare(const TParametrosPesquisa& p)
{
    multi_ = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(multi_);
    situation_ = p.nomeCampoAtivo;
    // A statement that names ATIVO anywhere is taken to carry the situation.
    if (situation_.isEmpty() && p.Sql.toUpper().contains(u"ATIVO"_s))
        situation_ = u"ATIVO"_s;
    pnlAtivo->setVisible(!situation_.isEmpty());
    sql_ = p.Sql;

    marked_->setSelectionColumn(multi_);
    // The index from the last lookup means nothing for the new statement; showColumns() sets the
    // right one once the columns are known.
    marked_->setSituationColumn(-1);
    db::Query& query = ensureQuery();
    query.close();
    query.clearParams();
    // A statement "SELECT A FROM X" reads as "SELECT T.*  FROM (SELECT A FROM X) T", so conditions
    // added later apply to its result columns.
    query.sql() = SearchStatement::wrapped(sql_, u"SELECT T.*  FROM ("_s, u") T "_s);
    reopenQuery();
    Panel1->setVisible(true);
    B_Localiza->setVisible(true);
    Localizar1->setEnabled(true);
    showColumns(p);
}

// Fits grid, search panel and result column to the opened statement. For SEL, ID, NAME, ATIVO with
// multiple selection, column 3 is hidden, the panel lists ID and NAME, and ResultField 1 means ID.
void TF_PesquisaGlobal5Report::showColumns(const TParametrosPesquisa& p)
{
    QStringList names = columnNames();
    int situationColumn = -1;
    for (int c = 0; c < names.size(); ++c) {
        if (!situation_.isEmpty() && names[c].compare(situation_, Qt::CaseInsensitive) == 0)
            situationColumn = c;
    }
    // Eleven columns including SEL and the situation leave 9 and pass; twelve leave 10 and make
    // Open() return nothing.
    const int dataColumns = int(names.size()) - (multi_ ? 1 : 0) - (situationColumn >= 0 ? 1 : 0);
    if (dataColumns > gridDataColumns)
        throw std::runtime_error("the statement has more columns than the lookup's grid");
    if (situationColumn >= 0)
        names.removeAt(situationColumn);
    marked_->setSituationColumn(situationColumn);
    // Goes over all columns, not just the situation's, so that one hidden by an earlier lookup
    // shows again.
    for (int c = 0; c < model()->columnCount(); ++c)
        Grid->setColumnHidden(c, c == situationColumn);
    // Few columns fill the grid's width; many take their contents' width.
    Grid->horizontalHeader()->setSectionResizeMode(names.size() > 3 ? QHeaderView::ResizeToContents
                                                                    : QHeaderView::Stretch);
    if (multi_) {
        // Must follow the call for the whole header, which would otherwise overwrite the fixed
        // mode of the check-box column.
        Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        Grid->setColumnWidth(0, 24);
        names.removeFirst();
    }
    Grid->horizontalHeader()->setMinimumSectionSize(multi_ ? 24 : 50);
    Panel1->setColumns(names);
    // DefaultField counts the panel's list, which lacks SEL and the situation column; 0 becomes -1
    // and chooses nothing.
    Panel1->chooseColumn(p.DefaultField - 1);
    Panel1->chooseMode(p.DefaultOperator - 1);
    // An index into the full result, hidden situation column included. With multiple selection SEL
    // holds index 0, so the 1-based ResultField already fits; otherwise one is subtracted.
    resultColumn_ = multi_ ? p.ResultField : p.ResultField - 1;
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent* event)
{
    LookupWindow::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window; going
    // on would reset the filter and lose the marks.
    if (event->spontaneous())
        return;
    Panel1->Word_Search->setFocus();
    Panel1->Word_Search->selectAll();
    // The boxes are set before the search because it reads them to build its filter.
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    // The first search shows the active rows; a single one is not taken yet.
    B_LocalizaClick(this, false);
}

// Searches with the panel's word and the situation boxes. With confirmOne a single row closes the
// window at once; without it the row is only shown.
TF_PesquisaGlobal5Report::Found TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*, bool confirmOne)
{
    const bool filtering = !situation_.isEmpty();
    if (filtering && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        forms::MessageDialog::show(this, forms::MessageDialog::Kind::Information,
                                   tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return Found::Failed;
    }
    // Stays Failed when the action below throws, since the assignment from the row count is its
    // last step.
    Found found = Found::Failed;
    busy([&] {
        // Every search starts from the whole statement, so the marks go.
        db::Query& query = ensureQuery();
        query.sql() = SearchStatement::wrapped(sql_, u"SELECT T.*  FROM ("_s, u") T "_s);
        const SearchCondition condition = Panel1->condition();
        SearchStatement::placeCondition(query.sql(), condition.line);
        query.bind(SearchStatement::parameterName(), condition.value);
        // Only active ticked adds " AND ATIVO = 1 " for a situation column ATIVO, only inactive
        // the same with 0, and both an empty line. The AND relies on the condition placed just
        // before.
        if (filtering) {
            const bool active = chkAtivos->isChecked();
            const bool inactive = chkInativos->isChecked();
            query.addLine(active && inactive
                              ? QString()
                              : u" AND "_s + situation_ + (active ? u" = 1 "_s : u" = 0 "_s));
        }
        reopenQuery();
        const int rows = rowCount();
        found = rows == 0 ? Found::Nothing : rows == 1 ? Found::One : Found::Several;
    });
    if (found == Found::One && confirmOne)
        confirm();
    else if (found == Found::Nothing)
        reportNothingFound(Panel1->Word_Search);
    return found;
}

void TF_PesquisaGlobal5Report::gridDoubleClicked()
{
    if (rowCount() == 0)
        return;
    // The clicked row joins the rows already marked, so a double click returns all of them and not
    // just this one.
    if (multi_)
        marked_->setMark(currentRow(), u"1"_s);
    confirm();
}

// Collects the values in grid order. Marks come from the proxy and values from the model beneath
// it; the same row number serves both because the proxy keeps the order.
QStringList TF_PesquisaGlobal5Report::result() const
{
    QStringList values;
    if (!multi_) {
        if (currentRow() >= 0)
            values << currentValue(resultColumn_).toString();
        return values;
    }
    // The only row left by a search counts as chosen, marked or not.
    const int rows = rowCount();
    for (int r = 0; r < rows; ++r) {
        if (rows == 1 || marked_->mark(r) == u"1"_s)
            values << model()->value(r, resultColumn_).toString();
    }
    return values;
}

// Applies next to the mark of each row the current search left in the grid, then makes the user's
// row current again.
void TF_PesquisaGlobal5Report::remark(QString (*next)(const QString&))
{
    if (rowCount() == 0)
        return;
    const int current = currentRow();
    for (int r = 0; r < rowCount(); ++r)
        marked_->setMark(r, next(marked_->mark(r)));
    setCurrentRow(current);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject*)
{
    remark(marked);
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject*)
{
    remark(unmarked);
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject*)
{
    remark(inverted);
}

} // namespace lookup
