#include "db/odbc/OdbcHandle.h"

#include "db/Error.h"

#include <QStringList>

#include <sql.h>
#include <sqlext.h>

namespace db::odbc {

namespace {

SQLSMALLINT handleType(OdbcHandle::Kind kind)
{
    switch (kind) {
    case OdbcHandle::Kind::Environment:
        return SQL_HANDLE_ENV;
    case OdbcHandle::Kind::Connection:
        return SQL_HANDLE_DBC;
    case OdbcHandle::Kind::Statement:
        break;
    }
    return SQL_HANDLE_STMT;
}

// The message text of diagnostic record \a record, or a null QString when there
// is none. Narrow in UTF-8: see OdbcBackend.h.
QString diagnosticText(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record)
{
    SQLCHAR state[SQL_SQLSTATE_SIZE + 1];
    SQLINTEGER native = 0;
    QByteArray text(512, '\0');
    SQLSMALLINT length = 0;
    for (;;) {
        const SQLRETURN rc = SQLGetDiagRecA(type, handle, record, state, &native,
                                            reinterpret_cast<SQLCHAR*>(text.data()),
                                            SQLSMALLINT(text.size()), &length);
        if (!SQL_SUCCEEDED(rc))
            return {};
        if (length < text.size())
            return QString::fromUtf8(text.constData(), length);
        text.resize(length + 1); // truncated: ask again with room for all of it
    }
}

} // namespace

OdbcHandle::OdbcHandle(Kind kind, const OdbcHandle* parent) : handle_(nullptr, Deleter{kind})
{
    SQLHANDLE handle = SQL_NULL_HANDLE;
    const SQLRETURN rc =
        SQLAllocHandle(handleType(kind), parent ? parent->get() : SQL_NULL_HANDLE, &handle);
    if (!SQL_SUCCEEDED(rc)) {
        if (parent)
            parent->check(SQL_ERROR);
        throw Error(QStringLiteral("Cannot allocate an ODBC environment"));
    }
    handle_.reset(handle);
    if (kind == Kind::Environment)
        check(SQLSetEnvAttr(handle, SQL_ATTR_ODBC_VERSION, SQLPOINTER(SQL_OV_ODBC3), 0));
}

short OdbcHandle::check(short rc) const
{
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA)
        return rc;
    const SQLSMALLINT type = handleType(handle_.get_deleter().kind);
    QStringList messages;
    for (SQLSMALLINT record = 1;; ++record) {
        const QString text = diagnosticText(type, get(), record);
        if (text.isNull())
            break;
        messages.append(text);
    }
    if (messages.isEmpty())
        messages.append(QStringLiteral("ODBC call failed with return code %1").arg(rc));
    throw Error(messages.join(u'\n'));
}

void OdbcHandle::Deleter::operator()(void* handle) const
{
    if (kind == Kind::Connection)
        SQLDisconnect(handle); // fails harmlessly when the connect itself failed
    SQLFreeHandle(handleType(kind), handle);
}

} // namespace db::odbc
