#pragma once

#include "forms/forms_export.h"

#include <QString>

class QWidget;

namespace forms {

/// Opens a finished spreadsheet for the user in a program of the desktop.
class FORMS_EXPORT SpreadsheetOpener
{
public:
    /// Opens \a path with the desktop's program for its type; failing that,
    /// in a new window of the office suite (soffice, found on the PATH). When
    /// neither can be started, warns over \a window. The program is left
    /// running; the file stays as it is.
    static void OpenSpreadsheet(QWidget* window, const QString& path);
};

} // namespace forms
