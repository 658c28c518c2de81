// What the module registers when it loads: the outside services' interfaces
// with their operations and entries, the types the tracking and payment
// services are known by, the namespaces the deployment configures, and a load
// and unload that leave nothing behind.
#include "integration/BoletoFieldMaps.h"
#include "integration/InvokableRegistry.h"
#include "integration/Registration.h"
#include "integration/RemotableTypeRegistry.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;
using integration::InvokableRegistry;
using integration::RemotableTypeRegistry;
using Style = InvokableRegistry::Style;
using Kind = RemotableTypeRegistry::Kind;

// Namespace-scope strings in one file are built in the order they are written, and interfaceCases
// below is built from these, so they have to stay above it. The .invalid top-level domain is
// reserved and never resolves, so a call made by mistake could not reach a real host.
const QString trackingAddress = u"http://tracking.invalid/SiviraFullWebService"_s;
const QString paymentNamespace = u"http://payment.invalid/webservice"_s;
const QString tempuri = u"http://tempuri.org/"_s;

// Keeps the user's own settings file out of every test.
class SettingsSandbox : public ::testing::Environment
{
public:
    // Runs once, before the first test. A fatal failure here makes googletest skip the tests, so
    // none of them can go on to read or clear a real settings file when the temporary directory
    // could not be made.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // setPath affects only QSettings objects created afterwards and only this pair of format
        // and scope, which is why userSettings() names the same pair.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }

private:
    QTemporaryDir dir_;
};
// googletest takes ownership of the environment, so it must not be deleted here. The variable
// exists to make the call run during static initialisation, ahead of RUN_ALL_TESTS.
const auto* const sandbox = ::testing::AddGlobalTestEnvironment(new SettingsSandbox);

// Each call opens the file anew. The temporary ends with the caller's statement, and its
// destructor writes pending changes out, so a value set on one line is on disk before the next
// line runs.
QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"expedicao"_s, u"expedicao"_s);
}

// The registries are process-wide, so what one test registers is still there for the next unless
// it is unregistered.
InvokableRegistry& invokables()
{
    return InvokableRegistry::instance();
}

RemotableTypeRegistry& remotables()
{
    return RemotableTypeRegistry::instance();
}

// Starts each test with both namespaces configured through the environment and nothing registered.
// The tests call registerAll themselves, which lets them change the configuration first.
class Schemas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("EXPEDICAO_TRACKING_NAMESPACE", trackingAddress.toUtf8());
        qputenv("EXPEDICAO_PAYMENT_NAMESPACE", paymentNamespace.toUtf8());
    }
    // Also runs after a fatal assertion has ended a test early, so the next one still finds empty
    // registries, unset variables and an empty settings file. Tests that have already unloaded are
    // no problem, since a repeated unregisterAll changes nothing.
    void TearDown() override
    {
        integration::unregisterAll();
        qunsetenv("EXPEDICAO_TRACKING_NAMESPACE");
        qunsetenv("EXPEDICAO_PAYMENT_NAMESPACE");
        userSettings().clear();
    }
};

// What one interface is expected to look like once registered. Only the number of its operations
// and the two ends of the list are pinned, so a swap in the middle would not show here.
struct InterfaceCase
{
    const char* name;
    const char* unit;
    QString ns;
    // Compared with the placeholder %operationName% still in it: the registry stores the pattern,
    // not one action per operation. It stays blank for interfaces registered without an action.
    QString soapAction;
    const char* encoding;
    Style style;
    int operations;
    const char* first;
    const char* last;
    // True when the interface also has entries in operations() and parameters(). Two tests split
    // the table on this flag, one visiting the true rows and the other the false ones.
    bool operationEntries;
};

