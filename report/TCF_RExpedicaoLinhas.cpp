#include "report/TCF_RExpedicaoLinhas.h"

#include "forms/DataGrid.h"
#include "forms/ToolBarStrip.h"

#include <QHeaderView>
#include <QLayout>
#include <QToolButton>

namespace report {

using namespace Qt::StringLiterals;

TCF_RExpedicaoLinhas::TCF_RExpedicaoLinhas(QWidget* owner)
    : forms::TF_Single_Form5(owner), SpeedButton1(Panel_ToolBar->addButton(u"SpeedButton1"_s)),
      SpeedButton2(Panel_ToolBar->addButton(u"SpeedButton2"_s)), DBGrid1(new forms::DataGrid(this))
{
    setObjectName(u"F_RExpedicaoLinhas"_s);
    // The longest caption of the strip needs more than a button's width.
    SpeedButton1->setFixedWidth(110);
    resize(420, 360);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    // Each line is marked on its own: a click or Space marks or unmarks the
    // line under it, and the arrows move without losing the marks made.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
    layout()->addWidget(DBGrid1);
    TCF_RExpedicaoLinhas::retranslateUi();
}

TCF_RExpedicaoLinhas::~TCF_RExpedicaoLinhas() = default;

void TCF_RExpedicaoLinhas::retranslateUi()
{
    forms::TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Linhas de Produtos"));
    SpeedButton1->setText(tr("Selecionar &Tudo"));
    SpeedButton1->setToolTip(tr("Marcar todas as linhas"));
    SpeedButton2->setText(tr("&Ok"));
    SpeedButton2->setToolTip(tr("Usar as linhas marcadas no filtro"));
}

} // namespace report
