#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the integration library's API: it is used by the
// services' units only and may change from one version to the next.
//

#include "integration/InvokableRegistry.h"
#include "integration/RemotableTypeRegistry.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace integration {

/// What one integration unit registers when the module loads: its interfaces,
/// operation and parameter entries, types and property entries, each entry
/// tagged with the unit's name so that unloading removes exactly them.
struct ServiceUnit
{
    QString name{};
    std::vector<InvokableRegistry::Interface> interfaces{};
    std::vector<InvokableRegistry::Operation> operations{};
    std::vector<InvokableRegistry::Parameter> parameters{};
    std::vector<RemotableTypeRegistry::Type> types{};
    std::vector<RemotableTypeRegistry::Property> properties{};
    /// Why entries of the unit will be refused, told before their refusals.
    QStringList notes{};

    /// Registers every entry, interfaces first, then operation and parameter
    /// entries, types and property entries, each in table order. A refused
    /// entry does not stop the others; the result gives the unit's notes and
    /// why each entry was refused, empty when all were taken.
    QStringList registerIn(InvokableRegistry& interfaces, RemotableTypeRegistry& types) const;
};

/// Operation names written as a block of text, separated by white space.
QStringList operationNames(const QString& block);

/// The units of the outside services in their start-up order, with the
/// namespaces the deployment configures read now.
std::vector<ServiceUnit> serviceUnits();

// The units, one builder each, grouped by how their services are published.
ServiceUnit wsIntegracaoRavex();
ServiceUnit wsCep();
ServiceUnit wsCargas();
ServiceUnit wsNFe();
ServiceUnit wsCTe();
ServiceUnit wsMDFe();
ServiceUnit wsMde();
ServiceUnit apisulLog();
ServiceUnit wsPamCard();

} // namespace integration
