#pragma once

#include "forms/forms_export.h"

#include <QDialog>

class QFrame;

namespace forms {

class ToolBarStrip;

/// The root of the module's ordinary windows: the white toolbar strip at the
/// top, the form font, a fixed 398 x 210 client area centred on the screen.
/// Descendants put their buttons on the strip and their controls below it,
/// either into the window's vertical layout (whose first item is the strip)
/// or at fixed positions from y = 37 down.
///
/// Texts are retranslated on Qt's LanguageChange event through the virtual
/// retranslateUi(), which descendants extend, calling the base first.
class FORMS_EXPORT TF_Global_Form5 : public QDialog
{
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ~TF_Global_Form5() override;

protected:
    virtual void retranslateUi();

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Esc and Enter do nothing here: Esc closes only windows that bind it,
    /// and Enter follows the windows' Enter rule, never a default button.
    void keyPressEvent(QKeyEvent* event) override;

    ToolBarStrip* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QFrame* ToolBar1;
    QWidget* Panel_Separator_1;
    QFrame* Bevel_Panel;

private:
    bool centred_ = false;
};

} // namespace forms
