// The delivery-tracking service: one contract published in three bindings,
// all in the service's own address as namespace. It takes the service login
// and password first in every operation; element names equal the declared
// names, so it registers no operation entries.
#include "integration/ServiceNamespaces_p.h"
#include "integration/ServiceUnit_p.h"

namespace integration {

using namespace Qt::StringLiterals;

namespace {

const QString soapOperations = uR"(
    sgrImportarProgramacao sgrAdicionarProgramacao sgrCancelaProgramacao sgrEditarProgramacao
    sgrRetornaReservasCliente Autenticar ImportarViagem ImportarVendedor ImportarGerente
    ImportarSupervisor ImportarPromotor ImportarMotorista GravarLog ImportarCliente
    ImportarTransportadora ImportarProduto RetornarViagemDevolucao CancelarViagem
    ConsultaIndicadores ImportarRoteiroViagem RetornarAnomalias RetornarNFsEntregues
    RetornarStatusVeiculo ConsultarPlacaDisponivel ImportarViagemFaturada ImportarViagemPlanejada
    CancelarViagemPlanejada
)"_s;

// The HTTP bindings carry only the operations whose parameters are all text.
const QString httpOperations = uR"(
    sgrCancelaProgramacao sgrRetornaReservasCliente Autenticar GravarLog RetornarViagemDevolucao
    CancelarViagem RetornarAnomalias RetornarNFsEntregues RetornarStatusVeiculo
    ConsultarPlacaDisponivel CancelarViagemPlanejada
)"_s;

// The SOAP action is the address and the operation's name; an address
// configured with a closing slash must not yield "//".
QString soapActionOf(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address.isEmpty() ? QString() : address + u"/%operationName%"_s;
}

} // namespace

ServiceUnit wsIntegracaoRavex()
{
    using Style = InvokableRegistry::Style;
    using Kind = RemotableTypeRegistry::Kind;
    const QString unit = u"WSIntegracaoRavex"_s;
    const QString ns = ServiceNamespaces::tracking();
    const QString utf8 = u"utf-8"_s;

    ServiceUnit u{.name = unit};
    if (ns.isEmpty())
        u.notes << ServiceNamespaces::trackingNotConfigured();
    u.interfaces = {
        {unit, u"SiviraFullWebServiceSoap"_s, ns, utf8, soapActionOf(ns), Style::Document,
         operationNames(soapOperations)},
        {unit,
         u"SiviraFullWebServiceHttpGet"_s,
         ns,
         utf8,
         {},
         Style::Default,
         operationNames(httpOperations)},
        {unit,
         u"SiviraFullWebServiceHttpPost"_s,
         ns,
         utf8,
         {},
         Style::Default,
         operationNames(httpOperations)},
    };
    // The contract has a type and a global element both named "Retorno": the
    // element keeps the plain class name, the type is numbered.
    u.types = {
        {.unit = unit,
         .className = u"Retorno2"_s,
         .kind = Kind::Class,
         .ns = ns,
         .xmlName = u"Retorno"_s},
        {.unit = unit,
         .className = u"Retorno"_s,
         .kind = Kind::Element,
         .ns = ns,
         .baseClass = u"Retorno2"_s},
    };
    return u;
}

} // namespace integration
