#include "db/NativeStatement.h"

#include "db/Connection.h"
#include "db/Error.h"

#include <sqlite3.h>

namespace db {

struct NativeStatement::Private
{
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    [[noreturn]] void fail() const { throw Error(QString::fromUtf8(sqlite3_errmsg(db))); }
};

NativeStatement::NativeStatement(Connection& connection, const QString& sqliteSql)
    : d(std::make_unique<Private>())
{
    d->db = connection.nativeHandle();
    if (!d->db)
        throw Error(QStringLiteral("Native SQL runs only on the embedded database"));
    const QByteArray sql = sqliteSql.toUtf8();
    if (sqlite3_prepare_v2(d->db, sql.constData(), int(sql.size()), &d->stmt, nullptr) != SQLITE_OK)
        d->fail();
}

NativeStatement::~NativeStatement()
{
    sqlite3_finalize(d->stmt);
}

void NativeStatement::bind(int index, const Value& value)
{
    int rc = SQLITE_OK;
    switch (value.type()) {
    case Value::Type::Null:
        rc = sqlite3_bind_null(d->stmt, index);
        break;
    case Value::Type::Integer:
        rc = sqlite3_bind_int64(d->stmt, index, value.toInt());
        break;
    case Value::Type::Double:
        rc = sqlite3_bind_double(d->stmt, index, value.toDouble());
        break;
    case Value::Type::Blob: {
        const QByteArray b = value.toBlob();
        rc = sqlite3_bind_blob(d->stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray t = value.toString().toUtf8();
        rc = t.isEmpty() ? sqlite3_bind_null(d->stmt, index)
                         : sqlite3_bind_text(d->stmt, index, t.constData(), int(t.size()),
                                             SQLITE_TRANSIENT);
    }
    }
    if (rc != SQLITE_OK)
        d->fail();
}

void NativeStatement::run()
{
    int rc;
    while ((rc = sqlite3_step(d->stmt)) == SQLITE_ROW) {
    }
    sqlite3_reset(d->stmt);
    if (rc != SQLITE_DONE)
        d->fail();
}

} // namespace db

namespace db {

bool NativeStatement::next()
{
    const int rc = sqlite3_step(d->stmt);
    if (rc == SQLITE_ROW)
        return true;
    sqlite3_reset(d->stmt);
    if (rc != SQLITE_DONE)
        d->fail();
    return false;
}

Value NativeStatement::value(int i) const
{
    switch (sqlite3_column_type(d->stmt, i)) {
    case SQLITE_INTEGER:
        return Value(qint64(sqlite3_column_int64(d->stmt, i)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(d->stmt, i));
    case SQLITE_TEXT:
        return Value(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(d->stmt, i)),
                                       sqlite3_column_bytes(d->stmt, i)));
    case SQLITE_BLOB:
        return Value(QByteArray(static_cast<const char*>(sqlite3_column_blob(d->stmt, i)),
                                sqlite3_column_bytes(d->stmt, i)));
    default:
        return Value();
    }
}

} // namespace db
