#pragma once

#include "forms/forms_export.h"

#include <QFrame>

class QHBoxLayout;
class QToolButton;

namespace forms {

/// The white strip at the top of every window (`Panel_ToolBar`, 37 high): a
/// 5-pixel spacer `Panel_TopToolBar`, the toolbar `ToolBar1` (30 high) whose
/// buttons are 65 by 26, flat, bold navy, picture above the caption, and the
/// bottom line `Bevel_Panel`. It spans the top of its window whatever the
/// window's size; the window's own layout starts below it. Buttons sit side by
/// side in the order they are added; a hidden button takes no room.
class FORMS_EXPORT ToolBarStrip : public QFrame
{
    Q_OBJECT

public:
    /// Puts the strip at the top of \a window.
    explicit ToolBarStrip(QWidget* window);

    QWidget* topSpacer() const;
    QFrame* toolBar() const;
    QFrame* bevel() const;

    /// Adds the 1-pixel white spacer `Panel_Separator_1` that the single and
    /// consult windows put before their first button.
    QWidget* addSeparatorPanel();
    /// Adds a toolbar button named \a objectName. It takes no focus, as a
    /// toolbar button never does: the field being edited keeps it.
    QToolButton* addButton(const QString& objectName);
    /// Adds a divider of \a width pixels named \a objectName.
    QFrame* addDivider(const QString& objectName, int width = 8);

    static constexpr int Height = 37;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* topSpacer_;
    QFrame* toolBar_;
    QHBoxLayout* buttons_;
    QFrame* bevel_;
};

} // namespace forms
