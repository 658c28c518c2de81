/*
 * Paints a translucent colour over the whole parent window and hides it again when a single-shot
 * timer runs out. An event filter on the parent keeps the overlay's geometry in step.
 */
#include "scanwindow/FlashOverlay.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace scanwindow {

FlashOverlay::FlashOverlay(QWidget* window) : QWidget(window), timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("flash"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    timer_->setSingleShot(true);
    timer_->setInterval(Milliseconds);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
    hide();
}

void FlashOverlay::flash(const QColor& colour)
{
    colour_ = colour;
    // Alpha 150 of 255 lets the window show through.
    colour_.setAlpha(150);
    setGeometry(parentWidget()->rect());
    raise();
    show();
    // show() does nothing on an overlay still visible, so a new colour needs its own repaint.
    update();
    // Restarts a running timer: a second flash 100 ms after the first hides at 350 ms.
    timer_->start();
    Q_EMIT flashed();
}

bool FlashOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void FlashOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}

} // namespace scanwindow
