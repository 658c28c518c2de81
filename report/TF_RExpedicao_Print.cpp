// The print action of the shipping-check window: the checks of the filters,
// the shipped-items check, the report query and its template items, and the
// hand-over to the output step.
#include "report/TF_RExpedicao.h"

#include "report/DateEdit.h"
#include "report/RadioGroup.h"
#include "report/ReportQueryAssembly.h"

#include "db/Query.h"
#include "controls/TNumEdit.h"
#include "forms/SilentAbort.h"
#include "session/TDataModule_Library.h"

#include <QCheckBox>
#include <QToolButton>

#include <algorithm>

namespace report {

using namespace Qt::StringLiterals;
using Kind = forms::MessageDialog::Kind;

namespace {

QDateTime editValue(const DateEdit* edit)
{
    return edit->kind() == DateEdit::Kind::Date ? QDateTime(edit->date(), QTime(0, 0))
                                                : edit->dateTime();
}

} // namespace

void TF_RExpedicao::B_ImprimeClick(QObject* Sender)
{
    TCF_RExpedicao::B_ImprimeClick(Sender);
    ReportRun run = runReport(Sender);
    output(run);
}

// Everything up to the output step, for the print action and the export:
// the checks, the report query and the slaughter-lot summary.
ReportRun TF_RExpedicao::runReport(QObject* Sender)
{
    checkSelection();
    checkRanges();
    checkProductionOrder();
    if (nEdit1->value() != 0 || nEdit2->value() != 0)
        CheckShippedItems(double(nEdit1->value()), double(nEdit2->value()));

    // The layout's text and template; the synthetic layout drops the box filter.
    rgTipoImpressaoNovoClick(Sender);
    const ReportFilters filters = currentFilters();
    if (Q_Expedicao)
        Q_Expedicao->close();
    Statement statement;
    statement.lines = TextoSQL;
    ReportQueryAssembly::appendReportFilters(statement, filters);
    setColumnItems(filters);
    ReportQueryAssembly::appendGroupingTail(statement, filters);
    if (filters.synthetic())
        setSyntheticItems(filters);
    ReportQueryAssembly::bindReportParameters(statement, filters);
    openReportQuery(statement);

    OpenSlaughterLotSummary();
    return ReportRun{Sender, Sender == B_Imprime, *Report, *Q_Expedicao, *Q_ResumoAbate,
                     items_, displayFormats_};
}

void TF_RExpedicao::message(Kind kind, const QString& text)
{
    forms::MessageDialog::show(this, kind, text);
}

// Tells the clerk why the report cannot run, puts the cursor where the fault
// is, and ends the action.
void TF_RExpedicao::stop(Kind kind, const QString& text, QWidget* focus)
{
    message(kind, text);
    if (focus)
        focus->setFocus();
    throw forms::SilentAbort();
}

// --- checks, in the order the clerk meets them -------------------------------------

// The region or team filter alone would report every order of the company.
void TF_RExpedicao::checkSelection()
{
    const QCheckBox* const counted[] = {
        cbRomaneio,  cbPedido, cbCliente,     cbProduto,  cbCaixa,  cbOp,           cbProducao,
        cbMovimento, cbLinhas, cbFaturamento, CbEtiqueta, cbAgente, cbUnidadeFabril};
    if (std::none_of(std::begin(counted), std::end(counted),
                     [](const QCheckBox* box) { return box->isChecked(); }))
        stop(Kind::Warning, tr("É Necessário escolher uma das opções!!!"), cbRomaneio);
}

void TF_RExpedicao::checkRanges()
{
    const struct
    {
        QCheckBox* box;
        DateEdit* from;
        DateEdit* to;
        QString message;
    } ranges[] = {
        {cbProducao, VarnelDateTimeEdit1, VarnelDateTimeEdit2, tr("Data de Produção Inválida!!!")},
        {CbEtiqueta, cxDateEtiquetaInicial, cxDateEtiquetaFinal,
         tr("Data de Produção Inválida!!!")},
        {cbMovimento, VarnelDateTimeEdit3, VarnelDateTimeEdit4,
         tr("Data de Movimentação Inválida!!!")},
        {cbFaturamento, VarnelDateTimeEdit5, VarnelDateTimeEdit6,
         tr("Data de Faturamento Inválida!!!")},
    };
    for (const auto& range : ranges) {
        if (range.box->isChecked() && editValue(range.from) > editValue(range.to))
            stop(Kind::Warning, range.message, range.from);
    }
}

// A production order alone must name one: an empty number reads 0 as well.
void TF_RExpedicao::checkProductionOrder()
{
    const QCheckBox* const others[] = {cbRomaneio,    cbPedido,   cbCliente,   cbProduto,
                                       cbCaixa,       cbProducao, cbMovimento, cbLinhas,
                                       cbFaturamento, CbEtiqueta, cbAgente,    cbUnidadeFabril};
    const bool alone = std::none_of(std::begin(others), std::end(others),
                                    [](const QCheckBox* box) { return box->isChecked(); });
    if (cbOp->isChecked() && alone && nEdit7->value() == 0)
        stop(Kind::Warning,
             tr("É Necessário escolher mais uma das opções ou informar um número de Ordem de "
                "Produção!!!"),
             cbOp);
}

// The first half finds items whose order was invoiced into the packing list,
// the second items whose order is assigned to it; 0 stands for any.
void TF_RExpedicao::CheckShippedItems(double packingList, double order)
{
    {
        db::Query q(session::dataBase());
        q.sql() = {
            u" SELECT 1  "_s,
            u" FROM zetra_ven.item_pedido_lote ipl, "_s,
            u"        zetra_ven.item_pedido ip, "_s,
            u"        zetra_ven.pedido p, "_s,
            u"        zetra_ven.romaneio r, "_s,
            u"        zetra_mat.nota_saida n "_s,
            u"  WHERE ipl.sequencial_item_pedido = ip.sequencial_item_pedido "_s,
            u"    AND ip.sequencial_pedido       = p.sequencial_pedido "_s,
            u"    and p.sequencial_pedido        = n.sequencial_pedido "_s,
            u"    AND n.sequencial_romaneio      = r.sequencial_romaneio "_s,
            u"    AND p.sequencial_pedido        = DECODE(:sequencial_pedido, 0, "
            u"p.sequencial_pedido, :sequencial_pedido) "_s,
            u"    AND r.sequencial_romaneio      = DECODE(:sequencial_romaneio, 0, "
            u"r.sequencial_romaneio, :sequencial_romaneio) "_s,
            u"union all "_s,
            u" SELECT 1 "_s,
            u" FROM zetra_ven.item_pedido_lote ipl, "_s,
            u"        zetra_ven.item_pedido ip, "_s,
            u"        zetra_ven.pedido p, "_s,
            u"        zetra_ven.romaneio r "_s,
            u"  WHERE ipl.sequencial_item_pedido = ip.sequencial_item_pedido "_s,
            u"    AND ip.sequencial_pedido       = p.sequencial_pedido "_s,
            u"    AND p.sequencial_romaneio      = r.sequencial_romaneio "_s,
            u"    AND p.sequencial_pedido        = DECODE(:sequencial_pedido, 0, "
            u"p.sequencial_pedido, :sequencial_pedido) "_s,
            u"    AND r.sequencial_romaneio      = DECODE(:sequencial_romaneio, 0, "
            u"r.sequencial_romaneio, :sequencial_romaneio) "_s,
        };
        q.bind(u"sequencial_pedido"_s, order);
        q.bind(u"sequencial_romaneio"_s, packingList);
        q.open();
        if (!q.eof())
            return;
    }
    message(Kind::Error,
            tr("Atenção! O Romaneio ou Pedido não possui itens expedidos. Por favor, verifique!"));
    throw forms::SilentAbort();
}

// --- template items -----------------------------------------------------------------

// The expiry-date column prints the traceability code when asked to.
void TF_RExpedicao::setColumnItems(const ReportFilters& filters)
{
    items_.setVisible(u"ppRegion2"_s, false);
    const QString caption = filters.traceability ? tr("Rastreabilidade - Abate") : tr("Validade");
    const QString field = filters.traceability ? u"RASTREABILIDADE"_s : u"VALIDADE"_s;
    items_.setText(u"ppLabel95"_s, caption);
    items_.setText(u"ppLabel96"_s, caption);
    items_.setField(u"ppDBText19"_s, field);
    items_.setField(u"ppDBText20"_s, field);
}

// The packing list's observations, or the order's block with its customer,
// agent, driver and vehicle, head the synthetic report.
void TF_RExpedicao::setSyntheticItems(const ReportFilters& filters)
{
    if (filters.packingList.on && !filters.order.on) {
        items_.setVisible(u"ppRegion2"_s, filters.orderObservations);
        items_.setText(u"ppMemoObservacaoResumo"_s, QString());
        if (filters.orderObservations)
            items_.setText(u"ppMemoObservacaoResumo"_s,
                           BuildPackingListObservations(filters.packingList.code));
    }
    const std::pair<const char16_t*, const char16_t*> details[] = {
        {u"ppDBText31", u"CODIGO_CLIENTE"},
        {u"ppDBText32", u"RAZAO_CLIENTE"},
        {u"ppDBText34", u"CODIGO_AGENTE"},
        {u"ppDBText33", u"DESCRIÇÃO_AGENTE"},
        {u"ppDBText35", u"CODIGO_MOTORISTA"},
        {u"ppDBText36", u"MOTORISTA"},
        {u"ppDBText37", u"PLACA"},
        {u"ppDBText38", u"NUMERO_CONTAINER"},
    };
    const bool order = filters.order.on;
    items_.setVisible(u"ppRegion1"_s, order);
    items_.setTopInches(u"ppRegion1"_s, order ? 1.6771 : 0);
    items_.setBandHeightInches(u"ppHeaderBand2"_s, order ? 2.5104 : 1.6979);
    for (const auto& [item, column] : details)
        items_.setField(QString::fromUtf16(item), order ? QString::fromUtf16(column) : QString());
    if (order) {
        items_.setVisible(u"ppLabel141"_s, filters.orderObservations);
        items_.setVisible(u"ppDBMemo2"_s, filters.orderObservations);
    }
}

// Every order of the packing list gets its line, with or without an
// observation; the text ends with a line break.
QString TF_RExpedicao::BuildPackingListObservations(double packingList)
{
    db::Query q(session::dataBase());
    q.setSql(u"SELECT SEQUENCIAL_PEDIDO, TRIM(OBSERVACAO) OBSERVACAO FROM ZETRA_VEN.PEDIDO WHERE "
             u"SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ORDER BY SEQUENCIAL_PEDIDO ASC"_s);
    q.bind(u"SEQUENCIAL_ROMANEIO"_s, packingList);
    q.open();
    QString text;
    for (; !q.eof(); q.next())
        text += u"(Pedido: "_s + q.field(u"SEQUENCIAL_PEDIDO"_s).toString() + u") "_s +
                q.field(u"OBSERVACAO"_s).toString() + u"\r\n"_s;
    return text;
}

// --- the report query ---------------------------------------------------------------

// The query is made anew on the session of every run: the host may have
// attached another session since the last one.
void TF_RExpedicao::openReportQuery(const Statement& statement)
{
    Q_Expedicao = std::make_unique<db::Query>(session::dataBase());
    reportStatement_ = statement;
    statement.applyTo(*Q_Expedicao);
    Q_Expedicao->open();
    Q_ExpedicaoAfterOpen();
    if (Q_Expedicao->eof())
        stop(Kind::Information,
             tr("Não há nada para Imprimir ou Usuário sem permissões!") + u'\n' +
                 tr("Por favor verifique se seu usuário pode visualizar todas as regiões de venda "
                    "ou se tem permissão em pelo menos uma!"),
             nullptr);
}

void TF_RExpedicao::Q_ExpedicaoAfterOpen()
{
    displayFormats_.insert(u"PESO"_s, u"0.000"_s);
}

} // namespace report
