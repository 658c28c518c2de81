#pragma once

#include "forms/forms_export.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace forms {

/// A spreadsheet file in the .xlsx format, written row by row: rows of a
/// sheet in increasing order, cells of a row in any order, so that a large
/// export holds one row in memory. Nothing appears at the target path until
/// save() has written the whole workbook: it is built under a temporary name
/// in the target's folder and moved into place, replacing what was there, so
/// a failed export never leaves a file that looks complete.
///
/// Every failure throws ExportError naming the file and the reason.
class FORMS_EXPORT XlsxWorkbook
{
    Q_DECLARE_TR_FUNCTIONS(forms::XlsxWorkbook)

public:
    /// Starts a workbook that save() writes to \a fileName. Throws when the
    /// folder cannot take the temporary file.
    explicit XlsxWorkbook(const QString& fileName);
    /// Removes the temporary file unless save() succeeded.
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    /// Appends a worksheet named \a name; returns its index, from 0.
    int addSheet(const QString& name);

    /// Writes cell (\a row, \a column) of \a sheet, all counted from 0.
    void writeNumber(int sheet, int row, int column, double value);
    /// Empty text leaves the cell empty.
    void writeText(int sheet, int row, int column, const QString& text);
    /// A date shown as dd/mm/yyyy, followed by the time of day when it has
    /// one; an invalid \a value is day 0 of the spreadsheet's calendar.
    void writeDateTime(int sheet, int row, int column, const QDateTime& value);
    /// The width of \a column in characters, as spreadsheet programs count it.
    void setColumnWidth(int sheet, int column, double width);

    /// Writes the workbook and moves it onto the target path. \a proceed,
    /// when given, is asked once the file is whole and before it is moved:
    /// false (the clerk cancelled while it was written) removes it and
    /// leaves the target as it was; save() then returns false.
    bool save(const std::function<bool()>& proceed = {});

    /// The width of a column nobody has set.
    static double defaultColumnWidth();

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace forms
