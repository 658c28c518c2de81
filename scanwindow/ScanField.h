#pragma once

#include "scanwindow/scanwindow_export.h"

#include <QByteArray>
#include <QLineEdit>

#include <functional>

class QTimer;

namespace scanwindow {

/// The field a keyboard-wedge scanner types into. It reads raw key events,
/// so that the group separator survives however the scanner sends it (see
/// scanKeyOf()), and cuts them into scans: a burst ends with Enter or Tab,
/// or, when the scanner sends no end, with a pause longer than the key gap
/// after a burst that came faster than the gap throughout. A box number
/// typed by hand, slower than the gap, waits for Enter and may be corrected
/// with Backspace.
///
/// The field keeps the focus in its window: a click on a list or a button
/// does not lose the next scan.
class SCANWINDOW_EXPORT ScanField : public QLineEdit
{
    Q_OBJECT

public:
    explicit ScanField(QWidget* parent = nullptr);
    ~ScanField() override;

    /// A burst ended by a pause alone is a scan from this many characters
    /// on: shorter ones are someone typing, who ends with Enter.
    static constexpr int MinimumBurst = 8;

    /// The longest pause, in milliseconds, between two keys of one burst.
    void setKeyGap(int milliseconds);
    int keyGap() const { return gap_; }
    /// The clock the pauses are measured by, in milliseconds; the machine's
    /// monotonic clock unless a test drives it.
    void setClock(std::function<qint64()> clock);
    /// What the scan under way holds so far.
    QByteArray pending() const { return pending_; }

Q_SIGNALS:
    /// One whole scan, as the scanner sent it, without its end.
    void scanned(const QByteArray& bytes);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void submit();
    void pauseEnded();
    void show(const QByteArray& bytes);

    QByteArray pending_;
    bool burst_ = true; ///< every key of the pending scan came within the gap
    qint64 lastKey_ = 0;
    int gap_ = 100;
    std::function<qint64()> clock_;
    QTimer* pause_;
};

} // namespace scanwindow
