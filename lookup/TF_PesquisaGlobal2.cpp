/*
 * Shows a caller's statement, wrapped as an inline view, under a search panel with its own button.
 * Open() resets the query, loads the wrapped text and opens it before it fills the panel, because
 * the column list is taken from the opened result. From then on F3, the button and Enter in the
 * panel all lead to B_PesquisaClick(), which passes the panel's condition to searchBy(), while
 * title clicks lead to sortBy().
 */
#include "lookup/TF_PesquisaGlobal2.h"

#include "lookup/SearchPanel.h"

#include "db/Query.h"
#include "forms/DataGrid.h"
#include "forms/ToolBarStrip.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lookup {

// The order of the modes gives DefaultOperator in Open() its meaning: 1 is Contendo, 2 Iniciado, 3
// Finalizado, 4 the equals sign. TF_PesquisaGlobal5 lists the first three differently, so these
// numbers cannot be carried from one dialog to the other.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : LookupWindow(u"DBGrid1"_s, parent),
      Panel1(
          new SearchPanel({SearchMode::Contendo, SearchMode::Iniciado, SearchMode::Finalizado,
                           SearchMode::Equal, SearchMode::Less, SearchMode::LessOrEqual,
                           SearchMode::Greater, SearchMode::GreaterOrEqual, SearchMode::NotEqual},
                          true, this)),
      B_Pesquisa(new QPushButton(Panel1)), B_Tabela(Panel_ToolBar->addButton(u"B_Tabela"_s)),
      Pesquisar1(new QAction(this)), Localizar1(new QAction(this))
{
    setObjectName(u"F_PesquisaGlobal2"_s);
    Body->insertWidget(0, Panel1);
    Panel1->setGrid(Grid);
    B_Pesquisa->setObjectName(u"B_Pesquisa"_s);
    B_Pesquisa->setAutoDefault(false);
    Panel1->addLeading(B_Pesquisa);
    // The button is created after the panel's own controls and would follow them in the tab order,
    // although it stands first in the row.
    setTabOrder(B_Pesquisa, Panel1->ComboBox1);
    // Kept from the window's design; it has no function.
    B_Tabela->setVisible(false);

    Pesquisar1->setObjectName(u"Pesquisar1"_s);
    Pesquisar1->setShortcut(Qt::Key_F3);
    // Differs from Pesquisar1 in moving the focus to the grid afterwards; it has no shortcut and
    // is triggered by enterPressed().
    Localizar1->setObjectName(u"Localizar1"_s);
    addAction(Pesquisar1);
    addAction(Localizar1);

    connect(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(B_Pesquisa); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { B_PesquisaClick(Pesquisar1); });
    connect(Localizar1, &QAction::triggered, this, [this] {
        B_PesquisaClick(Localizar1);
        Grid->setFocus();
    });
    connect(Grid, &forms::DataGrid::titleClicked, this,
            [this](forms::DataGrid*, int column) { DBGrid1TitleClick(column); });
    TF_PesquisaGlobal2::retranslateUi();
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() = default;

void TF_PesquisaGlobal2::retranslateUi()
{
    LookupWindow::retranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
    B_Tabela->setText(tr("&Tabela"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Localizar1->setText(tr("&Localizar"));
    Panel1->retranslateUi();
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style)
{
    db::Query& query = ensureQuery();
    query.close();
    // Values bound during an earlier showing would otherwise stay with a text that has no such
    // parameters.
    query.clearParams();
    query.sql() = SearchStatement::wrapped(SQL, u"SELECT * FROM ("_s, u")"_s);
    const auto closing = qScopeGuard([this] { finishQuery(); });
    // A statement that fails to open leaves Open() here, before the window shows, with the guard
    // already in place.
    reopenQuery();

    const bool searching = Style == pgWordSearch;
    Panel1->setVisible(searching);
    B_Pesquisa->setVisible(searching);
    Pesquisar1->setEnabled(searching);
    Localizar1->setEnabled(searching);
    if (searching) {
        Panel1->setColumns(columnNames());
        // Field and operator count from 1. A 0 becomes -1, which chooses nothing.
        Panel1->chooseColumn(DefaultField - 1);
        Panel1->chooseMode(DefaultOperator - 1);
    }
    if (!runModal())
        return {};
    return currentValue(ResultField - 1).toVariant();
}

void TF_PesquisaGlobal2::showEvent(QShowEvent* event)
{
    LookupWindow::showEvent(event);
    // Qt shows the children before the window gets its show event, so the panel already has the
    // visibility that Open() gave it.
    if (Panel1->isVisible())
        Panel1->Word_Search->setFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*)
{
    busy([&] { searchBy(Panel1->condition()); });
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(int column)
{
    busy([&] { sortBy(column); });
}

void TF_PesquisaGlobal2::enterPressed()
{
    QWidget* focused = QApplication::focusWidget();
    // Holds for each control in the panel, the button included. Once the search has moved the
    // focus to the grid, Enter goes to the base class.
    if (focused && Panel1->isAncestorOf(focused))
        Localizar1->trigger();
    else
        LookupWindow::enterPressed();
}

} // namespace lookup
