#pragma once

#include "engine/Units.h"

#include <QString>

namespace engine {

/// The paper a report prints on. Sizes and margins in thousandths of a
/// millimetre; the page header starts at the top margin and the page footer
/// ends at the bottom margin.
struct PageSetup
{
    QString paperName = QStringLiteral("A4");
    Length width = 210000;
    Length height = 297000;
    Length marginLeft = 6350;
    Length marginTop = 6350;
    Length marginRight = 6350;
    Length marginBottom = 6350;
    QString documentName = QStringLiteral("Report");

    Length printableWidth() const { return width - marginLeft - marginRight; }
    Length printableHeight() const { return height - marginTop - marginBottom; }
};

} // namespace engine
