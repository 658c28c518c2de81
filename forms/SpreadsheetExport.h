#pragma once

#include "forms/forms_export.h"

#include <QString>

class QWidget;

namespace db {
class Query;
class Rows;
}

namespace forms {

/// The rows of a query as an .xlsx spreadsheet, the export a print window
/// offers for its report data. Both read the query from its first row (leaving
/// it past the last) and write through XlsxWorkbook, so the target path gets
/// the whole workbook or nothing. Messages and questions appear over \a window.
class FORMS_EXPORT SpreadsheetExport
{
public:
    /// The sheet that receives the rows: "Relatório".
    static QString dataSheetName();

    /// Each cell typed by its text, as a clerk would type it: text that reads
    /// as a number in the module's number format becomes that number (00123
    /// becomes 123), text that reads as a dd/mm/yyyy date becomes that date,
    /// anything else stays text; a null is an empty cell. Row 1 holds the
    /// column names when there is at least one row. Columns widen to fit:
    /// to a title's length plus 3, to a value's length plus 10.
    ///
    /// Exports the first \a NumeroTotalColunas columns, every column for 0 (or
    /// for more columns than the query has). Asks before replacing an
    /// existing \a caminho (No ends the export without a word), shows the
    /// rows written with a Cancel button (a cancelled export leaves no file
    /// and no word), and "Relatório exportado com sucesso" when done. A failure propagates
    /// (ExportError, db::Error) to the module's error handler.
    static void exportar_excel(QWidget* window, db::Query& Q_Registro, const QString& caminho,
                               int NumeroTotalColunas);

    /// Each cell typed by its column: numbers as numbers, dates and
    /// date-times as dates, anything else as its display text; a null number
    /// is written as 0 and a null date as the date 0. Row 1 holds the column
    /// names, also for a query without rows. The sheet "Relatório" is followed
    /// by one empty sheet. An existing \a caminho is replaced without a
    /// question. Shows its progress with a Cancel button (ProgressDialog); a
    /// cancelled export ends without a word and leaves no file. Offers to
    /// open the finished file (OpenSpreadsheet). Any failure of the file ends
    /// the export with its message box; nothing propagates. \a Q_Registro
    /// may come closed: it is opened here first, under the progress dialog,
    /// and a database failure propagates (db::Error) to the module's error
    /// handler. True when the file was written.
    static bool exportar_excel2(QWidget* window, db::Query& Q_Registro, const QString& caminho);
    /// As above for rows read by another reader (a report read a span of
    /// orders at a time), written as they come.
    static bool exportar_excel2(QWidget* window, db::Rows& Q_Registro, const QString& caminho);
};

} // namespace forms
