#include "report/TF_RExpedicao.h"

#include "report/CompanyComboBox.h"
#include "report/DateEdit.h"
#include "report/RadioGroup.h"
#include "report/ReportQueryAssembly.h"

#include "db/Query.h"
#include "controls/TNumEdit.h"
#include "forms/ExceptionHandler.h"
#include "session/DatabaseRoutines.h"
#include "session/TDataModule_Library.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cmath>

namespace report {

using namespace Qt::StringLiterals;

namespace {

// The menu colour of the ERP's desktop, in which a filter's unusable value
// controls are painted.
const QColor menuColour(240, 240, 240);

void setUsable(QWidget* control, bool usable)
{
    control->setEnabled(usable);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base,
                     usable ? QApplication::palette(control).color(QPalette::Base) : menuColour);
    control->setPalette(palette);
}

} // namespace

// One filter's controls, as UpdateFilterControls treats them.
struct TF_RExpedicao::FilterControls
{
    QCheckBox* box;
    QList<QWidget*> values;
    QToolButton* button = nullptr;
    controls::TNumEdit* code = nullptr;
    QLabel* name = nullptr;
    QLineEdit* text = nullptr;
};

TF_RExpedicao::TF_RExpedicao(QWidget* owner) : TCF_RExpedicao(owner)
{
    setObjectName(u"F_RExpedicao"_s);
    // A closed modeless window is only hidden: it stays the module's until unload.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Both buttons run the one print action, which tells them apart by the sender.
    EventoVisualizaFilho = [this](QObject* sender) { B_ImprimeClick(sender); };
    EventoImprimeFilho = [this](QObject* sender) { B_ImprimeClick(sender); };
    for (controls::TNumEdit* code : {nEdit1, nEdit2, nEdit3, nEdit4, nEdit5, nEdit6, nEdit7})
        code->setValue(0);
    cbRomaneio->setChecked(true);
    EdtNomeRelatorio->setText(tr("Conferência de Expedição - Analítico"));
    filtroDigitacaoPedido_ = u"R"_s;
    connectHandlers();
    connectLookups();
    UpdateFilterControls();
}

TF_RExpedicao::~TF_RExpedicao() = default;

void TF_RExpedicao::connectHandlers()
{
    using Handler = void (TF_RExpedicao::*)(QObject*);
    // Qt delivers these from inside its event handling: failures go to the
    // module's error handler there.
    const auto on = [this](QObject* sender, Handler handler) {
        return [this, sender, handler] {
            forms::ExceptionHandler::run([&] { (this->*handler)(sender); });
        };
    };
    for (QCheckBox* box : {cbRomaneio, cbPedido, cbProduto, cbProducao, cbCaixa, cbMovimento,
                           cbCliente, cbLinhas, cbFaturamento, cbUnidadeFabril, CbEtiqueta})
        connect(box, &QCheckBox::toggled, this, on(box, &TF_RExpedicao::cbRomaneioClick));
    connect(cbAgente, &QCheckBox::toggled, this, on(cbAgente, &TF_RExpedicao::cbAgenteClick));
    connect(cbRegiao, &QCheckBox::toggled, this, on(cbRegiao, &TF_RExpedicao::cbRegiaoClick));
    connect(cbOp, &QCheckBox::toggled, this, on(cbOp, &TF_RExpedicao::cbOpClick));
    connect(DBLookupComboBox1, &CompanyComboBox::closeUp, this,
            on(DBLookupComboBox1, &TF_RExpedicao::DBLookupComboBox1CloseUp));
    connect(rgTipoImpressaoNovo, &RadioGroup::clicked, this,
            on(rgTipoImpressaoNovo, &TF_RExpedicao::rgTipoImpressaoNovoClick));
    connect(rdgQuebra, &RadioGroup::clicked, this,
            on(rdgQuebra, &TF_RExpedicao::rgTipoImpressaoNovoClick));
    connect(rgTipoImpressaoNovo, &RadioGroup::changed, this,
            on(rgTipoImpressaoNovo, &TF_RExpedicao::cxRadioGroup1PropertiesChange));
    connect(cxColuna, &QComboBox::currentIndexChanged, this,
            on(cxColuna, &TF_RExpedicao::cxColunaPropertiesChange));
}

