#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace engine {
class Report;
}

namespace scan {

/// The engine template of the discrepancy report, its captions in the
/// module's language. Not part of the library's API.
class DiscrepancyLayout
{
    Q_DECLARE_TR_FUNCTIONS(scan::DiscrepancyLayout)

public:
    /// What the header and the totals print.
    struct Header
    {
        QString packingList, plate, driver, seal, container, clerk, station, started, ended,
            state, reason;
        QString expected, scanned, missing, expectedKg, scannedKg;
    };

    /// The pipeline the report reads its lines from: SECAO (a number that
    /// orders and breaks the sections), SECAO_NOME, CAIXA, PEDIDO, PRODUTO,
    /// DETALHE, HORA, ESTACAO and UM (1, which the sections count).
    static QString pipeline();
    /// The report's template with \a header in place. Throws engine::Error.
    static std::unique_ptr<engine::Report> report(const Header& header);
};

} // namespace scan
