#pragma once

#include "forms/forms_export.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include <memory>

namespace forms {

/// The module's standard message boxes: the warning, error, information and
/// confirmation boxes with their captions and button texts in the active
/// interface language. A few messages carry their own caption instead.
class FORMS_EXPORT MessageDialog
{
    Q_DECLARE_TR_FUNCTIONS(forms::MessageDialog)

public:
    enum class Kind { Warning, Error, Information, Confirmation };

    /// Shows the box modally and returns the button pressed.
    static QMessageBox::StandardButton show(QWidget* parent, Kind kind, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            const QString& caption = {});

    /// The box show() runs, not yet shown; the caller owns it.
    static std::unique_ptr<QMessageBox> create(QWidget* parent, Kind kind, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               const QString& caption = {});

    /// The caption of a box of \a kind in the active language.
    static QString caption(Kind kind);
    /// The text of a standard button in the active language.
    static QString buttonText(QMessageBox::StandardButton button);
};

} // namespace forms