// The rows stand in registration order, because the first test compares them with the registry
// index by index. A new interface belongs at the position where it is registered, and its
// operation count also feeds the totals of 200 and 201 further down.
const InterfaceCase interfaceCases[] = {
    {"SiviraFullWebServiceSoap", "WSIntegracaoRavex", trackingAddress,
     trackingAddress + u"/%operationName%"_s, "utf-8", Style::Document, 27,
     "sgrImportarProgramacao", "CancelarViagemPlanejada", false},
    {"SiviraFullWebServiceHttpGet",
     "WSIntegracaoRavex",
     trackingAddress,
     {},
     "utf-8",
     Style::Default,
     11,
     "sgrCancelaProgramacao",
     "CancelarViagemPlanejada",
     false},
    {"SiviraFullWebServiceHttpPost",
     "WSIntegracaoRavex",
     trackingAddress,
     {},
     "utf-8",
     Style::Default,
     11,
     "sgrCancelaProgramacao",
     "CancelarViagemPlanejada",
     false},
    {"IQAVCep", "WS_CEP", u"urn:U_QAV-IQAVCep"_s, u"urn:U_QAV-IQAVCep#%operationName%"_s, "utf-8",
     Style::Default, 9, "AS_ApplyUpdates", "ConsultaEndereco", false},
    {"ICargas", "WSCargas", tempuri, tempuri + u"ICargas/%operationName%"_s, "utf-8",
     Style::Document, 101, "GerarEncaixeRetira", "AtualizarPrevisaoEntrega", true},
    {"INFe", "WSNFe", tempuri, tempuri + u"INFe/%operationName%"_s, "utf-8", Style::Document, 34,
     "BuscarNotasFiscaisVinculadas", "VincularNotaFiscal", true},
    {"ICTe", "WSCTe", tempuri, tempuri + u"ICTe/%operationName%"_s, "utf-8", Style::Document, 42,
     "BuscarAverbacaoCTes", "EnviarCTe", true},
    {"IMDFe", "WSMDFe", tempuri, tempuri + u"IMDFe/%operationName%"_s, "utf-8", Style::Document, 11,
     "BuscarMDFes", "AtualizarSituacaoMDFeAquaviario", true},
    {"IQAV", "WS_MDE", u"urn:U_QAV-IQAV"_s, u"urn:U_QAV-IQAV#%operationName%"_s, "utf-8",
     Style::Default, 9, "AS_ApplyUpdates", "ConsultaNotasDestinadas", false},
    {"ISMP", "ApisulLog", tempuri, tempuri + u"ISMP/%operationName%"_s, "utf-8", Style::Document,
     12, "InsereSMP", "InserePreSMP", true},
    {"WSTransacional",
     "WS_PamCard",
     paymentNamespace,
     {},
     "",
     Style::Document,
     1,
     "execute",
     "execute",
     true},
};

TEST_F(Schemas, ElevenInterfacesInStartUpOrderAsTheServicesPublishThem)
{
    // registerAll returns its refusals as text; an empty list means that everything was accepted.
    EXPECT_EQ(integration::registerAll(), QStringList());
    // Has to stay a reference: the last check in the loop compares addresses, and the elements of
    // a copied list would live elsewhere.
    const auto& registered = invokables().interfaces();
    // Fatal, because the loop runs to the registry's size and would read past the end of
    // interfaceCases if the registry held more.
    ASSERT_EQ(registered.size(), std::size(interfaceCases));
    for (std::size_t i = 0; i < registered.size(); ++i) {
        const InterfaceCase& c = interfaceCases[i];
        const InvokableRegistry::Interface& r = registered[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.name, QLatin1StringView(c.name));
        EXPECT_EQ(r.unit, QLatin1StringView(c.unit));
        EXPECT_EQ(r.ns, c.ns);
        EXPECT_EQ(r.soapAction, c.soapAction);
        EXPECT_EQ(r.encoding, QLatin1StringView(c.encoding));
        EXPECT_EQ(r.style, c.style);
        // Fatal as well, so that first() and last() are not called on an empty list.
        ASSERT_EQ(r.operations.size(), c.operations);
        EXPECT_EQ(r.operations.first(), QLatin1StringView(c.first));
        EXPECT_EQ(r.operations.last(), QLatin1StringView(c.last));
        // The lookup by name has to return the stored entry itself, which also shows that no
        // earlier interface answers to the same name.
        EXPECT_EQ(invokables().findInterface(r.name), &r);
    }
}

