/*
 * Filters the whole application's key presses and holds back those bound for a modal dialog over
 * the window. Each held character is kept twice, as a byte for a possible scan and as a cloned
 * event for a possible replay. An end key or a pause decides: enough bytes are emitted through
 * scanned() and the events dropped, too few are replayed to the dialog in order.
 */
#include "scanwindow/ModalScanCatcher.h"

#include "scanwindow/ScanField.h"
#include "scanwindow/ScanKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace scanwindow {

ModalScanCatcher::ModalScanCatcher(QWidget* window, int keyGap)
    : QObject(window), window_(window), pause_(new QTimer(this))
{
    pause_->setSingleShot(true);
    setKeyGap(keyGap);
    connect(pause_, &QTimer::timeout, this, &ModalScanCatcher::burstEnded);
    qApp->installEventFilter(this);
}

ModalScanCatcher::~ModalScanCatcher()
{
    qApp->removeEventFilter(this);
}

void ModalScanCatcher::setKeyGap(int milliseconds)
{
    pause_->setInterval(std::max(1, milliseconds));
}

// A modal window (a message, a question, a file dialog) opened over the scan
// window, while the scan window is shown.
bool ModalScanCatcher::overWindow(QObject* receiver) const
{
    if (!receiver->isWidgetType() || !window_->isVisible())
        return false;
    QWidget* top = static_cast<QWidget*>(receiver)->window();
    if (top == window_ || !top->isModal() || QApplication::activeModalWidget() != top)
        return false;
    // Walks up the parents, so a dialog opened from another dialog of the window counts too.
    for (QWidget* w = top->parentWidget(); w; w = w->parentWidget()) {
        if (w == window_)
            return true;
    }
    return false;
}

bool ModalScanCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (handingOn_ || event->type() != QEvent::KeyPress || !overWindow(watched))
        return false;
    return hold(watched, static_cast<QKeyEvent*>(event));
}

// True when the key is the catcher's: held, or the end of a scan.
bool ModalScanCatcher::hold(QObject* receiver, QKeyEvent* event)
{
    const ScanKey key = scanKeyOf(*event);
    if (key.kind == ScanKey::Byte) {
        bytes_.append(key.byte);
        // The original event does not outlive its delivery, so a clone is kept for the replay.
        held_.push_back({receiver, std::unique_ptr<QKeyEvent>(event->clone())});
        pause_->start();
        return true;
    }
    // With nothing held, a lone Enter goes straight to the dialog and can answer it.
    if (held_.empty())
        return false;
    if (key.kind == ScanKey::End && bytes_.size() >= ScanField::MinimumBurst) {
        pause_->stop();
        held_.clear();
        Q_EMIT scanned(std::exchange(bytes_, {}));
        return true;
    }
    // Someone typing: what was held reaches the dialog before this key.
    pause_->stop();
    handOn();
    return false;
}

void ModalScanCatcher::burstEnded()
{
    if (bytes_.size() >= ScanField::MinimumBurst) {
        held_.clear();
        Q_EMIT scanned(std::exchange(bytes_, {}));
        return;
    }
    handOn();
}

void ModalScanCatcher::handOn()
{
    std::vector<Held> keys = std::exchange(held_, {});
    bytes_.clear();
    // The flag lets the replayed keys pass this filter instead of being held again.
    handingOn_ = true;
    for (Held& h : keys) {
        // An earlier key may have closed and deleted the receiver; the QPointer is then null.
        if (h.receiver)
            QCoreApplication::sendEvent(h.receiver, h.event.get());
    }
    handingOn_ = false;
}

} // namespace scanwindow
