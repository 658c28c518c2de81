#pragma once

#include "engine/Item.h"
#include "engine/PrintContext.h"
#include "engine/Units.h"
#include "engine/engine_export.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A horizontal strip of a report with its items. Page header and footer print
/// on every page; title and summary once; detail once per row; group header
/// and footer when their group starts and ends.
struct ENGINE_EXPORT Band
{
    enum class Kind { Title, PageHeader, Detail, Summary, PageFooter, GroupHeader, GroupFooter };

    Band();
    explicit Band(Kind kind, const QString& name = {}, Length height = 0);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    QString name;
    Kind kind = Kind::Detail;
    Length height = 0;
    /// The band grows downwards when its items grow (memos, regions).
    bool canGrow = false;
    bool visible = true;
    /// Never the last band of a page: when what follows it (down to the first
    /// band without this property, a detail row) does not fit below it, it
    /// moves to the next page with it. Group headers and column headings.
    bool keepWithNext = false;
    /// Never the first band of a page: when it does not fit, the last detail
    /// row before it (and the bands between them) moves to the next page with
    /// it. Group footers and totals.
    bool keepWithPrevious = false;
    std::vector<std::unique_ptr<Item>> items;

    /// Runs before the band is laid out, every time it prints; it may change
    /// the band and its items.
    std::function<void(const PrintContext&)> beforePrint;

    Item* addItem(std::unique_ptr<Item> item);
    /// The item named \a name in this band or its regions, or nullptr.
    Item* find(const QString& name) const;
};

} // namespace engine
