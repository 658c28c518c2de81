#pragma once

#include "scanwindow/scanwindow_export.h"

#include <QColor>
#include <QWidget>

class QTimer;

namespace scanwindow {

/// A short flash of the whole window in a result's colour, seen from the
/// truck when the clerk does not look at the screen. It lets clicks and keys
/// through and never takes the focus.
class SCANWINDOW_EXPORT FlashOverlay : public QWidget
{
    Q_OBJECT

public:
    /// Covers \a window, and follows its size.
    explicit FlashOverlay(QWidget* window);

    static constexpr int Milliseconds = 250;

    /// Flashes \a colour over the window; a flash still showing restarts.
    void flash(const QColor& colour);

Q_SIGNALS:
    /// Once per flash.
    void flashed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    QTimer* timer_;
};

} // namespace scanwindow
