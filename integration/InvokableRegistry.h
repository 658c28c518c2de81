#pragma once

#include "integration/integration_export.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace integration {

/// The invokable interfaces of the outside web services: each interface with
/// the namespace, encoding, SOAP action and style of its messages and its
/// operations in declaration order; the operation entries that name an
/// operation's result element; the parameter entries that give a parameter's
/// type namespace or array item name. A client of a service is generated from
/// what is held here; nothing in the module sends a message.
///
/// Entries keep their registration order. Operation and parameter entries
/// belong to their interface and leave with it. Not thread-safe: it is filled
/// and emptied on the thread that loads and unloads the module.
class INTEGRATION_EXPORT InvokableRegistry
{
public:
    enum class Style {
        Default,  ///< the run time's default (RPC) invocation
        Document, ///< document-literal
    };

    struct Interface
    {
        QString unit{}; ///< the registering unit; unregisterUnit() removes by it
        QString name{};
        QString ns{};       ///< XML namespace of the messages
        QString encoding{}; ///< "utf-8", or empty for none
        /// Default SOAP action, "%operationName%" standing for the operation's
        /// name; empty for none.
        QString soapAction{};
        Style style = Style::Default;
        QStringList operations{}; ///< in declaration order, each name once
    };

    struct Operation
    {
        QString interfaceName{};
        QString name{};
        QString returnName{}; ///< the result element's name
    };

    struct Parameter
    {
        QString interfaceName{};
        QString operation{};
        QString name{};
        QString ns{};            ///< namespace of the parameter's type; empty when not given
        QString arrayItemName{}; ///< element name of one item of an array; empty when not given
    };

    InvokableRegistry();
    ~InvokableRegistry();
    InvokableRegistry(const InvokableRegistry&) = delete;
    InvokableRegistry& operator=(const InvokableRegistry&) = delete;

    /// The registry the module's units fill when it loads.
    static InvokableRegistry& instance();

    /// Each throws RegistryError and keeps nothing when the entry is refused:
    /// an interface without a unit, name or namespace, or whose name or one of
    /// whose operation names repeats; an operation or parameter entry whose
    /// interface does not declare the operation, or that is already registered.
    void registerInterface(const Interface& entry);
    void registerOperation(const Operation& entry);
    void registerParameter(const Parameter& entry);

    /// Removes the interfaces of \a unit with their operation and parameter
    /// entries; a unit with none is no error.
    void unregisterUnit(const QString& unit);

    /// Each returns nullptr when nothing matches; a pointer stays valid until
    /// the next change of the registry.
    const Interface* findInterface(const QString& name) const;
    const Operation* findOperation(const QString& interfaceName, const QString& operation) const;
    const Parameter* findParameter(const QString& interfaceName, const QString& operation,
                                   const QString& name) const;

    const std::vector<Interface>& interfaces() const;
    const std::vector<Operation>& operations() const;
    const std::vector<Parameter>& parameters() const;
    bool isEmpty() const;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace integration
