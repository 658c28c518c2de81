#pragma once

#include "controls/controls_export.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace controls {

/// The module's number format as the numeric edit writes and reads it: the
/// decimal and thousands separators of the locale (for Brazil a comma and a
/// full stop), a fixed number of decimals, at most 20 significant digits.
class CONTROLS_EXPORT NumberFormat
{
public:
    /// Takes the separators of \a locale; by default the module's locale.
    explicit NumberFormat(const QLocale& locale = QLocale());

    QChar decimalSeparator() const { return decimal_; }
    QChar thousandsSeparator() const { return thousands_; }

    /// \a value with exactly \a decimals decimals (ties rounded away from
    /// zero), no thousands separators. A value of more than 20 whole digits is
    /// written in exponent form ("1,5E+25").
    QString fixed(long double value, int decimals) const;
    /// As fixed(), with the thousands separator between groups of whole digits.
    QString withSeparators(long double value, int decimals) const;

    /// Reads \a text the forgiving way a code field does: only the digits and
    /// the first decimal separator count, everything else (thousands
    /// separators, letters, blanks, signs) is skipped, an empty text reads 0,
    /// and a text whose first character is "-" reads negative. Never fails; a
    /// number beyond the range of long double saturates.
    long double textToValue(QStringView text) const;

private:
    QString format(long double value, int decimals, bool grouped) const;

    QChar decimal_;
    QChar thousands_;
};

} // namespace controls
