#include "db/sqlite/SqliteBackend.h"

#include "db/Error.h"
#include "db/SecretText.h"
#include "db/ServerRegistry.h"
#include "db/sqlite/OracleFunctions.h"
#include "db/sqlite/Translator.h"

#include <sqlite3.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <memory>
#include <optional>

namespace db::sqlite {

namespace {

struct CloseDb
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt
{
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// SQLite's wording of the common failures, in Oracle's, so that the ERP's
// message table finds them; anything else keeps SQLite's text.
QString oracleMessage(const QString& sqliteMessage)
{
    struct Map
    {
        const char16_t* prefix;
        const char16_t* oracle;
    };
    static const Map maps[] = {
        {u"no such table: ", u"ORA-00942: table or view does not exist: "},
        {u"no such column: ", u"ORA-00904: invalid identifier: "},
        {u"ambiguous column name: ", u"ORA-00918: column ambiguously defined: "},
        {u"UNIQUE constraint failed: ", u"ORA-00001: unique constraint violated: "},
        {u"NOT NULL constraint failed: ", u"ORA-01400: cannot insert NULL into "},
        {u"no such function: ", u"ORA-00904: invalid identifier (function): "},
        {u"wrong number of arguments to function ", u"ORA-00909: invalid number of arguments: "},
        {u"parser stack overflow",
         u"ORA-00900: the statement nests too deeply for the embedded database"},
    };
    for (const Map& m : maps) {
        const QStringView prefix(m.prefix);
        if (sqliteMessage.startsWith(prefix))
            return QString::fromUtf16(m.oracle) + sqliteMessage.mid(prefix.size());
    }
    return sqliteMessage;
}

[[noreturn]] void fail(sqlite3* db)
{
    throw Error(oracleMessage(QString::fromUtf8(sqlite3_errmsg(db))));
}

ColumnType declaredType(const char* decl)
{
    const QString t = QString::fromUtf8(decl ? decl : "").toUpper();
    if (t.isEmpty())
        return ColumnType::Text;
    if (t.contains(u"DATE") || t.contains(u"TIME"))
        return ColumnType::DateTime;
    if (t.contains(u"CHAR") || t.contains(u"TEXT") || t.contains(u"CLOB"))
        return ColumnType::Text;
    if (t.contains(u"BLOB") || t.contains(u"RAW"))
        return ColumnType::Blob;
    return ColumnType::Number;
}

// NUMBER(p), NUMBER(p,0) and the integer types hold whole numbers only, whose
// sums and products SQLite computes exactly on its own.
bool wholeNumberType(const char* decl)
{
    static const QRegularExpression whole(
        QStringLiteral("^\\s*(INT\\w*|\\w*INT|NUMBER\\s*\\(\\s*\\d+\\s*(,\\s*0\\s*)?\\))\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return decl && whole.match(QString::fromUtf8(decl)).hasMatch();
}

SqlType sqlType(ColumnType t)
{
    switch (t) {
    case ColumnType::Number:
        return SqlType::Number;
    case ColumnType::Text:
        return SqlType::Text;
    case ColumnType::DateTime:
        return SqlType::Date;
    default:
        return SqlType::Unknown;
    }
}

void bindValue(sqlite3* db, sqlite3_stmt* stmt, int index, const Value& v)
{
    int rc = SQLITE_OK;
    switch (v.type()) {
    case Value::Type::Null:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case Value::Type::Integer:
    case Value::Type::Double:
        rc = sqlite3_bind_double(stmt, index, v.toDouble());
        break;
    case Value::Type::Text:
    case Value::Type::DateTime: {
        // Oracle has no empty text: it reaches the server as NULL.
        const QByteArray utf8 = v.toString().toUtf8();
        rc = utf8.isEmpty() ? sqlite3_bind_null(stmt, index)
                            : sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()),
                                                SQLITE_TRANSIENT);
        break;
    }
    case Value::Type::Blob: {
        const QByteArray b = v.toBlob();
        rc = sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        fail(db);
}

// The bound values by name, looked up once per parameter of a statement: a
// statement with thousands of parameters translates and binds in linear time.
class ParamIndex
{
public:
    explicit ParamIndex(const ParamList& params)
    {
        index_.reserve(qsizetype(params.size()));
        for (const auto& p : params) {
            if (!index_.contains(p.first)) // the first binding of a name wins
                index_.insert(p.first, &p.second);
        }
    }
    const Value* find(const QString& name) const { return index_.value(name, nullptr); }

private:
    QHash<QString, const Value*> index_;
};

// Prepares one translated step and binds its parameters. The caller owns the
// returned statement.
StmtHandle prepare(sqlite3* db, const TranslatedStep& step, const ParamList& params)
{
    sqlite3_stmt* raw = nullptr;
    const QByteArray sql = step.sql.toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &raw, nullptr) != SQLITE_OK)
        fail(db);
    StmtHandle stmt(raw);
    // A name the text no longer holds (a column of an outer-joined view that
    // the query never reads) is left unbound.
    const qsizetype used = sqlite3_bind_parameter_count(stmt.get());
    const ParamIndex index(params);
    for (qsizetype i = 0; i < step.params.size() && i < used; ++i) {
        const Value* v = index.find(step.params[i]);
        bindValue(db, stmt.get(), int(i + 1), v ? *v : Value());
    }
    return stmt;
}

Value readValue(sqlite3_stmt* stmt, int i, ColumnType type)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return Value(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        const QString s = QString::fromUtf8(text, sqlite3_column_bytes(stmt, i));
        if (type == ColumnType::DateTime) {
            const QDateTime d = dateFromCanonical(s);
            if (d.isValid())
                return Value(d);
        }
        return Value(s);
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        return Value(QByteArray(data, sqlite3_column_bytes(stmt, i)));
    }
    default:
        return Value();
    }
}

class SqliteCursor : public Cursor
{
public:
    SqliteCursor(sqlite3* db, StmtHandle stmt, const TableColumns& known)
        : db_(db), stmt_(std::move(stmt))
    {
        // An expression column has no declared type: the statement tells
        // where its values come from (a text stays text whatever it looks
        // like); where it cannot (a server routine), the first row tells,
        // canonical date text making it a date-time column.
        const int n = sqlite3_column_count(stmt_.get());
        for (int i = 0; i < n; ++i) {
            const char* decl = sqlite3_column_decltype(stmt_.get(), i);
            Column column{QString::fromUtf8(sqlite3_column_name(stmt_.get(), i)),
                          declaredType(decl)};
            const SqlType origin = decl ? SqlType::Unknown : known.value(column.name);
            if (origin == SqlType::Text || origin == SqlType::Date)
                column.type = origin == SqlType::Date ? ColumnType::DateTime : ColumnType::Text;
            typed_.push_back(decl != nullptr || origin == SqlType::Text ||
                             origin == SqlType::Date);
            columns_.push_back(std::move(column));
        }
        pending_ = step();
        if (pending_)
            typeFromFirstRow();
    }

