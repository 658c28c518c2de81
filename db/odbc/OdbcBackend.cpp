#include "db/odbc/OdbcBackend.h"

#include "db/odbc/OdbcCursor.h"
#include "db/odbc/OdbcStatement.h"
#include "db/odbc/PositionalSql.h"

#include <sql.h>
#include <sqlext.h>

namespace db::odbc {

namespace {

// The value of \a key in a connect string ("KEY=value;..."), braces around the
// value removed; a null QString when it is missing.
QString connectAttribute(const QString& connectString, QStringView key)
{
    for (const QString& pair : connectString.split(u';')) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0 ||
            QStringView(pair).left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = pair.mid(equals + 1).trimmed();
        if (value.startsWith(u'{') && value.endsWith(u'}'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

QString reportedUser(const OdbcHandle& connection)
{
    QByteArray name(256, '\0');
    SQLSMALLINT length = 0;
    connection.check(SQLGetInfoA(connection.get(), SQL_USER_NAME, name.data(),
                                 SQLSMALLINT(name.size()), &length));
    return QString::fromUtf8(name.constData(), qMin<qsizetype>(length, name.size() - 1));
}

std::unique_ptr<OdbcStatement> statement(const OdbcHandle& connection, const QString& sql,
                                         const ParamList& params)
{
    const PositionalSql positional(sql);
    return std::make_unique<OdbcStatement>(connection, positional.text(),
                                           positional.values(params));
}

} // namespace

std::unique_ptr<Backend> connect(const QString& connectString, QString* user)
{
    auto backend = std::make_unique<OdbcBackend>(connectString);
    if (user)
        *user = backend->user();
    return backend;
}

OdbcBackend::OdbcBackend(const QString& connectString)
    : environment_(OdbcHandle::Kind::Environment, nullptr),
      connection_(OdbcHandle::Kind::Connection, &environment_)
{
    QByteArray text = connectString.toUtf8();
    connection_.check(
        SQLDriverConnectA(connection_.get(), nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                          SQLSMALLINT(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
    user_ = reportedUser(connection_);
    // File databases have no logins: the session is whoever the string names.
    if (user_.isEmpty())
        user_ = connectAttribute(connectString, u"UID");
}

std::unique_ptr<Cursor> OdbcBackend::open(const QString& sql, const ParamList& params)
{
    return std::make_unique<OdbcCursor>(statement(connection_, sql, params));
}

qint64 OdbcBackend::execute(const QString& sql, const ParamList& params)
{
    const auto st = statement(connection_, sql, params);
    st->run();
    return st->rowCount();
}

// One database state on the server: a serializable transaction reads the
// data as it was at its start (Oracle's transaction-level read consistency),
// and a read-only one takes no locks. A driver that offers neither level
// keeps its own; the transaction still ends as one.
void OdbcBackend::beginReadSnapshot()
{
    SQLHDBC dbc = connection_.get();
    SQLULEN level = 0;
    if (SQL_SUCCEEDED(SQLGetConnectAttr(dbc, SQL_ATTR_TXN_ISOLATION, &level, 0, nullptr)))
        isolation_ = level;
    SQLSetConnectAttr(dbc, SQL_ATTR_TXN_ISOLATION, reinterpret_cast<SQLPOINTER>(SQL_TXN_SERIALIZABLE),
                      SQL_IS_UINTEGER);
    SQLSetConnectAttr(dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY),
                      SQL_IS_UINTEGER);
    const short off = SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT,
                                        reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                                        SQL_IS_UINTEGER);
    if (!SQL_SUCCEEDED(off))
        restoreAfterSnapshot();
    connection_.check(off);
}

// The session as it was before a snapshot: committing, writable, at its own
// isolation level.
void OdbcBackend::restoreAfterSnapshot()
{
    SQLHDBC dbc = connection_.get();
    SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                      SQL_IS_UINTEGER);
    SQLSetConnectAttr(dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_WRITE),
                      SQL_IS_UINTEGER);
    if (isolation_)
        SQLSetConnectAttr(dbc, SQL_ATTR_TXN_ISOLATION, reinterpret_cast<SQLPOINTER>(isolation_),
                          SQL_IS_UINTEGER);
}

void OdbcBackend::endReadSnapshot()
{
    SQLHDBC dbc = connection_.get();
    const short ended = SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_COMMIT);
    restoreAfterSnapshot();
    connection_.check(ended);
}

QString OdbcBackend::explain(const QString& sql, const ParamList&)
{
    return PositionalSql(sql).text();
}

} // namespace db::odbc
