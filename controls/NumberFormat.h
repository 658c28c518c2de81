#pragma once

#include "controls/controls_export.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace controls {

/// The module's number format as the numeric edit writes and reads it: the
/// decimal and thousands separators of the locale (for Brazil a comma and a
/// full stop), a fixed number of decimals, at most 18 significant digits:
/// what a long double holds exactly.
class CONTROLS_EXPORT NumberFormat
{
public:
    /// The significant digits a value keeps when it is written and read back.
    static constexpr int exactDigits = 18;

    /// Takes the separators of \a locale; by default the module's locale.
    explicit NumberFormat(const QLocale& locale = QLocale());

    QChar decimalSeparator() const { return decimal_; }

    /// \a value with exactly \a decimals decimals (ties rounded away from
    /// zero) after rounding it to 18 significant digits, no thousands
    /// separators. A value of more than 18 whole digits is written in
    /// exponent form ("1,5E+25"), which textToValue() reads back.
    QString fixed(long double value, int decimals) const;
    /// As fixed(), with the thousands separator between groups of whole digits.
    QString withSeparators(long double value, int decimals) const;

    /// Reads \a text the forgiving way a code field does: only the digits and
    /// the first decimal separator count, everything else (thousands
    /// separators, letters, blanks, signs) is skipped, an empty text reads 0,
    /// and a text whose first character is "-" reads negative. An exponent at
    /// the end as fixed() writes it ("E+25") scales the number. Never fails;
    /// a number beyond the range of long double saturates. Text of at most
    /// exactDigits significant digits reads back to the text fixed() writes.
    long double textToValue(QStringView text) const;

    /// The significant digits of \a text as textToValue() reads it: from the
    /// first digit that is not zero, without zeros that end the decimals.
    int significantDigits(QStringView text) const;

private:
    QString format(long double value, int decimals, bool grouped) const;

    QChar decimal_;
    QChar thousands_;
};

} // namespace controls
