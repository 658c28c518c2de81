/*
 * Translates results to their stored two-letter codes and back through one table, so both
 * directions agree, and decides which results count as loaded.
 */
#include "scan/ScanResult.h"

#include <array>

namespace scan {

namespace {

constexpr std::array<std::pair<Result, const char16_t*>, 8> codes{{
    {Result::Ok, u"OK"},
    {Result::Doubled, u"DU"},
    {Result::OtherList, u"OL"},
    {Result::Unknown, u"DE"},
    {Result::Unreadable, u"IL"},
    {Result::WeightDiffers, u"PE"},
    {Result::ShelfLife, u"VA"},
    {Result::Undo, u"DF"},
}};

} // namespace

QString resultCode(Result result)
{
    for (const auto& [r, code] : codes) {
        if (r == result)
            return QString::fromUtf16(code);
    }
    // Reached only by a value missing from the table, so a new Result needs its row there and the
    // array size raised.
    return {};
}

std::optional<Result> resultOfCode(const QString& code)
{
    for (const auto& [r, c] : codes) {
        if (code == QStringView(c))
            return r;
    }
    return std::nullopt;
}

bool loads(Result result)
{
    return result == Result::Ok || result == Result::WeightDiffers;
}

} // namespace scan
