#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace scan {

/// A box the packing list shipped, as the analytic shipping-check report
/// lists it: what the plant recorded for the box and what its label must say.
struct ExpectedBox
{
    QString box;         ///< the box number as the report shows it (CAIXA)
    qint64 order = 0;    ///< NUMERO_PEDIDO
    qint64 product = 0;  ///< COD_PRODUTO
    QString productName; ///< DESC_PRODUTO
    QString line;        ///< CODIGO_LINHA
    QString lineName;    ///< DESCRICAO_LINHA
    double netKg = 0;    ///< PESO
    QDate production;    ///< PRODUCAO
    QDate expiry;        ///< VALIDADE; null when the box has no entry lot
    QString lot;         ///< ID_TABELA_PCP, the production table that packed it
};

/// What the discrepancy report heads with: the truck of the packing list.
struct PackingListHeader
{
    qint64 packingList = 0;
    QString plate;
    QString driver;
    QString seal;
    QString container;
};

/// A box of another packing list, as far as the user may know it.
struct BoxElsewhere
{
    bool exists = false;              ///< the plant shipped a box of this number
    std::optional<qint64> packingList; ///< its packing list, when the user may see its order
};

} // namespace scan
