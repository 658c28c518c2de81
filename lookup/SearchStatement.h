#pragma once

#include "lookup/lookup_export.h"

#include <QString>
#include <QStringList>

namespace lookup {

/// The modes of a lookup's mode list, by meaning; each dialog lists them in
/// its own order.
enum class SearchMode {
    Iniciado,
    Finalizado,
    Contendo,
    Equal,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    NotEqual
};

/// How the search word meets the column's letters.
enum class CaseOption { Maiusculas, Minusculas, Identico };

/// The line a search adds under the WHERE marker and the value it binds to
/// the parameter WORD_SEARCH. The word the user typed is only ever the
/// value, never part of the line.
struct SearchCondition
{
    QString line;
    QString value;
};

/// The statement text of a lookup, line by line: the caller's statement as an
/// inline view, the marker lines under which a search places its condition
/// and a title click its ordering. No widget in here.
class LOOKUP_EXPORT SearchStatement
{
public:
    static QString whereMarker();
    static QString orderMarker();
    /// The name of the bound search word.
    static QString parameterName();

    /// \a name as a double-quoted identifier (an embedded quote doubled).
    static QString quoted(const QString& name);
    /// The mode's text in the mode list ("Iniciado", "=", ...).
    static QString modeText(SearchMode mode);

    /// The caller's \a sql (one line) between \a head and \a tail, then the
    /// two markers.
    static QStringList wrapped(const QString& sql, const QString& head, const QString& tail);

    /// The condition on \a column for \a word (trimmed here) by \a mode and
    /// \a option; the wildcards of the LIKE modes go into the value.
    static SearchCondition condition(const QString& column, SearchMode mode, CaseOption option,
                                     const QString& word);

    /// Replaces the condition of an earlier search (the lines from the last
    /// WHERE marker up to the ORDER BY marker) by \a conditionLine; an ordering
    /// below the ORDER BY marker stays.
    static void placeCondition(QStringList& lines, const QString& conditionLine);
    /// Replaces the last ORDER BY marker and what follows it by the marker and
    /// an ascending ordering on \a column; a condition above it stays.
    static void placeOrdering(QStringList& lines, const QString& column);

    /// The last line that contains \a marker, -1 when none.
    static qsizetype lastLineWith(const QStringList& lines, const QString& marker);
};

} // namespace lookup
