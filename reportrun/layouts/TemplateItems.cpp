/*
 * Collects changes to a template under item and band names, then writes them onto a report in one
 * pass. The setters only fill two maps, one for items and one for bands, and touch no report.
 * applyTo() reads both without changing them, so one set can go onto several reports.
 */
#include "reportrun/layouts/TemplateItems.h"

#include "engine/Band.h"
#include "engine/Item.h"
#include "engine/Report.h"

#include <cmath>

namespace report {

namespace {

engine::Length fromInches(double inches)
{
    // Rounds to the nearest whole unit; a plain integer conversion would cut the fraction and pull
    // positions toward zero.
    return engine::Length(std::lround(inches * engine::kLengthPerInch));
}

} // namespace

void TemplateItems::setText(const QString& item, const QString& text)
{
    items_[item].text = text;
}

void TemplateItems::setField(const QString& item, const QString& field)
{
    items_[item].field = field;
}

void TemplateItems::setVisible(const QString& item, bool visible)
{
    items_[item].visible = visible;
}

void TemplateItems::setTopInches(const QString& item, double inches)
{
    items_[item].top = fromInches(inches);
}

void TemplateItems::setSpan(const QString& item, engine::Length left, engine::Length width)
{
    items_[item].left = left;
    items_[item].width = width;
}

void TemplateItems::setBandHeightInches(const QString& band, double inches)
{
    bandHeights_[band] = fromInches(inches);
}

// The pointer leads into the map, whose entries stay in place as others are added; later settings
// on the same item show through it.
const TemplateItems::Item* TemplateItems::item(const QString& name) const
{
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : &it->second;
}

std::optional<engine::Length> TemplateItems::bandHeight(const QString& band) const
{
    const auto it = bandHeights_.find(band);
    if (it == bandHeights_.end())
        return std::nullopt;
    return it->second;
}

void TemplateItems::applyTo(engine::Report& report) const
{
    for (const auto& [name, set] : items_) {
        engine::Item* item = report.findItem(name);
        if (!item)
            continue;
        // Tests whether a part was set, not its value: an empty text or a false still replaces the
        // template's own.
        if (set.text)
            item->text = *set.text;
        if (set.field)
            item->field = *set.field;
        if (set.visible)
            item->visible = *set.visible;
        if (set.top)
            item->top = *set.top;
        if (set.left)
            item->left = *set.left;
        if (set.width)
            item->width = *set.width;
    }
    for (const auto& [name, height] : bandHeights_) {
        if (engine::Band* band = report.findBand(name))
            band->height = height;
    }
}

} // namespace report
