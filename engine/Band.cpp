/*
 * Keeps a band's items in the order they were added and finds one by asking each in turn.
 */
#include "engine/Band.h"

namespace engine {

Band::Band() = default;

Band::Band(Kind k, const QString& n, Length h) : name(n), kind(k), height(h) {}

Band::~Band() = default;

Item* Band::addItem(std::unique_ptr<Item> item)
{
    // The band owns the item; callers get a plain pointer.
    items.push_back(std::move(item));
    return items.back().get();
}

Item* Band::find(const QString& wanted) const
{
    for (const auto& item : items) {
        if (Item* found = item->find(wanted))
            return found;
    }
    return nullptr;
}

} // namespace engine
