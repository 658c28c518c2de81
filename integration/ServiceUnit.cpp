#include "integration/ServiceUnit_p.h"

#include "integration/RegistryError.h"

namespace integration {

using namespace Qt::StringLiterals;

namespace {

// Registers each entry of \a entries on its own, so that one refusal costs
// only that entry.
template <typename Registry, typename Entry>
void registerEach(const QString& unit, const std::vector<Entry>& entries, Registry& registry,
                  void (Registry::*registerOne)(const Entry&), QStringList& refusals)
{
    for (const Entry& entry : entries) {
        try {
            (registry.*registerOne)(entry);
        } catch (const RegistryError& e) {
            refusals << u"%1: %2"_s.arg(unit, e.message());
        }
    }
}

} // namespace

QStringList ServiceUnit::registerIn(InvokableRegistry& invokables,
                                    RemotableTypeRegistry& remotables) const
{
    using I = InvokableRegistry;
    using R = RemotableTypeRegistry;
    QStringList refusals;
    for (const QString& note : notes)
        refusals << u"%1: %2"_s.arg(name, note);
    registerEach(name, interfaces, invokables, &I::registerInterface, refusals);
    registerEach(name, operations, invokables, &I::registerOperation, refusals);
    registerEach(name, parameters, invokables, &I::registerParameter, refusals);
    registerEach(name, types, remotables, &R::registerType, refusals);
    registerEach(name, properties, remotables, &R::registerProperty, refusals);
    return refusals;
}

QStringList operationNames(const QString& block)
{
    return block.simplified().split(u' ', Qt::SkipEmptyParts);
}

std::vector<ServiceUnit> serviceUnits()
{
    std::vector<ServiceUnit> units;
    for (ServiceUnit (*build)() :
         {wsIntegracaoRavex, wsCep, wsCargas, wsNFe, wsCTe, wsMDFe, wsMde, apisulLog, wsPamCard})
        units.push_back(build());
    return units;
}

} // namespace integration
