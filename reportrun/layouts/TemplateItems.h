#pragma once

#include "reportrun/reportrun_export.h"

#include "engine/Units.h"

#include <QString>

#include <map>
#include <optional>

namespace engine {
class Report;
}

namespace report {

/// The template items a run sets before the report is generated (captions,
/// data fields, what shows, where a region sits, how high a band is), by their
/// names in the layouts. Each run makes its own set from its request and puts
/// it on its own copy of the template with applyTo().
class REPORTRUN_EXPORT TemplateItems
{
public:
    /// What was last set on one item; an unset part leaves the template's own.
    struct Item
    {
        std::optional<QString> text;  ///< caption of a label, text of a memo
        std::optional<QString> field; ///< data field; empty prints nothing
        std::optional<bool> visible;
        std::optional<engine::Length> top;
        std::optional<engine::Length> left;
        std::optional<engine::Length> width;
    };

    void setText(const QString& item, const QString& text);
    void setField(const QString& item, const QString& field);
    void setVisible(const QString& item, bool visible);
    void setTopInches(const QString& item, double inches);
    /// Moves \a item across its band: a column that takes the room another
    /// leaves free.
    void setSpan(const QString& item, engine::Length left, engine::Length width);
    void setBandHeightInches(const QString& band, double inches);

    /// The settings of \a item; null when nothing was set on it.
    const Item* item(const QString& name) const;
    /// The height set on \a band, if any.
    std::optional<engine::Length> bandHeight(const QString& band) const;

    /// Puts every setting on the items and bands of \a report that carry
    /// those names; the other layout's names are not in it and are skipped.
    void applyTo(engine::Report& report) const;

private:
    std::map<QString, Item> items_;
    std::map<QString, engine::Length> bandHeights_;
};

} // namespace report