TEST_F(Schemas, WcfOperationsNameTheirResultElementInTheServicesNamespace)
{
    integration::registerAll();
    const QString freight = u"http://schemas.datacontract.org/2004/07/SGT.WebService"_s;
    const QString risk =
        u"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno"_s;
    // Counts the operations really visited, so that the loop cannot pass by skipping rows.
    int entries = 0;
    for (const InterfaceCase& c : interfaceCases) {
        const QString name = QLatin1StringView(c.name);
        // The payment service has an operation entry too, but its result element is called
        // "return" instead of following the Result pattern; it has a test of its own.
        if (!c.operationEntries || name == u"WSTransacional")
            continue;
        const QString resultNs = name == u"ISMP" ? risk : freight;
        for (const QString& op : invokables().findInterface(name)->operations) {
            SCOPED_TRACE(qPrintable(name + u'.' + op));
            const auto* entry = invokables().findOperation(name, op);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->returnName, op + u"Result"_s);
            // The result is registered as a parameter under the name of its return element, so it
            // is found with the same lookup as an argument.
            const auto* result = invokables().findParameter(name, op, op + u"Result"_s);
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->ns, resultNs);
            EXPECT_TRUE(result->arrayItemName.isEmpty());
            ++entries;
        }
    }
    // The five rows that get this far add up to 101 + 34 + 42 + 11 + 12 = 200.
    EXPECT_EQ(entries, 200);
    const auto* postal =
        invokables().findOperation(u"ICargas"_s, u"AtualizarPLPeObejtoPostalCorreios"_s);
    ASSERT_NE(postal, nullptr) << "the service's own spelling of the operation is kept";
    EXPECT_EQ(postal->returnName, u"AtualizarPLPeObejtoPostalCorreiosResult");
}

TEST_F(Schemas, ServicesWhoseElementsEqualTheDeclaredNamesRegisterNoOperationEntries)
{
    integration::registerAll();
    for (const InterfaceCase& c : interfaceCases) {
        if (c.operationEntries)
            continue;
        const QString name = QLatin1StringView(c.name);
        // Walks the whole lists instead of looking up known operations, so an entry under an
        // unexpected operation name is caught too.
        for (const auto& o : invokables().operations())
            EXPECT_NE(o.interfaceName, name);
        for (const auto& p : invokables().parameters())
            EXPECT_NE(p.interfaceName, name);
    }
    // The 200 operations counted in the test above plus the payment service's single "execute".
    EXPECT_EQ(invokables().operations().size(), 201u);
}

TEST_F(Schemas, PaymentExecuteAnswersInReturnWithItemsNamedFields)
{
    integration::registerAll();
    const QString iface = u"WSTransacional"_s;
    const QString execute = u"execute"_s;
    const auto* op = invokables().findOperation(iface, execute);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->returnName, u"return");
    const auto* result = invokables().findParameter(iface, execute, u"return"_s);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->arrayItemName, u"fields");
    // The argument has a parameter entry as well, but without an item name: only the answer names
    // its array items.
    const auto* arg = invokables().findParameter(iface, execute, u"arg0"_s);
    ASSERT_NE(arg, nullptr);
    EXPECT_TRUE(arg->arrayItemName.isEmpty());
}

TEST_F(Schemas, PaymentTypesAreCompleteInTheProvidersNamespace)
{
    integration::registerAll();
    using M = RemotableTypeRegistry::Member;
    const auto* request = remotables().findXmlType(u"requestTO"_s, paymentNamespace);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->kind, Kind::Class);
    // The list comparison depends on order, so the members must be registered in this sequence.
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(request->members,
              (QList<M>{{u"context"_s, u"string"_s, false}, {u"fields"_s, u"fieldTO"_s, true}}));
    const auto* fields = remotables().findProperty(u"requestTO"_s, u"fields"_s);
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->arrayItemName, u"fields");

    const auto* field = remotables().findXmlType(u"fieldTO"_s, paymentNamespace);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->members,
              (QList<M>{{u"key"_s, u"string"_s, false}, {u"value"_s, u"string"_s, false}}));

    const auto* response = remotables().findXmlType(u"responseTO"_s, paymentNamespace);
    ASSERT_NE(response, nullptr);
    // Unlike the request, the response is an array type: it is described by the type of its items
    // and not by a member called "fields".
    EXPECT_EQ(response->kind, Kind::Array);
    EXPECT_EQ(response->itemType, u"fieldTO");
}

