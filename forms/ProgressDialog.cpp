/*
 * Drives one QProgressDialog through the stages of a long output. The stage methods turn their
 * counts into a label, a value and a maximum and hand them to step(), which updates the dialog,
 * shows it when due and lets pending events run. Each answers false once Cancel was pressed, and
 * the caller has to stop the output itself.
 */
#include "forms/ProgressDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <limits>

namespace forms {

namespace {
/// A short output finishes without a dialog flashing over the window.
constexpr int kShowAfterMilliseconds = 200;
} // namespace

struct ProgressDialog::Private
{
    std::unique_ptr<QProgressDialog> dialog;
    QElapsedTimer since;
};

ProgressDialog::ProgressDialog(QWidget* window, const QString& title)
    : d(std::make_unique<Private>())
{
    d->dialog = std::make_unique<QProgressDialog>(window);
    d->dialog->setObjectName(QStringLiteral("ProgressDialog"));
    d->dialog->setWindowTitle(title);
    d->dialog->setWindowModality(Qt::WindowModal);
    d->dialog->setCancelButtonText(tr("Cancelar"));
    // Shown by step(): the dialog's own estimate never shows a dialog whose
    // total is not known.
    d->dialog->setMinimumDuration(std::numeric_limits<int>::max());
    // Reaching the maximum must neither hide nor reset the dialog, since another stage may follow
    // the last page and a reset would clear the cancelled state.
    d->dialog->setAutoClose(false);
    d->dialog->setAutoReset(false);
    d->dialog->setRange(0, 0);
    d->dialog->setValue(0);
    d->dialog->hide();
    d->since.start();
}

ProgressDialog::~ProgressDialog() = default;

QProgressDialog* ProgressDialog::dialog() const
{
    return d->dialog.get();
}

bool ProgressDialog::cancelled() const
{
    return d->dialog->wasCanceled();
}

bool ProgressDialog::layingOut(int pages)
{
    return step(tr("Gerando página %1...").arg(pages), 0, 0);
}

bool ProgressDialog::writingPages(int done, int total)
{
    return step(tr("Página %1 de %2").arg(done).arg(total), done, total);
}

bool ProgressDialog::writingRows(qint64 rows, qint64 total)
{
    const QString text = tr("%1 linhas").arg(rows);
    // The dialog counts in int, so an unknown total or one above 2147483647 shows as busy, with
    // the row count only in the label.
    if (total <= 0 || total > std::numeric_limits<int>::max())
        return step(text, 0, 0);
    return step(text, int(rows), int(total));
}

bool ProgressDialog::readingRows()
{
    return step(tr("Lendo os dados..."), 0, 0, true);
}

bool ProgressDialog::savingFile()
{
    return step(tr("Gravando o arquivo..."), 0, 0);
}

bool ProgressDialog::step(const QString& text, int value, int maximum, bool now)
{
    QProgressDialog& dialog = *d->dialog;
    dialog.setLabelText(text);
    if (dialog.maximum() != maximum)
        dialog.setRange(0, maximum);
    // A busy dialog (no maximum) still needs a changing value to show up.
    dialog.setValue(maximum == 0 ? (dialog.value() + 1) % 2 : value);
    // Cancelling hides the dialog; without the wasCanceled() test a later step would bring it
    // back.
    if (!dialog.isVisible() && !dialog.wasCanceled() &&
        (now || d->since.hasExpired(kShowAfterMilliseconds)))
        dialog.show();
    // A click on Cancel is delivered here at the latest, so the answer is read afterwards.
    QApplication::processEvents();
    return !dialog.wasCanceled();
}

} // namespace forms
