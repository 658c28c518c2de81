#include "report/DateEdit.h"

#include <QCalendarWidget>

namespace report {

using namespace Qt::StringLiterals;

DateEdit::DateEdit(Kind kind, QWidget* parent) : QDateTimeEdit(parent), kind_(kind)
{
    setDisplayFormat(kind == Kind::Date ? u"dd/MM/yyyy"_s : u"dd/MM/yyyy HH:mm"_s);
    setCalendarPopup(true);
    calendarWidget()->setGridVisible(true);
    setTime(QTime(0, 0));
}

DateEdit::~DateEdit() = default;

} // namespace report
