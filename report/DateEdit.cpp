#include "report/DateEdit.h"

#include "session/Language.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace report {

using namespace Qt::StringLiterals;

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

} // namespace report
