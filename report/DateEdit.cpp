#include "report/DateEdit.h"

#include "session/Language.h"

#include <QCalendarWidget>

namespace report {

using namespace Qt::StringLiterals;

DateEdit::DateEdit(Kind kind, QWidget* parent) : QDateTimeEdit(parent), kind_(kind)
{
    setDisplayFormat(kind == Kind::Date ? u"dd/MM/yyyy"_s : u"dd/MM/yyyy HH:mm"_s);
    setCalendarPopup(true);
    calendarWidget()->setGridVisible(true);
    setTime(QTime(0, 0));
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

} // namespace report
