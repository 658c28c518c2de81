#pragma once

#include "controls/controls_export.h"

#include <QLineEdit>

#include <memory>

namespace controls {

/// The edit field of every code and number of the module. While the user
/// types it keeps the number as text and lets only a well-formed number in;
/// without the focus it shows the number formatted, with thousands separators
/// when asked to; on leaving it can insist on a range.
///
/// The text is the only store of the value: value() reads it the forgiving
/// way (digits and the first decimal separator count, an empty text is 0), so
/// a pasted "1a2b3" is the code 123. What the user types or pastes may hold
/// at most NumberFormat::exactDigits significant digits and a minus sign only
/// in front: so the value never changes when the field is left and entered
/// again.
///
/// The signals are emitted from inside Qt's focus handling: a receiver must
/// not let an exception escape (the windows route their handlers' failures
/// through forms::ExceptionHandler).
class CONTROLS_EXPORT TNumEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);
    ~TNumEdit() override;

    /// The text read as a number (TextToValue()).
    long double value() const;
    /// Writes \a value with decimals() decimals; no range check.
    void setValue(long double value);

    /// Decimals shown and accepted while typing; 2 at creation.
    int decimals() const;
    /// Rewrites the current value with \a decimals decimals (0 to 255).
    void setDecimals(int decimals);

    /// The range checked when the focus leaves; both 0 (the default) means
    /// any value.
    long double minValue() const;
    void setMinValue(long double value);
    long double maxValue() const;
    void setMaxValue(long double value);

    /// Whether the unfocused display groups thousands; true at creation.
    bool showSeparator() const;
    void setShowSeparator(bool show);

    /// The current text read as a number.
    long double TextToValue() const;
    /// What the field shows while it does not have the focus.
    QString formattedText() const;

Q_SIGNALS:
    /// The focus came in from another field of the window (the text is
    /// already in fixed format).
    void OnEnter();
    /// The focus left for another field of the window and the range check
    /// passed; where code fields check their code.
    void OnExit();
    /// The focus tried to leave with a value out of range; the focus stays.
    /// Without a receiver the field beeps instead.
    void OnOutOfRange(controls::TNumEdit* sender);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    /// The refusal sound: the system's default beep.
    virtual void Beep();

    /// True when the value lies in [minValue(), maxValue()] or both are 0.
    bool CheckRange() const;
    /// The typing rules, in the order they run on each typed character; each
    /// may replace \a key, or consume it by setting it to a null character.
    void FilterKey(QChar& key);
    void ToggleSign(QChar& key);
    void HandleDecimalSeparator(QChar& key);
    void LimitDecimals(QChar& key);
    void LimitDigits(QChar& key);

private:
    int caretPosition() const;
    bool wholeTextSelected() const;
    bool replacesLastDecimal() const;
    bool acceptable(const QString& text) const;
    void keepAcceptableText();

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace controls
