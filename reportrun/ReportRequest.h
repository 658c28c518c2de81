#pragma once

#include "db/Value.h"

#include <QDateTime>
#include <QString>

namespace report {

/// The layout of the report (`rgTipoImpressaoNovo`): one line per shipped box,
/// totals per product, or the recall list of a slaughter lot (one line per
/// order, by customer).
enum class Layout { Analitico = 0, Sintetico = 1, Recolhimento = 2 };

/// A code filter: its check box and the code of its numeric edit (0 when the
/// box is unchecked or the edit is empty).
struct CodeFilter
{
    bool on = false;
    qint64 code = 0;
};

/// A filter typed as text: its check box and the text of its edit.
struct TextFilter
{
    bool on = false;
    QString text;
};

/// A range filter: its check box and the values of its two edits (dates at
/// midnight, or the date and time of the movement edits).
struct DateRange
{
    bool on = false;
    QDateTime from;
    QDateTime to;
};

/// The heading of the boning/packing date column (`cxColuna`).
enum class ColumnHeading { DesossaEmbalagem = 0, DataProducao = 1 };

/// What the person asked the shipping-check report for: the company, the
/// fifteen filters and the layout options, as the window reads them from its
/// controls once per action, the batch command from its options, and the
/// tests and benchmarks directly. What the database knows of the company and
/// the user (the order-entry mode, the rights) is not in it: the run reads
/// that itself (RunContext). The filters are listed once in filterTable().
struct ReportRequest
{
    db::Value company; ///< CODIGO_EMPRESA of the company in the selector
    Layout layout = Layout::Analitico;
    int breakBy = 0;                ///< rdgQuebra: 0 by product line, 1 by order
    bool traceability = false;      ///< cbCodRastreabilidade
    bool orderObservations = false; ///< CheckBox1
    QString title;                  ///< EdtNomeRelatorio: the report's title
    ColumnHeading columnHeading = ColumnHeading::DesossaEmbalagem; ///< cxColuna
    /// The recall list covers every company the user may work with, not
    /// only the one in the selector ("Todas as empresas").
    bool allCompanies = false;
    /// The recall list names every box of each order's product with its
    /// label and weight ("Listar caixas").
    bool boxLevel = false;

    CodeFilter region;          ///< cbRegiao, nEdit6: a sales region or team by the mode
    CodeFilter packingList;     ///< cbRomaneio, nEdit1
    CodeFilter order;           ///< cbPedido, nEdit2
    CodeFilter agent;           ///< cbAgente, nEdit5
    CodeFilter customer;        ///< cbCliente, nEdit4
    CodeFilter product;         ///< cbProduto, nEdit3
    TextFilter productLines;    ///< cbLinhas, sEdit1: codes joined by ","
    TextFilter box;             ///< cbCaixa, sEdit4
    CodeFilter productionOrder; ///< cbOp, nEdit7
    DateRange production;       ///< cbProducao, VarnelDateTimeEdit1 and 2
    DateRange packing;          ///< CbEtiqueta, cxDateEtiquetaInicial and Final
    DateRange movement;         ///< cbMovimento, VarnelDateTimeEdit3 and 4
    DateRange invoicing;        ///< cbFaturamento, VarnelDateTimeEdit5 and 6
    TextFilter plant;           ///< cbUnidadeFabril, sEdit2
    CodeFilter slaughterLot;    ///< cbLoteAbate, nEdit8: a slaughter-lot number
    /// The slaughter day that picks one lot among those of the same number
    /// (numbers start again over the years); null takes every lot of the
    /// number.
    QDate slaughterDate;

    bool synthetic() const { return layout == Layout::Sintetico; }
    bool recall() const { return layout == Layout::Recolhimento; }
};

} // namespace report
