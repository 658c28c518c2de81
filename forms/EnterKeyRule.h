#pragma once

#include "forms/forms_export.h"

#include <QChar>

class QWidget;

namespace forms {

/// Enter as the ERP's clerks use it: in a field it moves on to the next
/// control, like Tab; in a data grid it moves the selection to the next
/// column, from the last back to the first, and the grid keeps the focus; in
/// a memo it is a line break.
class FORMS_EXPORT EnterKeyRule
{
public:
    /// Applies the rule to \a key typed into \a focused. Returns true when
    /// the window must move the focus to the next control; \a key is then
    /// consumed (null). Any other character passes unchanged.
    static bool apply(QWidget* focused, QChar& key);
};

} // namespace forms
