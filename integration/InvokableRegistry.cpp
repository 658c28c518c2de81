#include "integration/InvokableRegistry.h"

#include "integration/RegistryError.h"

#include <QSet>

#include <algorithm>

namespace integration {

using namespace Qt::StringLiterals;

struct InvokableRegistry::Private
{
    std::vector<Interface> interfaces;
    std::vector<Operation> operations;
    std::vector<Parameter> parameters;

    // Operation and parameter entries only make sense for an operation the
    // interface declares: a misspelt name would otherwise sit unnoticed.
    void requireDeclared(const QString& interfaceName, const QString& operation) const
    {
        const auto it = std::find_if(interfaces.begin(), interfaces.end(),
                                     [&](const Interface& i) { return i.name == interfaceName; });
        if (it == interfaces.end())
            throw RegistryError(u"interface %1 is not registered"_s.arg(interfaceName));
        if (!it->operations.contains(operation))
            throw RegistryError(
                u"interface %1 declares no operation %2"_s.arg(interfaceName, operation));
    }
};

namespace {

void requireDistinctOperations(const InvokableRegistry::Interface& entry)
{
    QSet<QString> seen;
    for (const QString& operation : entry.operations) {
        if (operation.isEmpty() || seen.contains(operation))
            throw RegistryError(u"interface %1: operation \"%2\" is empty or repeated"_s.arg(
                entry.name, operation));
        seen.insert(operation);
    }
}

} // namespace

InvokableRegistry::InvokableRegistry() : d(std::make_unique<Private>()) {}

InvokableRegistry::~InvokableRegistry() = default;

InvokableRegistry& InvokableRegistry::instance()
{
    static InvokableRegistry registry;
    return registry;
}

void InvokableRegistry::registerInterface(const Interface& entry)
{
    if (entry.unit.isEmpty() || entry.name.isEmpty())
        throw RegistryError(u"an interface needs a unit and a name"_s);
    if (entry.ns.isEmpty())
        throw RegistryError(u"interface %1 has no namespace"_s.arg(entry.name));
    if (findInterface(entry.name))
        throw RegistryError(u"interface %1 is already registered"_s.arg(entry.name));
    requireDistinctOperations(entry);
    d->interfaces.push_back(entry);
}

void InvokableRegistry::registerOperation(const Operation& entry)
{
    d->requireDeclared(entry.interfaceName, entry.name);
    if (findOperation(entry.interfaceName, entry.name))
        throw RegistryError(
            u"operation %1.%2 is already registered"_s.arg(entry.interfaceName, entry.name));
    d->operations.push_back(entry);
}

void InvokableRegistry::registerParameter(const Parameter& entry)
{
    d->requireDeclared(entry.interfaceName, entry.operation);
    if (entry.name.isEmpty())
        throw RegistryError(
            u"a parameter of %1.%2 has no name"_s.arg(entry.interfaceName, entry.operation));
    if (findParameter(entry.interfaceName, entry.operation, entry.name))
        throw RegistryError(u"parameter %1 of %2.%3 is already registered"_s.arg(
            entry.name, entry.interfaceName, entry.operation));
    d->parameters.push_back(entry);
}

void InvokableRegistry::unregisterUnit(const QString& unit)
{
    QSet<QString> leaving;
    for (const Interface& i : d->interfaces)
        if (i.unit == unit)
            leaving.insert(i.name);
    std::erase_if(d->interfaces, [&](const Interface& i) { return leaving.contains(i.name); });
    std::erase_if(d->operations,
                  [&](const Operation& o) { return leaving.contains(o.interfaceName); });
    std::erase_if(d->parameters,
                  [&](const Parameter& p) { return leaving.contains(p.interfaceName); });
}

const InvokableRegistry::Interface* InvokableRegistry::findInterface(const QString& name) const
{
    const auto it = std::find_if(d->interfaces.begin(), d->interfaces.end(),
                                 [&](const Interface& i) { return i.name == name; });
    return it == d->interfaces.end() ? nullptr : &*it;
}

const InvokableRegistry::Operation* InvokableRegistry::findOperation(const QString& interfaceName,
                                                                     const QString& operation) const
{
    const auto it =
        std::find_if(d->operations.begin(), d->operations.end(), [&](const Operation& o) {
            return o.interfaceName == interfaceName && o.name == operation;
        });
    return it == d->operations.end() ? nullptr : &*it;
}

const InvokableRegistry::Parameter* InvokableRegistry::findParameter(const QString& interfaceName,
                                                                     const QString& operation,
                                                                     const QString& name) const
{
    const auto it =
        std::find_if(d->parameters.begin(), d->parameters.end(), [&](const Parameter& p) {
            return p.interfaceName == interfaceName && p.operation == operation && p.name == name;
        });
    return it == d->parameters.end() ? nullptr : &*it;
}

const std::vector<InvokableRegistry::Interface>& InvokableRegistry::interfaces() const
{
    return d->interfaces;
}

const std::vector<InvokableRegistry::Operation>& InvokableRegistry::operations() const
{
    return d->operations;
}

const std::vector<InvokableRegistry::Parameter>& InvokableRegistry::parameters() const
{
    return d->parameters;
}

bool InvokableRegistry::isEmpty() const
{
    return d->interfaces.empty() && d->operations.empty() && d->parameters.empty();
}

} // namespace integration
