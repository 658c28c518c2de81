#include "session/TDatabase.h"

#include "db/Connection.h"
#include "db/Error.h"

#include <stdexcept>

namespace session {

using namespace Qt::StringLiterals;

struct TDatabase::Private
{
    QStringList params;
    db::Connection* adopted = nullptr;
    std::unique_ptr<db::Connection> own;

    // The own login: an embedded database file when the server name names
    // one, else the server through ODBC with the account's credentials.
    std::unique_ptr<db::Connection> login(const TDatabase& database) const
    {
        const QString server = database.param(u"SERVER NAME"_s);
        const QString user = database.param(u"USER NAME"_s);
        if (server.isEmpty())
            throw db::Error(u"ORA-12162: TNS:net service name is incorrectly specified"_s);
        if (server.endsWith(u".db"_s) || server.startsWith(u"file:"_s))
            return db::Connection::openEmbedded(server, user);
        return db::Connection::openOdbc(u"DSN=%1;UID=%2;PWD=%3"_s.arg(
            server, user, database.param(u"PASSWORD"_s)));
    }
};

TDatabase::TDatabase() : d(std::make_unique<Private>()) {}

TDatabase::~TDatabase() = default;

QString TDatabase::aliasName()
{
    return u"Data_Base"_s;
}

const QStringList& TDatabase::params() const
{
    return d->params;
}

void TDatabase::setParams(const QStringList& params)
{
    if (connected())
        throw std::logic_error("the parameter list of a connected database cannot change");
    d->params = params;
}

QString TDatabase::param(const QString& name) const
{
    for (const QString& line : d->params) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void TDatabase::adopt(db::Connection* handle)
{
    d->own.reset();
    d->adopted = handle;
}

db::Connection* TDatabase::handle() const
{
    return d->adopted ? d->adopted : d->own.get();
}

bool TDatabase::connected() const
{
    return handle() != nullptr;
}

db::Connection& TDatabase::connection()
{
    if (db::Connection* c = handle())
        return *c;
    d->own = d->login(*this);
    if (afterConnect)
        afterConnect(*this);
    return *d->own;
}

void TDatabase::close()
{
    d->own.reset();
    d->adopted = nullptr;
}

} // namespace session