void TF_RExpedicao::ShowReportWindow(bool modal)
{
    if (!modal) {
        show();
        return;
    }
    const QDateTime server = session::ServerDateTime();
    QDateTime local = QDateTime::currentDateTime();
    // The server keeps whole seconds; so does the comparison. More than three
    // hours (0.125 of a day) apart in either direction refuses the window.
    local.setTime(QTime(local.time().hour(), local.time().minute(), local.time().second()));
    if (std::abs(server.secsTo(local)) > 3 * 3600) {
        forms::MessageDialog::show(
            this, forms::MessageDialog::Kind::Warning,
            tr("Data/hora do servidor é muito diferente do computador local."));
        return;
    }
    exec();
}

// --- show: companies, permission, mode ------------------------------------------

void TF_RExpedicao::FormShow(QObject* Sender)
{
    TCF_RExpedicao::FormShow(Sender);
    openCompanies();
    openPermission();
    LoadOrderEntryFilter(double(session::CurrentCompany()));
    selectCompany(session::CurrentCompany());
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    for (DateEdit* edit :
         {VarnelDateTimeEdit1, VarnelDateTimeEdit2, cxDateEtiquetaInicial, cxDateEtiquetaFinal,
          VarnelDateTimeEdit3, VarnelDateTimeEdit4, VarnelDateTimeEdit5, VarnelDateTimeEdit6})
        edit->setDateTime(today);
    UpdateFilterControls();
    EdtNomeRelatorio->setText(rgTipoImpressaoNovo->itemIndex() != 0
                                  ? tr("Conferência de Expedição - Sintético")
                                  : tr("Conferência de Expedição - Analítico"));
    showBreakChoice();
}

// Q_Empresa: the companies the user may work with, listed by their composed
// name "( 1) LEGAL NAME", which orders them by code.
void TF_RExpedicao::openCompanies()
{
    db::Query q(session::dataBase());
    q.sql() = {u"select * from("_s,
               u"select codigo_empresa,"_s,
               u"       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,"_s,
               u"       uf,"_s,
               u"       cidade ||' - ' ||uf cidade,"_s,
               u"       razao_social nome_empresa"_s,
               u"from zetra_fis.empresa"_s,
               u"where zetra.permissao_empresa(empresa.codigo_empresa) = 1"_s,
               u")order by razao_social"_s};
    q.open();
    const QSignalBlocker quiet(DBLookupComboBox1);
    DBLookupComboBox1->clear();
    for (; !q.eof(); q.next())
        DBLookupComboBox1->addItem(q.field(u"RAZAO_SOCIAL"_s).toString(),
                                   q.field(u"CODIGO_EMPRESA"_s).toInt());
}

// Q_Permissao: the user's flag for seeing every sales region.
void TF_RExpedicao::openPermission()
{
    db::Query q(session::dataBase());
    q.sql() = {u"SELECT VISUALIZAR_REGIOES"_s, u"  FROM ZETRA_RH.FUNCIONARIO"_s,
               u" WHERE USERNAME = USER"_s};
    q.open();
    visualizarRegioes_ = q.eof() ? db::Value() : q.value(0);
}

// The selector follows the session's company. A company the user may not
// choose leaves the list on its first company, which is the one the report
// then uses, and so the one shown.
void TF_RExpedicao::selectCompany(qint64 company)
{
    const int index = DBLookupComboBox1->findData(company);
    DBLookupComboBox1->setCurrentIndex(index >= 0 ? index : 0);
}

db::Value TF_RExpedicao::selectedCompany() const
{
    if (DBLookupComboBox1->currentIndex() < 0)
        return {};
    return double(DBLookupComboBox1->currentData().toLongLong());
}

QString TF_RExpedicao::selectedCompanyName() const
{
    return DBLookupComboBox1->currentText();
}

void TF_RExpedicao::DBLookupComboBox1CloseUp(QObject*)
{
    LoadOrderEntryFilter(selectedCompany().toDouble());
}

