// Query as the module's windows use it: lines edited one by one, parameters
// bound by name, rows read forward and from the first again, typed columns.
#include "tests/db/DialectFixture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

TEST(Query, LinesAreEditableAndSentJoined)
{
    auto connection = openPlant();
    db::Query q(*connection);
    q.setSql(QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO\n  FROM ZETRA_VEN.PEDIDO P\n WHERE 1 = 1"));
    q.addLine(QStringLiteral("  AND P.CODIGO_CLIENTE = :COD_CLI"));
    q.sql()[2] = QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO > 1");
    ASSERT_EQ(q.sql().size(), 4);
    q.bind(QStringLiteral("cod_cli"), 10.0);
    q.open();
    EXPECT_EQ(rowsOf(q), QStringList{QStringLiteral("2")});
}

TEST(Query, RowsRewindToTheFirst)
{
    auto connection = openPlant();
    db::Query q(*connection);
    q.setSql(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO ORDER BY 1"));
    q.open();
    const QStringList once = rowsOf(q);
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.value(0).isNull()) << "past the last row a field reads null";
    q.first();
    EXPECT_EQ(rowsOf(q), once);
    EXPECT_EQ(once.size(), 3);
}

// Rewinding runs the statement again, so a query still on its first row stays
// as it is: a report rewinds before its layout and must not pay twice. A row
// added in between shows which of the two happened.
TEST(Query, FirstOnTheFirstRowDoesNotRunAgain)
{
    auto connection = openPlant();
    db::Query q(*connection);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ZETRA_VEN.PEDIDO"));
    q.open();
    const QString before = q.value(0).toString();
    connection->executeNative(QStringLiteral(
        "INSERT INTO \"ZETRA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO) VALUES (99)"));
    q.first();
    EXPECT_EQ(q.value(0).toString(), before);
    q.next();
    EXPECT_TRUE(q.eof());
    q.first();
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.value(0).toString(), QString::number(before.toInt() + 1));
}

TEST(Query, ColumnsCarryTheirTypesAndAnswerInAnyCase)
{
    auto connection = openPlant();
    db::Query q(*connection);
    q.setSql(QStringLiteral("SELECT LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, LE.DATA_ETIQUETA, LE.FOTO, "
                            "SYSDATE AGORA, 0.5 METADE FROM ZETRA_PCP.LOTE_ENTRADA LE WHERE LE.ID_LOTE_ENTRADA = 1"));
    q.open();
    using T = db::ColumnType;
    std::vector<T> types;
    for (const db::Column& c : q.columns())
        types.push_back(c.type);
    EXPECT_EQ(types, (std::vector<T>{T::Number, T::Text, T::DateTime, T::Blob, T::DateTime, T::Number}));
    EXPECT_EQ(q.field(QStringLiteral("data_etiqueta")).toDateTime(),
              QDateTime(QDate(2024, 5, 10), QTime(23, 59, 59)));
    EXPECT_EQ(q.field(QStringLiteral("Foto")).toBlob(), QByteArray("\x01\x02", 2));
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("METADE")).toDouble(), 0.5);
    EXPECT_THROW(q.field(QStringLiteral("NAO_HA")), db::Error);
}

TEST(Query, BoundValuesKeepOraclesMeaning)
{
    auto connection = openPlant();
    db::Query q(*connection);
    // An empty text is NULL in Oracle, so it matches nothing, not even ''.
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ZETRA_VEN.PEDIDO WHERE OBSERVACAO = :OBS OR :OBS IS NULL"));
    q.bind(QStringLiteral("OBS"), QString());
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 3);
    q.bind(QStringLiteral(":obs"), QStringLiteral("x"));
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.param(QStringLiteral("OBS")).toString(), QStringLiteral("x"));
}

TEST(Query, FailuresLeaveTheQueryClosedAndUsable)
{
    auto connection = openPlant();
    db::Query q(*connection);
    q.setSql(QStringLiteral("SELECT 1 FROM ZETRA_VEN.NAO_HA"));
    EXPECT_THROW(q.open(), db::Error);
    EXPECT_FALSE(q.isOpen());
    EXPECT_THROW(q.value(0), db::Error);
    q.setSql(QStringLiteral("SELECT 1 FROM DUAL"));
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 1);
    q.close();
    EXPECT_FALSE(q.isOpen());
}

// Opening never makes a plant: a mistyped path is an error naming it. Only
// createEmbedded makes one, new, and for its owner's eyes only.
TEST(Connection, OnlyCreateEmbeddedMakesADatabaseFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.db"));
    try {
        db::Connection::openEmbedded(path, QStringLiteral("CONFERENTE"));
        ADD_FAILURE() << "a missing plant was opened";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("ORA-12154: the embedded database %1 does not exist").arg(path));
    }
    EXPECT_FALSE(QFile::exists(path));

    db::Connection::createEmbedded(path, QStringLiteral("CONFERENTE"))
        ->executeNative(QStringLiteral("CREATE TABLE T (A NUMBER)"));
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_THROW(db::Connection::createEmbedded(path, QStringLiteral("CONFERENTE")), db::Error);
    EXPECT_NO_THROW(db::Connection::openEmbedded(path, QStringLiteral("CONFERENTE")));
}

} // namespace

// A product-line filter of tens of thousands of codes: every name bound once,
// rebinding a name replaces its value, and the statement runs whole.
TEST(Query, ThousandsOfParametersBindAndRun)
{
    auto c = openPlant();
    db::Query q(*c);
    QStringList names;
    for (int i = 1; i <= 33000; ++i) {
        names << QStringLiteral(":LINHA_%1").arg(i);
        q.bind(names.last(), double(i % 2 == 0 ? 7 : 100000 + i));
    }
    q.bind(QStringLiteral("LINHA_1"), 12.0); // replaces the first value
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ZETRA_VEN.LINHA WHERE TO_NUMBER(CODIGO_LINHA) IN (") +
             names.join(u", ") + u')');
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 2); // '007' by the even codes, '12' by the first
    EXPECT_EQ(q.param(QStringLiteral(":LINHA_1")).toDouble(), 12.0);
}
