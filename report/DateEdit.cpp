#include "report/DateEdit.h"

#include "forms/ExceptionHandler.h"
#include "forms/MessageDialog.h"
#include "forms/SilentAbort.h"
#include "session/Language.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace report {

using namespace Qt::StringLiterals;

namespace {

bool isDateCharacter(QChar c)
{
    return c.isDigit() || c == u'/' || c == u'-' || c == u'.';
}

// Shift, Alt and the like come before a character or a window's key
// (Alt+V): on their own they end no typing.
bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_AltGr || key == Qt::Key_Meta;
}

// Two-digit years are of this century: clerks type 24 for 2024.
int fullYear(const QString& year)
{
    return year.size() == 2 ? 2000 + year.toInt() : year.toInt();
}

} // namespace

DateEdit::DateEdit(Kind kind, QWidget* parent) : QDateTimeEdit(parent), kind_(kind)
{
    setDisplayFormat(kind == Kind::Date ? u"dd/MM/yyyy"_s : u"dd/MM/yyyy HH:mm"_s);
    setCalendarPopup(true);
    calendarWidget()->setGridVisible(true);
    setTime(QTime(0, 0));
    // The text's own clicks reach the line edit inside, not this widget.
    lineEdit()->installEventFilter(this);
    followLanguage();
    connect(&session::Language::instance(), &session::Language::changed, this,
            &DateEdit::followLanguage);
}

// The calendar names its months and days in the module's language, not the
// machine's.
void DateEdit::followLanguage()
{
    const QLocale locale = session::Language::instance().locale();
    setLocale(locale);
    calendarWidget()->setLocale(locale);
}

DateEdit::~DateEdit() = default;

// A click puts the caret between two digits, where a typed digit would make
// no date and be refused without a word: the click selects the day, month,
// year, hour or minute under it instead, and the digits typed replace it.
bool DateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        typed_.clear();
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The release first ends the line edit's own handling of the click
        // (a drag may select more): the section is chosen after it.
        QTimer::singleShot(0, this, [edit = QPointer<DateEdit>(this)] {
            if (edit && edit->hasFocus() && !edit->lineEdit()->hasSelectedText())
                edit->setSelectedSection(edit->currentSection());
        });
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

// Each digit still goes to the part under the caret, so that "03" typed over
// the month makes March; once what was typed reads as a whole date, that
// date replaces the field's, whatever part the typing began in.
void DateEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool dateCharacter = text.size() == 1 && isDateCharacter(text.front()) &&
                               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (isModifierKey(event->key())) {
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    // The blank between a movement's date and its hour is already passed.
    if (std::exchange(hourNext_, false) && text == u" "_s) {
        event->accept();
        return;
    }
    if (!dateCharacter) {
        if (event->key() == Qt::Key_Backspace)
            typed_.chop(1);
        else
            typed_.clear();
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    if (typed_.isEmpty())
        before_ = dateTime();
    typed_ += text;
    QDate day;
    if (readTyped(false, &day) == Typed::Partial) {
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    takeTyped(false);
}

void DateEdit::focusInEvent(QFocusEvent* event)
{
    typed_.clear();
    QDateTimeEdit::focusInEvent(event);
}

// A short date (six digits, a two-digit year) is whole only when the clerk
// leaves the field: more digits might have followed.
void DateEdit::focusOutEvent(QFocusEvent* event)
{
    QDateTimeEdit::focusOutEvent(event);
    if (!typed_.isEmpty())
        takeTyped(true);
}

// What the typed characters make: a part still being typed, a whole date
// (put in \a day), or a date that cannot be.
DateEdit::Typed DateEdit::readTyped(bool leaving, QDate* day) const
{
    static const QRegularExpression separated(
        u"^(\\d{1,2})[/.\\-](\\d{1,2})[/.\\-](\\d{4}|\\d{2})$"_s);
    static const QRegularExpression digits(u"^(\\d{2})(\\d{2})(\\d{4}|\\d{2})$"_s);
    const QRegularExpressionMatch whole = typed_.contains(QRegularExpression(u"[/.\\-]"_s))
                                              ? separated.match(typed_)
                                              : digits.match(typed_);
    const bool longYear = whole.hasMatch() && whole.captured(3).size() == 4;
    if (whole.hasMatch() && (longYear || leaving)) {
        *day = QDate(fullYear(whole.captured(3)), whole.captured(2).toInt(),
                     whole.captured(1).toInt());
        const bool inRange = day->isValid() && *day >= minimumDate() && *day <= maximumDate();
        return inRange ? Typed::Whole : Typed::Impossible;
    }
    // Two separators, or more digits than a part holds, began a whole date
    // that came out wrong.
    const qsizetype separators = typed_.count(QRegularExpression(u"[/.\\-]"_s));
    const bool digitsOnly = separators == 0;
    const bool wrong = separators > 2 || (digitsOnly && typed_.size() > 8) ||
                       (leaving && (separators == 2 || (digitsOnly && typed_.size() == 7)));
    return wrong ? Typed::Impossible : Typed::Partial;
}

// Puts a whole typed date in the field; false when it was refused.
bool DateEdit::takeTyped(bool leaving)
{
    QDate day;
    const Typed typed = readTyped(leaving, &day);
    if (typed == Typed::Partial) {
        if (leaving)
            typed_.clear();
        return true;
    }
    const QString text = std::exchange(typed_, QString());
    if (typed == Typed::Impossible) {
        setDateTime(before_);
        refuseTyped(text, leaving);
        return false;
    }
    setDateTime(QDateTime(day, kind_ == Kind::Date ? QTime(0, 0) : before_.time()));
    // A movement edit goes on to its hour, typed next.
    if (!leaving) {
        hourNext_ = kind_ == Kind::DateTime;
        setSelectedSection(hourNext_ ? QDateTimeEdit::HourSection : QDateTimeEdit::DaySection);
    }
    return true;
}

// Typed whole, the date is refused once the key that completed it is over.
// Left half typed, it is refused at once, inside the focus change: the print
// action that took the focus learns of it and stops, and the cursor comes
// straight back. Either way the date is selected for retyping.
void DateEdit::refuseTyped(const QString& typed, bool leaving)
{
    const QString format = kind_ == Kind::Date ? tr("dd/mm/aaaa") : tr("dd/mm/aaaa hh:mm");
    const QString text = tr("%1: a data \"%2\" não existe. Digite o dia como %3.")
                             .arg(caption_.isEmpty() ? tr("Data") : caption_, typed, format);
    const auto refuse = [text](const QPointer<DateEdit>& edit) {
        forms::ExceptionHandler::run([&] {
            forms::MessageDialog::show(edit->window(), forms::MessageDialog::Kind::Warning, text);
            throw forms::SilentAbort();
        });
        if (!edit)
            return;
        QApplication::setActiveWindow(edit->window());
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    };
    if (leaving) {
        refuse(QPointer<DateEdit>(this));
        return;
    }
    QTimer::singleShot(0, this, [edit = QPointer<DateEdit>(this), refuse] {
        if (edit)
            refuse(edit);
    });
}

} // namespace report