void TF_RExpedicao::LoadOrderEntryFilter(double company)
{
    {
        db::Query q(session::dataBase());
        q.sql() = {u" select /*PRG #344*/ p.filtro_digitacao_pedido "_s,
                   u"   from zetra_ven.parametros p                 "_s,
                   u"  where p.codigo_empresa = :codigo_empresa     "_s};
        q.bind(u"codigo_empresa"_s, company);
        q.open();
        // A company without its parameter row works by sales region.
        filtroDigitacaoPedido_ =
            q.eof() ? u"R"_s : q.field(u"filtro_digitacao_pedido"_s).toString();
    }
    captionRegionFilter();
}

bool TF_RExpedicao::regionMode() const
{
    return filtroDigitacaoPedido_ == u"R"_s;
}

void TF_RExpedicao::captionRegionFilter()
{
    cbRegiao->setText(regionMode() ? tr("Região") : tr("Equipe"));
}

void TF_RExpedicao::retranslateUi()
{
    TCF_RExpedicao::retranslateUi();
    captionRegionFilter();
}

// --- filter controls --------------------------------------------------------------

std::vector<TF_RExpedicao::FilterControls> TF_RExpedicao::filterControls() const
{
    return {
        {cbRegiao, {nEdit6}, B_Regiao, nEdit6, Label10},
        {cbRomaneio, {nEdit1}, B_Romaneio, nEdit1, Label1},
        {cbPedido, {nEdit2}, B_Pedido, nEdit2, Label2},
        {cbAgente, {nEdit5}, B_Agente, nEdit5, Label8},
        {cbCliente, {nEdit4}, B_Cliente, nEdit4, Label6},
        {cbProduto, {nEdit3}, B_Produto, nEdit3, Label3},
        {cbLinhas, {sEdit1}, B_Linhas, nullptr, nullptr, sEdit1},
        {cbCaixa, {sEdit4}, nullptr, nullptr, nullptr, sEdit4},
        {cbOp, {nEdit7}, b_Op, nEdit7, Label12},
        // A range keeps its dates while unchecked.
        {cbProducao, {VarnelDateTimeEdit1, VarnelDateTimeEdit2}},
        {CbEtiqueta, {cxDateEtiquetaInicial, cxDateEtiquetaFinal}},
        {cbMovimento, {VarnelDateTimeEdit3, VarnelDateTimeEdit4}},
        {cbFaturamento, {VarnelDateTimeEdit5, VarnelDateTimeEdit6}},
        {cbUnidadeFabril, {sEdit2}, nullptr, nullptr, nullptr, sEdit2},
    };
}

// An unchecked code filter always holds 0, which the lookups read as no
// narrowing.
void TF_RExpedicao::UpdateFilterControls()
{
    for (const FilterControls& filter : filterControls()) {
        const bool on = filter.box->isChecked();
        for (QWidget* value : filter.values)
            setUsable(value, on);
        if (filter.button)
            filter.button->setEnabled(on);
        if (on)
            continue;
        if (filter.code)
            filter.code->setValue(0);
        if (filter.name)
            filter.name->clear();
        if (filter.text)
            filter.text->clear();
    }
}

void TF_RExpedicao::cbRomaneioClick(QObject*)
{
    UpdateFilterControls();
}

void TF_RExpedicao::cbAgenteClick(QObject*)
{
    UpdateFilterControls();
}

void TF_RExpedicao::cbRegiaoClick(QObject*)
{
    UpdateFilterControls();
}

// A production order is reported only in the analytic layout, which joins
// the production-table items.
void TF_RExpedicao::cbOpClick(QObject*)
{
    UpdateFilterControls();
    if (cbOp->isChecked()) {
        rgTipoImpressaoNovo->setItemIndex(0);
        rgTipoImpressaoNovo->setEnabled(false);
    } else {
        rgTipoImpressaoNovo->setEnabled(true);
    }
}

