#pragma once

#include "engine/engine_export.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace engine {

/// How values become text on the page: float masks such as
/// "#,0.000;-#,0.000" with the locale's separators, plain numbers, and the
/// default date-time display (the short date, followed by the time of day when
/// it is not midnight). One instance travels with each report.
class ENGINE_EXPORT DisplayFormat
{
public:
    /// Brazilian Portuguese numbers (1.290,045), "dd/MM/yyyy" and "HH:mm:ss",
    /// whatever the machine's locale: a report prints as its readers read.
    DisplayFormat();
    /// \a shortDate and \a longTime are QDateTime patterns.
    DisplayFormat(const QLocale& locale, const QString& shortDate, const QString& longTime);

    QLocale locale() const { return locale_; }
    QString shortDatePattern() const { return shortDate_; }
    QString longTimePattern() const { return longTime_; }

    /// \a value as text. An empty \a mask gives the plain display: numbers
    /// without grouping, date-times by the default display, text as it is, null
    /// as empty text. A float mask applies to numbers; a date-time pattern
    /// (QDateTime syntax) applies to date-times; text ignores the mask.
    QString format(const QVariant& value, const QString& mask = {}) const;

    /// A number as a plain number: whole values without decimals, others with
    /// up to 15 significant digits and the locale's decimal separator.
    QString plainNumber(double value) const;
    /// The default date-time display.
    QString dateTime(const QDateTime& value) const;

    /// Formats \a value by a float mask: up to three sections (positive;
    /// negative; zero) separated by ';', each with '0' (digit), '#' (optional
    /// digit), ',' (thousands grouping) and '.' (decimal point) placeholders and
    /// literal text, quoted or not. Rounds half away from zero. With a single
    /// section a negative value gets a leading minus.
    static QString formatFloat(double value, const QString& mask, const QLocale& locale);

private:
    QLocale locale_;
    QString shortDate_;
    QString longTime_;
};

} // namespace engine
