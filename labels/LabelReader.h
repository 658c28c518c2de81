#pragma once

#include "labels/labels_export.h"

#include "labels/Label.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>

namespace labels {

/// Why the reader refused a scan.
enum class Refusal {
    None,
    Empty,              ///< nothing but the line's end
    NotALabel,          ///< neither a box number nor an element string
    UnknownSymbology,   ///< a symbology prefix other than GS1's or plain Code 128
    UnknownIdentifier,  ///< an application identifier the table does not know
    Truncated,          ///< the data of an identifier ends before its length
    TooLong,            ///< variable data longer than allowed (often a lost separator)
    NotNumeric,         ///< letters in numeric data
    BadCharacter,       ///< a character outside GS1's 82 in the data
    BadCheckDigit,      ///< the check digit of 00, 01 or 02 is wrong
    BadDate,            ///< a YYMMDD that is no date
    RepeatedIdentifier, ///< one identifier twice with different data
};

/// How the station's scanner sends what it reads.
struct ReaderOptions
{
    /// What the scanner sends in place of the group separator 0x1D, when its
    /// keyboard layout cannot type it (for example "<GS>", or ESC on some
    /// layouts); empty when it sends 0x1D itself.
    QByteArray separator;
    /// The day that places a two-digit year in its century (GS1's 50-year
    /// window); today when null.
    QDate today;
};

/// What the reader made of one scan: the label, or why it refused it and at
/// which identifier.
struct LabelReading
{
    std::optional<Label> label;
    Refusal refusal = Refusal::None;
    QString ai; ///< the identifier the refusal is about, when it is about one

    bool ok() const { return label.has_value(); }
};

/// Reads the text a scanner sends for one box label.
class LABELS_EXPORT LabelReader
{
    Q_DECLARE_TR_FUNCTIONS(labels::LabelReader)

public:
    /// Reads \a raw, the bytes of one scan without or with its line end: a
    /// plain box number of 17 to 20 digits, or a GS1 element string, with or
    /// without a symbology prefix (]C1, ]d2, ]Q3, ]e0; ]C0 for a plain Code
    /// 128 box number) and a leading separator. Never throws.
    static LabelReading read(QByteArrayView raw, const ReaderOptions& options = {});
    /// The clerk's message for a refused reading, in the module's language.
    static QString refusalText(const LabelReading& reading);

    /// The year \a yy of a YYMMDD date, placed by GS1's window around \a today.
    static int fullYear(int yy, const QDate& today);
};

} // namespace labels
