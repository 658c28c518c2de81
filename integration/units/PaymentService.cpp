// The freight-payment card service: one operation taking a request (a context
// name with a list of key and value pairs) and answering with such a list. Its
// namespace is the provider's and comes from the deployment's settings.
#include "integration/ServiceNamespaces_p.h"
#include "integration/ServiceUnit_p.h"

namespace integration {

using namespace Qt::StringLiterals;

ServiceUnit wsPamCard()
{
    using Kind = RemotableTypeRegistry::Kind;
    const QString unit = u"WS_PamCard"_s;
    const QString iface = u"WSTransacional"_s;
    const QString ns = ServiceNamespaces::payment();

    ServiceUnit u{.name = unit};
    if (ns.isEmpty())
        u.notes << ServiceNamespaces::paymentNotConfigured();
    // The provider sets no message encoding and no SOAP action.
    u.interfaces = {{unit, iface, ns, {}, {}, InvokableRegistry::Style::Document, {u"execute"_s}}};
    u.operations = {{iface, u"execute"_s, u"return"_s}};
    u.parameters = {
        {iface, u"execute"_s, u"arg0"_s, {}, {}},
        {iface, u"execute"_s, u"return"_s, {}, u"fields"_s},
    };
    u.types = {
        {.unit = unit,
         .className = u"requestTO"_s,
         .kind = Kind::Class,
         .ns = ns,
         .members = {{u"context"_s, u"string"_s}, {u"fields"_s, u"fieldTO"_s, true}}},
        {.unit = unit,
         .className = u"fieldTO"_s,
         .kind = Kind::Class,
         .ns = ns,
         .members = {{u"key"_s, u"string"_s}, {u"value"_s, u"string"_s}}},
        {.unit = unit,
         .className = u"responseTO"_s,
         .kind = Kind::Array,
         .ns = ns,
         .itemType = u"fieldTO"_s},
    };
    u.properties = {{unit, u"requestTO"_s, u"fields"_s, u"fields"_s}};
    return u;
}

} // namespace integration
