#pragma once

#include "lookup/lookup_export.h"

#include <QString>

namespace lookup {

/// The title-click sort of the oldest lookup, on a statement the caller
/// wrote whole: the text is cut at its first "where" and first "order by"
/// (letter case ignored), and an ordering on the clicked column is put at
/// the end, ascending, or descending when the text was already ascending on
/// that column.
class LOOKUP_EXPORT TitleSort
{
public:
    /// The new text of \a text sorted by the column headed \a column.
    static QString sorted(const QString& text, const QString& column);
};

} // namespace lookup
