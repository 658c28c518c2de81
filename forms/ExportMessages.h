#pragma once

#include "forms/forms_export.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace forms {

/// The questions and messages of the exports to spreadsheet and PDF, in the
/// system's own words, each a modal box over \a parent.
class FORMS_EXPORT ExportMessages
{
    Q_DECLARE_TR_FUNCTIONS(forms::ExportMessages)

public:
    /// True when no file \a path exists, or the user agrees to replace it.
    static bool confirmOverwrite(QWidget* parent, const QString& path);
    /// "Relatório exportado com sucesso".
    static void exported(QWidget* parent);
    /// After the spreadsheet file is written: true when the user wants to see it.
    static bool offerToOpen(QWidget* parent);
    /// The file \a path could not be written: its folder is missing, full or
    /// closed to the user.
    static void fileFailed(QWidget* parent, const QString& path);
    /// The spreadsheet file could not be written.
    static void spreadsheetFailed(QWidget* parent);
    /// No program could be started to open a spreadsheet.
    static void noSpreadsheetProgram(QWidget* parent);
};

} // namespace forms
