#include "db/Connection.h"

#include "db/Backend_p.h"
#include "db/Error.h"
#include "db/odbc/OdbcBackend.h"
#include "db/sqlite/SqliteBackend.h"

#include <utility>

namespace db {

struct Connection::Private
{
    std::unique_ptr<Backend> backend;
    sqlite::SqliteBackend* embedded = nullptr; // the backend itself when embedded
    QString user;
    int snapshotHolders = 0;
    std::function<void(const QString&)> log;
    int backendDepth = 0;
};

namespace {

std::function<void(Connection&)>& embeddedServer()
{
    static std::function<void(Connection&)> install;
    return install;
}

} // namespace

Connection::Connection() : d(std::make_unique<Private>()) {}

void Connection::setEmbeddedServer(std::function<void(Connection&)> install)
{
    embeddedServer() = std::move(install);
}

Connection::~Connection() = default;

std::unique_ptr<Connection> Connection::openEmbedded(const QString& path, const QString& user)
{
    return adoptEmbedded(sqlite::SqliteBackend::open(path, user), user);
}

std::unique_ptr<Connection> Connection::createEmbedded(const QString& path, const QString& user)
{
    return adoptEmbedded(sqlite::SqliteBackend::create(path, user), user);
}

std::unique_ptr<Connection>
Connection::adoptEmbedded(std::unique_ptr<sqlite::SqliteBackend> backend, const QString& user)
{
    std::unique_ptr<Connection> c(new Connection);
    c->d->embedded = backend.get();
    c->d->backend = std::move(backend);
    c->d->user = user.toUpper();
    if (embeddedServer())
        embeddedServer()(*c);
    return c;
}

std::unique_ptr<Connection> Connection::openOdbc(const QString& connectString)
{
    std::unique_ptr<Connection> c(new Connection);
    c->d->backend = odbc::connect(connectString, &c->d->user);
    return c;
}

QString Connection::user() const
{
    return d->user;
}

bool Connection::isEmbedded() const
{
    return d->embedded != nullptr;
}

ServerRegistry* Connection::serverRegistry()
{
    return d->embedded ? &d->embedded->registry() : nullptr;
}

void Connection::executeNative(const QString& sqliteSql)
{
    if (!d->embedded)
        throw Error(QStringLiteral("Native SQL runs only on the embedded database"));
    d->embedded->executeNative(sqliteSql);
}

sqlite3* Connection::nativeHandle() const
{
    return d->embedded ? d->embedded->handle() : nullptr;
}

void Connection::setStatementLog(std::function<void(const QString& sql)> log)
{
    d->log = std::move(log);
}

void Connection::statementSent(const QString& sql)
{
    if (d->log && d->backendDepth == 0)
        d->log(sql);
}

void Connection::enterBackend()
{
    ++d->backendDepth;
}

void Connection::leaveBackend()
{
    --d->backendDepth;
}

void Connection::beginReadSnapshot()
{
    if (d->snapshotHolders == 0)
        d->backend->beginReadSnapshot();
    ++d->snapshotHolders;
}

void Connection::endReadSnapshot()
{
    if (d->snapshotHolders == 0 || --d->snapshotHolders > 0)
        return;
    d->backend->endReadSnapshot();
}

ReadSnapshot::ReadSnapshot(Connection& connection) : connection_(&connection)
{
    connection.beginReadSnapshot();
}

ReadSnapshot::~ReadSnapshot()
{
    try {
        release();
    } catch (const Error&) {
        // A read-only transaction that cannot end changed nothing; the
        // session ends it when it closes.
    }
}

void ReadSnapshot::release()
{
    if (Connection* c = std::exchange(connection_, nullptr))
        c->endReadSnapshot();
}

Backend& Connection::backend()
{
    return *d->backend;
}

} // namespace db
