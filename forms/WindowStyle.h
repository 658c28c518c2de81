#pragma once

#include "forms/forms_export.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace forms {

/// The look every window of the module shares: its font, the navy of the
/// toolbar captions, the white of the toolbar strip, the place on the screen.
class FORMS_EXPORT WindowStyle
{
public:
    /// The windows' font, 8 points of the ERP's sans serif face.
    static QFont formFont();
    /// The bold font of toolbar captions.
    static QFont buttonFont();
    static QColor navy();

    /// Gives \a window the form font in \a textColour on the button-face
    /// background.
    static void applyFormLook(QWidget* window, const QColor& textColour);
    /// Centres \a window on the screen it is about to appear on.
    static void centreOnScreen(QWidget* window);
};

} // namespace forms
