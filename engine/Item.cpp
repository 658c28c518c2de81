/*
 * Builds, destroys and searches trees of items.
 */
#include "engine/Item.h"

#include "engine/Report.h"

namespace engine {

Item::Item() = default;

Item::Item(Kind k, const QString& n) : name(n), kind(k) {}

// Deleting subReport needs the complete Report type.
Item::~Item() = default;

// Depth first, so the earliest of duplicate names wins.
Item* Item::find(const QString& wanted)
{
    if (name == wanted)
        return this;
    for (const auto& child : children) {
        if (Item* found = child->find(wanted))
            return found;
    }
    return nullptr;
}

} // namespace engine
