#include "report/TF_RExpedicao.h"

#include "report/CompanyComboBox.h"
#include "report/DateEdit.h"
#include "report/RadioGroup.h"
#include "reportrun/FilterTable.h"
#include "reportrun/ReportStatements.h"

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

// The control of the window that the filter table names; nullptr for none.
template <typename T> T* childOf(const QWidget* window, const char16_t* name)
{
    return name ? window->findChild<T*>(QString::fromUtf16(name)) : nullptr;
}

} // namespace

// One filter's controls, found by the names the filter table gives them.
struct TF_RExpedicao::FilterControls
{
    const FilterEntry* entry;
    QCheckBox* box;
    QList<QWidget*> values;
    QToolButton* button = nullptr;
    controls::TNumEdit* code = nullptr;
    QLabel* name = nullptr;
    QLineEdit* text = nullptr;
    DateEdit* from = nullptr;
    DateEdit* to = nullptr;
};

TF_RExpedicao::TF_RExpedicao(QWidget* owner)
    : TCF_RExpedicao(owner), run_(std::make_unique<ShippingCheckRun>(session::dataBase()))
{
    setObjectName(u"F_RExpedicao"_s);
    // A closed modeless window is only hidden: it stays the module's until unload.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Both buttons run the one print action, which tells them apart by the sender.
    EventoVisualizaFilho = [this](QObject* sender) { B_ImprimeClick(sender); };
    EventoImprimeFilho = [this](QObject* sender) { B_ImprimeClick(sender); };
    for (controls::TNumEdit* code :
         {nEdit1, nEdit2, nEdit3, nEdit4, nEdit5, nEdit6, nEdit7, nEdit8})
        code->setValue(0);
    cbRomaneio->setChecked(true);
    setReportTitle();
    filtroDigitacaoPedido_ = u"R"_s;
    connectHandlers();
    connectLookups();
    createScanButton();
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
                           cbCliente, cbLinhas, cbFaturamento, cbUnidadeFabril, CbEtiqueta,
                           cbLoteAbate})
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
    setReportTitle();
    showBreakChoice();
    focusFirstField();
}

