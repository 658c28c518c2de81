#include "scanwindow/ScanField.h"

#include "scanwindow/ScanKeys.h"

#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace scanwindow {

ScanField::ScanField(QWidget* parent) : QLineEdit(parent), pause_(new QTimer(this))
{
    setObjectName(QStringLiteral("scanField"));
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    auto monotonic = std::make_shared<QElapsedTimer>();
    monotonic->start();
    clock_ = [monotonic] { return monotonic->elapsed(); };
    pause_->setSingleShot(true);
    pause_->setInterval(gap_);
    connect(pause_, &QTimer::timeout, this, &ScanField::pauseEnded);
}

ScanField::~ScanField() = default;

void ScanField::setKeyGap(int milliseconds)
{
    gap_ = std::max(1, milliseconds);
    pause_->setInterval(gap_);
}

void ScanField::setClock(std::function<qint64()> clock)
{
    clock_ = std::move(clock);
}

bool ScanField::event(QEvent* event)
{
    // Tab ends a scan here instead of moving the focus; every key a scanner
    // sends belongs to the field before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        const ScanKey key = scanKeyOf(*static_cast<QKeyEvent*>(event));
        if (key.kind == ScanKey::Byte || key.kind == ScanKey::End) {
            event->accept();
            return true;
        }
        event->ignore();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void ScanField::keyPressEvent(QKeyEvent* event)
{
    const ScanKey key = scanKeyOf(*event);
    const qint64 now = clock_();
    switch (key.kind) {
    case ScanKey::End:
        event->accept();
        submit();
        return;
    case ScanKey::Erase:
        event->accept();
        pending_.chop(1);
        burst_ = false;
        show(pending_);
        return;
    case ScanKey::Byte:
        event->accept();
        if (pending_.isEmpty())
            burst_ = true;
        else if (now - lastKey_ > gap_)
            burst_ = false;
        lastKey_ = now;
        pending_.append(key.byte);
        show(pending_);
        pause_->start();
        return;
    case ScanKey::Other:
        break;
    }
    // Nothing a scanner sends: the window's keys (Alt+letter, Ctrl+Z) pass on.
    event->ignore();
}

void ScanField::submit()
{
    pause_->stop();
    if (pending_.isEmpty())
        return;
    const QByteArray scan = std::exchange(pending_, {});
    show(pending_);
    Q_EMIT scanned(scan);
}

// A scanner set to send no end: a fast burst followed by a pause is a whole
// scan. Someone typing slower than the gap ends with Enter.
void ScanField::pauseEnded()
{
    if (burst_ && pending_.size() >= MinimumBurst)
        submit();
}

void ScanField::show(const QByteArray& bytes)
{
    setText(shownScanText(bytes));
    setCursorPosition(int(text().size()));
}

// The next scan must land here: a click elsewhere in the window gives the
// focus straight back. Another window (a message, the print dialog) keeps
// it while it is open.
void ScanField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && window()->isActiveWindow() && !hasFocus())
            setFocus(Qt::OtherFocusReason);
    });
}

} // namespace scanwindow
