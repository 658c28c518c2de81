// The print action of the shipping-check window: the request read from the
// controls once, the window's run, and the hand-over to the output step.
#include "report/TF_RExpedicao.h"

#include "reportrun/ReportStatements.h"

#include "db/Query.h"
#include "forms/SilentAbort.h"
#include "session/TDataModule_Library.h"

#include <QScopeGuard>
#include <QToolButton>

namespace report {

using namespace Qt::StringLiterals;
using Kind = forms::MessageDialog::Kind;

void TF_RExpedicao::B_ImprimeClick(QObject* Sender)
{
    TCF_RExpedicao::B_ImprimeClick(Sender);
    prepareRun();
    // The run's database state lasts as long as its output: the preview and
    // the print dialog are modal.
    const auto release = qScopeGuard([this] { run_->release(); });
    output(*run_, Sender, Sender == B_Imprime);
}

// Everything up to the output step, for the print action and the export:
// the request as the controls hold it now, checked and run by the window's
// run; a refusal is shown here and ends the action.
void TF_RExpedicao::prepareRun()
{
    if (const std::optional<RunMessage> refused = run_->prepare(currentFilters()))
        stop(*refused);
}

void TF_RExpedicao::message(Kind kind, const QString& text)
{
    forms::MessageDialog::show(this, kind, text);
}

// Tells the clerk why the report cannot run, puts the cursor where the fault
// is, and ends the action.
void TF_RExpedicao::stop(const RunMessage& refusal)
{
    const Kind kind = refusal.kind == RunMessage::Kind::Information ? Kind::Information
                      : refusal.kind == RunMessage::Kind::Error     ? Kind::Error
                                                                    : Kind::Warning;
    message(kind, refusal.text);
    if (refusal.field) {
        if (QWidget* focus = controlOf(*refusal.field))
            focus->setFocus();
    }
    throw forms::SilentAbort();
}

// The shipped-items check a code field runs when it is left: the run's own
// statement, in the company and the user's regions or teams, with the run's
// message.
void TF_RExpedicao::CheckShippedItems(double packingList, double order)
{
    db::Query q(session::dataBase());
    statements::shippedItems(packingList, order, selectedCompany(), regionMode()).applyTo(q);
    q.open();
    if (!q.eof())
        return;
    message(Kind::Error,
            ShippingCheckRun::tr("Atenção! O Romaneio ou Pedido não possui itens expedidos. Por "
                                 "favor, verifique!"));
    throw forms::SilentAbort();
}

} // namespace report
