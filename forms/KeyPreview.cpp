#include "forms/KeyPreview.h"

#include "forms/ExceptionHandler.h"
#include "controls/TypedCharacter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace forms {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler))
{
    // Key events reach the focused control first and its parents only when
    // it ignores them, so the window must watch from the application.
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != window_)
        return false;
    // The same event is offered again to each parent the control passes it
    // on to; only its first delivery is previewed.
    const QWidget* focused = QApplication::focusWidget();
    if (target != (focused ? focused : window_))
        return false;

    QChar key = controls::TypedCharacter::of(*static_cast<QKeyEvent*>(event));
    if (key.isNull())
        return false;
    ExceptionHandler::run([&] { handler_(key); });
    return key.isNull();
}

} // namespace forms
