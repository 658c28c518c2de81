#pragma once

#include "integration/integration_export.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace integration {

/// The XML data types of the outside web services: each remotable class or
/// simple type with the namespace and XML name it is written under, and the
/// property entries that name the items of an array property.
///
/// Naming rules the services' units follow: a class is registered in the
/// namespace of the service's own declaration of the type; where one XML type
/// name occurs in several namespaces, the classes after the first carry a
/// number at the end (2, 3, 4) and are registered under the XML name without
/// it; a class for a global element of the same name derives from the type's
/// class and is registered as an element; arrays of a service's classes are
/// simple types named "ArrayOf" followed by the item type's name.
///
/// Entries keep their registration order; property entries belong to their
/// class and leave with it. Not thread-safe: it is filled and emptied on the
/// thread that loads and unloads the module.
class INTEGRATION_EXPORT RemotableTypeRegistry
{
public:
    enum class Kind {
        Class,       ///< a structure of published properties
        Element,     ///< the class of a global element; derives from baseClass
        Array,       ///< a simple type: a list of itemType
        Enumeration, ///< a simple type
    };

    /// A published property of a class: an element of the same name unless a
    /// property entry renames its items.
    struct Member
    {
        QString name{};
        QString type{}; ///< XML Schema type ("string") or a registered class name
        bool array = false;

        friend bool operator==(const Member&, const Member&) = default;
    };

    struct Type
    {
        QString unit{}; ///< the registering unit; unregisterUnit() removes by it
        QString className{};
        Kind kind = Kind::Class;
        QString ns{};
        QString xmlName{};   ///< empty when it equals className
        QString baseClass{}; ///< the class an element or derived class extends
        QString itemType{};  ///< what an array holds
        QList<Member> members{};

        /// The name the type is written under in XML.
        QString xmlTypeName() const { return xmlName.isEmpty() ? className : xmlName; }
    };

    struct Property
    {
        QString unit{}; ///< the unit that registered className
        QString className{};
        QString property{};
        QString arrayItemName{};
    };

    RemotableTypeRegistry();
    ~RemotableTypeRegistry();
    RemotableTypeRegistry(const RemotableTypeRegistry&) = delete;
    RemotableTypeRegistry& operator=(const RemotableTypeRegistry&) = delete;

    /// The registry the module's units fill when it loads.
    static RemotableTypeRegistry& instance();

    /// Throws RegistryError and keeps nothing for a type without a unit, class
    /// name or namespace; for an array without its item type; for an element
    /// or derived class whose base class the unit has not registered; and for
    /// a class name, or an XML name and namespace of the same kind (type or
    /// element), the unit has already registered.
    void registerType(const Type& entry);
    /// Throws RegistryError for a class the unit has not registered, a
    /// property the class's listed members do not hold, or a property entry
    /// already registered.
    void registerProperty(const Property& entry);

    /// Removes the types of \a unit with their property entries; a unit with
    /// none is no error.
    void unregisterUnit(const QString& unit);

    /// Each returns the first match in registration order, nullptr when none;
    /// a pointer stays valid until the next change of the registry.
    /// The type written as \a xmlName in \a ns; element classes are not types.
    const Type* findXmlType(const QString& xmlName, const QString& ns) const;
    /// The class of the global element \a xmlName in \a ns.
    const Type* findElement(const QString& xmlName, const QString& ns) const;
    const Property* findProperty(const QString& className, const QString& property) const;

    const std::vector<Type>& types() const;
    const std::vector<Property>& properties() const;
    bool isEmpty() const;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace integration
