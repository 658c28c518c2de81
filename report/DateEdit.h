#pragma once

#include "report/report_export.h"

#include <QDateTimeEdit>

namespace report {

/// The date edits of the report window, as the ERP's clerks know them: the
/// day as dd/mm/yyyy (with the hour and minute for a movement edit), typed
/// digit by digit or picked in the calendar that drops down from the button
/// at the right; a click into the text selects the part under it, so the
/// digits typed next replace it. A date edit holds midnight of its day.
///
/// A whole date typed as clerks type it replaces the date whatever part the
/// caret was in: eight digits (01062024), or day, month and year apart by
/// "/", "-" or "." (1/6/2024, 01.06.24); six digits or a two-digit year name
/// a year of this century. A date that does not exist (31/02/2024) is
/// refused with a message naming the field, the date stays as it was and
/// the field keeps the focus.
class REPORT_EXPORT DateEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    enum class Kind { Date, DateTime };

    explicit DateEdit(Kind kind, QWidget* parent = nullptr);
    ~DateEdit() override;

    Kind kind() const { return kind_; }

    /// The field's name in the refusal of a date that does not exist, in the
    /// window's language ("Produção, data inicial").
    void setCaption(const QString& caption) { caption_ = caption; }
    QString caption() const { return caption_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Typed { Partial, Whole, Impossible };
    Typed readTyped(bool leaving, QDate* day) const;
    bool takeTyped(bool leaving);
    void refuseTyped(const QString& typed, bool leaving);
    void followLanguage();

    Kind kind_;
    QString caption_;
    /// The digits and separators typed since the caret last moved, and the
    /// value the field held before them.
    QString typed_;
    QDateTime before_;
    /// A movement's date was just typed whole: its hour comes next.
    bool hourNext_ = false;
};

} // namespace report
