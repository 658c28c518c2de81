/*
 * Builds the filter window of the shipping report in code and gives its controls their texts. The
 * constructor runs four creators from top to bottom; they share one vertical page layout and store
 * each control in a member, with small factories making the parts of a filter row. Controls are
 * created without captions, and retranslateUi() fills these in, so it can run only once every
 * creator has finished. Because texts are kept apart from construction, a change of language needs
 * no widget to be rebuilt. No signal is connected here.
 */
#include "report/TCF_RExpedicao.h"

#include "report/CompanyComboBox.h"
#include "report/DateEdit.h"
#include "report/RadioGroup.h"

#include "controls/TNumEdit.h"
#include "forms/WindowStyle.h"
#include "session/Language.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace report {

using namespace Qt::StringLiterals;

namespace {

// Shared by the check boxes, edits and search buttons. With the page spacing of 2, one filter row
// starts 23 + 2 = 25 pixels below the last.
constexpr int RowHeight = 23;
// Each filter row is a layout of its own, so nothing but this common width lines up the edits of
// different rows.
constexpr int CheckBoxWidth = 130;
constexpr int CodeWidth = 80;

// The magnifier of the search buttons.
QIcon searchIcon()
{
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(forms::WindowStyle::navy(), 2));
    painter.drawEllipse(QRectF(2, 2, 8, 8));
    painter.setPen(QPen(forms::WindowStyle::navy(), 3, Qt::SolidLine, Qt::RoundCap));
    // The handle starts just where the ring ends. The ring's centre is (6, 6) and its outer radius
    // 4 + 1 = 5; the point (10.5, 10.5) lies about 6.4 from that centre, and the round cap reaches
    // 1.5 back, to about 4.9.
    painter.drawLine(QPointF(10.5, 10.5), QPointF(14, 14));
    return QIcon(pixmap);
}

} // namespace

QString TCF_RExpedicao::catalogName()
{
    // A copy on the heap: the list of catalogs outlives this library.
    return QString::fromLatin1("report");
}

