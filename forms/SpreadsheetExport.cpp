#include "forms/SpreadsheetExport.h"

#include "forms/ExportMessages.h"
#include "forms/ProgressDialog.h"
#include "forms/SpreadsheetOpener.h"
#include "forms/XlsxWorkbook.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/Rows.h"

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>

#include <cmath>
#include <vector>

namespace forms {

namespace {

constexpr int dataSheet = 0;
/// Rows written between two progress steps (and two looks at the window's
/// events, where Cancel is heard).
constexpr int kRowsPerStep = 1000;

// The module's number format: the decimal separator of the locale and no
// thousands separator, neither written nor accepted.
QLocale numberFormat()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// A field's text as the module shows it: numbers in the module's format,
// dates as dd/mm/yyyy with the time only when there is one.
QString valueText(const db::Value& value)
{
    switch (value.type()) {
    case db::Value::Type::Null:
        return {};
    case db::Value::Type::Integer:
        return QString::number(value.toInt());
    case db::Value::Type::Double:
        return numberFormat().toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case db::Value::Type::DateTime: {
        const QDateTime when = value.toDateTime();
        return when.time() == QTime(0, 0) ? when.toString(QStringLiteral("dd/MM/yyyy"))
                                          : when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case db::Value::Type::Blob:
        return QStringLiteral("(BLOB)");
    case db::Value::Type::Text:
        break;
    }
    return value.toString();
}

// The cell a clerk would get typing \a text: a number, a date, or the text.
void writeByText(XlsxWorkbook& book, int row, int column, const QString& text)
{
    bool isNumber = false;
    const double number = numberFormat().toDouble(text, &isNumber);
    if (isNumber && std::isfinite(number)) {
        book.writeNumber(dataSheet, row, column, number);
        return;
    }
    const QDate date = QDate::fromString(text, QStringLiteral("d/M/yyyy"));
    if (date.isValid())
        book.writeDateTime(dataSheet, row, column, QDateTime(date, QTime(0, 0)));
    else
        book.writeText(dataSheet, row, column, text);
}

// The cell of a value typed by its column.
void writeByColumn(XlsxWorkbook& book, int row, int column, db::ColumnType type,
                   const db::Value& value)
{
    switch (type) {
    case db::ColumnType::Number:
        book.writeNumber(dataSheet, row, column, value.toDouble()); // null reads 0
        return;
    case db::ColumnType::DateTime:
        book.writeDateTime(dataSheet, row, column,
                           value.isNull() ? QDateTime() : value.toDateTime());
        return;
    case db::ColumnType::Text:
    case db::ColumnType::Blob:
        book.writeText(dataSheet, row, column, valueText(value));
        return;
    }
}

// Column widths that only grow, from the spreadsheet's default.
class ColumnWidths
{
public:
    explicit ColumnWidths(int columns)
        : widths_(size_t(columns), XlsxWorkbook::defaultColumnWidth())
    {
    }
    void fit(int column, qsizetype length, int margin)
    {
        double& width = widths_[size_t(column)];
        if (width < double(length))
            width = double(length + margin);
    }
    void apply(XlsxWorkbook& book) const
    {
        for (size_t c = 0; c < widths_.size(); ++c)
            if (widths_[c] != XlsxWorkbook::defaultColumnWidth())
                book.setColumnWidth(dataSheet, int(c), widths_[c]);
    }

private:
    std::vector<double> widths_;
};

int exportedColumns(const db::Rows& query, int wanted)
{
    const int all = int(query.columns().size());
    return wanted <= 0 || wanted > all ? all : wanted;
}

void writeTitles(XlsxWorkbook& book, const db::Rows& query, int columns, ColumnWidths* widths)
{
    for (int c = 0; c < columns; ++c) {
        const QString& name = query.columns()[size_t(c)].name;
        if (widths)
            widths->fit(c, name.size(), 3);
        book.writeText(dataSheet, 0, c, name);
    }
}

// A query handed over closed runs here, under the export's progress dialog,
// and only when the clerk chose a spreadsheet.
void openForReading(db::Rows& query)
{
    if (!query.isOpen())
        query.open();
}

// Finishing a big workbook takes a while without a word in between: a
// cancel clicked then is still honoured, up to the moment the file would
// replace the target.
bool finish(XlsxWorkbook& book, ProgressDialog& progress)
{
    if (!progress.savingFile())
        return false;
    return book.save([&progress] { return progress.savingFile(); });
}

// False when the clerk cancelled: the workbook is dropped unsaved.
bool writeTextTypedWorkbook(db::Rows& query, const QString& path, int wantedColumns,
                            ProgressDialog& progress)
{
    openForReading(query);
    XlsxWorkbook book(path);
    book.addSheet(SpreadsheetExport::dataSheetName());
    const int columns = exportedColumns(query, wantedColumns);
    ColumnWidths widths(columns);
    int row = 1;
    for (query.first(); !query.eof(); query.next(), ++row) {
        if (row == 1)
            writeTitles(book, query, columns, &widths);
        for (int c = 0; c < columns; ++c) {
            const db::Value& value = query.value(c);
            const QString text = valueText(value);
            if (!value.isNull())
                widths.fit(c, text.size(), 10);
            writeByText(book, row, c, text);
        }
        if (row % kRowsPerStep == 0 && !progress.writingRows(row))
            return false;
    }
    widths.apply(book);
    return finish(book, progress);
}

// False when the clerk cancelled: the workbook is dropped unsaved, and
// nothing of it stays.
bool writeColumnTypedWorkbook(db::Rows& query, const QString& path, ProgressDialog& progress)
{
    XlsxWorkbook book(path);
    book.addSheet(SpreadsheetExport::dataSheetName());
    book.addSheet(QStringLiteral("Sheet2"));
    const int columns = int(query.columns().size());
    writeTitles(book, query, columns, nullptr);
    int row = 1;
    for (query.first(); !query.eof(); query.next(), ++row) {
        for (int c = 0; c < columns; ++c)
            writeByColumn(book, row, c, query.columns()[size_t(c)].type, query.value(c));
        if (row % kRowsPerStep == 0 && !progress.writingRows(row))
            return false;
    }
    return finish(book, progress);
}

auto waitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QApplication::restoreOverrideCursor(); });
}

} // namespace

