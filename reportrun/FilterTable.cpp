/*
 * Holds the fixed description of each report filter: its caption, widget names, column
 * expressions, parameter names and the member of ReportRequest that carries its state. Code that
 * works on filters can go through filterTable() or take one row with filterEntry() instead of
 * naming each filter. A row's kind selects which of its three member pointers is valid, and on()
 * relies on that to read the filter's switch from a request.
 */
#include "reportrun/FilterTable.h"

namespace report {

namespace {

using Kind = FilterEntry::Kind;

// Captions are translated in this context.
constexpr char context[] = "report::FilterTable";

// Rows are found by position, so each must stand at the place given by its Filter value; a new one
// also needs the array size raised here and in filterTable(). The last values are the member
// pointers in the order code, text, range: a Code row fills the first, a Text row puts one nullptr
// before its own and a Range row two. The plant expressions take the last three characters of the
// box number: with nine characters, SUBSTR starts at 7 and reads 3.
const std::array<FilterEntry, 15> table = {{
    {Filter::Region, Kind::Code, QT_TRANSLATE_NOOP("report::FilterTable", "Região"), u"regiao",
     u"cbRegiao", u"nEdit6", nullptr, u"B_Regiao", u"Label10", false, false,
     u"PED.SEQUENCIAL_REGIAO_VENDA", u"V.SEQUENCIAL_REGIAO_VENDA", u"SEQUENCIAL_REGIAO_VENDA",
     u"ID_EQUIPE_VENDA", &ReportRequest::region},
    {Filter::PackingList, Kind::Code, QT_TRANSLATE_NOOP("report::FilterTable", "Romaneio"),
     u"romaneio", u"cbRomaneio", u"nEdit1", nullptr, u"B_Romaneio", u"Label1", true, false,
     u"PED.SEQUENCIAL_ROMANEIO", u"V.SEQUENCIAL_ROMANEIO", u"SEQ_ROM", nullptr,
     &ReportRequest::packingList},
    {Filter::Order, Kind::Code, QT_TRANSLATE_NOOP("report::FilterTable", "Pedido"), u"pedido",
     u"cbPedido", u"nEdit2", nullptr, u"B_Pedido", u"Label2", true, false,
     u"PED.SEQUENCIAL_PEDIDO", u"V.SEQUENCIAL_PEDIDO", u"SEQ_PED", nullptr,
     &ReportRequest::order},
    {Filter::Agent, Kind::Code, QT_TRANSLATE_NOOP("report::FilterTable", "Agente"), u"agente",
     u"cbAgente", u"nEdit5", nullptr, u"B_Agente", u"Label8", true, false,
     u"rep.codigo_representante", u"V.codigo_representante", u"cod_rep", nullptr,
     &ReportRequest::agent},
    {Filter::Customer, Kind::Code, QT_TRANSLATE_NOOP("report::FilterTable", "Cliente"),
     u"cliente", u"cbCliente", u"nEdit4", nullptr, u"B_Cliente", u"Label6", true, false,
     u"CLI.CODIGO_CLIENTE", u"V.CODIGO_CLIENTE", u"COD_CLI", nullptr, &ReportRequest::customer},
    {Filter::Product, Kind::Code, QT_TRANSLATE_NOOP("report::FilterTable", "Produto"),
     u"produto", u"cbProduto", u"nEdit3", nullptr, u"B_Produto", u"Label3", true, false,
     u"DECODE(PRM.EXIBE_PROD_EXPEDICAO, 1, PRD_EXP.CODIGO_PRODUTO, PRD_PED.CODIGO_PRODUTO)",
     u"V.CODIGO_PRODUTO", u"COD_PROD", nullptr, &ReportRequest::product},
    {Filter::ProductLines, Kind::Text, QT_TRANSLATE_NOOP("report::FilterTable", "Linhas"),
     u"linhas", u"cbLinhas", u"sEdit1", nullptr, u"B_Linhas", nullptr, true, false,
     u"LIN.CODIGO_LINHA", u"V.CODIGO_LINHA", u"LINHA_", nullptr, nullptr,
     &ReportRequest::productLines},
    {Filter::Box, Kind::Text, QT_TRANSLATE_NOOP("report::FilterTable", "No. Caixa"), u"caixa",
     u"cbCaixa", u"sEdit4", nullptr, nullptr, nullptr, true, false, u"IPL.NUMERO_CAIXA",
     u"V.NUMERO_CAIXA", u"CAIXA", nullptr, nullptr, &ReportRequest::box},
    {Filter::ProductionOrder, Kind::Code,
     QT_TRANSLATE_NOOP("report::FilterTable", "Ordem de Produção"), u"op", u"cbOp", u"nEdit7",
     nullptr, u"b_Op", u"Label12", true, false, u"ITPCP.ID_TABELA_PCP", u"V.ID_TABELA_PCP",
     u"ID_TABELA_PCP", nullptr, &ReportRequest::productionOrder},
    {Filter::Production, Kind::Range, QT_TRANSLATE_NOOP("report::FilterTable", "Produção"),
     u"producao", u"cbProducao", u"VarnelDateTimeEdit1", u"VarnelDateTimeEdit2", nullptr,
     nullptr, true, false, u"LE.DATA_IMPRESSA", u"V.DATA_IMPRESSA", nullptr, nullptr, nullptr,
     nullptr, &ReportRequest::production},
    {Filter::Packing, Kind::Range, QT_TRANSLATE_NOOP("report::FilterTable", "Embalagem"),
     u"etiqueta", u"CbEtiqueta", u"cxDateEtiquetaInicial", u"cxDateEtiquetaFinal", nullptr,
     nullptr, true, false, u"LE.DATA_ETIQUETA", u"V.DATA_ETIQUETA", u"DT_ETQ_INI",
     u"DT_ETQ_FIM", nullptr, nullptr, &ReportRequest::packing},
    {Filter::Movement, Kind::Range, QT_TRANSLATE_NOOP("report::FilterTable", "Movimento"),
     u"movimento", u"cbMovimento", u"VarnelDateTimeEdit3", u"VarnelDateTimeEdit4", nullptr,
     nullptr, true, true, u"IPL.DATA_MOVIMENTACAO", u"V.DATA_MOVIMENTACAO", u"DT_MOVIM_INI",
     u"DT_MOVIM_FIM", nullptr, nullptr, &ReportRequest::movement},
    {Filter::Invoicing, Kind::Range, QT_TRANSLATE_NOOP("report::FilterTable", "Faturamento"),
     u"faturamento", u"cbFaturamento", u"VarnelDateTimeEdit5", u"VarnelDateTimeEdit6", nullptr,
     nullptr, true, false, u"PED.DATA_FATURAMENTO", u"V.DATA_FATURAMENTO", u"DT_FATURA_INI",
     u"DT_FATURA_FIM", nullptr, nullptr, &ReportRequest::invoicing},
    {Filter::Plant, Kind::Text, QT_TRANSLATE_NOOP("report::FilterTable", "Unid. Fabril"),
     u"unidade", u"cbUnidadeFabril", u"sEdit2", nullptr, nullptr, nullptr, true, false,
     u"SUBSTR(IPL.NUMERO_CAIXA,(LENGTH(IPL.NUMERO_CAIXA) - 2), 3)",
     u"SUBSTR(V.NUMERO_CAIXA,(LENGTH(V.NUMERO_CAIXA) - 2), 3)", u"UNID_FABRIL", nullptr, nullptr,
     &ReportRequest::plant},
    // The box's entry lot, quartered from carcasses of the slaughter lot: the
    // column is the box, the parameters the lot's number and slaughter day.
    {Filter::SlaughterLot, Kind::Code, QT_TRANSLATE_NOOP("report::FilterTable", "Lote de Abate"),
     u"lote", u"cbLoteAbate", u"nEdit8", nullptr, u"B_LoteAbate", u"Label13", true, false,
     u"IPL.ID_ITEM_PEDIDO_LOTE", u"V.NUMERO_CAIXA", u"LOTE_ABATE", u"DATA_ABATE_LOTE",
     &ReportRequest::slaughterLot},
}};

} // namespace

// Looks only at the switch of the filter, not at whether a value was entered. The kind must agree
// with the pointer the row fills, since using a null member pointer is undefined.
bool FilterEntry::on(const ReportRequest& filters) const
{
    switch (kind) {
    case Kind::Code:
        // The parentheses are needed because the dot before "on" binds tighter than the
        // member-pointer operator.
        return (filters.*code).on;
    case Kind::Text:
        return (filters.*text).on;
    case Kind::Range:
        return (filters.*range).on;
    }
    // Reached only by a kind outside the three cases, which then counts as switched off.
    return false;
}

QString FilterEntry::translatedCaption() const
{
    // The table keeps the source text, merely marked for translation, so the caption follows the
    // translator installed at the time of the call. The context must stay equal to the one written
    // in the table's QT_TRANSLATE_NOOP entries, or the lookup falls back to the source text.
    return QCoreApplication::translate(context, caption);
}

// The reference is to the constant table itself, which lives as long as the program, so callers
// may keep pointers to its rows.
const std::array<FilterEntry, 15>& filterTable()
{
    return table;
}

const FilterEntry& filterEntry(Filter id)
{
    // Uses the value of the id as the index and does not compare it with the id stored in the row,
    // so a row out of order would be returned for the wrong filter.
    return table[std::size_t(id)];
}

} // namespace report
