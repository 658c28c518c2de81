#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.
//
// Number format models of TO_CHAR and TO_NUMBER.

#include "db/sqlite/OracleNumber.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace db::sqlite::ora {

/// A TO_CHAR/TO_NUMBER number model: 9 and 0 digits, '.' or D, ',' or G, FM.
struct NumberModel
{
    QString body;             ///< the elements in capitals, without FM
    bool fillMode = false;    ///< FM: no sign blank, no padding, no trailing 9-zeros
    bool nls = false;         ///< D and G: the session's marks instead of '.' and ','
    int intDigits = 0;        ///< digit positions before the decimal mark
    int fracDigits = 0;       ///< digit positions after it
    int firstZero = -1;       ///< integer position of the leftmost '0', -1 without one
    qsizetype decimalAt = -1; ///< index of the decimal mark in body, -1 without one
};

std::optional<NumberModel> parseNumberModel(QStringView fmt);
NumberModel numberModelOrFail(QStringView fmt);
QString formatNumber(Number n, const NumberModel& m, QChar decimalSeparator);
Number parseWithModel(const QString& text, const NumberModel& m, QChar decimalSeparator);

} // namespace db::sqlite::ora