QString SpreadsheetExport::dataSheetName()
{
    return QStringLiteral("Relatório");
}

void SpreadsheetExport::exportar_excel(QWidget* window, db::Query& Q_Registro,
                                       const QString& caminho, int NumeroTotalColunas)
{
    if (!ExportMessages::confirmOverwrite(window, caminho))
        return;
    {
        const auto restore = waitCursor();
        ProgressDialog progress(window,
                                QCoreApplication::translate("forms::SpreadsheetExport", "Exportar"));
        db::QueryRows rows(Q_Registro);
        if (!writeTextTypedWorkbook(rows, caminho, NumeroTotalColunas, progress))
            return;
    }
    ExportMessages::exported(window);
}

bool SpreadsheetExport::exportar_excel2(QWidget* window, db::Query& Q_Registro,
                                        const QString& caminho)
{
    db::QueryRows rows(Q_Registro);
    return exportar_excel2(window, rows, caminho);
}

bool SpreadsheetExport::exportar_excel2(QWidget* window, db::Rows& Q_Registro,
                                        const QString& caminho)
{
    try {
        {
            const auto restore = waitCursor();
            ProgressDialog progress(
                window, QCoreApplication::translate("forms::SpreadsheetExport", "Exportar"));
            if (!Q_Registro.isOpen() && !progress.readingRows())
                return false;
            // A database failure is no spreadsheet failure: it goes to the
            // module's error handler with its own text.
            openForReading(Q_Registro);
            if (!writeColumnTypedWorkbook(Q_Registro, caminho, progress))
                return false;
        }
        if (ExportMessages::offerToOpen(window))
            SpreadsheetOpener::OpenSpreadsheet(window, caminho);
        return true;
    } catch (const db::Error&) {
        throw;
    } catch (const std::exception& e) {
        // The clerk gets the system's one message; support gets the reason.
        qWarning("The spreadsheet %s was not written: %s", qUtf8Printable(caminho), e.what());
        ExportMessages::spreadsheetFailed(window);
        return false;
    }
}

} // namespace forms
