#pragma once

#include "scanwindow/scanwindow_export.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QKeyEvent;
class QTimer;
class QWidget;

namespace scanwindow {

/// Keeps a scanner's burst out of a message or dialog open over the scan
/// window. The clerk scans the next box while a message waits: the burst
/// would type into the dialog, and its Enter, or a letter that is a button's
/// mnemonic, would answer it. The catcher holds the keys that reach such a
/// dialog for one key gap: a burst of at least ScanField::MinimumBurst
/// characters is a scan (scanned() carries it, the dialog sees none of it);
/// anything else, someone typing, is handed on to the dialog as it came.
class SCANWINDOW_EXPORT ModalScanCatcher : public QObject
{
    Q_OBJECT

public:
    /// Watches the application's key events for dialogs over \a window, and
    /// lives as long as \a window.
    explicit ModalScanCatcher(QWidget* window, int keyGap);
    ~ModalScanCatcher() override;

    void setKeyGap(int milliseconds);

Q_SIGNALS:
    void scanned(const QByteArray& bytes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool overWindow(QObject* receiver) const;
    bool hold(QObject* receiver, QKeyEvent* event);
    void burstEnded();
    void handOn();

    QWidget* window_;
    QTimer* pause_;
    QByteArray bytes_;
    struct Held
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> event;
    };
    std::vector<Held> held_;
    bool handingOn_ = false;
};

} // namespace scanwindow
