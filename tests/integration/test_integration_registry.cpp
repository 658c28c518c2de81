// The registries' own rules: what they refuse, how look-ups choose among
// entries of one XML name, and that a unit leaving takes exactly its entries.
#include "integration/InvokableRegistry.h"
#include "integration/RegistryError.h"
#include "integration/RemotableTypeRegistry.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;
using integration::InvokableRegistry;
using integration::RegistryError;
using integration::RemotableTypeRegistry;
using Kind = RemotableTypeRegistry::Kind;

// Shared by the entries of both units, so that their XML names really do compete; look-ups match
// on the name and the namespace together.
const QString ns = u"urn:test"_s;

// Two units, as a load leaves them: an interface each with an operation entry
// and a parameter entry, and a few types of both kinds with a property entry.
class Registries : public ::testing::Test
{
protected:
    // The order of the calls matters: an operation needs its interface registered, and an element
    // or a property needs its class present in the same unit. The registries are members of the
    // fixture, so each test starts with fresh ones.
    void SetUp() override
    {
        // Other is declared here but gets no operation entry, unlike Op. IB declares Op alone,
        // which a refusal case below relies on.
        invokables.registerInterface({u"A"_s,
                                      u"IA"_s,
                                      ns,
                                      {},
                                      {},
                                      InvokableRegistry::Style::Document,
                                      {u"Op"_s, u"Other"_s}});
        invokables.registerInterface(
            {u"B"_s, u"IB"_s, ns, {}, {}, InvokableRegistry::Style::Default, {u"Op"_s}});
        // Operation and parameter entries carry the interface name and no unit, so the unit they
        // leave with has to be found through the interface.
        invokables.registerOperation({u"IA"_s, u"Op"_s, u"OpResult"_s});
        invokables.registerParameter({u"IA"_s, u"Op"_s, u"OpResult"_s, ns, {}});
        invokables.registerOperation({u"IB"_s, u"Op"_s, u"OpResult"_s});

        // The class name and the XML name differ on purpose: the class is Item2, the XML type is
        // Item. Its member Parts is what the property entry below refers to.
        types.registerType({.unit = u"A"_s,
                            .className = u"Item2"_s,
                            .ns = ns,
                            .xmlName = u"Item"_s,
                            .members = {{u"Parts"_s, u"Part"_s, true}}});
        // With no xmlName given, the class name serves as the XML name. The element is thus called
        // Item like the type before it, which is accepted within one unit because types and
        // elements are kept apart.
        types.registerType({.unit = u"A"_s,
                            .className = u"Item"_s,
                            .kind = Kind::Element,
                            .ns = ns,
                            .baseClass = u"Item2"_s});
        types.registerType({.unit = u"A"_s,
                            .className = u"ArrayOfItem"_s,
                            .kind = Kind::Array,
                            .ns = ns,
                            .itemType = u"Item2"_s});
        // The fields are unit, class, property and XML name; the first three identify the entry.
        types.registerProperty({u"A"_s, u"Item2"_s, u"Parts"_s, u"Part"_s});
        // The other unit's own class for the same XML type.
        types.registerType({.unit = u"B"_s, .className = u"Item"_s, .ns = ns});
    }

    InvokableRegistry invokables;
    RemotableTypeRegistry types;
};

