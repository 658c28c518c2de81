// The slaughter-lot summary that ends both layouts: the lots behind the
// shipped goods, under the same filters, company and permissions as the
// report.
#include "report/TF_RExpedicao.h"

#include "report/ReportQueryAssembly.h"

#include "db/Query.h"
#include "session/TDataModule_Library.h"

namespace report {

void TF_RExpedicao::OpenSlaughterLotSummary()
{
    Q_ResumoAbate.reset();
    Statement statement;
    statement.lines = ReportQueryAssembly::summaryBaseText();
    const ReportFilters filters = currentFilters();
    ReportQueryAssembly::appendSummaryFilters(statement, filters);
    ReportQueryAssembly::appendSummaryPermission(statement, filters);
    ReportQueryAssembly::appendSummaryTail(statement);
    summaryStatement_ = statement;
    Q_ResumoAbate = std::make_unique<db::Query>(session::dataBase());
    statement.applyTo(*Q_ResumoAbate);
    Q_ResumoAbate->open();
}

} // namespace report
