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
/// button. The dialog appears once the output lasts 200 ms (at once before a
/// step that cannot report on its way, such as a query); the window keeps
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
    /// The rows' query is about to run, which may take long without a word
    /// in between: the dialog shows at once. False once cancelled.
    bool readingRows();
    /// Everything is written and the file is being finished and put in
    /// place; asked again just before it replaces the target. False once
    /// cancelled.
    bool savingFile();
    bool cancelled() const;

    /// The dialog, named "ProgressDialog", for the window's tests.
    QProgressDialog* dialog() const;

private:
    bool step(const QString& text, int value, int maximum, bool now = false);

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace forms