// The cases run one after another on the same registries, so an attempt that got through would
// also change the starting point of those after it. Every attempt differs from an acceptable entry
// in the one point its label names.
TEST_F(Registries, RefusedEntriesLeaveTheRegistriesAsTheyWere)
{
    using I = InvokableRegistry;
    using R = RemotableTypeRegistry;
    struct Case
    {
        const char* what;
        std::function<void(I&, R&)> attempt;
    };
    const I::Style doc = I::Style::Document;
    const Case cases[] = {
        {"interface name repeated",
         [&](I& i, R&) {
             // Unit C is new, yet the name is refused: interface names are unique across units,
             // whereas a class name need only be unique within its unit.
             i.registerInterface({u"C"_s, u"IA"_s, ns, {}, {}, doc, {}});
         }},
        {"interface without namespace",
         [&](I& i, R&) {
             i.registerInterface({u"C"_s, u"IC"_s, {}, {}, {}, doc, {}});
         }},
        {"interface without unit",
         [&](I& i, R&) {
             i.registerInterface({{}, u"IC"_s, ns, {}, {}, doc, {}});
         }},
        {"operation declared twice",
         [&](I& i, R&) {
             i.registerInterface({u"C"_s, u"IC"_s, ns, {}, {}, doc, {u"X"_s, u"X"_s}});
         }},
        {"operation entry repeated",
         [](I& i, R&) {
             // A different third field does not make it a new entry; the interface and the
             // operation identify it.
             i.registerOperation({u"IA"_s, u"Op"_s, u"Other"_s});
         }},
        {"operation the interface does not declare",
         [](I& i, R&) {
             // Other is an operation of IA, so this shows that the check is made against the named
             // interface and not against the declarations of them all.
             i.registerOperation({u"IB"_s, u"Other"_s, u"OtherResult"_s});
         }},
        {"operation of an unknown interface",
         [](I& i, R&) {
             i.registerOperation({u"IZ"_s, u"Op"_s, u"OpResult"_s});
         }},
        {"parameter repeated",
         [](I& i, R&) {
             // Interface, operation and parameter name are the same as in the set-up. Leaving out
             // the namespace does not make it another parameter.
             i.registerParameter({u"IA"_s, u"Op"_s, u"OpResult"_s, {}, {}});
         }},
        {"parameter without name",
         [](I& i, R&) {
             i.registerParameter({u"IA"_s, u"Other"_s, {}, {}, {}});
         }},
        {"class repeated in its unit",
         [](I&, R& r) {
             // The namespace differs from that of the existing Item2, so it is the class name
             // alone that clashes.
             r.registerType({.unit = u"A"_s, .className = u"Item2"_s, .ns = u"urn:x"_s});
         }},
        {"XML type repeated in its unit",
         [](I&, R& r) {
             // The class name is new, but its XML name meets that of Item2 in unit A. The set-up
             // does the same from unit B and is accepted, so the rule holds per unit.
             r.registerType(
                 {.unit = u"A"_s, .className = u"Item3"_s, .ns = ns, .xmlName = u"Item"_s});
         }},
        {"element repeated in its unit",
         [](I&, R& r) {
             r.registerType({.unit = u"A"_s,
                             .className = u"Item4"_s,
                             .kind = Kind::Element,
                             .ns = ns,
                             .xmlName = u"Item"_s,
                             .baseClass = u"Item2"_s});
         }},
        {"element of a class its unit lacks",
         [](I&, R& r) {
             // Item2 exists, but in unit A. A base class is looked for only in the unit that
             // registers the element.
             r.registerType({.unit = u"B"_s,
                             .className = u"Thing"_s,
                             .kind = Kind::Element,
                             .ns = ns,
                             .baseClass = u"Item2"_s});
         }},
        {"array without item type",
         [](I&, R& r) {
             r.registerType(
                 {.unit = u"A"_s, .className = u"ArrayOfX"_s, .kind = Kind::Array, .ns = ns});
         }},
        {"type without namespace",
         [](I&, R& r) { r.registerType({.unit = u"A"_s, .className = u"X"_s}); }},
        {"property of a class its unit lacks",
         [](I&, R& r) {
             r.registerProperty({u"B"_s, u"Item2"_s, u"Parts"_s, u"Part"_s});
         }},
        {"property the class does not have",
         [](I&, R& r) {
             // The class is found, but its members list has Parts and no Pieces.
             r.registerProperty({u"A"_s, u"Item2"_s, u"Pieces"_s, u"Part"_s});
         }},
        {"property entry repeated",
         [](I&, R& r) {
             r.registerProperty({u"A"_s, u"Item2"_s, u"Parts"_s, u"Other"_s});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reads the registries again at each call, as it captures them by reference. It compares
        // the number of entries, not their content.
        const auto counts = [&] {
            return std::vector<std::size_t>{
                invokables.interfaces().size(), invokables.operations().size(),
                invokables.parameters().size(), types.types().size(), types.properties().size()};
        };
        const auto before = counts();
        EXPECT_THROW(c.attempt(invokables, types), RegistryError);
        EXPECT_EQ(counts(), before);
    }
}

// Three entries share the XML name Item in this namespace: the class Item2 and the element Item
// from unit A, and the class Item from unit B. The method called decides between type and element,
// and the order of registration decides between units.
TEST_F(Registries, AnXmlNameFindsTheTypeOrTheElementTheFirstUnitRegistered)
{
    const auto* type = types.findXmlType(u"Item"_s, ns);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->className, u"Item2");
    EXPECT_EQ(type->unit, u"A");
    ASSERT_NE(types.findElement(u"Item"_s, ns), nullptr);
    EXPECT_EQ(types.findElement(u"Item"_s, ns)->className, u"Item");
    EXPECT_EQ(types.findXmlType(u"Item"_s, u"urn:other"_s), nullptr);
    EXPECT_EQ(types.findXmlType(u"Item2"_s, ns), nullptr) << "the number is not in the XML name";
    // Arrays answer to the type look-up as well; only elements are passed over.
    EXPECT_EQ(types.findXmlType(u"ArrayOfItem"_s, ns)->kind, Kind::Array);

    // An element registered before the type of its name is still no type.
    types.registerType({.unit = u"C"_s, .className = u"Base"_s, .ns = ns});
    types.registerType({.unit = u"C"_s,
                        .className = u"Shape"_s,
                        .kind = Kind::Element,
                        .ns = ns,
                        .baseClass = u"Base"_s});
    // Registered after the element of the same XML name, so a look-up that took the first match
    // without regard to its kind would return the element.
    types.registerType({.unit = u"C"_s, .className = u"Shape2"_s, .ns = ns, .xmlName = u"Shape"_s});
    EXPECT_EQ(types.findXmlType(u"Shape"_s, ns)->className, u"Shape2");
    EXPECT_EQ(types.findElement(u"Shape"_s, ns)->className, u"Shape");
}

// Both registries have to be told, as each holds its own entries for the unit.
TEST_F(Registries, AUnitLeavingTakesExactlyItsEntries)
{
    invokables.unregisterUnit(u"A"_s);
    types.unregisterUnit(u"A"_s);

    EXPECT_EQ(invokables.findInterface(u"IA"_s), nullptr);
    EXPECT_EQ(invokables.findOperation(u"IA"_s, u"Op"_s), nullptr);
    EXPECT_EQ(invokables.findParameter(u"IA"_s, u"Op"_s, u"OpResult"_s), nullptr);
    // The operation has the same name in both interfaces, so this fails if removal goes by
    // operation name without regard to the interface.
    EXPECT_NE(invokables.findOperation(u"IB"_s, u"Op"_s), nullptr);
    EXPECT_EQ(invokables.interfaces().size(), 1u);

    // Unit B's class was registered all along but stood behind unit A's. Removing the first entry
    // uncovers it with no new registration.
    const auto* type = types.findXmlType(u"Item"_s, ns);
    ASSERT_NE(type, nullptr) << "the other unit's class now answers";
    EXPECT_EQ(type->unit, u"B");
    EXPECT_EQ(types.findElement(u"Item"_s, ns), nullptr);
    EXPECT_EQ(types.findProperty(u"Item2"_s, u"Parts"_s), nullptr);
    // What remains is unit B's Item; the class, the element and the array of unit A are gone.
    EXPECT_EQ(types.types().size(), 1u);

    invokables.unregisterUnit(u"B"_s);
    types.unregisterUnit(u"B"_s);
    // A second removal of the same unit finds nothing to take and must pass without an exception,
    // which would fail the test.
    invokables.unregisterUnit(u"B"_s);
    EXPECT_TRUE(invokables.isEmpty());
    EXPECT_TRUE(types.isEmpty());
}

} // namespace
