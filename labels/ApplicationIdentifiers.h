#pragma once

#include "labels/labels_export.h"

#include <QStringView>

namespace labels {

/// What the data of an application identifier may hold.
enum class DataFormat {
    Numeric,      ///< digits only
    Alphanumeric, ///< GS1's 82 characters (letters, digits and !"%&'()*+,-./:;<=>?_)
    Date,         ///< YYMMDD; day 00 stands for the month's last day
    CountryAlpha, ///< a three-digit ISO country code, then GS1's 82 characters
};

/// One application identifier of the GS1 General Specifications that the
/// plant's labels and its customers' labels carry.
struct ApplicationIdentifier
{
    const char16_t* ai;   ///< the identifier as printed: "01", "3102", "7030"
    const char16_t* name; ///< its data title: "GTIN", "NET WEIGHT (kg)"
    DataFormat format;
    int minLength; ///< of the data, without the identifier
    int maxLength;
    /// Of predefined length: the data ends where its length does and needs no
    /// separator after it, even in the middle of an element string.
    bool predefined;
    bool checkDigit; ///< the last digit is a GS1 mod-10 check digit
    int decimals;    ///< implied decimals of a measure (310n, 330n), else 0
};

/// The identifiers the label reader knows: 00, 01, 02, 10, 11, 13, 15, 17,
/// 21, 3100-3105, 3300-3305, 37, 7002, 7030-7039, 90-99.
class LABELS_EXPORT ApplicationIdentifiers
{
public:
    /// The identifier that \a text begins with, nullptr when it begins with
    /// none the reader knows (or is too short to tell).
    static const ApplicationIdentifier* find(QStringView text);
    /// The identifier named exactly \a ai, nullptr when unknown.
    static const ApplicationIdentifier* byName(QStringView ai);
    /// Whether the last digit of \a digits is their GS1 mod-10 check digit.
    static bool checkDigitValid(QStringView digits);
    /// The GS1 mod-10 check digit of \a digits (without one).
    static int checkDigit(QStringView digits);
};

} // namespace labels
