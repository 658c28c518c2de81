/*
 * Runs a lookup over a statement that the caller has left in Query(). A search does not touch the
 * text: bindWord() gives the parameter WordSearch a new value and the query is reopened, so the
 * ordering of a title click survives it. A title click does rewrite the text, and puts the old one
 * back when the new one fails to open. Open() reads WordSearch and ResultField, so the caller sets
 * them beforehand; it copies the confirmed row into Results before the query is finished.
 */
#include "lookup/TF_PesquisaGlobal.h"

#include "lookup/TitleSort.h"

#include "db/Error.h"
#include "db/Query.h"
#include "forms/DataGrid.h"
#include "forms/MessageDialog.h"
#include "forms/QueryTableModel.h"
#include "forms/ToolBarStrip.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lookup {

// Members are initialised in the order of their declaration. Panel1 is declared before the
// controls that take it as their parent and has to stay there.
TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : LookupWindow(u"DBGrid1"_s, parent), Panel1(new QFrame(this)), Label1(new QLabel(Panel1)),
      Word_Search(new QLineEdit(Panel1)), B_Pesquisa(new QPushButton(Panel1)),
      RadioButton1(new QRadioButton(Panel1)), RadioButton2(new QRadioButton(Panel1)),
      RadioButton3(new QRadioButton(Panel1)), B_Tabela(Panel_ToolBar->addButton(u"B_Tabela"_s)),
      Pesquisar1(new QAction(Grid)), Localizar1(new QAction(this))
{
    setObjectName(u"F_PesquisaGlobal"_s);
    Panel1->setObjectName(u"Panel1"_s);
    // The member is declared as a QWidget; the cast holds because the constructor makes it a
    // QFrame.
    static_cast<QFrame*>(Panel1)->setFrameShape(QFrame::StyledPanel);
    Label1->setObjectName(u"Label1"_s);
    Word_Search->setObjectName(u"Word_Search"_s);
    B_Pesquisa->setObjectName(u"B_Pesquisa"_s);
    // An auto-default button in a dialog can be clicked by Enter; switched off, Enter is left to
    // enterPressed().
    B_Pesquisa->setAutoDefault(false);
    RadioButton1->setObjectName(u"RadioButton1"_s);
    RadioButton2->setObjectName(u"RadioButton2"_s);
    RadioButton3->setObjectName(u"RadioButton3"_s);
    RadioButton1->setChecked(true);
    auto* modes = new QButtonGroup(this);
    auto* layout = new QGridLayout(Panel1);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Word_Search, 1, 0);
    layout->addWidget(B_Pesquisa, 1, 1);
    int column = 2;
    // The word and the button hold columns 0 and 1 of this grid row, so the modes take 2, 3 and 4.
    for (QRadioButton* mode : {RadioButton1, RadioButton2, RadioButton3}) {
        modes->addButton(mode);
        layout->addWidget(mode, 1, column++);
    }
    layout->setColumnStretch(0, 1);
    Body->insertWidget(0, Panel1);
    // Kept from the window's design; it has no function.
    B_Tabela->setVisible(false);

    // F3 searches from the grid only, as the grid's own menu item.
    Pesquisar1->setObjectName(u"Pesquisar1"_s);
    Pesquisar1->setShortcut(Qt::Key_F3);
    Pesquisar1->setShortcutContext(Qt::WidgetShortcut);
    Grid->addAction(Pesquisar1);
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Has no shortcut of its own: enterPressed() triggers it. Its handler moves the focus to the
    // grid after the search, so the next Enter no longer counts as one in the panel.
    Localizar1->setObjectName(u"Localizar1"_s);
    addAction(Localizar1);

    connect(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(B_Pesquisa); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { B_PesquisaClick(Pesquisar1); });
    connect(Localizar1, &QAction::triggered, this, [this] {
        B_PesquisaClick(Localizar1);
        Grid->setFocus();
    });
    connect(Grid, &forms::DataGrid::titleClicked, this,
            [this](forms::DataGrid*, int c) { DBGrid1TitleClick(c); });
    TF_PesquisaGlobal::retranslateUi();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

void TF_PesquisaGlobal::retranslateUi()
{
    LookupWindow::retranslateUi();
    Label1->setText(tr("Modo de Pesquisa:"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    B_Tabela->setText(tr("&Tabela"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Localizar1->setText(tr("&Localizar"));
}

db::Query& TF_PesquisaGlobal::Query()
{
    return ensureQuery();
}

QVariant TF_PesquisaGlobal::Open()
{
    // The guard finishes the query on each way out, also when reopenQuery() throws. A returned
    // value is built before the guard runs, while the row can still be read.
    const auto closing = qScopeGuard([this] { finishQuery(); });
    // Every showing starts from an empty word.
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    // The word has just been cleared, so this binds %% for RadioButton1 and % for the other two,
    // and a LIKE on it lets any non-null value through. The parameter needs a value before the
    // query opens.
    if (WordSearch)
        bindWord();
    reopenQuery();
    if (!runModal())
        return {};
    // Reached only after a confirmed row; a cancelled showing leaves the Results of the earlier
    // one for GetResults().
    Results.clear();
    for (int c = 0; c < model()->columnCount(); ++c)
        Results << currentValue(c).toVariant();
    return currentValue(ResultField - 1).toVariant();
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return index >= 1 && index <= Results.size() ? Results[index - 1] : QVariant();
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event)
{
    LookupWindow::showEvent(event);
    if (WordSearch)
        Word_Search->setFocus();
    else
        Grid->setFocus();
}

void TF_PesquisaGlobal::bindWord()
{
    // The word " silva " becomes %SILVA%, SILVA% or %SILVA. It is upper-cased whatever the user
    // typed, so the caller's condition has to compare upper-case text.
    const QString word = Word_Search->text().trimmed().toUpper();
    const QString value = RadioButton2->isChecked()   ? word + u'%'
                          : RadioButton3->isChecked() ? u'%' + word
                                                      : u'%' + word + u'%';
    Query().bind(u"WordSearch"_s, value);
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*)
{
    busy([&] {
        bindWord();
        reopenQuery();
    });
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column)
{
    busy([&] {
        db::Query& query = Query();
        // A copy, taken before setSql() changes the text, for the way back in the catch block.
        const QStringList old = query.sql();
        // Changing the text leaves the bound values as they are.
        query.setSql(TitleSort::sorted(query.text(), model()->fieldName(column)));
        try {
            reopenQuery();
        } catch (const db::Error&) {
            forms::MessageDialog::show(this, forms::MessageDialog::Kind::Error,
                                       tr("Erro no filtro!"));
            query.sql() = old;
            // Shows the rows of the earlier text again. An error from this second opening is not
            // caught here and leaves the lambda.
            reopenQuery();
        }
    });
}

void TF_PesquisaGlobal::enterPressed()
{
    QWidget* focused = QApplication::focusWidget();
    // No widget has the focus when the application is inactive, hence the null test; Enter then
    // goes to the base class.
    if (focused && Panel1->isAncestorOf(focused))
        Localizar1->trigger();
    else
        LookupWindow::enterPressed();
}

} // namespace lookup
