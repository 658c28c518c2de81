#pragma once

#include "report/report_export.h"

#include <QDateTimeEdit>

namespace report {

/// The date edits of the report window, as the ERP's clerks know them: the
/// day as dd/mm/yyyy (with the hour and minute for a movement edit), typed
/// digit by digit or picked in the calendar that drops down from the button
/// at the right. A date edit holds midnight of its day.
class REPORT_EXPORT DateEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    enum class Kind { Date, DateTime };

    explicit DateEdit(Kind kind, QWidget* parent = nullptr);
    ~DateEdit() override;

    Kind kind() const { return kind_; }

private:
    void followLanguage();

    Kind kind_;
};

} // namespace report
