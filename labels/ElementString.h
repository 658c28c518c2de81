#pragma once

#include "labels/labels_export.h"

#include "labels/Label.h"

#include <QDate>
#include <QString>

#include <vector>

namespace labels {

/// Writes the element string of a box label, as the plant prints it and a
/// scanner sends it back.
class LABELS_EXPORT ElementString
{
public:
    /// The elements as a scanner sends them (without symbology prefix): each
    /// identifier and its data, a group separator 0x1D after data of variable
    /// length that another element follows.
    static QString transmitted(const std::vector<Element>& elements);
    /// The elements with their identifiers in brackets, "[01]...[3102]...",
    /// as the barcode library takes GS1 data.
    static QString bracketed(const std::vector<Element>& elements);
    /// The line printed under the barcode, "(01)...(3102)...".
    static QString humanReadable(const std::vector<Element>& elements);
    /// The data of AI 3102: a net weight in hundredths of a kilogram, six
    /// digits; empty when the weight does not fit (or is negative).
    static QString weightHundredths(double kg);
    /// The data of a date identifier: YYMMDD.
    static QString date(const QDate& day);
    /// \a gtin13 (or fewer digits) as a 14-digit GTIN with indicator \a
    /// indicator and its check digit; 9 marks a trade item of variable measure.
    static QString gtin14(const QString& digits13, int indicator);
};

} // namespace labels