TCF_RExpedicao::TCF_RExpedicao(QWidget* owner) : forms::TF_Print_Form5(owner)
{
    // Registered before the retranslateUi() call at the end of the constructor, whose tr() lookups
    // need the catalog.
    session::Language::instance().addCatalog(catalogName());
    setObjectName(u"F_RExpedicao"_s);
    auto* page = new QVBoxLayout;
    page->setContentsMargins(10, 8, 10, 8);
    page->setSpacing(2);
    // The base form's layout must be a box layout, since the page is nested in it with
    // addLayout(). That call also makes the base layout the owner of the page.
    qobject_cast<QBoxLayout*>(layout())->addLayout(page);
    // The order of these four calls is the order of the sections on the page.
    createCompanySelector(page);
    createFilters(page);
    createOptions(page);
    createBottomPanel(page);
    // The title and column choice follow the options at once; a taller
    // window grows below them, a wider one widens the name labels and the
    // title.
    page->addStretch();
    // The limits are widened before resize(), because Qt clamps a new size to the minimum and
    // maximum in force. A fixed size left by the base form would otherwise win.
    setMinimumSize(Width, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(Width, AnalyticHeight);
    // The report's data also leaves through the export dialog.
    B_Exportar->show();
    // Has to come last, as it dereferences the controls made by all four creators. The class is
    // named because a constructor runs its own version in any case, not that of a derived class.
    TCF_RExpedicao::retranslateUi();
}

// The controls are children of the form or of its bottom panel, so Qt deletes them; rangeLabels_
// holds plain pointers and frees nothing.
TCF_RExpedicao::~TCF_RExpedicao() = default;

void TCF_RExpedicao::createCompanySelector(QVBoxLayout* page)
{
    auto* row = new QHBoxLayout;
    Label9 = new QLabel(this);
    Label9->setObjectName(u"Label9"_s);
    Label9->setFixedWidth(CheckBoxWidth);
    DBLookupComboBox1 = new CompanyComboBox(this);
    DBLookupComboBox1->setObjectName(u"DBLookupComboBox1"_s);
    DBLookupComboBox1->setFixedHeight(RowHeight);
    row->addWidget(Label9);
    row->addWidget(DBLookupComboBox1, 1);
    page->addLayout(row);
    page->addSpacing(6);
}

void TCF_RExpedicao::createFilters(QVBoxLayout* page)
{
    // Each entry holds the addresses of four member pointers, which the loop fills in. Entries
    // stand in page order, which is not the order of the numbers in the names: the first row gets
    // nEdit6 and Label10, the second nEdit1 and Label1.
    const struct
    {
        QCheckBox** box;
        const char* boxName;
        controls::TNumEdit** edit;
        const char* editName;
        QToolButton** button;
        const char* buttonName;
        QLabel** label;
        const char* labelName;
    } codes[] = {
        {&cbRegiao, "cbRegiao", &nEdit6, "nEdit6", &B_Regiao, "B_Regiao", &Label10, "Label10"},
        {&cbRomaneio, "cbRomaneio", &nEdit1, "nEdit1", &B_Romaneio, "B_Romaneio", &Label1,
         "Label1"},
        {&cbPedido, "cbPedido", &nEdit2, "nEdit2", &B_Pedido, "B_Pedido", &Label2, "Label2"},
        {&cbAgente, "cbAgente", &nEdit5, "nEdit5", &B_Agente, "B_Agente", &Label8, "Label8"},
        {&cbCliente, "cbCliente", &nEdit4, "nEdit4", &B_Cliente, "B_Cliente", &Label6, "Label6"},
        {&cbProduto, "cbProduto", &nEdit3, "nEdit3", &B_Produto, "B_Produto", &Label3, "Label3"},
    };
    // Creation order is also Qt's default tab order, so Tab goes from a check box to its edit and
    // on to the next row's check box. The search buttons take no focus and are skipped.
    for (const auto& c : codes) {
        QHBoxLayout* row = filterRow(page, *c.box, QString::fromLatin1(c.boxName));
        row->addWidget(*c.edit = codeEdit(QString::fromLatin1(c.editName)));
        row->addWidget(*c.button = searchButton(QString::fromLatin1(c.buttonName)));
        // The stretch of 1 gives the name label the width left over by the fixed-size controls
        // before it.
        row->addWidget(*c.label = nameLabel(QString::fromLatin1(c.labelName)), 1);
    }

    QHBoxLayout* row = filterRow(page, cbLinhas, u"cbLinhas"_s);
    row->addWidget(sEdit1 = textEdit(u"sEdit1"_s, 240));
    row->addWidget(B_Linhas = searchButton(u"B_Linhas"_s));
    // With no name label to take up the spare width, the stretch keeps the controls together at
    // the left.
    row->addStretch();

    row = filterRow(page, cbCaixa, u"cbCaixa"_s);
    row->addWidget(sEdit4 = textEdit(u"sEdit4"_s, 240));
    row->addStretch();

    row = filterRow(page, cbOp, u"cbOp"_s);
    row->addWidget(nEdit7 = codeEdit(u"nEdit7"_s));
    row->addWidget(b_Op = searchButton(u"b_Op"_s));
    row->addWidget(Label12 = nameLabel(u"Label12"_s), 1);

    // The movement range alone asks for a time of day as well; the other three take plain dates.
    const struct
    {
        QCheckBox** box;
        const char* boxName;
        DateEdit** from;
        const char* fromName;
        DateEdit** to;
        const char* toName;
        bool withTime;
    } ranges[] = {
        {&cbProducao, "cbProducao", &VarnelDateTimeEdit1, "VarnelDateTimeEdit1",
         &VarnelDateTimeEdit2, "VarnelDateTimeEdit2", false},
        {&CbEtiqueta, "CbEtiqueta", &cxDateEtiquetaInicial, "cxDateEtiquetaInicial",
         &cxDateEtiquetaFinal, "cxDateEtiquetaFinal", false},
        {&cbMovimento, "cbMovimento", &VarnelDateTimeEdit3, "VarnelDateTimeEdit3",
         &VarnelDateTimeEdit4, "VarnelDateTimeEdit4", true},
        {&cbFaturamento, "cbFaturamento", &VarnelDateTimeEdit5, "VarnelDateTimeEdit5",
         &VarnelDateTimeEdit6, "VarnelDateTimeEdit6", false},
    };
    // Both edits are made before addRange() places them, start first, so Tab reaches the start of
    // the range before its end.
    for (const auto& r : ranges) {
        row = filterRow(page, *r.box, QString::fromLatin1(r.boxName));
        *r.from = dateEdit(QString::fromLatin1(r.fromName), r.withTime);
        *r.to = dateEdit(QString::fromLatin1(r.toName), r.withTime);
        addRange(row, *r.from, *r.to);
    }

    row = filterRow(page, cbUnidadeFabril, u"cbUnidadeFabril"_s);
    // A plant code is three characters: the edit is about that wide.
    row->addWidget(sEdit2 = textEdit(u"sEdit2"_s, 36));
    row->addStretch();

    row = filterRow(page, cbLoteAbate, u"cbLoteAbate"_s);
    row->addWidget(nEdit8 = codeEdit(u"nEdit8"_s));
    row->addWidget(B_LoteAbate = searchButton(u"B_LoteAbate"_s));
    row->addWidget(Label13 = nameLabel(u"Label13"_s), 1);
}

void TCF_RExpedicao::createOptions(QVBoxLayout* page)
{
    page->addSpacing(8);
    auto* row = new QHBoxLayout;
    // The group is told its number of items here, and retranslateUi() names exactly those indexes:
    // 0 to 2 here, 0 and 1 for rdgQuebra.
    rgTipoImpressaoNovo = new RadioGroup(u"rgTipoImpressaoNovo"_s, 3, this);
    rgTipoImpressaoNovo->setFixedSize(330, 42);
    rgTipoImpressaoNovo->setItemIndex(0);
    auto* options = new QVBoxLayout;
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    cbCodRastreabilidade = new QCheckBox(this);
    cbCodRastreabilidade->setObjectName(u"cbCodRastreabilidade"_s);
    cbTodasEmpresas = new QCheckBox(this);
    cbTodasEmpresas->setObjectName(u"cbTodasEmpresas"_s);
    // This box and cbListarCaixas concern the recall print, as their tooltips say. They start
    // disabled because the group starts at item 0, the analytic one.
    cbTodasEmpresas->setEnabled(false);
    cbListarCaixas = new QCheckBox(this);
    cbListarCaixas->setObjectName(u"cbListarCaixas"_s);
    cbListarCaixas->setEnabled(false);
    options->addWidget(CheckBox1);
    options->addWidget(cbCodRastreabilidade);
    options->addWidget(cbTodasEmpresas);
    options->addWidget(cbListarCaixas);
    row->addWidget(rgTipoImpressaoNovo);
    row->addSpacing(16);
    row->addLayout(options, 1);
    page->addLayout(row);

    rdgQuebra = new RadioGroup(u"rdgQuebra"_s, 2, this);
    rdgQuebra->setFixedSize(220, 42);
    rdgQuebra->setItemIndex(0);
    // A hidden widget takes no room in a Qt layout, so the bottom panel sits 42 + 2 = 44 pixels
    // higher until the group is shown.
    rdgQuebra->hide();
    page->addWidget(rdgQuebra);
}

void TCF_RExpedicao::createBottomPanel(QVBoxLayout* page)
{
    pnlBottom = new QFrame(this);
    pnlBottom->setObjectName(u"pnlBottom"_s);
    auto* grid = new QGridLayout(pnlBottom);
    grid->setContentsMargins(0, 4, 0, 0);
    lblNomeRelatorio = new QLabel(pnlBottom);
    lblNomeRelatorio->setObjectName(u"lblNomeRelatorio"_s);
    EdtNomeRelatorio = new QLineEdit(pnlBottom);
    EdtNomeRelatorio->setObjectName(u"EdtNomeRelatorio"_s);
    EdtNomeRelatorio->setFixedHeight(RowHeight);
    lblColuna = new QLabel(pnlBottom);
    lblColuna->setObjectName(u"lblColuna"_s);
    cxColuna = new QComboBox(pnlBottom);
    cxColuna->setObjectName(u"cxColuna"_s);
    // Two empty entries hold the places for retranslateUi(): setItemText() changes an existing
    // item and does nothing for an index that is absent.
    cxColuna->addItem(QString());
    cxColuna->addItem(QString());
    cxColuna->setFixedSize(160, RowHeight);
    grid->addWidget(lblNomeRelatorio, 0, 0);
    grid->addWidget(EdtNomeRelatorio, 0, 1);
    grid->addWidget(lblColuna, 1, 0);
    // Aligned left, the box keeps its place beside the caption when column 1 widens with the title
    // edit.
    grid->addWidget(cxColuna, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    page->addWidget(pnlBottom);
}

// --- the parts of a filter row -------------------------------------------------

QHBoxLayout* TCF_RExpedicao::filterRow(QVBoxLayout* page, QCheckBox*& box, const QString& name)
{
    // The row has no parent until page->addLayout() takes it over. The box is passed by reference,
    // so the caller's member is set before the caller adds the rest of the row.
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    box = new QCheckBox(this);
    box->setObjectName(name);
    box->setFixedSize(CheckBoxWidth, RowHeight);
    row->addWidget(box);
    page->addLayout(row);
    return row;
}

// Like the other factories below, this returns a child of the form that is not yet in a layout;
// the caller stores the pointer and adds it to a row.
controls::TNumEdit* TCF_RExpedicao::codeEdit(const QString& name)
{
    auto* edit = new controls::TNumEdit(this);
    edit->setObjectName(name);
    // Codes: whole numbers without thousands separators.
    edit->setDecimals(0);
    edit->setShowSeparator(false);
    edit->setFixedSize(CodeWidth, RowHeight);
    return edit;
}

QToolButton* TCF_RExpedicao::searchButton(const QString& name)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(searchIcon());
    button->setFixedSize(RowHeight, RowHeight);
    button->setAutoRaise(true);
    // A click on the button leaves the keyboard focus where it was, for instance in the code edit
    // beside it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The label starts empty, and retranslateUi() does not touch it, so a name on show survives a
// change of language.
QLabel* TCF_RExpedicao::nameLabel(const QString& name)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, forms::WindowStyle::navy());
    label->setPalette(palette);
    return label;
}

