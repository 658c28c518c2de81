/*
 * Hands the file to two launchers in turn, each reporting by its return value whether it started,
 * so the warning is reached only when both fail.
 */
#include "forms/SpreadsheetOpener.h"

#include "forms/ExportMessages.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace forms {

void SpreadsheetOpener::OpenSpreadsheet(QWidget* window, const QString& path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    if (QProcess::startDetached(QStringLiteral("soffice"), {QFileInfo(path).absoluteFilePath()}))
        return;
    ExportMessages::noSpreadsheetProgram(window);
}

} // namespace forms
