// The ODBC backend's plumbing, run against SQLite's ODBC driver: the SQL goes
// to the driver as written, so the statements here are SQLite's own.

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace db {

void PrintTo(const Value& v, std::ostream* os)
{
    static const char* const names[] = {"Null", "Integer", "Double", "Text", "DateTime", "Blob"};
    *os << names[int(v.type())] << '(' << v.toString().toStdString() << ')';
}

} // namespace db

namespace {

using namespace Qt::StringLiterals;
using db::ColumnType;
using db::Value;

struct Bind
{
    const char16_t* name;
    Value value;
};

class OdbcTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        connection = db::Connection::openOdbc(connectString(u"SQLite3"_s));
        exec(u"CREATE TABLE box (nr INTEGER, pieces INTEGER, weight REAL, product TEXT, "
             u"packed TIMESTAMP, label BLOB)"_s);
    }

    QString connectString(const QString& driver) const
    {
        return u"DRIVER=%1;Database=%2;UID=clerk"_s.arg(driver, dir.filePath(u"odbc.db"_s));
    }

    qint64 exec(const QString& sql, const std::vector<Bind>& binds = {})
    {
        db::Query q(*connection);
        q.setSql(sql);
        for (const Bind& b : binds)
            q.bind(QString::fromUtf16(b.name), b.value);
        return q.execute();
    }

    // The first column of the rows of an open query, from where it stands.
    static std::vector<Value> firstColumn(db::Query& q)
    {
        std::vector<Value> out;
        for (; !q.eof(); q.next())
            out.push_back(q.value(0));
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<db::Connection> connection;
};

// Each kind of value goes in as a bound parameter and comes back as the same
// kind from a column of the matching declared type.
TEST_F(OdbcTest, ValuesRoundTripThroughBindingAndFetch)
{
    const QString accents = u"Conferência de Expedição"_s;
    QByteArray blob("\x00\x01\xff\x7f", 4);
    struct Case
    {
        const char16_t* column;
        Value value;
    } const cases[] = {
        {u"pieces", qint64(9007199254740993)}, // more digits than a double holds
        {u"pieces", -42},
        {u"weight", 1234.5},
        {u"product", accents},
        {u"product", accents.repeated(400)}, // longer than one read from the driver
        {u"packed", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58))},
        {u"packed", QDateTime(QDate(1999, 12, 31), QTime(8, 5, 0, 250))},
        {u"label", blob},
        {u"label", blob.repeated(3000)},
        {u"product", Value()},
        {u"weight", Value()},
    };
    qint64 nr = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.value));
        const QString column = QString::fromUtf16(c.column);
        ASSERT_EQ(exec(u"INSERT INTO box (nr, %1) VALUES (:K, :V)"_s.arg(column),
                       {{u"K", ++nr}, {u"V", c.value}}),
                  1);
        db::Query q(*connection);
        q.setSql(u"SELECT %1 FROM box WHERE nr = :K"_s.arg(column));
        q.bind(u"k"_s, nr);
        q.open();
        EXPECT_EQ(firstColumn(q), std::vector<Value>{c.value});
    }
}

// How `:NAME` markers become positional parameters, and what goes to the
// driver around them.
TEST_F(OdbcTest, NamedParametersBindByPosition)
{
    struct Case
    {
        const char16_t* sql;
        std::vector<Bind> binds;
        const char16_t* sent;
        Value first;
    } const cases[] = {
        // One binding serves every occurrence, whatever the letter case.
        {u"SELECT :Lot || '-' || :LOT AS pair",
         {{u"LOT", u"L7"}},
         u"SELECT ? || '-' || ? AS pair",
         u"L7-L7"},
        // A number is a name like any other.
        {u"SELECT :2 || :1 AS s", {{u"1", u"b"}, {u"2", u"a"}}, u"SELECT ? || ? AS s", u"ab"},
        // Markers in strings and comments are text: nothing to bind, sent as is.
        {u"SELECT ':A' /* :B */ AS s -- :C\n", {}, u"SELECT ':A' /* :B */ AS s -- :C\n", u":A"},
        // Literal text reaches the driver in its own characters.
        {u"SELECT 'Conferência' AS s", {}, u"SELECT 'Conferência' AS s", u"Conferência"},
        // There is no empty text on the server: it is bound as NULL.
        {u"SELECT :E IS NULL AS empty", {{u"E", u""}}, u"SELECT ? IS NULL AS empty", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.sql).toStdString());
        db::Query q(*connection);
        q.setSql(QString::fromUtf16(c.sql));
        for (const Bind& b : c.binds)
            q.bind(QString::fromUtf16(b.name), b.value);
        EXPECT_EQ(q.explain(), QString::fromUtf16(c.sent));
        q.open();
        EXPECT_EQ(firstColumn(q), std::vector<Value>{c.first});
    }
}