ReportFilters TF_RExpedicao::currentFilters() const
{
    const auto code = [](const QCheckBox* box, const controls::TNumEdit* edit) {
        return CodeFilter{box->isChecked(), double(edit->value())};
    };
    const auto text = [](const QCheckBox* box, const QLineEdit* edit) {
        return TextFilter{box->isChecked(), edit->text()};
    };
    const auto range = [](const QCheckBox* box, const DateEdit* from, const DateEdit* to) {
        const auto value = [](const DateEdit* edit) {
            return edit->kind() == DateEdit::Kind::Date ? QDateTime(edit->date(), QTime(0, 0))
                                                        : edit->dateTime();
        };
        return DateRange{box->isChecked(), value(from), value(to)};
    };
    ReportFilters f;
    f.company = selectedCompany();
    f.regionMode = regionMode();
    f.layout = rgTipoImpressaoNovo->itemIndex() == 1 ? Layout::Sintetico : Layout::Analitico;
    f.breakBy = std::max(rdgQuebra->itemIndex(), 0);
    f.traceability = cbCodRastreabilidade->isChecked();
    f.orderObservations = CheckBox1->isChecked();
    f.region = code(cbRegiao, nEdit6);
    f.packingList = code(cbRomaneio, nEdit1);
    f.order = code(cbPedido, nEdit2);
    f.agent = code(cbAgente, nEdit5);
    f.customer = code(cbCliente, nEdit4);
    f.product = code(cbProduto, nEdit3);
    f.productLines = text(cbLinhas, sEdit1);
    f.box = text(cbCaixa, sEdit4);
    f.productionOrder = code(cbOp, nEdit7);
    f.production = range(cbProducao, VarnelDateTimeEdit1, VarnelDateTimeEdit2);
    f.packing = range(CbEtiqueta, cxDateEtiquetaInicial, cxDateEtiquetaFinal);
    f.movement = range(cbMovimento, VarnelDateTimeEdit3, VarnelDateTimeEdit4);
    f.invoicing = range(cbFaturamento, VarnelDateTimeEdit5, VarnelDateTimeEdit6);
    f.plant = text(cbUnidadeFabril, sEdit2);
    return f;
}

// --- layout ---------------------------------------------------------------------

void TF_RExpedicao::rgTipoImpressaoNovoClick(QObject*)
{
    switch (rgTipoImpressaoNovo->itemIndex()) {
    case 0:
        TextoSQL = ReportQueryAssembly::storedText(
            ReportQueryAssembly::variant(Layout::Analitico, regionMode(), false));
        Report = ReportTemplate::ppAnalitico;
        break;
    case 1:
        // The synthetic layout has no box number to filter by.
        if (cbCaixa->isChecked()) {
            cbCaixa->setChecked(false);
            sEdit4->clear();
        }
        TextoSQL = ReportQueryAssembly::storedText(ReportQueryAssembly::variant(
            Layout::Sintetico, regionMode(), cbCodRastreabilidade->isChecked()));
        Report = ReportTemplate::ppSintetico;
        break;
    default:
        break;
    }
    UpdateFilterControls();
}

// The clerk's own title gives way to the layout's.
void TF_RExpedicao::cxRadioGroup1PropertiesChange(QObject*)
{
    showBreakChoice();
    EdtNomeRelatorio->setText(rgTipoImpressaoNovo->itemIndex() == 0
                                  ? tr("Conferência de Expedição - Analítico")
                                  : tr("Conferência de Expedição - Sintético"));
}

void TF_RExpedicao::showBreakChoice()
{
    const bool synthetic = rgTipoImpressaoNovo->itemIndex() == 1;
    rdgQuebra->setVisible(synthetic);
    setFixedHeight(synthetic ? SyntheticHeight : AnalyticHeight);
}

void TF_RExpedicao::cxColunaPropertiesChange(QObject*)
{
    const QString heading =
        cxColuna->currentIndex() == 0 ? tr("Desossa/Embalagem") : tr("Data Produção");
    items_.setText(u"ppLabel16"_s, heading);
    items_.setText(u"ppLabel117"_s, heading);
}

// --- close ------------------------------------------------------------------------

void TF_RExpedicao::closeEvent(QCloseEvent* event)
{
    forms::ExceptionHandler::run([this] { FormClose(this); });
    TCF_RExpedicao::closeEvent(event);
}

// The report's rows and the summary's are let go with the window: a hidden
// window holds no result and no statement on the session.
void TF_RExpedicao::FormClose(QObject*)
{
    Q_Expedicao.reset();
    Q_ResumoAbate.reset();
}

const Statement* TF_RExpedicao::reportStatement() const
{
    return reportStatement_ ? &*reportStatement_ : nullptr;
}

const Statement* TF_RExpedicao::summaryStatement() const
{
    return summaryStatement_ ? &*summaryStatement_ : nullptr;
}

} // namespace report