TEST_F(Schemas, TrackingRetornoTypeIsTheNumberedClassAndTheElementDerivesFromIt)
{
    integration::registerAll();
    // One XML name leads to two classes, depending on the lookup: as a type, Retorno is Retorno2;
    // as an element, it is the class Retorno derived from it.
    const auto* type = remotables().findXmlType(u"Retorno"_s, trackingAddress);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->className, u"Retorno2");
    EXPECT_EQ(type->unit, u"WSIntegracaoRavex");
    EXPECT_TRUE(type->members.isEmpty()) << "its members come from the service's contract";
    const auto* element = remotables().findElement(u"Retorno"_s, trackingAddress);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->className, u"Retorno");
    EXPECT_EQ(element->baseClass, u"Retorno2");
    // The namespace is part of the key, so the same name under the payment namespace finds
    // nothing.
    EXPECT_EQ(remotables().findXmlType(u"Retorno"_s, paymentNamespace), nullptr);
}

// Every entry of both registries as text, to compare one load with another.
QStringList snapshot()
{
    // Entries keep registry order, so comparing two snapshots also compares the order. The leading
    // letter keeps entries of different kinds from looking alike in the uniqueness check. Fields
    // not written here, such as soapAction, style or members, are not compared between loads.
    QStringList s;
    for (const auto& i : invokables().interfaces())
        s << u"I %1 %2 %3 %4"_s.arg(i.unit, i.name, i.ns, i.operations.join(u','));
    for (const auto& o : invokables().operations())
        s << u"O %1.%2 %3"_s.arg(o.interfaceName, o.name, o.returnName);
    for (const auto& p : invokables().parameters())
        s << u"P %1.%2 %3 %4 %5"_s.arg(p.interfaceName, p.operation, p.name, p.ns, p.arrayItemName);
    for (const auto& t : remotables().types())
        s << u"T %1 %2 %3 %4"_s.arg(t.unit, t.className, t.ns, t.xmlTypeName());
    for (const auto& p : remotables().properties())
        s << u"R %1.%2 %3"_s.arg(p.className, p.property, p.arrayItemName);
    return s;
}

TEST_F(Schemas, LoadingTwiceRegistersNothingTwiceAndUnloadingLeavesNothing)
{
    // Both checks rely on the TearDown of whichever tests ran before this one.
    ASSERT_TRUE(invokables().isEmpty());
    ASSERT_TRUE(remotables().isEmpty());
    QStringList first;
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        EXPECT_EQ(integration::registerAll(), QStringList());
        const QStringList once = snapshot();
        EXPECT_EQ(integration::registerAll(), QStringList()) << "a second call registers nothing";
        EXPECT_EQ(snapshot(), once);
        // A set drops repeated strings, so the sizes agree only when all entries differ.
        EXPECT_EQ(once.size(), QSet<QString>(once.begin(), once.end()).size()) << "no entry twice";
        // The first pass records the reference, which makes the comparison below trivial in that
        // pass; it counts in the second, after a full unload.
        if (load == 0)
            first = once;
        EXPECT_EQ(once, first) << "every load registers the same";
        ASSERT_NE(integration::boletoFieldMaps(), nullptr);

        integration::unregisterAll();
        // The repeated call checks that unloading what is already unloaded does no harm.
        integration::unregisterAll();
        EXPECT_TRUE(invokables().isEmpty());
        EXPECT_TRUE(remotables().isEmpty());
        EXPECT_EQ(integration::boletoFieldMaps(), nullptr);
    }
}

