#include "host/HostSession.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "db/SecretText.h"
#include "server/ServerSession.h"
#include "server/ServerSettings.h"
#include "session/SessionStatements.h"

#include <QScopeGuard>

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
    setRole();
    db::Query q(*connection_);
    q.setSql(u"BEGIN ZETRA.SET_NLS_PARAMETERS; END;"_s);
    q.execute();
    q.setSql(u"BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(:empresa); END;"_s);
    q.bind(u"empresa"_s, double(options.company));
    q.execute();
}

HostSession::~HostSession() = default;

// The role password lives only while the role is set: every copy this side
// holds is overwritten afterwards, so that a long run's memory (or its core
// dump) holds none.
void HostSession::setRole()
{
    const QString password = server::ServerSettings::rolePassword();
    if (password.isEmpty())
        throw db::Error(
            u"no role password is configured: set EXPEDICAO_ROLE_PASSWORD or the "
            u"key database/rolePassword in %1"_s.arg(server::ServerSettings::fileName()));
    db::Query q(*connection_);
    const auto forget = qScopeGuard([&] {
        for (const QString& line : q.sql())
            db::wipeSecret(line);
        db::wipeSecret(password);
    });
    // The password goes quoted, so that no setting can add SQL to the
    // statement; a quote cannot be part of an Oracle password anyway.
    if (password.contains(u'"'))
        throw db::Error(u"ORA-00988: missing or invalid password(s)"_s);
    q.sql() = session::statements::setRole(password);
    q.execute();
}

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