DateEdit* TCF_RExpedicao::dateEdit(const QString& name, bool withTime)
{
    auto* edit = new DateEdit(withTime ? DateEdit::Kind::DateTime : DateEdit::Kind::Date, this);
    edit->setObjectName(name);
    // The longest row, with times, needs 130 for the check box, 130 + 16 + 130 for the range and
    // three gaps of 4, which makes 418 pixels; a plain date range needs 358.
    edit->setFixedSize(withTime ? 130 : 100, RowHeight);
    return edit;
}

QLineEdit* TCF_RExpedicao::textEdit(const QString& name, int width)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setFixedSize(width, RowHeight);
    return edit;
}

void TCF_RExpedicao::addRange(QHBoxLayout* row, DateEdit* from, DateEdit* to)
{
    auto* between = new QLabel(this);
    between->setAlignment(Qt::AlignCenter);
    between->setFixedWidth(16);
    // These labels have no member or object name of their own; the list is how retranslateUi()
    // finds them again.
    rangeLabels_ << between;
    row->addWidget(from);
    row->addWidget(between);
    row->addWidget(to);
    row->addStretch();
}

// --- texts ----------------------------------------------------------------------

void TCF_RExpedicao::retranslateUi()
{
    forms::TF_Print_Form5::retranslateUi();
    // Set after the base form's texts, so this title replaces any that the base puts there.
    setWindowTitle(tr("Relatório de Expedição"));
    Label9->setText(tr("Empresa"));
    cbRegiao->setText(tr("Região"));
    cbRomaneio->setText(tr("Romaneio"));
    cbPedido->setText(tr("Pedido"));
    cbAgente->setText(tr("Agente"));
    cbCliente->setText(tr("Cliente"));
    cbProduto->setText(tr("Produto"));
    cbLinhas->setText(tr("Linhas"));
    cbCaixa->setText(tr("No. Caixa"));
    cbOp->setText(tr("Ordem de Produção"));
    cbProducao->setText(tr("Produção"));
    CbEtiqueta->setText(tr("Embalagem"));
    cbMovimento->setText(tr("Movimento"));
    cbFaturamento->setText(tr("Faturamento"));
    cbUnidadeFabril->setText(tr("Unid. Fabril"));
    cbLoteAbate->setText(tr("Lote de Abate"));
    // as_const keeps the loop from detaching the implicitly shared list, which a non-const begin()
    // could copy.
    for (QLabel* between : std::as_const(rangeLabels_))
        between->setText(tr("a"));
    // A date refused names its field: the filter and which end of it.
    const std::pair<QCheckBox*, std::pair<DateEdit*, DateEdit*>> ranges[] = {
        {cbProducao, {VarnelDateTimeEdit1, VarnelDateTimeEdit2}},
        {CbEtiqueta, {cxDateEtiquetaInicial, cxDateEtiquetaFinal}},
        {cbMovimento, {VarnelDateTimeEdit3, VarnelDateTimeEdit4}},
        {cbFaturamento, {VarnelDateTimeEdit5, VarnelDateTimeEdit6}},
    };
    for (const auto& [box, range] : ranges) {
        // Built from the check box's text, so the boxes must be translated first. For cbProducao
        // in Portuguese this gives "Produção, data inicial".
        range.first->setCaption(tr("%1, data inicial").arg(box->text()));
        range.second->setCaption(tr("%1, data final").arg(box->text()));
    }
    rgTipoImpressaoNovo->setTitle(tr("Tipo de Impressão"));
    rgTipoImpressaoNovo->setItemText(0, tr("Analítico"));
    rgTipoImpressaoNovo->setItemText(1, tr("Sintético"));
    rgTipoImpressaoNovo->setItemText(2, tr("Recolhimento"));
    rdgQuebra->setTitle(tr("Quebra por"));
    rdgQuebra->setItemText(0, tr("Linha"));
    rdgQuebra->setItemText(1, tr("Pedido"));
    CheckBox1->setText(tr("Imprimir Observação nos Pedidos"));
    cbCodRastreabilidade->setText(tr("Imprimir Código de Rastreabilidade"));
    cbTodasEmpresas->setText(tr("Todas as empresas"));
    cbTodasEmpresas->setToolTip(
        tr("O recolhimento lista todas as empresas do usuário, não só a escolhida em Empresa"));
    cbListarCaixas->setText(tr("Listar caixas"));
    cbListarCaixas->setToolTip(tr("O recolhimento lista cada caixa com sua etiqueta e peso"));
    lblNomeRelatorio->setText(tr("Nome Relatório"));
    lblColuna->setText(tr("Nomenclatura coluna Desossa/Embalagem"));
    // Renaming the items in place keeps the current choice, which clearing and refilling the box
    // would lose.
    cxColuna->setItemText(0, tr("Desossa/Embalagem"));
    cxColuna->setItemText(1, tr("Data Produção"));
}

} // namespace report