TEST_F(Schemas, UnconfiguredNamespacesCostOnlyTheirOwnServicesEntries)
{
    // Undoes what SetUp configured. The sandboxed settings file is empty as well, so neither
    // source supplies a namespace.
    qunsetenv("EXPEDICAO_TRACKING_NAMESPACE");
    qunsetenv("EXPEDICAO_PAYMENT_NAMESPACE");
    const QStringList refusals = integration::registerAll();
    ASSERT_FALSE(refusals.isEmpty());
    // The tracking refusal comes first because its interfaces are registered before the payment
    // one.
    EXPECT_TRUE(refusals.first().contains(u"EXPEDICAO_TRACKING_NAMESPACE"))
        << "the deployer learns which setting to make";
    EXPECT_EQ(refusals.filter(u"EXPEDICAO_PAYMENT_NAMESPACE"_s).size(), 1);
    for (const QString& r : refusals)
        EXPECT_TRUE(r.startsWith(u"WSIntegracaoRavex: ") || r.startsWith(u"WS_PamCard: "))
            << qPrintable(r);

    QStringList names;
    for (const auto& i : invokables().interfaces())
        names << i.name;
    // The eleven interfaces less the three tracking ones and WSTransacional, with the rest still
    // in their usual order.
    EXPECT_EQ(names, (QStringList{u"IQAVCep"_s, u"ICargas"_s, u"INFe"_s, u"ICTe"_s, u"IMDFe"_s,
                                  u"IQAV"_s, u"ISMP"_s}));
    // One fewer than in a full load: the payment service's "execute" is missing.
    EXPECT_EQ(invokables().operations().size(), 200u);
    EXPECT_TRUE(remotables().isEmpty()) << "no type lands in an empty namespace";
    EXPECT_NE(integration::boletoFieldMaps(), nullptr);

    integration::unregisterAll();
    EXPECT_TRUE(invokables().isEmpty());
}

TEST_F(Schemas, NamespacesComeFromTheSettingsFileUnlessTheEnvironmentSetsThem)
{
    struct Case
    {
        QString inFile;
        QString inEnvironment;
        QString ns;
        QString soapAction;
    };
    const QString address = u"https://rastreio.invalid/ws"_s;
    const QString action = address + u"/%operationName%"_s;
    // In order: a plain address; a trailing slash, kept in the namespace but not doubled in the
    // action; surrounding blanks, trimmed; and an address in the environment, which wins over the
    // one in the file.
    const Case cases[] = {
        {address, {}, address, action},
        {address + u'/', {}, address + u'/', action},
        {u"  "_s + address + u"  "_s, {}, address, action},
        {u"https://other.invalid"_s, address, address, action},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.inFile + u" / "_s + c.inEnvironment));
        userSettings().setValue(u"integration/trackingNamespace"_s, c.inFile);
        userSettings().setValue(u"integration/paymentNamespace"_s, c.inFile);
        // In the first three rows this replaces SetUp's value with an empty one, which has to
        // count as not set for the file to be used.
        qputenv("EXPEDICAO_TRACKING_NAMESPACE", c.inEnvironment.toUtf8());
        qputenv("EXPEDICAO_PAYMENT_NAMESPACE", c.inEnvironment.toUtf8());
        EXPECT_EQ(integration::registerAll(), QStringList());
        const auto* soap = invokables().findInterface(u"SiviraFullWebServiceSoap"_s);
        ASSERT_NE(soap, nullptr);
        EXPECT_EQ(soap->ns, c.ns);
        EXPECT_EQ(soap->soapAction, c.soapAction);
        EXPECT_EQ(invokables().findInterface(u"WSTransacional"_s)->ns, c.ns);
        EXPECT_NE(remotables().findXmlType(u"Retorno"_s, c.ns), nullptr);
        // Needed inside the loop: registerAll does nothing while a load is in place, so the next
        // row would still see this row's namespaces.
        integration::unregisterAll();
    }
}

} // namespace
