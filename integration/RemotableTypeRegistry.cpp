#include "integration/RemotableTypeRegistry.h"

#include "integration/RegistryError.h"

#include <algorithm>

namespace integration {

using namespace Qt::StringLiterals;

namespace {

using Type = RemotableTypeRegistry::Type;
using Kind = RemotableTypeRegistry::Kind;

bool isElement(const Type& t)
{
    return t.kind == Kind::Element;
}

void requireComplete(const Type& entry)
{
    if (entry.unit.isEmpty() || entry.className.isEmpty())
        throw RegistryError(u"a type needs a unit and a class name"_s);
    if (entry.ns.isEmpty())
        throw RegistryError(u"type %1 has no namespace"_s.arg(entry.className));
    if (entry.kind == Kind::Array && entry.itemType.isEmpty())
        throw RegistryError(u"array %1 has no item type"_s.arg(entry.className));
    if (entry.kind == Kind::Element && entry.baseClass.isEmpty())
        throw RegistryError(u"element %1 names no type class"_s.arg(entry.className));
}

} // namespace

struct RemotableTypeRegistry::Private
{
    std::vector<Type> types;
    std::vector<Property> properties;

    bool unitHas(const QString& unit, auto predicate) const
    {
        return std::any_of(types.begin(), types.end(),
                           [&](const Type& t) { return t.unit == unit && predicate(t); });
    }

    // Two units may each carry their own class for one XML type (each service
    // contract is imported on its own); within a unit a repeat is a mistake.
    void requireNew(const Type& entry) const
    {
        if (unitHas(entry.unit, [&](const Type& t) { return t.className == entry.className; }))
            throw RegistryError(u"class %1 is already registered"_s.arg(entry.className));
        if (unitHas(entry.unit, [&](const Type& t) {
                return isElement(t) == isElement(entry) && t.ns == entry.ns &&
                       t.xmlTypeName() == entry.xmlTypeName();
            }))
            throw RegistryError(
                u"XML name %1 in %2 is already registered"_s.arg(entry.xmlTypeName(), entry.ns));
        if (!entry.baseClass.isEmpty() &&
            !unitHas(entry.unit, [&](const Type& t) { return t.className == entry.baseClass; }))
            throw RegistryError(u"class %1 derives from %2, not registered"_s.arg(entry.className,
                                                                                  entry.baseClass));
    }

    const Type* find(auto predicate) const
    {
        const auto it = std::find_if(types.begin(), types.end(), predicate);
        return it == types.end() ? nullptr : &*it;
    }
};

RemotableTypeRegistry::RemotableTypeRegistry() : d(std::make_unique<Private>()) {}

RemotableTypeRegistry::~RemotableTypeRegistry() = default;

RemotableTypeRegistry& RemotableTypeRegistry::instance()
{
    static RemotableTypeRegistry registry;
    return registry;
}

void RemotableTypeRegistry::registerType(const Type& entry)
{
    requireComplete(entry);
    d->requireNew(entry);
    d->types.push_back(entry);
}

void RemotableTypeRegistry::registerProperty(const Property& entry)
{
    const Type* owner = d->find(
        [&](const Type& t) { return t.unit == entry.unit && t.className == entry.className; });
    if (!owner)
        throw RegistryError(u"class %1 is not registered"_s.arg(entry.className));
    // Where the class's members are known, a property entry must name one of them.
    const bool known = owner->members.isEmpty() ||
                       std::any_of(owner->members.begin(), owner->members.end(),
                                   [&](const Member& m) { return m.name == entry.property; });
    if (!known || entry.property.isEmpty())
        throw RegistryError(
            u"class %1 has no property \"%2\""_s.arg(entry.className, entry.property));
    if (std::any_of(d->properties.begin(), d->properties.end(), [&](const Property& p) {
            return p.unit == entry.unit && p.className == entry.className &&
                   p.property == entry.property;
        }))
        throw RegistryError(
            u"property %1 of %2 is already registered"_s.arg(entry.property, entry.className));
    d->properties.push_back(entry);
}

void RemotableTypeRegistry::unregisterUnit(const QString& unit)
{
    std::erase_if(d->types, [&](const Type& t) { return t.unit == unit; });
    std::erase_if(d->properties, [&](const Property& p) { return p.unit == unit; });
}

const RemotableTypeRegistry::Type* RemotableTypeRegistry::findXmlType(const QString& xmlName,
                                                                      const QString& ns) const
{
    return d->find(
        [&](const Type& t) { return !isElement(t) && t.ns == ns && t.xmlTypeName() == xmlName; });
}

const RemotableTypeRegistry::Type* RemotableTypeRegistry::findElement(const QString& xmlName,
                                                                      const QString& ns) const
{
    return d->find(
        [&](const Type& t) { return isElement(t) && t.ns == ns && t.xmlTypeName() == xmlName; });
}

const RemotableTypeRegistry::Property*
RemotableTypeRegistry::findProperty(const QString& className, const QString& property) const
{
    const auto it =
        std::find_if(d->properties.begin(), d->properties.end(), [&](const Property& p) {
            return p.className == className && p.property == property;
        });
    return it == d->properties.end() ? nullptr : &*it;
}

const std::vector<RemotableTypeRegistry::Type>& RemotableTypeRegistry::types() const
{
    return d->types;
}

const std::vector<RemotableTypeRegistry::Property>& RemotableTypeRegistry::properties() const
{
    return d->properties;
}

bool RemotableTypeRegistry::isEmpty() const
{
    return d->types.empty() && d->properties.empty();
}

} // namespace integration