// The clerk types straight away: the cursor starts in the first field that
// is open, the packing list's in a fresh window.
void TF_RExpedicao::focusFirstField()
{
    for (const FilterControls& filter : filterControls()) {
        if (filter.box->isChecked() && !filter.values.isEmpty() &&
            filter.values.first()->isEnabled()) {
            filter.values.first()->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Q_Empresa: the companies the user may work with, listed by their composed
// name "( 1) LEGAL NAME", which orders them by code.
void TF_RExpedicao::openCompanies()
{
    db::Query q(session::dataBase());
    statements::companies().applyTo(q);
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
    statements::regionPermission().applyTo(q);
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

void TF_RExpedicao::DBLookupComboBox1CloseUp(QObject*)
{
    LoadOrderEntryFilter(selectedCompany().toDouble());
}

void TF_RExpedicao::LoadOrderEntryFilter(double company)
{
    {
        db::Query q(session::dataBase());
        statements::orderEntryFilter(company).applyTo(q);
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
    retranslateScanButton();
    captionRegionFilter();
    if (EdtNomeRelatorio->text() == defaultTitle_)
        setReportTitle();
    if (!cbRegiao->isChecked())
        Label10->setText(tr("<Todas>"));
}

// --- filter controls --------------------------------------------------------------

std::vector<TF_RExpedicao::FilterControls> TF_RExpedicao::filterControls() const
{
    std::vector<FilterControls> all;
    for (const FilterEntry& entry : filterTable()) {
        FilterControls c{&entry, childOf<QCheckBox>(this, entry.box), {}};
        c.values << childOf<QWidget>(this, entry.edit);
        if (entry.edit2)
            c.values << childOf<QWidget>(this, entry.edit2);
        c.button = childOf<QToolButton>(this, entry.button);
        c.name = childOf<QLabel>(this, entry.label);
        if (entry.kind == FilterEntry::Kind::Code)
            c.code = childOf<controls::TNumEdit>(this, entry.edit);
        if (entry.kind == FilterEntry::Kind::Text)
            c.text = childOf<QLineEdit>(this, entry.edit);
        if (entry.kind == FilterEntry::Kind::Range) {
            c.from = childOf<DateEdit>(this, entry.edit);
            c.to = childOf<DateEdit>(this, entry.edit2);
        }
        all.push_back(c);
    }
    return all;
}

// A range's fault is in its dates; any other filter's in its check box.
QWidget* TF_RExpedicao::controlOf(Filter filter) const
{
    const FilterEntry& entry = filterEntry(filter);
    return childOf<QWidget>(this, entry.kind == FilterEntry::Kind::Range ? entry.edit : entry.box);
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
        // A range keeps its dates while unchecked.
        if (filter.code)
            filter.code->setValue(0);
        // The unticked region filter reports every region the user may see.
        if (filter.name)
            filter.name->setText(filter.entry->id == Filter::Region ? tr("<Todas>") : QString());
        if (filter.text)
            filter.text->clear();
    }
    if (!cbLoteAbate->isChecked()) {
        chosenLotNumber_ = 0;
        chosenLotDay_ = QDate();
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

// A production order is reported in the analytic layout and the recall
// list, which join the production-table items; the synthetic layout gives
// way to the analytic one and stays out of reach while the filter is on.
void TF_RExpedicao::cbOpClick(QObject*)
{
    UpdateFilterControls();
    const bool op = cbOp->isChecked();
    if (op && rgTipoImpressaoNovo->itemIndex() == 1)
        rgTipoImpressaoNovo->setItemIndex(0);
    if (auto* synthetic = findChild<QWidget*>(u"rgTipoImpressaoNovo_1"_s))
        synthetic->setEnabled(!op);
}

Layout TF_RExpedicao::chosenLayout() const
{
    switch (rgTipoImpressaoNovo->itemIndex()) {
    case 1:
        return Layout::Sintetico;
    case 2:
        return Layout::Recolhimento;
    default:
        return Layout::Analitico;
    }
}

ReportRequest TF_RExpedicao::currentFilters() const
{
    const auto dateOf = [](const DateEdit* edit) {
        return edit->kind() == DateEdit::Kind::Date ? QDateTime(edit->date(), QTime(0, 0))
                                                    : edit->dateTime();
    };
    ReportRequest f;
    f.company = selectedCompany();
    f.layout = chosenLayout();
    f.breakBy = std::max(rdgQuebra->itemIndex(), 0);
    f.traceability = cbCodRastreabilidade->isChecked();
    f.orderObservations = CheckBox1->isChecked();
    f.allCompanies = f.recall() && cbTodasEmpresas->isChecked();
    f.boxLevel = f.recall() && cbListarCaixas->isChecked();
    f.title = EdtNomeRelatorio->text();
    f.columnHeading = cxColuna->currentIndex() == 1 ? ColumnHeading::DataProducao
                                                    : ColumnHeading::DesossaEmbalagem;
    for (const FilterControls& c : filterControls()) {
        const bool on = c.box->isChecked();
        switch (c.entry->kind) {
        case FilterEntry::Kind::Code:
            f.*c.entry->code = CodeFilter{on, qint64(std::llround(c.code->value()))};
            break;
        case FilterEntry::Kind::Text:
            f.*c.entry->text = TextFilter{on, c.text->text()};
            break;
        case FilterEntry::Kind::Range:
            f.*c.entry->range = DateRange{on, dateOf(c.from), dateOf(c.to)};
            break;
        }
    }
    // The day chosen in the lookup holds while the field keeps its lot.
    if (f.slaughterLot.on && f.slaughterLot.code == chosenLotNumber_)
        f.slaughterDate = chosenLotDay_;
    return f;
}

// --- layout ---------------------------------------------------------------------

// The synthetic layout has no box number to filter by.
void TF_RExpedicao::rgTipoImpressaoNovoClick(QObject*)
{
    if (rgTipoImpressaoNovo->itemIndex() == 1 && cbCaixa->isChecked()) {
        cbCaixa->setChecked(false);
        sEdit4->clear();
    }
    UpdateFilterControls();
}

// The clerk's own title gives way to the layout's.
void TF_RExpedicao::cxRadioGroup1PropertiesChange(QObject*)
{
    // Only the recall list covers several companies or lists its boxes.
    const bool recall = chosenLayout() == Layout::Recolhimento;
    cbTodasEmpresas->setEnabled(recall);
    cbListarCaixas->setEnabled(recall);
    showBreakChoice();
    setReportTitle();
}

void TF_RExpedicao::setReportTitle()
{
    defaultTitle_ = ShippingCheckRun::defaultTitle(chosenLayout());
    EdtNomeRelatorio->setText(defaultTitle_);
}

// The break choice takes its room from the window, not from the filters:
// the window grows or shrinks by its height, from the height the clerk gave it.
void TF_RExpedicao::showBreakChoice()
{
    const bool synthetic = rgTipoImpressaoNovo->itemIndex() == 1;
    if (rdgQuebra->isVisibleTo(this) == synthetic)
        return;
    rdgQuebra->setVisible(synthetic);
    const int change = SyntheticHeight - AnalyticHeight;
    resize(width(), height() + (synthetic ? change : -change));
}

// --- close ------------------------------------------------------------------------

void TF_RExpedicao::closeEvent(QCloseEvent* event)
{
    forms::ExceptionHandler::run([this] { FormClose(this); });
    TCF_RExpedicao::closeEvent(event);
}

// The report's rows and the summary's are let go with the window: a hidden
// window holds no result, no statement and no transaction on the session.
void TF_RExpedicao::FormClose(QObject*)
{
    run_->release();
}

} // namespace report
