/*
 * Turns a key event into a byte, an end, a correction or nothing, going by the key code first and
 * by the event's text after, and renders collected bytes with a visible separator.
 */
#include "scanwindow/ScanKeys.h"

#include <QKeyEvent>

namespace scanwindow {

namespace {

constexpr char separator = '\x1d';

} // namespace

ScanKey scanKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab)
        return {ScanKey::End};
    // Tested before the text, because the control-character test below would drop ESC (0x1B).
    // Ctrl+] is recognised this way whatever text it carries.
    if (key == Qt::Key_Escape ||
        (key == Qt::Key_BracketRight && event.modifiers().testFlag(Qt::ControlModifier)))
        return {ScanKey::Byte, separator};
    if (key == Qt::Key_Backspace)
        return {ScanKey::Erase};
    const QString text = event.text();
    if (text.size() != 1)
        return {};
    const char16_t c = text.front().unicode();
    if (c == separator)
        return {ScanKey::Byte, separator};
    // Control keys (Ctrl+letter) and characters no label holds.
    if (c < 0x20 || c == 0x7f || c > 0xff ||
        event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    return {ScanKey::Byte, char(c)};
}

QString shownScanText(const QByteArray& bytes)
{
    QString shown = QString::fromLatin1(bytes);
    shown.replace(QLatin1Char(separator), QChar(0x241d)); // the symbol for GS
    return shown;
}

} // namespace scanwindow
