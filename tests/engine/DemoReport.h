// The demonstration template over tables in memory: orders of boxes with
// weights, and the slaughter lots behind them.
#pragma once

#include "tests/engine/EngineTestSupport.h"

#include <QDateTime>

namespace enginetest {

struct DemoReport
{
    /// \a orders orders of \a boxesPerOrder boxes each; \a lots lot lines.
    DemoReport(int orders, int boxesPerOrder, int lots = 2)
        : report(engine::Report::load(u":/templates/demo.json"_s)),
          boxes({u"PEDIDO"_s, u"PRODUTO"_s, u"DESCRICAO"_s, u"PESO"_s, u"MOVIMENTACAO"_s,
                 u"OBSERVACAO"_s}),
          lotRows({u"DATA_PRODUCAO"_s, u"NUMERO_LOTE"_s, u"MENOR_DATA_VALIDADE"_s})
    {
        for (int o = 1; o <= orders; ++o) {
            for (int b = 1; b <= boxesPerOrder; ++b) {
                boxes.append(
                    {qint64(1000 + o), qint64(b), u"Produto nº %1 ção"_s.arg(b), 1234.5 * b,
                     QDateTime(QDate(2024, 5, 10), QTime(b % 2 ? 0 : 14, 30 * (b % 2 ? 0 : 1))),
                     o == 1 ? QVariant(u"Entregar pela manhã"_s) : QVariant()});
            }
        }
        for (int l = 1; l <= lots; ++l)
            lotRows.append({u"0%1/05/2024"_s.arg(l), qint64(500 + l),
                            QDateTime(QDate(2024, 8, 1), QTime(0, 0))});
        report->setDataSource(u"boxes"_s, &boxes);
        report->setDataSource(u"lots"_s, &lotRows);
    }

    std::unique_ptr<engine::Report> report;
    engine::MemoryDataSource boxes;
    engine::MemoryDataSource lotRows;
};

} // namespace enginetest
