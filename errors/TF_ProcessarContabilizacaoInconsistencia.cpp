#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"

#include "engine/Document.h"
#include "forms/ReportViewer.h"

#include "errors/ErrorStatements.h"
#include "errors/GridColumns.h"

#include "session/DatabaseRoutines.h"
#include "session/ModuleFormat.h"
#include "session/TDataModule_Library.h"

#include "db/Query.h"
#include "engine/Item.h"
#include "engine/Report.h"
#include "forms/DataGrid.h"
#include "forms/ExceptionHandler.h"
#include "output/QueryDataSource.h"
#include "forms/QueryTableModel.h"
#include "forms/ToolBarStrip.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

namespace errors {

namespace {

// The module's short-date pattern (day, month, year: d, m, y) as Qt writes it.
QString qtDatePattern(QString pattern)
{
    return pattern.replace(u'm', u'M');
}

} // namespace

struct TF_ProcessarContabilizacaoInconsistencia::Private
{
    explicit Private(db::Connection& connection) : query(connection), rows(query), source(query) {}

    db::Query query;
    forms::QueryTableModel rows;
    output::QueryDataSource source;
    GridColumns columns;
    std::unique_ptr<engine::Report> report;
};

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : forms::TF_Single_Form5(parent),
      ToolButton1(Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"))),
      B_Imprime(Panel_ToolBar->addButton(QStringLiteral("B_Imprime"))),
      cxGrid1(new forms::DataGrid(this)), cxGrid1DBTableView1Footer(new QLabel(this)),
      d(std::make_unique<Private>(session::dataBase()))
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(885, 560);
    connect(B_Imprime, &QToolButton::clicked, this,
            [this] { forms::ExceptionHandler::run([this] { B_ImprimeClick(B_Imprime); }); });

    setUpGrid();

    d->report = engine::Report::load(QStringLiteral(":/errors/Relatorio.json"));
    d->report->setDataSource(QStringLiteral("Q_Relatorio"), &d->source);
    d->report->setBeforePrint([this] { RelatorioBeforePrint(); });

    TF_ProcessarContabilizacaoInconsistencia::retranslateUi();
    FormCreate(this);
}

void TF_ProcessarContabilizacaoInconsistencia::setUpGrid()
{
    d->columns.setSourceModel(&d->rows);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(&d->columns);
    cxGrid1->verticalHeader()->hide();
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    layout()->addWidget(cxGrid1);

    auto* footer = new QFrame(this);
    footer->setObjectName(QStringLiteral("cxGrid1Footer"));
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(cxGrid1->frameWidth(), 2, 0, 2);
    cxGrid1DBTableView1Footer->setObjectName(QStringLiteral("cxGrid1DBTableView1Footer"));
    cxGrid1DBTableView1Footer->setFixedWidth(76); // under "Empresa"
    footerLayout->addWidget(cxGrid1DBTableView1Footer);
    footerLayout->addStretch();
    layout()->addWidget(footer);
    connect(&d->rows, &QAbstractItemModel::modelReset, this, [this] { updateFooter(); });
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // The grid outlives the rows it shows by a moment: let go of them first.
    cxGrid1->setModel(nullptr);
}

db::Query& TF_ProcessarContabilizacaoInconsistencia::Q_Inconsistencia()
{
    return d->query;
}

forms::QueryTableModel& TF_ProcessarContabilizacaoInconsistencia::DS_Inconsistencia()
{
    return d->rows;
}

engine::Report& TF_ProcessarContabilizacaoInconsistencia::Relatorio()
{
    return *d->report;
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    forms::TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    d->columns.setColumns({
        {QStringLiteral("CODIGO_EMPRESA"), tr("Empresa")},
        {QStringLiteral("DATA"), tr("Data")},
        {QStringLiteral("CHAVE"), tr("Chave")},
        {QStringLiteral("ESPECIE"), tr("Espécie")},
        {QStringLiteral("DOCUMENTO"), tr("Documento")},
        {QStringLiteral("DESCRICAO"), tr("Descrição")},
    });
    const int widths[] = {76, 74, 69, 126, 146};
    for (int c = 0; c < int(std::size(widths)); ++c)
        cxGrid1->horizontalHeader()->resizeSection(c, widths[c]);
    updateFooter();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject* Sender)
{
    forms::TF_Single_Form5::FormCreate(Sender);
    d->query.sql() = statements::inconsistencyListing();
    d->rows.reopen();
    sEmpresaContabil = session::CompanyName(double(session::CurrentCompany()));
    const QString pattern = qtDatePattern(session::shortDateFormat());
    const QString from = session::ServerDateTime().toString(pattern);
    sPeriodoContabil = from + QStringLiteral(" a ") + session::ServerDateTime().toString(pattern);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*)
{
    const std::unique_ptr<engine::Document> document = d->report->generate();
    QPrinter printer(QPrinter::HighResolution);
    forms::ReportViewer::setUpPrinter(printer, *document);
    if (forms::ReportViewer::execPrintDialog(printer, document->pageCount(), this))
        forms::ReportViewer::printDocument(*document, printer);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    if (engine::Item* empresa = d->report->findItem(QStringLiteral("pplbEmpresa")))
        empresa->text = sEmpresaContabil;
    if (engine::Item* periodo = d->report->findItem(QStringLiteral("pplbPeriodo")))
        periodo->text = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::updateFooter()
{
    // The footer's number format "Total:,0": the count with thousands separators.
    cxGrid1DBTableView1Footer->setText(tr("Total:") +
                                       QLocale().toString(qint64(d->rows.rowCount())));
    cxGrid1DBTableView1Footer->setFixedWidth(76);
}

} // namespace errors
