#include "forms/WindowStyle.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace forms {

QFont WindowStyle::formFont()
{
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont WindowStyle::buttonFont()
{
    QFont font = formFont();
    font.setBold(true);
    return font;
}

QColor WindowStyle::navy()
{
    return QColor(0x00, 0x00, 0x80);
}

void WindowStyle::applyFormLook(QWidget* window, const QColor& textColour)
{
    window->setFont(formFont());
    QPalette palette = window->palette();
    palette.setColor(QPalette::WindowText, textColour);
    window->setPalette(palette);
}

void WindowStyle::centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace forms
