// The ERP maker's own services, published by its application server: the
// postal-code lookup and the query of invoices addressed to the company. Their
// namespaces are built from the server's unit and interface names; element
// names equal the declared names, so they register no operation entries.
#include "integration/ServiceUnit_p.h"

namespace integration {

using namespace Qt::StringLiterals;

namespace {

// The generic data-provider operations every interface of that server offers.
const QString providerOperations = uR"(
    AS_ApplyUpdates AS_GetRecords AS_DataRequest AS_GetProviderNames AS_GetParams AS_RowRequest
    AS_Execute
)"_s;

InvokableRegistry::Interface applicationServerInterface(const QString& unit, const QString& name,
                                                        const QString& ownOperations)
{
    const QString ns = u"urn:U_QAV-"_s + name;
    return {unit,
            name,
            ns,
            u"utf-8"_s,
            ns + u"#%operationName%"_s,
            InvokableRegistry::Style::Default,
            operationNames(providerOperations + u' ' + ownOperations)};
}

} // namespace

ServiceUnit wsCep()
{
    const QString unit = u"WS_CEP"_s;
    return {.name = unit,
            .interfaces = {
                applicationServerInterface(unit, u"IQAVCep"_s, u"ConsultaCep ConsultaEndereco"_s)}};
}

ServiceUnit wsMde()
{
    const QString unit = u"WS_MDE"_s;
    return {.name = unit,
            .interfaces = {applicationServerInterface(unit, u"IQAV"_s,
                                                      u"XmlArmazenado ConsultaNotasDestinadas"_s)}};
}

} // namespace integration
