#include "controls/TNumEdit.h"

#include "controls/NumberFormat.h"
#include "controls/TypedCharacter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace controls {

namespace {

// The field that is taking the focus back after a failed range check. While
// it does, the field the focus was heading for neither enters nor exits: it
// never really had the focus.
const TNumEdit* reclaimingField = nullptr;

bool leavesTheWindowOnly(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

struct TNumEdit::Private
{
    quint8 decimals = 2;
    long double minValue = 0;
    long double maxValue = 0;
    bool showSeparator = true;
    // The focus arrived with the mouse press about to be delivered.
    bool focusedByMouse = false;
    // The text before the latest change, to undo a paste the field refuses.
    QString previousText;
};

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent), d(std::make_unique<Private>())
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // QLineEdit announces a user's edit before the change itself, so that
    // previousText still holds the text the edit replaced.
    connect(this, &QLineEdit::textEdited, this, &TNumEdit::keepAcceptableText);
    connect(this, &QLineEdit::textChanged, this, [this] { d->previousText = text(); });
}

TNumEdit::~TNumEdit() = default;

long double TNumEdit::value() const
{
    return TextToValue();
}

void TNumEdit::setValue(long double value)
{
    setText(NumberFormat().fixed(value, d->decimals));
    if (hasFocus())
        selectAll();
    update();
}

int TNumEdit::decimals() const
{
    return d->decimals;
}

void TNumEdit::setDecimals(int decimals)
{
    const long double current = value();
    d->decimals = quint8(std::clamp(decimals, 0, 255));
    setValue(current);
}

long double TNumEdit::minValue() const
{
    return d->minValue;
}

void TNumEdit::setMinValue(long double value)
{
    d->minValue = value;
}

long double TNumEdit::maxValue() const
{
    return d->maxValue;
}

void TNumEdit::setMaxValue(long double value)
{
    d->maxValue = value;
}

bool TNumEdit::showSeparator() const
{
    return d->showSeparator;
}

void TNumEdit::setShowSeparator(bool show)
{
    if (d->showSeparator == show)
        return;
    d->showSeparator = show;
    update();
}

long double TNumEdit::TextToValue() const
{
    return NumberFormat().textToValue(text());
}

QString TNumEdit::formattedText() const
{
    const NumberFormat format;
    return d->showSeparator ? format.withSeparators(value(), d->decimals)
                            : format.fixed(value(), d->decimals);
}

void TNumEdit::Beep()
{
    QApplication::beep();
}

bool TNumEdit::CheckRange() const
{
    if (d->minValue == 0 && d->maxValue == 0)
        return true;
    const long double v = value();
    return d->minValue <= v && v <= d->maxValue;
}

// --- focus and mouse -------------------------------------------------------

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    if (leavesTheWindowOnly(event->reason()) || reclaimingField == this) {
        QLineEdit::focusInEvent(event);
        return;
    }
    d->focusedByMouse = event->reason() == Qt::MouseFocusReason;
    setText(NumberFormat().fixed(value(), d->decimals));
    QLineEdit::focusInEvent(event);
    Q_EMIT OnEnter();
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    d->focusedByMouse = false;
    QLineEdit::focusOutEvent(event);
    update();
    if (leavesTheWindowOnly(event->reason()) || (reclaimingField && reclaimingField != this))
        return;
    if (CheckRange()) {
        Q_EMIT OnExit();
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OnOutOfRange)))
        Q_EMIT OnOutOfRange(this);
    else
        Beep();
    // Taken back at once, inside the focus change, so that the field the
    // focus was heading for never enters (nor exits).
    reclaimingField = this;
    const auto done = qScopeGuard([] { reclaimingField = nullptr; });
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TNumEdit::mousePressEvent(QMouseEvent* event)
{
    const bool focusedByThisPress = std::exchange(d->focusedByMouse, false);
    QLineEdit::mousePressEvent(event);
    if (focusedByThisPress && event->button() == Qt::LeftButton)
        selectAll();
}

// --- typing ------------------------------------------------------------------

int TNumEdit::caretPosition() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

bool TNumEdit::wholeTextSelected() const
{
    return selectionLength() == text().size();
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    const QChar typed = TypedCharacter::of(*event);
    // Ctrl+A selects the whole number, as in every other field.
    const bool navigation = typed == QChar(TypedCharacter::Enter) ||
                            typed == QChar(TypedCharacter::Escape) ||
                            typed == QChar(TypedCharacter::CtrlA);
    if (typed.isNull() || navigation || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    QChar key = typed;
    FilterKey(key);
    if (!key.isNull())
        ToggleSign(key);
    if (!key.isNull())
        HandleDecimalSeparator(key);
    if (!key.isNull())
        LimitDigits(key);
    if (!key.isNull())
        LimitWidth(key);
    if (!key.isNull())
        LimitDecimals(key);

    if (key.isNull())
        return;
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(), QString(key));
    QLineEdit::keyPressEvent(&replaced);
}

void TNumEdit::FilterKey(QChar& key)
{
    const QChar separator = NumberFormat().decimalSeparator();
    if (key == u',' || key == u'.')
        key = separator;

    const char16_t c = key.unicode();
    const bool known = c == TypedCharacter::CtrlC || c == TypedCharacter::Backspace ||
                       c == TypedCharacter::CtrlV || c == TypedCharacter::CtrlX || c == u',' ||
                       c == u'-' || c == u'.' || (c >= u'0' && c <= u'9') || key == separator;
    // Nothing may go in front of the minus sign, even of a minus alone.
    const bool inFrontOfMinus =
        text().startsWith(u'-') && caretPosition() == 0 && !hasSelectedText();
    const bool placeable = !inFrontOfMinus || !((c >= u'0' && c <= u'9') || key == separator);
    const bool decimalsAllowed = !(key == separator && d->decimals == 0);
    if (known && placeable && decimalsAllowed)
        return;
    Beep();
    key = QChar();
}

