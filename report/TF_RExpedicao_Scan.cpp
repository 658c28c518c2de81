/*
 * Adds a toolbar button, also reached by F8, that starts a load check for the packing list typed
 * in the window. The click handler validates the number, releases the report run, opens the check
 * and hands it to a modal window. A missing number or a refused check ends in a warning, with no
 * window opened.
 */
#include "report/TF_RExpedicao.h"

#include "scan/LoadingCheck.h"
#include "scanwindow/ScanWindow.h"

#include "controls/TNumEdit.h"
#include "forms/ExceptionHandler.h"
#include "forms/ToolBarStrip.h"
#include "session/TDataModule_Library.h"

#include <QCheckBox>
#include <QShortcut>
#include <QSysInfo>
#include <QToolButton>

#include <cmath>

namespace report {

using namespace Qt::StringLiterals;

void TF_RExpedicao::createScanButton()
{
    B_Conferir = Panel_ToolBar->addButton(u"B_Conferir"_s);
    connect(B_Conferir, &QToolButton::clicked, this,
            [this] { forms::ExceptionHandler::run([this] { B_ConferirClick(B_Conferir); }); });
    auto* key = new QShortcut(QKeySequence(Qt::Key_F8), this);
    // Going through the button's click gives F8 the same error handling, and a disabled button
    // ignores the key too.
    connect(key, &QShortcut::activated, B_Conferir, &QToolButton::click);
    retranslateScanButton();
}

void TF_RExpedicao::retranslateScanButton()
{
    // Texts can only be set once createScanButton has made the button.
    if (!B_Conferir)
        return;
    B_Conferir->setText(tr("&Conferir"));
    B_Conferir->setToolTip(tr("Conferir a carga do romaneio com o leitor de etiquetas (F8)"));
}

// The clerk types the packing list here, as for its report, and checks the
// truck's load against it; the check's own window does the rest.
void TF_RExpedicao::B_ConferirClick(QObject*)
{
    // An unticked filter counts as 0, so a number left in the field is not used.
    const qint64 packingList = cbRomaneio->isChecked() ? std::llround(nEdit1->value()) : 0;
    if (packingList <= 0) {
        // Ticked for the clerk, so that the number typed next is read on the following click.
        cbRomaneio->setChecked(true);
        message(forms::MessageDialog::Kind::Warning, tr("Informe o romaneio a conferir."));
        nEdit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The check writes on the session: no report rows stay open under it.
    run().release();
    scan::CheckRequest request;
    request.company = selectedCompany();
    request.packingList = packingList;
    request.station = QSysInfo::machineHostName();
    request.settings = scan::CheckSettings::fromSettings();
    std::unique_ptr<scan::LoadingCheck> check;
    try {
        check = scan::LoadingCheck::open(session::dataBase(), request);
    } catch (const scan::CheckRefused& refused) {
        message(forms::MessageDialog::Kind::Warning, refused.message());
        return;
    }
    // The window takes over the check, and exec returns only when it closes, so both can live in
    // this scope.
    scanwindow::ScanWindow window(std::move(check), scanwindow::StationSettings::fromSettings(), this);
    window.exec();
}

} // namespace report