TEST_F(OdbcTest, NameWithoutBindingFailsBeforeReachingTheDriver)
{
    db::Query q(*connection);
    q.setSql(u"SELECT :BOUND, :MISSING"_s);
    q.bind(u"BOUND"_s, 1);
    try {
        q.open();
        FAIL() << "opened with an unbound name";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), u"ORA-01008: not all variables bound"_s);
    }
    EXPECT_FALSE(q.isOpen());
}

TEST_F(OdbcTest, ExecuteCountsChangedRows)
{
    for (int nr = 1; nr <= 3; ++nr)
        exec(u"INSERT INTO box (nr, weight) VALUES (:NR, 10)"_s, {{u"NR", nr}});
    EXPECT_EQ(exec(u"UPDATE box SET weight = 11 WHERE nr >= :FROM"_s, {{u"FROM", 2}}), 2);
    // The driver answers "no data" for an update that matches nothing.
    EXPECT_EQ(exec(u"UPDATE box SET weight = 12 WHERE nr > 99"_s), 0);
    EXPECT_EQ(exec(u"DELETE FROM box WHERE weight = 11"_s), 2);
}

// A read snapshot holds one state of the database: what another session
// commits meanwhile shows only once the snapshot ends.
TEST_F(OdbcTest, ASnapshotReadsTheStateItStartedOn)
{
    exec(u"PRAGMA journal_mode = WAL"_s);
    exec(u"INSERT INTO box (nr, weight) VALUES (1, 10)"_s);
    auto writer = db::Connection::openOdbc(connectString(u"SQLite3"_s));
    const auto weight = [&] {
        db::Query q(*connection);
        q.setSql(u"SELECT SUM(weight) FROM box"_s);
        q.open();
        return q.value(0).toDouble();
    };
    {
        db::ReadSnapshot snapshot(*connection);
        EXPECT_EQ(weight(), 10);
        db::Query w(*writer);
        w.setSql(u"INSERT INTO box (nr, weight) VALUES (2, 5)"_s);
        w.execute();
        EXPECT_EQ(weight(), 10) << "the snapshot saw another session's commit";
    }
    EXPECT_EQ(weight(), 15);
}

TEST_F(OdbcTest, RewindRunsTheStatementAgainWithItsBindings)
{
    for (int nr = 1; nr <= 4; ++nr)
        exec(u"INSERT INTO box (nr) VALUES (:NR)"_s, {{u"NR", nr}});
    db::Query q(*connection);
    q.setSql(u"SELECT nr FROM box WHERE nr > :MIN ORDER BY nr"_s);
    q.bind(u"MIN"_s, 1);
    q.open();
    q.next(); // rewinding from the middle as well as from the end
    q.first();
    const std::vector<Value> rows{2, 3, 4};
    EXPECT_EQ(firstColumn(q), rows);
    q.first();
    EXPECT_EQ(firstColumn(q), rows);
}

TEST_F(OdbcTest, ColumnsCarryNamesAndTypesEvenWithoutRows)
{
    db::Query q(*connection);
    q.setSql(u"SELECT nr, pieces, weight, product, packed, label FROM box"_s);
    q.open();
    EXPECT_TRUE(q.eof());
    struct Expected
    {
        const char16_t* name;
        ColumnType type;
    } const expected[] = {{u"nr", ColumnType::Number},       {u"pieces", ColumnType::Number},
                          {u"weight", ColumnType::Number},   {u"product", ColumnType::Text},
                          {u"packed", ColumnType::DateTime}, {u"label", ColumnType::Blob}};
    ASSERT_EQ(q.columns().size(), std::size(expected));
    for (size_t i = 0; i < q.columns().size(); ++i) {
        EXPECT_EQ(q.columns()[i].name, QString::fromUtf16(expected[i].name));
        EXPECT_EQ(q.columns()[i].type, expected[i].type) << i;
    }
}

TEST_F(OdbcTest, FailuresCarryTheDriversWords)
{
    struct Case
    {
        const char16_t* sql;
        const char* words;
    } const cases[] = {
        {u"SELEC nr FROM box", "syntax error"},
        {u"SELECT nr FROM nowhere", "no such table: nowhere"},
        {u"INSERT INTO box (nothere) VALUES (:V)", "no column named nothere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        db::Query q(*connection);
        q.setSql(QString::fromUtf16(c.sql));
        q.bind(u"V"_s, 1);
        try {
            q.open();
            FAIL() << "opened";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().contains(QLatin1StringView(c.words))) << e.what();
        }
    }
}

TEST_F(OdbcTest, ConnectReportsTheLoginOrTheDriversRefusal)
{
    // SQLite has no logins: the session is the one the connect string names.
    EXPECT_EQ(connection->user(), u"clerk"_s);
    EXPECT_FALSE(connection->isEmbedded());
    try {
        db::Connection::openOdbc(connectString(u"NoSuchDriver"_s));
        FAIL() << "connected";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains(u"NoSuchDriver"_s)) << e.what();
    }
}

} // namespace