void TNumEdit::ToggleSign(QChar& key)
{
    if (key != u'-' || wholeTextSelected())
        return;
    const int caret = caretPosition();
    const QString before = text();
    const long double v = value();
    if (v > 0)
        setText(u'-' + before);
    else if (v < 0)
        setText(before.mid(1));
    setCursorPosition(caret + int(text().size() - before.size()));
    key = QChar();
}

void TNumEdit::HandleDecimalSeparator(QChar& key)
{
    const QChar separator = NumberFormat().decimalSeparator();
    if (key != separator || wholeTextSelected())
        return;
    const QString current = text();
    const int at = int(current.indexOf(separator));
    const int caret = caretPosition();
    if (at >= 0) {
        // A second separator only moves the caret into the decimals.
        setCursorPosition(at + 1);
        key = QChar();
    } else if (caret + d->decimals < current.size()) {
        // What would follow the new separator is cut to the allowed decimals.
        setText(current.left(caret + d->decimals));
        setCursorPosition(caret);
    }
}

void TNumEdit::LimitDecimals(QChar& key)
{
    // Copying and cutting add nothing; only characters that go in are limited.
    const char16_t c = key.unicode();
    if (c == TypedCharacter::Backspace || c == TypedCharacter::CtrlC || c == TypedCharacter::CtrlX)
        return;
    const QString current = text();
    const int at = int(current.indexOf(NumberFormat().decimalSeparator()));
    if (at < 0 || hasSelectedText())
        return;
    const int caret = cursorPosition();
    const int length = int(current.size());
    if (caret <= at || length - (at + 1) < d->decimals)
        return;
    if (caret < length) {
        // The last decimal makes room for the typed one.
        setText(current.chopped(1));
        setCursorPosition(caret);
    } else {
        Beep();
        key = QChar();
    }
}

bool TNumEdit::replacesLastDecimal() const
{
    const QString current = text();
    const int at = int(current.indexOf(NumberFormat().decimalSeparator()));
    const int caret = cursorPosition();
    const int length = int(current.size());
    return at >= 0 && !hasSelectedText() && caret > at && length - (at + 1) >= d->decimals &&
           caret < length;
}

void TNumEdit::LimitDigits(QChar& key)
{
    if (key < u'0' || key > u'9')
        return;
    if (NumberFormat().significantDigits(withTyped(key)) <= NumberFormat::exactDigits)
        return;
    Beep();
    key = QChar();
}

// The field does not scroll: typing stops when its visible width is full, so
// a code field never holds more digits than the clerk sees.
void TNumEdit::LimitWidth(QChar& key)
{
    const char16_t c = key.unicode();
    if (c == TypedCharacter::Backspace || c == TypedCharacter::CtrlC ||
        c == TypedCharacter::CtrlV || c == TypedCharacter::CtrlX)
        return;
    // One pixel more for the caret behind the last character.
    if (fontMetrics().horizontalAdvance(withTyped(key)) + 1 <= textArea().width())
        return;
    Beep();
    key = QChar();
}

// The text as it would be with \a key typed in.
QString TNumEdit::withTyped(QChar key) const
{
    QString next = text();
    if (hasSelectedText())
        next.remove(selectionStart(), selectionLength());
    else if (replacesLastDecimal())
        next.chop(1);
    next.insert(caretPosition(), key);
    return next;
}

// Where the text stands, focused or not: the line edit's own contents
// rectangle less its margins.
QRect TNumEdit::textArea() const
{
    constexpr int horizontalMargin = 2;
    constexpr int verticalMargin = 1;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    return area.adjusted(horizontalMargin, verticalMargin, -horizontalMargin, -verticalMargin);
}

// What the field may hold: a number it shows unchanged once formatted with
// its decimals (a code field's 7,9 would show 8 and still bind 7.9), with a
// minus sign only in front, and no wider than the field unless it is no
// wider than what it held already (a long value set by the window may still
// lose a digit).
bool TNumEdit::acceptable(const QString& text) const
{
    const NumberFormat format;
    const long double held = format.textToValue(text);
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    return format.significantDigits(text) <= NumberFormat::exactDigits &&
           text.lastIndexOf(u'-') <= 0 &&
           format.textToValue(format.fixed(held, d->decimals)) == held &&
           (width + 1 <= textArea().width() || width <= metrics.horizontalAdvance(d->previousText));
}

// A paste, a drop or a context-menu edit passes no typing rule: what it would
// make of the number is checked here, and refused as a typed key is.
void TNumEdit::keepAcceptableText()
{
    if (acceptable(text()))
        return;
    const int caret = std::min(cursorPosition(), int(d->previousText.size()));
    setText(d->previousText);
    setCursorPosition(caret);
    Beep();
}

// --- painting ----------------------------------------------------------------

void TNumEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    // The same text rectangle the edit uses while focused, so that the
    // number does not jump when the focus comes and goes.
    const QRect area = textArea();

    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    painter.drawText(area, int(horizontal | Qt::AlignVCenter), formattedText());
}

} // namespace controls
