#pragma once

#include "forms/forms_export.h"

#include <QChar>
#include <QObject>

#include <functional>

class QWidget;

namespace forms {

/// Lets a window see every typed character before the focused control does,
/// as the ERP's windows do with their key preview. The handler may consume
/// the character by setting it to a null character; the control then never
/// receives it. A failure of the handler goes to the module's error handler
/// and the control receives the key.
class FORMS_EXPORT KeyPreview : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(QChar& key)>;

    /// Watches the key presses of \a window's controls; lives as \a window's child.
    KeyPreview(QWidget* window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Handler handler_;
};

} // namespace forms
