#include "db/odbc/OdbcStatement.h"

#include <QDateTime>

#include <sql.h>
#include <sqlext.h>

#include <string>

namespace db::odbc {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "wide ODBC text must be UTF-16");

/// One parameter's buffer and length, where the driver reads it at each run.
struct BoundParameter
{
    Value value;
    SQLBIGINT integer = 0;
    double real = 0;
    std::u16string text;
    QByteArray bytes;
    SQL_TIMESTAMP_STRUCT timestamp{};
    SQLLEN indicator = 0;

    // How the driver is told to read the buffer.
    SQLSMALLINT cType = SQL_C_CHAR;
    SQLSMALLINT sqlType = SQL_VARCHAR;
    SQLULEN size = 1;
    SQLSMALLINT digits = 0;
    SQLPOINTER data = nullptr;
    SQLLEN capacity = 0;
};

namespace {

// Above this many characters the server wants a long type: a VARCHAR2 bind
// holds no more.
constexpr SQLULEN longTextChars = 4000;

void prepareNull(BoundParameter& b)
{
    b.indicator = SQL_NULL_DATA;
}

void prepareInteger(BoundParameter& b)
{
    b.integer = b.value.toInt();
    b.cType = SQL_C_SBIGINT;
    b.sqlType = SQL_BIGINT;
    b.size = 19;
    b.data = &b.integer;
}

void prepareDouble(BoundParameter& b)
{
    b.real = b.value.toDouble();
    b.cType = SQL_C_DOUBLE;
    b.sqlType = SQL_DOUBLE;
    b.size = 15;
    b.data = &b.real;
}

// Wide text reaches the server whatever the client's character set is.
void prepareText(BoundParameter& b)
{
    b.text = b.value.toString().toStdU16String();
    b.indicator = SQLLEN(b.text.size() * sizeof(char16_t));
    b.cType = SQL_C_WCHAR;
    b.size = SQLULEN(b.text.size());
    b.sqlType = b.size > longTextChars ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
    b.data = b.text.data();
    b.capacity = b.indicator;
}

void prepareDateTime(BoundParameter& b)
{
    const QDateTime local = b.value.toDateTime().toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    b.timestamp = {SQLSMALLINT(date.year()),           SQLUSMALLINT(date.month()),
                   SQLUSMALLINT(date.day()),           SQLUSMALLINT(time.hour()),
                   SQLUSMALLINT(time.minute()),        SQLUSMALLINT(time.second()),
                   SQLUINTEGER(time.msec()) * 1000000u};
    b.cType = SQL_C_TYPE_TIMESTAMP;
    b.sqlType = SQL_TYPE_TIMESTAMP;
    // "YYYY-MM-DD HH:MM:SS", with ".fff" only when there are milliseconds.
    b.digits = time.msec() ? 3 : 0;
    b.size = time.msec() ? 23 : 19;
    b.data = &b.timestamp;
    b.capacity = sizeof b.timestamp;
}

void prepareBlob(BoundParameter& b)
{
    b.bytes = b.value.toBlob();
    b.indicator = SQLLEN(b.bytes.size());
    b.cType = SQL_C_BINARY;
    b.sqlType = SQL_LONGVARBINARY;
    b.size = std::max<SQLULEN>(1, SQLULEN(b.bytes.size()));
    b.data = b.bytes.data();
    b.capacity = b.indicator;
}

void prepare(BoundParameter& b)
{
    switch (b.value.type()) {
    case Value::Type::Null:
        return prepareNull(b);
    case Value::Type::Integer:
        return prepareInteger(b);
    case Value::Type::Double:
        return prepareDouble(b);
    case Value::Type::Text:
        // The server has no empty text: it is NULL.
        return b.value.toString().isEmpty() ? prepareNull(b) : prepareText(b);
    case Value::Type::DateTime:
        return b.value.toDateTime().isValid() ? prepareDateTime(b) : prepareNull(b);
    case Value::Type::Blob:
        return prepareBlob(b);
    }
}

} // namespace

OdbcStatement::OdbcStatement(const OdbcHandle& connection, const QString& text,
                             std::vector<Value> values)
    : handle_(OdbcHandle::Kind::Statement, &connection), text_(text.toUtf8())
{
    bound_.reserve(values.size());
    for (Value& value : values) {
        bound_.push_back(std::make_unique<BoundParameter>());
        bound_.back()->value = std::move(value);
        bind(SQLUSMALLINT(bound_.size()), *bound_.back());
    }
}

OdbcStatement::~OdbcStatement() = default;

void OdbcStatement::bind(unsigned short position, BoundParameter& bound)
{
    prepare(bound);
    handle_.check(SQLBindParameter(handle_.get(), position, SQL_PARAM_INPUT, bound.cType,
                                   bound.sqlType, bound.size, bound.digits, bound.data,
                                   bound.capacity, &bound.indicator));
}

void OdbcStatement::run()
{
    // Narrow in UTF-8: see OdbcBackend.h.
    handle_.check(SQLExecDirectA(handle_.get(), reinterpret_cast<SQLCHAR*>(text_.data()),
                                 SQLINTEGER(text_.size())));
}

void OdbcStatement::close()
{
    // Not SQLCloseCursor: that fails when the statement left no cursor open.
    handle_.check(SQLFreeStmt(handle_.get(), SQL_CLOSE));
}

qint64 OdbcStatement::rowCount() const
{
    SQLLEN rows = 0;
    handle_.check(SQLRowCount(handle_.get(), &rows));
    return rows < 0 ? 0 : qint64(rows);
}

} // namespace db::odbc