    const std::vector<Column>& columns() const override { return columns_; }

    bool fetch(std::vector<Value>& row) override
    {
        if (!pending_ && !(pending_ = step()))
            return false;
        pending_ = false;
        row.resize(columns_.size());
        for (size_t i = 0; i < columns_.size(); ++i)
            row[i] = readValue(stmt_.get(), int(i), columns_[i].type);
        return true;
    }

    void rewind() override
    {
        sqlite3_reset(stmt_.get());
        pending_ = false;
        done_ = false;
    }

private:
    bool step()
    {
        if (done_)
            return false;
        const int rc = sqlite3_step(stmt_.get());
        if (rc == SQLITE_ROW)
            return true;
        done_ = true;
        if (rc != SQLITE_DONE)
            fail(db_);
        return false;
    }

    void typeFromFirstRow()
    {
        for (size_t i = 0; i < columns_.size(); ++i) {
            if (typed_[i])
                continue;
            switch (sqlite3_column_type(stmt_.get(), int(i))) {
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                columns_[i].type = ColumnType::Number;
                break;
            case SQLITE_BLOB:
                columns_[i].type = ColumnType::Blob;
                break;
            case SQLITE_TEXT: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), int(i)));
                if (isCanonicalDate(QString::fromUtf8(t)))
                    columns_[i].type = ColumnType::DateTime;
                break;
            }
            default:
                break;
            }
        }
    }

    sqlite3* db_;
    StmtHandle stmt_;
    std::vector<Column> columns_;
    std::vector<bool> typed_;
    bool pending_ = false;
    bool done_ = false;
};

