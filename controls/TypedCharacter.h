#pragma once

#include "controls/controls_export.h"

#include <QChar>

class QKeyEvent;

namespace controls {

/// The character a key press types, as the module's fields and windows filter
/// it: printable characters as typed, Backspace as 8, Enter as 13, Esc as 27,
/// Ctrl with a letter as its control character (Ctrl+A 1, Ctrl+C 3,
/// Ctrl+V 22, Ctrl+X 24). Keys that type nothing (arrows, Delete, Home, function keys)
/// give a null character.
class CONTROLS_EXPORT TypedCharacter
{
public:
    static constexpr char16_t Backspace = 8;
    static constexpr char16_t Enter = 13;
    static constexpr char16_t Escape = 27;
    static constexpr char16_t CtrlA = 1;
    static constexpr char16_t CtrlC = 3;
    static constexpr char16_t CtrlV = 22;
    static constexpr char16_t CtrlX = 24;

    static QChar of(const QKeyEvent& event);
};

} // namespace controls
