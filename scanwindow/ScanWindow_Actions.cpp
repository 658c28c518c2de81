/*
 * Carries out the clerk's buttons: undo, finish, print and save. Each action runs inside
 * guarded(), so an error skips the rest of the action and becomes a message box. Undo and finish
 * change the check first and redraw afterwards through showChanges(); finish asks for a typed
 * reason when boxes are missing and for a plain yes otherwise. Print and save hand the check to
 * scan::DiscrepancyReport once the clerk's choices are known or its pages counted.
 */
#include "scanwindow/ScanWindow.h"

#include "scanwindow/FeedbackSound.h"
#include "scanwindow/FlashOverlay.h"
#include "scanwindow/ScanField.h"

#include "scan/DiscrepancyReport.h"
#include "scan/LoadingCheck.h"

#include "db/Error.h"
#include "engine/Document.h"
#include "engine/Error.h"
#include "files/FileError.h"
#include "forms/MessageDialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace scanwindow {

using namespace Qt::StringLiterals;
using forms::MessageDialog;

namespace {

// Runs a clerk's action on the check; a refusal or a failure is told in a
// message, and the check stays as it was stored.
template <typename Action> void guarded(QWidget* window, Action&& action)
{
    // Only these four kinds become messages; any other exception passes through to the caller.
    try {
        action();
    } catch (const scan::CheckRefused& e) {
        MessageDialog::show(window, MessageDialog::Kind::Warning, e.message());
    } catch (const db::Error& e) {
        MessageDialog::show(window, MessageDialog::Kind::Error, e.message());
    } catch (const engine::Error& e) {
        MessageDialog::show(window, MessageDialog::Kind::Error, e.message());
    } catch (const files::FileError& e) {
        MessageDialog::show(window, MessageDialog::Kind::Error, e.message());
    }
}

} // namespace

// The undo is a scan of its own, stored like any other: the journal keeps
// what was scanned and what was taken back.
void ScanWindow::undoLast()
{
    guarded(this, [this] {
        const std::optional<scan::Scan> undo = check_->undoLast();
        if (!undo) {
            showResult(Feedback::Warning, tr("Nada a desfazer"),
                       tr("Esta estação não tem leitura para desfazer."), {});
            sound_->play(Feedback::Warning);
            return;
        }
        shownSequence_ = std::max(shownSequence_, undo->sequence);
        lastScan_ = *undo;
        // An undo has no scanned bytes. Clearing the old ones keeps a later language change from
        // showing the previous box's label under the undo.
        lastRaw_.clear();
        showScanText(*undo, {});
        sound_->play(Feedback::Warning);
        flash_->flash(colourOf(Feedback::Warning));
        showChanges();
    });
}

void ScanWindow::finishCheck()
{
    guarded(this, [this] {
        // Looks at the stored check first, so that a box another station has loaded meanwhile is
        // not counted as missing. If this look fails, its error ends the action before anything is
        // finished.
        check_->refresh();
        const int missing = int(check_->missing().size());
        QString reason;
        if (missing > 0) {
            reason = askReason(missing);
            if (reason.isEmpty())
                return;
        } else if (MessageDialog::show(this, MessageDialog::Kind::Confirmation,
                                       tr("Encerrar a conferência do romaneio %1?")
                                           .arg(check_->packingList().packingList),
                                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
            return;
        }
        check_->finish(reason);
        showChanges();
        showFinished();
    });
}

QString ScanWindow::askReason(int missing)
{
    QInputDialog dialog(this);
    dialog.setObjectName(u"reasonDialog"_s);
    dialog.setWindowTitle(tr("Encerrar conferência"));
    dialog.setLabelText(tr("Falta(m) %n caixa(s) do romaneio. Motivo para encerrar assim:", nullptr,
                           missing));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(tr("&Encerrar"));
    dialog.setCancelButtonText(tr("&Voltar"));
    // Repeats until there is a reason or a cancel: blanks alone trim to nothing, bring the
    // warning, and the dialog opens again with its text still in it. An empty return therefore
    // means the clerk cancelled.
    while (dialog.exec() == QDialog::Accepted) {
        const QString reason = dialog.textValue().trimmed();
        if (!reason.isEmpty())
            return reason;
        MessageDialog::show(this, MessageDialog::Kind::Warning,
                            tr("Informe o motivo para encerrar com caixas faltando."));
    }
    return {};
}

// A finished check takes no more scans here; its report stays at hand.
void ScanWindow::showFinished()
{
    // May run many times, since showChanges() calls it after every change once the check is
    // finished; it only sets states and text, so a repeat gives the same window. Filter, print,
    // save and close stay enabled.
    scanField_->setEnabled(false);
    undoButton_->setEnabled(false);
    finishButton_->setEnabled(false);
    // Date and reason go into a single arg() call, which fills both places at once: a typed reason
    // that contains "%1" stays as typed.
    statusLabel_->setText(check_->reason().isEmpty()
                              ? tr("Conferência encerrada em %1.")
                                    .arg(QLocale().toString(check_->ended(), u"dd/MM/yyyy HH:mm"_s))
                              : tr("Conferência encerrada em %1: %2")
                                    .arg(QLocale().toString(check_->ended(), u"dd/MM/yyyy HH:mm"_s),
                                         check_->reason()));
}

void ScanWindow::printReport()
{
    guarded(this, [this] {
        // Laid out before the dialog opens, because the dialog takes its highest page number from
        // the report's page count.
        const std::unique_ptr<engine::Document> report = scan::DiscrepancyReport::layOut(*check_);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(report->pageLayout());
        printer.setDocName(tr("Divergências do romaneio %1").arg(check_->packingList().packingList));
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, report->pageCount());
        if (dialog.exec() != QDialog::Accepted)
            return;
        // QPrinter's fromPage() and toPage() are 0 when no range is set, so they are read only for
        // a chosen range.
        const bool range = printer.printRange() == QPrinter::PageRange;
        report->print(printer, range ? printer.fromPage() : 1, range ? printer.toPage() : -1);
    });
}

void ScanWindow::saveReport()
{
    guarded(this, [this] {
        const QString pdf = tr("Arquivo PDF (*.pdf)");
        const QString csv = tr("Arquivo CSV (*.csv)");
        QString chosen = pdf;
        QString path = QFileDialog::getSaveFileName(
            this, tr("Salvar divergências"),
            tr("divergencias-romaneio-%1.pdf").arg(check_->packingList().packingList),
            pdf + u";;"_s + csv, &chosen);
        if (path.isEmpty())
            return;
        // A typed name can overrule the filter: "lista.CSV" under the PDF filter is written as
        // CSV.
        const bool asCsv = chosen == csv || path.endsWith(u".csv"_s, Qt::CaseInsensitive);
        if (asCsv)
            scan::DiscrepancyReport::writeCsv(*check_, path);
        else
            scan::DiscrepancyReport::writePdf(*check_, path);
        statusLabel_->setText(tr("Divergências gravadas em %1").arg(path));
    });
}

} // namespace scanwindow