// A server routine as SQL calls it, with what it may reuse.
struct RoutineCall
{
    ServerRegistry::Routine routine;
    bool reuseWithinQuery = false;
};

// The answers a routine gave one query, by their arguments. SQLite keeps it
// with the query's constant first argument and drops it when the query ends,
// so a change to the settings a routine reads shows in the next query.
using Answers = QHash<QByteArray, Value>;
constexpr qsizetype kMaxAnswers = 4096;

QByteArray answerKey(const std::vector<Value>& args)
{
    QByteArray key;
    for (const Value& a : args) {
        key += char('0' + int(a.type()));
        switch (a.type()) {
        case Value::Type::Null:
            break;
        case Value::Type::Double:
            key += QByteArray::number(a.toDouble(), 'g', 17);
            break;
        case Value::Type::Blob:
            key += a.toBlob().toHex();
            break;
        default:
            key += a.toString().toUtf8();
        }
        key += '\x1f';
    }
    return key;
}

void setResult(sqlite3_context* ctx, const Value& r)
{
    switch (r.type()) {
    case Value::Type::Null:
        sqlite3_result_null(ctx);
        break;
    case Value::Type::Integer:
        sqlite3_result_int64(ctx, r.toInt());
        break;
    case Value::Type::Double:
        sqlite3_result_double(ctx, r.toDouble());
        break;
    case Value::Type::Blob: {
        const QByteArray b = r.toBlob();
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray t = r.toString().toUtf8();
        if (t.isEmpty())
            sqlite3_result_null(ctx);
        else
            sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
}

// Calls a server routine from SQL: arguments and result cross as db::Value;
// a db::Error fails the statement with its text.
void callRoutine(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* call = static_cast<const RoutineCall*>(sqlite3_user_data(ctx));
    std::vector<Value> args;
    args.reserve(size_t(argc));
    for (int i = 0; i < argc; ++i) {
        switch (sqlite3_value_type(argv[i])) {
        case SQLITE_INTEGER:
            args.emplace_back(qint64(sqlite3_value_int64(argv[i])));
            break;
        case SQLITE_FLOAT:
            args.emplace_back(sqlite3_value_double(argv[i]));
            break;
        case SQLITE_TEXT:
            args.emplace_back(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_value_text(argv[i])), sqlite3_value_bytes(argv[i])));
            break;
        case SQLITE_BLOB:
            args.emplace_back(QByteArray(static_cast<const char*>(sqlite3_value_blob(argv[i])),
                                         sqlite3_value_bytes(argv[i])));
            break;
        default:
            args.emplace_back();
        }
    }
    try {
        const bool reuse = call->reuseWithinQuery && argc > 0;
        QByteArray key;
        if (reuse) {
            key = answerKey(args);
            if (const auto* answers = static_cast<Answers*>(sqlite3_get_auxdata(ctx, 0))) {
                if (const auto it = answers->constFind(key); it != answers->constEnd()) {
                    setResult(ctx, *it);
                    return;
                }
            }
        }
        const Value r = call->routine(args);
        setResult(ctx, r);
        if (reuse) {
            auto* answers = static_cast<Answers*>(sqlite3_get_auxdata(ctx, 0));
            if (answers && answers->size() < kMaxAnswers) {
                answers->insert(key, r);
            } else if (!answers) {
                // SQLite drops it at once when the first argument varies by row.
                auto* first = new Answers{{key, r}};
                sqlite3_set_auxdata(ctx, 0, first, [](void* p) { delete static_cast<Answers*>(p); });
            }
        }
    } catch (const Error& e) {
        const QByteArray m = e.message().toUtf8();
        sqlite3_result_error(ctx, m.constData(), int(m.size()));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

} // namespace

struct SqliteBackend::Private
{
    DbHandle db;
    OracleSession session;
    ServerRegistry registry;
    QHash<QString, TableColumns> tables;
    QHash<QString, Translation> translations;
    bool snapshotTransaction = false; ///< the snapshot began the transaction
    // The translation of the statement that sets the role, while it runs.
    std::optional<Translation> unkept;
    const QString* unkeptSql = nullptr;

    void registerRoutine(const ServerRegistry::Entry& e)
    {
        const QByteArray name = e.sqlName.toUtf8();
        using Reuse = ServerRegistry::Reuse;
        const int flags =
            SQLITE_UTF8 | (e.reuse == Reuse::Deterministic ? SQLITE_DETERMINISTIC : 0);
        auto* call = new RoutineCall{e.routine, e.reuse == Reuse::WithinQuery};
        const int rc = sqlite3_create_function_v2(
            db.get(), name.constData(), e.argCount, flags, call, callRoutine, nullptr, nullptr,
            [](void* p) { delete static_cast<RoutineCall*>(p); });
        if (rc != SQLITE_OK)
            fail(db.get());
        translations.clear();
    }

    const TableColumns* table(const QString& name)
    {
        auto it = tables.find(name);
        if (it != tables.end())
            return &*it;
        sqlite3_stmt* raw = nullptr;
        const char* sql = "SELECT name, type FROM pragma_table_info(?1)";
        if (sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr) != SQLITE_OK)
            fail(db.get());
        StmtHandle stmt(raw);
        const QByteArray utf8 = name.toUtf8();
        sqlite3_bind_text(raw, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        TableColumns columns;
        while (sqlite3_step(raw) == SQLITE_ROW) {
            const QString column = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
            const auto* decl = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
            const ColumnType type = declaredType(decl);
            columns.insert(column.toUpper(), type == ColumnType::Number && wholeNumberType(decl)
                                                 ? SqlType::Integer
                                                 : sqlType(type));
        }
        if (columns.isEmpty())
            return nullptr;
        return &*tables.insert(name, columns);
    }

    const Translation& translation(const QString& sql, const ParamList& params)
    {
        QString key = sql;
        for (const auto& p : params)
            key += QStringLiteral("\x1f%1=%2").arg(p.first).arg(int(p.second.type()));
        auto it = translations.find(key);
        if (it != translations.end())
            return *it;
        TranslationContext ctx;
        ctx.table = [this](const QString& name) { return table(name); };
        ctx.routine = [this](const QString& name) { return registry.find(name); };
        const auto index = std::make_shared<ParamIndex>(params);
        ctx.paramType = [index](const QString& name) -> std::optional<Value::Type> {
            const Value* v = index->find(name);
            if (!v)
                return std::nullopt;
            return v->type();
        };
        Translation t = translate(sql, ctx);
        // A statement that carries the role password is never kept: the
        // password lives no longer than the statement (see forgetSecret()).
        if (carriesPassword(t)) {
            wipeSecret(key);
            unkept = std::move(t);
            unkeptSql = &sql;
            return *unkept;
        }
        // Statements built line by line differ in every run; keep the cache small.
        if (translations.size() > 512)
            translations.clear();
        return *translations.insert(key, std::move(t));
    }

    static bool carriesPassword(const Translation& t)
    {
        return std::any_of(t.steps.begin(), t.steps.end(), [](const TranslatedStep& s) {
            return s.kind == TranslatedStep::Kind::SetRole && !s.password.isEmpty();
        });
    }

    // Overwrites the role password of the statement just run, in its
    // translation (the parser's copies share its characters) and in \a sql,
    // the caller's text of it. The statements the server runs to check the
    // password leave it alone.
    void forgetSecret(const QString& sql)
    {
        if (!unkept || unkeptSql != &sql)
            return;
        for (const TranslatedStep& step : unkept->steps)
            wipeSecret(step.password);
        wipeSecret(sql);
        unkept.reset();
        unkeptSql = nullptr;
    }

    // What the server decides before each statement: its clock, and a
    // failure a test staged for it.
    void beforeStatement()
    {
        session.clockOffsetSeconds = registry.clockOffset();
        const QString failure = registry.takeStagedFailure();
        if (!failure.isEmpty())
            throw Error(failure);
    }

    void exec(const char* sql)
    {
        if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(db.get());
    }

    // ALTER SESSION: the date language names days and months in TO_CHAR and
    // TO_DATE; NLS_LANGUAGE brings its date language along, as on Oracle.
    void alterSession(const QString& parameter, const QString& value)
    {
        if (parameter != u"NLS_DATE_LANGUAGE" && parameter != u"NLS_LANGUAGE")
            throw Error(QStringLiteral("ORA-00922: missing or invalid option: the embedded "
                                       "database cannot set %1")
                            .arg(parameter));
        const auto language = dateLanguageNamed(value);
        if (!language)
            throw Error(QStringLiteral("ORA-12705: Cannot access NLS data files or invalid "
                                       "environment specified: %1")
                            .arg(value));
        session.dateLanguage = *language;
    }

    qint64 run(const TranslatedStep& step, const ParamList& params)
    {
        if (step.kind == TranslatedStep::Kind::AlterSession) {
            alterSession(step.role, step.password);
            return 0;
        }
        if (step.kind == TranslatedStep::Kind::SetRole) {
            if (!registry.roleHandler())
                throw Error(QStringLiteral("ORA-01924: role '%1' not granted or does not exist")
                                .arg(step.role));
            registry.roleHandler()(step.role, step.password);
            return 0;
        }
        StmtHandle stmt = prepare(db.get(), step, params);
        int rc;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            fail(db.get());
        return sqlite3_stmt_readonly(stmt.get()) ? 0 : sqlite3_changes(db.get());
    }
};

SqliteBackend::SqliteBackend() : d(std::make_unique<Private>()) {}

SqliteBackend::~SqliteBackend() = default;

namespace {

// Why \a path could not be opened, with the system's reason when there is one.
QString openFailure(const QString& path, sqlite3* raw, int rc)
{
    if (!raw)
        return QStringLiteral("ORA-12154: cannot open the embedded database %1: out of memory").arg(path);
    const int error = sqlite3_system_errno(raw);
    if (rc == SQLITE_CANTOPEN && error == ENOENT)
        return QStringLiteral("ORA-12154: the embedded database %1 does not exist").arg(path);
    QString reason = QString::fromUtf8(sqlite3_errmsg(raw));
    if (error != 0)
        reason += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
    return QStringLiteral("ORA-12154: cannot open the embedded database %1: %2").arg(path, reason);
}

// Makes the empty file of a new database, readable by its owner only from the
// start: the plant holds the role's verifier and every customer's data.
void createPrivateFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Error(QStringLiteral("ORA-12154: cannot create the embedded database %1: %2")
                        .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    ::close(fd);
}

} // namespace

std::unique_ptr<SqliteBackend> SqliteBackend::create(const QString& path, const QString& user)
{
    createPrivateFile(path);
    try {
        auto backend = open(path, user);
        // A plant in write-ahead-log mode lets a long report read its one
        // state while other sessions write: neither waits for the other. The
        // mode is kept in the file.
        backend->executeNative(QStringLiteral("PRAGMA journal_mode = WAL;"));
        return backend;
    } catch (const Error&) {
        QFile::remove(path);
        throw;
    }
}

std::unique_ptr<SqliteBackend> SqliteBackend::open(const QString& path, const QString& user)
{
    std::unique_ptr<SqliteBackend> b(new SqliteBackend);
    sqlite3* raw = nullptr;
    const QByteArray file = path.toUtf8();
    // Only a private in-memory database is made here; a file must exist, so
    // that a mistyped path is an error and never a new, empty plant.
    const bool inMemory = path.isEmpty() || path == u":memory:";
    const int flags = SQLITE_OPEN_READWRITE | (inMemory ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(file.constData(), &raw, flags, nullptr);
    b->d->db.reset(raw);
    if (rc != SQLITE_OK)
        throw Error(openFailure(path, raw, rc));
    sqlite3* db = raw;
    // A double-quoted name is always a name, as in Oracle: never a string.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db, 5000);
    b->executeNative(QStringLiteral("PRAGMA case_sensitive_like = ON;"));

    b->d->session.login = user.toUpper();
    registerOracleFunctions(db, &b->d->session);
    Private* p = b->d.get();
    b->d->registry.setListener([p](const ServerRegistry::Entry& e) { p->registerRoutine(e); });
    return b;
}

// A transaction that has read holds its state: in write-ahead-log mode other
// sessions keep writing without waiting for it, and it never sees their
// commits. Inside a transaction of the session's own, that one already holds
// one state.
void SqliteBackend::beginReadSnapshot()
{
    sqlite3* db = d->db.get();
    if (!sqlite3_get_autocommit(db))
        return;
    // The first read pins the state; the schema is always there to read.
    if (sqlite3_exec(db, "BEGIN DEFERRED; SELECT count(*) FROM sqlite_schema;", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        fail(db);
    d->snapshotTransaction = true;
}

void SqliteBackend::endReadSnapshot()
{
    if (!std::exchange(d->snapshotTransaction, false) || sqlite3_get_autocommit(d->db.get()))
        return;
    if (sqlite3_exec(d->db.get(), "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(d->db.get());
}

ServerRegistry& SqliteBackend::registry()
{
    return d->registry;
}

sqlite3* SqliteBackend::handle() const
{
    return d->db.get();
}

void SqliteBackend::executeNative(const QString& sqliteSql)
{
    char* message = nullptr;
    const QByteArray sql = sqliteSql.toUtf8();
    if (sqlite3_exec(d->db.get(), sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString m = QString::fromUtf8(message ? message : sqlite3_errmsg(d->db.get()));
        sqlite3_free(message);
        throw Error(oracleMessage(m));
    }
    // The schema may have changed under the cached translations.
    d->tables.clear();
    d->translations.clear();
}

std::unique_ptr<Cursor> SqliteBackend::open(const QString& sql, const ParamList& params)
{
    d->beforeStatement();
    const auto forget = qScopeGuard([&] { d->forgetSecret(sql); });
    const Translation& t = d->translation(sql, params);
    if (!t.returnsRows || t.steps.size() != 1)
        throw Error(QStringLiteral("ORA-24374: the statement returns no rows; execute it instead"));
    return std::make_unique<SqliteCursor>(d->db.get(), prepare(d->db.get(), t.steps[0], params),
                                          t.columns);
}

qint64 SqliteBackend::execute(const QString& sql, const ParamList& params)
{
    d->beforeStatement();
    const auto forget = qScopeGuard([&] { d->forgetSecret(sql); });
    // A copy: a server routine the statement calls may empty the cache.
    const Translation t = d->translation(sql, params);
    if (t.steps.size() == 1)
        return d->run(t.steps[0], params);
    // A block is one statement: when one of its calls fails, what the calls
    // before it changed is undone, as the server undoes a failed block.
    d->exec("SAVEPOINT oracle_block");
    qint64 changed = 0;
    try {
        for (const TranslatedStep& step : t.steps)
            changed += d->run(step, params);
    } catch (...) {
        sqlite3_exec(d->db.get(), "ROLLBACK TO oracle_block; RELEASE oracle_block", nullptr,
                     nullptr, nullptr);
        throw;
    }
    d->exec("RELEASE oracle_block");
    return changed;
}

QString SqliteBackend::explain(const QString& sql, const ParamList& params)
{
    const auto forget = qScopeGuard([&] { d->forgetSecret(sql); });
    return describe(d->translation(sql, params));
}

} // namespace db::sqlite
