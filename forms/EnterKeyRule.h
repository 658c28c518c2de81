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

    /// Makes \a window draw the focus frame of whatever control Enter moves
    /// the focus to, as after Tab: Qt draws the frame of a check box or a
    /// button only after keyboard navigation, and a clerk who works with
    /// Enter would otherwise lose the place. Call it before moving the focus.
    static void showFocusFrame(QWidget* window);
};

} // namespace forms
