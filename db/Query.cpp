#include "db/Query.h"

#include <QHash>

#include "db/Backend_p.h"
#include "db/Connection.h"
#include "db/Error.h"

namespace db {

struct Query::Private
{
    explicit Private(Connection& c) : connection(c) {}

    Connection& connection;
    QStringList lines;
    ParamList params;
    /// Where each bound name sits in params: a statement with thousands of
    /// parameters (a long product-line list) binds in linear time.
    QHash<QString, std::size_t> paramIndex;
    std::unique_ptr<Cursor> cursor;
    std::vector<Column> columns;
    std::vector<Value> row;
    bool eof = true;
    // Still on the row the opening fetched: first() has nothing to redo. A
    // report rewinds its query before laying it out, and rewinding means
    // running the statement again.
    bool onFirstRow = false;

    void requireOpen() const
    {
        if (!cursor)
            throw Error(QStringLiteral("Operation not allowed on a closed dataset"));
    }
};

Query::Query(Connection& connection) : d(std::make_unique<Private>(connection)) {}

Query::~Query() = default;

QStringList& Query::sql()
{
    return d->lines;
}

const QStringList& Query::sql() const
{
    return d->lines;
}

void Query::setSql(const QString& text)
{
    d->lines = text.split(u'\n');
}

void Query::addLine(const QString& line)
{
    d->lines.append(line);
}

QString Query::text() const
{
    return d->lines.join(u'\n');
}

void Query::bind(const QString& name, const Value& value)
{
    QString key = name.toUpper();
    if (key.startsWith(u':'))
        key.remove(0, 1);
    const auto at = d->paramIndex.constFind(key);
    if (at != d->paramIndex.constEnd()) {
        d->params[*at].second = value;
        return;
    }
    d->paramIndex.insert(key, d->params.size());
    d->params.emplace_back(key, value);
}

Value Query::param(const QString& name) const
{
    const QString key = name.toUpper();
    const auto at = d->paramIndex.constFind(key.startsWith(u':') ? key.mid(1) : key);
    if (at != d->paramIndex.constEnd())
        return d->params[*at].second;
    return {};
}

void Query::clearParams()
{
    d->params.clear();
    d->paramIndex.clear();
}

namespace {

// While the backend runs a statement, whatever statements reach the session
// come from the server's routines it calls.
class InBackend
{
public:
    explicit InBackend(Connection& c) : c_(c) { c_.enterBackend(); }
    ~InBackend() { c_.leaveBackend(); }
    InBackend(const InBackend&) = delete;
    InBackend& operator=(const InBackend&) = delete;

private:
    Connection& c_;
};

} // namespace

void Query::open()
{
    close();
    const QString sql = text();
    d->connection.statementSent(sql);
    const InBackend inside(d->connection);
    auto cursor = d->connection.backend().open(sql, d->params);
    d->columns = cursor->columns();
    d->row.assign(d->columns.size(), Value());
    d->eof = !cursor->fetch(d->row);
    d->cursor = std::move(cursor);
    d->onFirstRow = true;
}

qint64 Query::execute()
{
    close();
    const QString sql = text();
    d->connection.statementSent(sql);
    const InBackend inside(d->connection);
    return d->connection.backend().execute(sql, d->params);
}

void Query::close()
{
    d->cursor.reset();
    d->columns.clear();
    d->row.clear();
    d->eof = true;
    d->onFirstRow = false;
}

QString Query::explain() const
{
    return d->connection.backend().explain(text(), d->params);
}

bool Query::isOpen() const
{
    return d->cursor != nullptr;
}

bool Query::eof() const
{
    return d->eof;
}

void Query::next()
{
    if (d->cursor && !d->eof) {
        const InBackend inside(d->connection);
        d->eof = !d->cursor->fetch(d->row);
        d->onFirstRow = false;
    }
}

void Query::first()
{
    d->requireOpen();
    if (d->onFirstRow)
        return;
    const InBackend inside(d->connection);
    d->cursor->rewind();
    d->eof = !d->cursor->fetch(d->row);
    d->onFirstRow = true;
}

const std::vector<Column>& Query::columns() const
{
    return d->columns;
}

int Query::columnIndex(const QString& name) const
{
    for (size_t i = 0; i < d->columns.size(); ++i) {
        if (d->columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

const Value& Query::value(int i) const
{
    // Past the last row (and in an empty result) every field reads as null,
    // which is how the routines tell "no row" from a value.
    static const Value null;
    d->requireOpen();
    if (i < 0 || size_t(i) >= d->columns.size())
        throw Error(QStringLiteral("Column %1 out of range").arg(i));
    return d->eof ? null : d->row[size_t(i)];
}

const Value& Query::field(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(name));
    return value(i);
}

} // namespace db
