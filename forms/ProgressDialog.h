#pragma once

#include "forms/forms_export.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace forms {

/// How far a long output has got (the report laid out, printed, written to
/// PDF or to a spreadsheet), in a dialog over the window with a Cancel
/// button. The dialog appears only when the output lasts; the window keeps
/// handling its events at every step, so the clerk can cancel at any time.
/// The output itself decides what a cancel leaves: never a file.
class FORMS_EXPORT ProgressDialog
{
    Q_DECLARE_TR_FUNCTIONS(forms::ProgressDialog)

public:
    /// A dialog titled \a title over \a window; not shown yet.
    ProgressDialog(QWidget* window, const QString& title);
    ~ProgressDialog();
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    /// Pages laid out so far, of a total not known yet. False once the clerk
    /// cancelled.
    bool layingOut(int pages);
    /// \a done of \a total pages printed or written. False once cancelled.
    bool writingPages(int done, int total);
    /// Rows written so far, of \a total (0: not known). False once cancelled.
    bool writingRows(qint64 rows, qint64 total = 0);
    bool cancelled() const;

    /// The dialog, named "ProgressDialog", for the window's tests.
    QProgressDialog* dialog() const;

private:
    bool step(const QString& text, int value, int maximum);

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace forms
