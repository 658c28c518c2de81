#pragma once

#include "scan/scancheck_export.h"

#include "scan/ExpectedBox.h"

#include "db/Value.h"

#include <QCoreApplication>

#include <vector>

namespace db {
class Connection;
}

namespace scan {

/// One box label to print again: the box as the packing list knows it, the
/// whole box number and the GS1 element string the plant printed on it
/// (empty when the plant recorded none: the label then carries the box
/// number alone).
struct BoxLabel
{
    ExpectedBox box;
    QString number;
    QString elementString;
};

/// The labels of the boxes a packing list shipped, within the user's rights:
/// what the loading check expects to scan.
class SCANCHECK_EXPORT BoxLabels
{
    Q_DECLARE_TR_FUNCTIONS(scan::BoxLabels)

public:
    /// The labels of \a packingList of \a company, in the report's order.
    /// Throws CheckRefused as LoadingCheck::open() does, db::Error.
    static std::vector<BoxLabel> read(db::Connection& connection, const db::Value& company,
                                      qint64 packingList);
    /// The box of \a boxes that the label number \a number names, nullptr
    /// when none: the report shows a hindquarter's box by its first 15
    /// digits and a 1 (the hindquarter mark), its label the whole number.
    static const ExpectedBox* find(const std::vector<ExpectedBox>& boxes, const QString& number);
};

} // namespace scan
