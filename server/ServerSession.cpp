#include "server/ServerSession.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "server/RoleVerifier.h"
#include "db/ServerRegistry.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUuid>

#include <vector>

namespace server {

using namespace Qt::StringLiterals;
using Args = std::vector<db::Value>;

struct ServerSession::Private
{
    explicit Private(db::Connection& c) : connection(c) {}

    db::Connection& connection;
    QString sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::optional<qint64> company;
    bool nls = false;
    QStringList roles;
    std::vector<Inconsistency> inconsistencies;

    // A one-value query of the server's own, run inside the calling statement.
    db::Value single(const QString& sql, const QString& name, const db::Value& value)
    {
        db::Query q(connection);
        q.setSql(sql);
        q.bind(name, value);
        q.open();
        return q.value(0);
    }

    void enableRole(const QString& role, const QString& password);
    db::Value permission(const db::Value& company);
    db::Value errorWording(const db::Value& text);
    db::Value traceabilityCode(const db::Value& company, const db::Value& raw);
    void writeInconsistencies();
};

void ServerSession::Private::enableRole(const QString& role, const QString& password)
{
    db::Query q(connection);
    q.setSql(u"SELECT V.SALT, V.HASH FROM ZETRA.ROLE_VERIFIER V, ZETRA.ROLE_GRANT G "
             "WHERE V.ROLE = :ROLE AND G.ROLE = V.ROLE AND G.USUARIO = USER"_s);
    q.bind(u"ROLE"_s, role.toUpper());
    q.open();
    if (q.eof())
        throw db::Error(
            u"ORA-01924: role '%1' not granted or does not exist"_s.arg(role.toUpper()));
    if (!RoleVerifier::matches(q.value(0).toString(), q.value(1).toString(), password))
        throw db::Error(
            u"ORA-01979: missing or invalid password for role '%1'"_s.arg(role.toUpper()));
    if (!roles.contains(role.toUpper()))
        roles << role.toUpper();
}

db::Value ServerSession::Private::permission(const db::Value& company)
{
    const db::Value n = single(u"SELECT COUNT(*) FROM ZETRA.USUARIO_EMPRESA "
                               "WHERE USUARIO = USER AND CODIGO_EMPRESA = :C"_s,
                               u"C"_s, company.toDouble());
    return qint64(n.toInt() > 0 ? 1 : 0);
}

db::Value ServerSession::Private::errorWording(const db::Value& text)
{
    const QString message = text.toString();
    static const QRegularExpression code(u"^(ORA-(\\d{5}))(?::\\s*)?"_s);
    const auto m = code.match(message);
    if (!m.hasMatch())
        return message;
    const db::Value wording =
        single(u"SELECT MENSAGEM FROM ZETRA.MENSAGEM_ERRO WHERE CODIGO_ERRO = :C"_s, u"C"_s,
               m.captured(1));
    if (!wording.isNull())
        return wording;
    const int number = m.captured(2).toInt();
    // The ERP raises its own failures with their wording after the code.
    if (number >= 20000 && number <= 20999)
        return message.mid(m.capturedLength()).trimmed();
    return message;
}

db::Value ServerSession::Private::traceabilityCode(const db::Value& company, const db::Value& raw)
{
    if (raw.isNull())
        return {};
    const QString code = raw.toString();
    // Inspection number, slaughter date DDMMYY, then the rest of the code.
    static const QRegularExpression shape(u"^(\\d{4,6})(\\d{6})(.+)$"_s);
    const auto m = shape.match(code);
    if (!m.hasMatch())
        return code;
    db::Query q(connection);
    q.setSql(u"SELECT PREFIXO, SEPARADOR FROM ZETRA_PCP.PARAMETROS_RASTREABILIDADE "
             "WHERE CODIGO_EMPRESA = :C"_s);
    q.bind(u"C"_s, company.toDouble());
    q.open();
    if (q.eof())
        return code;
    const QString prefix = q.value(0).toString();
    const QString separator = q.value(1).isNull() ? u"-"_s : q.value(1).toString();
    return prefix + m.captured(1) + separator + m.captured(2) + separator + m.captured(3);
}

void ServerSession::Private::writeInconsistencies()
{
    for (const Inconsistency& i : inconsistencies) {
        db::Query q(connection);
        q.setSql(u"INSERT INTO ZETRA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                 "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                 "VALUES (:EMPRESA, :DATA, :CHAVE, :ESPECIE, :DOCUMENTO, :ERRO)"_s);
        q.bind(u"EMPRESA"_s, double(i.company));
        q.bind(u"DATA"_s, i.date);
        q.bind(u"CHAVE"_s, double(i.key));
        q.bind(u"ESPECIE"_s, i.kind);
        q.bind(u"DOCUMENTO"_s, i.document);
        q.bind(u"ERRO"_s, i.error);
        q.execute();
    }
}

ServerSession::ServerSession(db::Connection& connection) : d(std::make_unique<Private>(connection))
{
}

ServerSession::~ServerSession() = default;

std::shared_ptr<ServerSession> ServerSession::attach(db::Connection& connection)
{
    db::ServerRegistry* registry = connection.serverRegistry();
    if (!registry)
        throw db::Error(u"The embedded server runs only on an embedded database"_s);
    std::shared_ptr<ServerSession> s(new ServerSession(connection));
    Private* p = s->d.get();
    auto none = [](const Args&) { return db::Value(); };
    registry->addRoutine(
        u"ZETRA.SESSION_ID"_s, [s, p](const Args&) { return db::Value(p->sessionId); }, 0);
    registry->addRoutine(
        u"ZETRA.SET_NLS_PARAMETERS"_s,
        [s, p, none](const Args& a) {
            p->nls = true;
            return none(a);
        },
        0);
    registry->addRoutine(
        u"ZETRA.PKG_ZETRA.SET_EMPRESA"_s,
        [s, p](const Args& a) {
            p->company = a[0].isNull() ? std::nullopt : std::optional<qint64>(a[0].toInt());
            return db::Value();
        },
        1);
    registry->addRoutine(
        u"ZETRA.PKG_ZETRA.GET_EMPRESA"_s,
        [s, p](const Args&) { return p->company ? db::Value(*p->company) : db::Value(); }, 0);
    registry->addRoutine(
        u"ZETRA.PERMISSAO_EMPRESA"_s, [s, p](const Args& a) { return p->permission(a[0]); }, 1);
    registry->addRoutine(
        u"ZETRA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE"_s,
        [s, p](const Args& a) { return p->traceabilityCode(a[0], a[1]); }, 2,
        // The report calls it for every box; the company's format is read once per query.
        db::ServerRegistry::Reuse::WithinQuery);
    registry->addRoutine(
        u"ZETRA.PKG_ERRO.MENSAGEM_ERRO"_s, [s, p](const Args& a) { return p->errorWording(a[0]); },
        1);
    registry->addRoutine(
        u"ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"_s,
        [s, p](const Args&) {
            p->writeInconsistencies();
            return db::Value();
        },
        0);
    registry->addRoutine(
        u"ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"_s,
        [s, p](const Args&) {
            p->inconsistencies.clear();
            return db::Value();
        },
        0);
    registry->setRoleHandler(
        [s, p](const QString& role, const QString& password) { p->enableRole(role, password); });
    return s;
}

std::optional<qint64> ServerSession::company() const
{
    return d->company;
}

bool ServerSession::nlsParametersSet() const
{
    return d->nls;
}

QStringList ServerSession::enabledRoles() const
{
    return d->roles;
}

QString ServerSession::sessionId() const
{
    return d->sessionId;
}

void ServerSession::recordInconsistency(const Inconsistency& inconsistency)
{
    d->inconsistencies.push_back(inconsistency);
}

void ServerSession::failNextStatement(const QString& message)
{
    d->connection.serverRegistry()->failNextStatement(message);
}

} // namespace server
