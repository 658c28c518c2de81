#include "db/odbc/OdbcCursor.h"

#include "db/odbc/OdbcStatement.h"

#include <QDateTime>

#include <sql.h>
#include <sqlext.h>

#include <cmath>

namespace db::odbc {

namespace {

using Reading = OdbcCursor::Reading;

struct Kind
{
    ColumnType type;
    Reading reading;
};

// What a column of ODBC type \a sqlType with \a scale digits after the point
// holds. Types the report does not know are read as text.
Kind kindOf(SQLSMALLINT sqlType, SQLSMALLINT scale)
{
    switch (sqlType) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return {ColumnType::Number, Reading::Integer};
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return {ColumnType::Number, scale == 0 ? Reading::Decimal : Reading::Double};
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return {ColumnType::Number, Reading::Double};
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
        return {ColumnType::DateTime, Reading::DateTime};
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return {ColumnType::Blob, Reading::Blob};
    default:
        return {ColumnType::Text, Reading::Text};
    }
}

// Reads a fixed-size column into \a out; false when it is null.
template <typename T>
bool readFixed(const OdbcHandle& st, SQLUSMALLINT column, SQLSMALLINT cType, T& out)
{
    SQLLEN indicator = 0;
    st.check(SQLGetData(st.get(), column, cType, &out, sizeof out, &indicator));
    return indicator != SQL_NULL_DATA;
}

Value readInteger(const OdbcHandle& st, SQLUSMALLINT column)
{
    SQLBIGINT v = 0;
    return readFixed(st, column, SQL_C_SBIGINT, v) ? Value(qint64(v)) : Value();
}

Value readDouble(const OdbcHandle& st, SQLUSMALLINT column)
{
    double v = 0;
    return readFixed(st, column, SQL_C_DOUBLE, v) ? Value(v) : Value();
}

// A NUMBER without decimals is an integer, but the server reports expressions
// over decimal columns that way too: read it as a double so that nothing is
// cut off, and hand it over as an integer when it is whole and exact.
Value readDecimal(const OdbcHandle& st, SQLUSMALLINT column)
{
    double v = 0;
    if (!readFixed(st, column, SQL_C_DOUBLE, v))
        return {};
    constexpr double exactLimit = 9007199254740992.0; // 2^53
    if (v == std::trunc(v) && std::fabs(v) <= exactLimit)
        return Value(qint64(v));
    return Value(v);
}

Value readDateTime(const OdbcHandle& st, SQLUSMALLINT column)
{
    SQL_TIMESTAMP_STRUCT t{};
    if (!readFixed(st, column, SQL_C_TYPE_TIMESTAMP, t))
        return {};
    const QTime time(t.hour, t.minute, t.second, int(t.fraction / 1000000u));
    return Value(QDateTime(QDate(t.year, t.month, t.day), time, Qt::LocalTime));
}

// Reads a variable-length column in chunks: long text and blobs come in as
// many calls as they need. \a unit is the size of a character (wide text ends
// each chunk with a NUL the data does not include) or 0 for bytes.
bool readChunks(const OdbcHandle& st, SQLUSMALLINT column, SQLSMALLINT cType, int unit,
                QByteArray& out)
{
    QByteArray chunk(4096, '\0');
    const SQLLEN room = chunk.size() - unit; // what a truncated chunk holds
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            st.check(SQLGetData(st.get(), column, cType, chunk.data(), chunk.size(), &indicator));
        if (rc == SQL_NO_DATA)
            return true; // the previous call took the rest
        if (indicator == SQL_NULL_DATA)
            return false;
        const bool full = indicator == SQL_NO_TOTAL || indicator > room;
        out.append(chunk.constData(), full ? room : indicator);
        if (rc == SQL_SUCCESS)
            return true;
    }
}

Value readText(const OdbcHandle& st, SQLUSMALLINT column)
{
    QByteArray utf16;
    if (!readChunks(st, column, SQL_C_WCHAR, sizeof(SQLWCHAR), utf16))
        return {};
    return Value(QString(reinterpret_cast<const QChar*>(utf16.constData()),
                         utf16.size() / qsizetype(sizeof(QChar))));
}

Value readBlob(const OdbcHandle& st, SQLUSMALLINT column)
{
    QByteArray bytes;
    return readChunks(st, column, SQL_C_BINARY, 0, bytes) ? Value(bytes) : Value();
}

Value read(const OdbcHandle& st, SQLUSMALLINT column, Reading reading)
{
    switch (reading) {
    case Reading::Integer:
        return readInteger(st, column);
    case Reading::Decimal:
        return readDecimal(st, column);
    case Reading::Double:
        return readDouble(st, column);
    case Reading::DateTime:
        return readDateTime(st, column);
    case Reading::Blob:
        return readBlob(st, column);
    case Reading::Text:
        break;
    }
    return readText(st, column);
}

} // namespace

OdbcCursor::OdbcCursor(std::unique_ptr<OdbcStatement> statement) : statement_(std::move(statement))
{
    statement_->run();
    describe();
}

OdbcCursor::~OdbcCursor() = default;

void OdbcCursor::describe()
{
    SQLSMALLINT count = 0;
    const OdbcHandle& st = statement_->handle();
    st.check(SQLNumResultCols(st.get(), &count));
    for (SQLUSMALLINT number = 1; number <= count; ++number)
        describeColumn(number);
}

void OdbcCursor::describeColumn(unsigned short number)
{
    const OdbcHandle& st = statement_->handle();
    QByteArray name(256, '\0');
    SQLSMALLINT nameLength = 0, sqlType = 0, scale = 0, nullable = 0;
    SQLULEN size = 0;
    for (;;) {
        st.check(SQLDescribeColA(st.get(), number, reinterpret_cast<SQLCHAR*>(name.data()),
                                 SQLSMALLINT(name.size()), &nameLength, &sqlType, &size, &scale,
                                 &nullable));
        if (nameLength < name.size())
            break;
        name.resize(nameLength + 1); // cut short: ask again with room for all of it
    }
    const Kind kind = kindOf(sqlType, scale);
    columns_.push_back({QString::fromUtf8(name.constData(), nameLength), kind.type});
    readings_.push_back(kind.reading);
}

bool OdbcCursor::fetch(std::vector<Value>& row)
{
    // A statement without a result set has no cursor to fetch from.
    if (columns_.empty())
        return false;
    const OdbcHandle& st = statement_->handle();
    if (st.check(SQLFetch(st.get())) == SQL_NO_DATA)
        return false;
    row.resize(columns_.size());
    for (size_t i = 0; i < columns_.size(); ++i)
        row[i] = read(st, SQLUSMALLINT(i + 1), readings_[i]);
    return true;
}

void OdbcCursor::rewind()
{
    statement_->close();
    statement_->run();
}

} // namespace db::odbc
