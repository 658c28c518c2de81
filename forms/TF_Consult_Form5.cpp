/*
 * Builds the list window's buttons on the inherited toolbar and rewrites a grid's statement to
 * sort by a clicked title. CliqueTitulo looks up the column's field name, has orderByTitle edit
 * the query's own list of lines, then reopens the model. The edit relies on two comment lines in
 * the SQL that mark where a search condition and the sort belong.
 */
#include "forms/TF_Consult_Form5.h"

#include "forms/DataGrid.h"
#include "forms/ExceptionHandler.h"
#include "forms/QueryTableModel.h"
#include "forms/ToolBarStrip.h"

#include "db/Query.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QToolButton>

namespace forms {

namespace {

const QString whereMarker = QStringLiteral("/* Clausula WHERE */");
const QString orderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// Doubling the inner quotes keeps a name with spaces or quotes a single SQL identifier: a"b
// becomes "a""b".
QString quotedIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

// The first line is never taken for the marker: it is where the statement
// itself begins.
void TF_Consult_Form5::orderByTitle(QStringList& lines, const QString& field)
{
    qsizetype marker = -1;
    // Searching upward finds the last marker. An empty or one-line statement never enters the loop
    // and gets both markers appended.
    for (qsizetype i = lines.size() - 1; i >= 1; --i) {
        if (lines[i].contains(orderByMarker)) {
            marker = i;
            break;
        }
    }
    if (marker >= 0)
        lines.erase(lines.begin() + marker, lines.end());
    else
        lines << whereMarker;
    // The marker was erased together with the old sort, so it is written back for the next click
    // to find. Repeated sorts therefore replace each other instead of piling up.
    lines << orderByMarker << QStringLiteral("ORDER BY ") + quotedIdentifier(field);
}

struct TF_Consult_Form5::Private
{
    // The dialog goes before the printer it works on.
    std::unique_ptr<QPrinter> printer;
    // Members are destroyed in reverse order, so this one goes first. Both go before the QDialog
    // base deletes its children, and by then the dialog has left its parent's list.
    std::unique_ptr<QPrintDialog> printDialog;
};

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent)
    : TF_Single_Form5(parent),
      ToolButton1(Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"))),
      B_Localiza(Panel_ToolBar->addButton(QStringLiteral("B_Localiza"))),
      b_detalhe(Panel_ToolBar->addButton(QStringLiteral("b_detalhe"))),
      b_imprime(Panel_ToolBar->addButton(QStringLiteral("b_imprime"))),
      b_grafico(Panel_ToolBar->addButton(QStringLiteral("b_grafico"))),
      d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    b_grafico->hide();
    connect(B_Localiza, &QToolButton::clicked, this,
            [this] { ExceptionHandler::run([this] { B_LocalizaClick(B_Localiza); }); });
    // The base constructor cannot reach this override, so the texts are set here.
    TF_Consult_Form5::retranslateUi();
}

TF_Consult_Form5::~TF_Consult_Form5() = default;

void TF_Consult_Form5::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    // The window's name until a descendant gives it a title.
    setWindowTitle(QStringLiteral("F_Consult_Form5"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setToolTip(tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setToolTip(tr("Imprimir os dados da consulta"));
    b_grafico->setText(tr("&Gráfico"));
    b_grafico->setToolTip(tr("Exibir o gráfico da consulta"));
}

void TF_Consult_Form5::B_LocalizaClick(QObject*)
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

QPrintDialog* TF_Consult_Form5::PrintDialog1()
{
    if (!d->printDialog) {
        d->printer = std::make_unique<QPrinter>();
        d->printDialog = std::make_unique<QPrintDialog>(d->printer.get(), this);
        d->printDialog->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return d->printDialog.get();
}

void TF_Consult_Form5::CliqueTitulo(DataGrid* grid, int column)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ExceptionHandler::run([&] {
        QueryTableModel* model = grid ? grid->queryModel() : nullptr;
        // A null grid, or one without a query model, ends the click quietly.
        if (!model)
            return;
        orderByTitle(model->query().sql(), model->fieldName(column));
        model->reopen();
    });
}

} // namespace forms
