#pragma once

#include "output/output_export.h"

#include <QHash>
#include <QString>

#include <functional>

namespace db {
class Query;
class Rows;
}

namespace output {

/// The report's rows as a CSV file for a spreadsheet or a scheduler: one
/// header line of column names, one line per row, fields parted by commas.
/// Weights by their display format, dates as dd/mm/yyyy with the time when
/// it is not midnight; the decimal point is a point, so that commas only part
/// the fields.
class OUTPUT_EXPORT CsvWriter
{
public:
    /// Called after every 1,000 rows with the rows written so far; returning
    /// false cancels the file.
    using Progress = std::function<bool(qint64 rows)>;

    /// Streams every row of \a rows (rewound first) into \a path. The file
    /// appears complete or not at all: rows go to a temporary file beside it,
    /// every write is checked, and it is renamed over \a path only when whole,
    /// so an earlier file of that name stays untouched on any failure. Memory
    /// stays flat however many rows. \a displayFormats holds masks by upper
    /// case column name. Throws output::WriteError naming the path and the
    /// system's reason; a cancel throws output::WriteCancelled.
    static void write(db::Rows& rows, const QString& path,
                      const QHash<QString, QString>& displayFormats,
                      const Progress& progress = {});
    /// write() of an open query's rows.
    static void write(db::Query& rows, const QString& path,
                      const QHash<QString, QString>& displayFormats,
                      const Progress& progress = {});

    /// \a text as one CSV field: quoted when it holds a comma, a quote or a
    /// line break; with a leading apostrophe when it begins with a TAB, a
    /// carriage return, or '=', '+', '-' or '@' (blanks before the sign
    /// included), is longer than that sign and is not a number, so that no
    /// spreadsheet program takes a customer's name or an observation for a
    /// formula.
    static QString field(const QString& text);
};

} // namespace output
