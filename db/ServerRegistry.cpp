#include "db/ServerRegistry.h"

#include <utility>

namespace db {

struct ServerRegistry::Private
{
    std::vector<Entry> entries;
    RoleHandler roleHandler;
    std::function<void(const Entry&)> listener;
    QString stagedFailure;
    qint64 clockOffset = 0;
};

ServerRegistry::ServerRegistry() : d(std::make_unique<Private>()) {}

ServerRegistry::~ServerRegistry() = default;

void ServerRegistry::addRoutine(const QString& qualifiedName, Routine routine, int argCount,
                                Reuse reuse)
{
    Entry e;
    e.name = qualifiedName.toUpper();
    // The embedded engine knows the routine by a plain name: SRV_ and the
    // qualified name with its dots turned into underscores.
    e.sqlName = QStringLiteral("SRV_") + QString(e.name).replace(u'.', u'_');
    e.routine = std::move(routine);
    e.argCount = argCount;
    e.reuse = reuse;
    for (Entry& old : d->entries) {
        if (old.name == e.name && old.argCount == e.argCount) {
            old = e;
            if (d->listener)
                d->listener(old);
            return;
        }
    }
    d->entries.push_back(std::move(e));
    if (d->listener)
        d->listener(d->entries.back());
}

void ServerRegistry::setRoleHandler(RoleHandler handler)
{
    d->roleHandler = std::move(handler);
}

const ServerRegistry::Entry* ServerRegistry::find(const QString& qualifiedName) const
{
    const QString name = qualifiedName.toUpper();
    for (const Entry& e : d->entries) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

const std::vector<ServerRegistry::Entry>& ServerRegistry::entries() const
{
    return d->entries;
}

const ServerRegistry::RoleHandler& ServerRegistry::roleHandler() const
{
    return d->roleHandler;
}

void ServerRegistry::failNextStatement(const QString& message)
{
    d->stagedFailure = message;
}

QString ServerRegistry::takeStagedFailure()
{
    return std::exchange(d->stagedFailure, QString());
}

void ServerRegistry::setClockOffset(qint64 seconds)
{
    d->clockOffset = seconds;
}

qint64 ServerRegistry::clockOffset() const
{
    return d->clockOffset;
}

void ServerRegistry::setListener(std::function<void(const Entry&)> listener)
{
    d->listener = std::move(listener);
}

} // namespace db
