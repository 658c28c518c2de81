#include "host/HostSession.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "server/ServerSession.h"
#include "server/ServerSettings.h"

namespace host {

using namespace Qt::StringLiterals;

HostSession::HostSession(const HostOptions& options) : options_(options)
{
    if (!options.odbc.isEmpty()) {
        connection_ = db::Connection::openOdbc(u"DSN=%1"_s.arg(options.odbc));
    } else {
        // Every embedded session, the module's own login included, gets the
        // server's packages.
        db::Connection::setEmbeddedServer(
            [](db::Connection& c) { server::ServerSession::attach(c); });
        connection_ = db::Connection::openEmbedded(options.database, options.user);
    }
    const QString password = server::ServerSettings::rolePassword();
    if (password.contains(u'"'))
        throw db::Error(u"ORA-00988: missing or invalid password(s)"_s);
    db::Query q(*connection_);
    q.setSql(u"SET ROLE ZETRA_USER IDENTIFIED BY \"%1\""_s.arg(password));
    q.execute();
    q.setSql(u"BEGIN ZETRA.SET_NLS_PARAMETERS; END;"_s);
    q.execute();
    q.setSql(u"BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(:empresa); END;"_s);
    q.bind(u"empresa"_s, double(options.company));
    q.execute();
}

HostSession::~HostSession() = default;

db::Connection& HostSession::connection()
{
    return *connection_;
}

void HostSession::leaveSessionParameters()
{
    const QString server = options_.odbc.isEmpty() ? options_.database : options_.odbc;
    const std::pair<QString, QString> parameters[] = {
        {u"SERVER NAME"_s, server},
        {u"USER NAME"_s, options_.user},
        {u"DEFAULT COMPANY"_s, QString::number(options_.company)},
        {u"LANGUAGE"_s, QString::number(options_.language)},
    };
    db::Query q(*connection_);
    q.setSql(u"insert into zetra.zetra_session (name, n_value, c_value) values (:name, :n, :value)"_s);
    double position = 0;
    for (const auto& [name, value] : parameters) {
        q.bind(u"name"_s, u"*BDE*"_s + name);
        q.bind(u"n"_s, ++position);
        q.bind(u"value"_s, value);
        q.execute();
    }
}

} // namespace host
