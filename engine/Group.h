#pragma once

#include "engine/Band.h"
#include "engine/engine_export.h"

#include <QString>

#include <memory>

namespace engine {

/// A group of consecutive rows with the same value of \c breakField. Groups
/// nest in the order the report lists them: when an outer group breaks, every
/// inner group breaks with it. A group never starts a new page by itself; its
/// header and footer bands say what they keep with (Band::keepWithNext,
/// Band::keepWithPrevious).
struct ENGINE_EXPORT Group
{
    Group();
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    QString name;
    QString breakField;
    /// Reprint the header at the top of each following page while the group
    /// goes on.
    bool reprintHeader = true;
    /// When the footer alone moves to a new page, print the header before it.
    bool headerForOrphanedFooter = true;
    /// The name of an item of the header printed only when the header is
    /// repeated at the top of a page the group goes on, such as a
    /// "(continuação)" label; empty for none. The item never prints with the
    /// group's first header.
    QString continuedItem;
    std::unique_ptr<Band> header;
    std::unique_ptr<Band> footer;
};

} // namespace engine
