#pragma once

#include "labels/labels_export.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace labels {

/// One element of a GS1 element string: its application identifier and data.
struct Element
{
    QString ai;
    QString data;

    bool operator==(const Element&) const = default;
};

/// A box label as a scanner read it: the plant's own box number alone (Code
/// 128), or a GS1 element string. Of an element string, the identifiers that
/// the loading check compares with what the plant recorded are at hand
/// decoded; every element is kept in the order read.
struct LABELS_EXPORT Label
{
    bool gs1 = false;
    QString boxNumber; ///< the plain number, or the serial of AI 21; empty when none
    std::vector<Element> elements;

    QString gtin;                   ///< AI 01 (or 02 when 01 is absent)
    std::optional<double> netKg;    ///< AI 310n
    std::optional<double> grossKg;  ///< AI 330n
    QDate production;               ///< AI 11
    QDate packed;                   ///< AI 13
    QDate bestBefore;               ///< AI 15
    QDate expiry;                   ///< AI 17
    QString lot;                    ///< AI 10

    /// The data of \a ai, a null string when the label has no such element.
    QString value(QStringView ai) const;
};

} // namespace labels
