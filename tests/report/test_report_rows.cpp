// A big analytic report, and a synthetic one broken by order, is read a span
// of orders at a time, and a synthetic one broken by product line a line (or
// a few products of its first line) at a time, so that its first page need
// not wait for the whole report to be sorted. On a generated plant of about a
// hundred orders, in both order-entry modes (company 1 by region, printing
// the shipped product; company 2 by team, printing the ordered one), the rows
// come out exactly as the whole statement gives them, in its order, and again
// after a rewind.
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Rows.h"
#include "output/CsvWriter.h"
#include "output/WriteError.h"
#include "reportrun/ReportQueryAssembly.h"
#include "reportrun/ReportRows.h"
#include "server/PlantGenerator.h"
#include "server/ServerSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString rolePassword = u"senha-das-faixas-de-pedidos"_s;

QString line(const QVariantList& values)
{
    QStringList cells;
    for (const QVariant& v : values)
        cells << (v.isNull() ? u"<null>"_s : v.toString());
    return cells.join(u'|');
}

QStringList read(engine::DataSource& rows)
{
    QStringList lines;
    for (rows.first(); !rows.eof(); rows.next()) {
        QVariantList values;
        for (int i = 0; i < rows.fieldCount(); ++i)
            values << rows.value(i);
        lines << line(values);
    }
    return lines;
}

QStringList read(db::Connection& c, const report::Statement& statement)
{
    db::Query q(c);
    statement.applyTo(q);
    QStringList lines;
    for (q.open(); !q.eof(); q.next()) {
        QVariantList values;
        for (int i = 0; i < int(q.columns().size()); ++i)
            values << q.value(i).toVariant();
        lines << line(values);
    }
    return lines;
}

// Where two readings of a report part: "" when they are the same rows in the
// same order, else the first row that differs (a whole report would flood
// the log).
QString difference(const QStringList& got, const QStringList& expected)
{
    for (qsizetype i = 0; i < std::min(got.size(), expected.size()); ++i) {
        if (got[i] != expected[i])
            return u"row %1: %2\n  instead of %3"_s.arg(i).arg(got[i], expected[i]);
    }
    if (got.size() != expected.size())
        return u"%1 rows instead of %2"_s.arg(got.size()).arg(expected.size());
    return {};
}

report::ReportRequest everyMovedBox()
{
    report::ReportRequest f;
    f.company = 1.0;
    f.movement = {true, QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                  QDateTime(QDate(2099, 12, 31), QTime(23, 59))};
    return f;
}

class ReportRows : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        const QString path = dir->filePath(u"plant.db"_s);
        {
            auto c = db::Connection::createEmbedded(path, u"CONFERENTE"_s);
            server::PlantGenerator({20000, 3, rolePassword}).generate(*c);
            // Orders numbered from 1, so that their order as text ("10"
            // before "9") is not their order as numbers.
            for (const char* table :
                 {"ZETRA_VEN.PEDIDO", "ZETRA_VEN.ITEM_PEDIDO", "ZETRA_MAT.NOTA_SAIDA"})
                c->executeNative(u"UPDATE \"%1\" SET SEQUENCIAL_PEDIDO = SEQUENCIAL_PEDIDO - 250000"_s
                                     .arg(QLatin1StringView(table)));
            // What the break by product line must still place: boxes shipped
            // as a product of another line (the last product, which sorts
            // after every product of the first line), a product of the
            // first line without a code, and a line without a code.
            c->executeNative(uR"(
                UPDATE "ZETRA_VEN.ITEM_PEDIDO_LOTE" SET SEQUENCIAL_PRODUTO =
                    (SELECT MAX(SEQUENCIAL_PRODUTO) FROM "ZETRA_VEN.PRODUTO")
                 WHERE ID_ITEM_PEDIDO_LOTE % 37 = 0;
                UPDATE "ZETRA_VEN.PRODUTO" SET CODIGO_PRODUTO = NULL
                 WHERE SEQUENCIAL_PRODUTO = (SELECT MAX(SEQUENCIAL_PRODUTO) FROM "ZETRA_VEN.PRODUTO"
                                              WHERE SEQUENCIAL_LINHA =
                                                    (SELECT MIN(SEQUENCIAL_LINHA) FROM "ZETRA_VEN.LINHA"));
                UPDATE "ZETRA_VEN.LINHA" SET CODIGO_LINHA = NULL
                 WHERE SEQUENCIAL_LINHA = (SELECT MAX(SEQUENCIAL_LINHA) FROM "ZETRA_VEN.LINHA");)"_s);
        }
        qputenv("EXPEDICAO_ROLE_PASSWORD", rolePassword.toUtf8());
        db::Connection::setEmbeddedServer(
            [](db::Connection& c) { sessions.push_back(server::ServerSession::attach(c)); });
        connection = db::Connection::openEmbedded(path, u"CONFERENTE"_s).release();
    }
    static void TearDownTestSuite()
    {
        delete connection;
        sessions.clear();
        delete dir;
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline db::Connection* connection = nullptr;
    static inline std::vector<std::shared_ptr<server::ServerSession>> sessions;
};

TEST_F(ReportRows, SpansGiveTheWholeReportInItsOrder)
{
    using report::Layout;
    struct Case
    {
        const char* name;
        report::ReportRequest filters;
        bool spans;
    };
    std::vector<Case> cases;
    cases.push_back({"every moved box", everyMovedBox(), true});
    report::ReportRequest traced = everyMovedBox();
    traced.traceability = true;
    traced.production = {true, QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                         QDateTime(QDate(2099, 12, 31), QTime(0, 0))};
    cases.push_back({"traceability and production days", traced, true});
    report::ReportRequest synthetic = everyMovedBox();
    synthetic.layout = Layout::Sintetico;
    cases.push_back({"synthetic layout by product line", synthetic, true});
    report::ReportRequest someLines = synthetic;
    someLines.productLines = {true, u"5, 2"_s};
    cases.push_back({"synthetic layout by product line, two lines", someLines, true});
    report::ReportRequest oneOrder = synthetic;
    oneOrder.order = {true, 0}; // set per company below
    cases.push_back({"synthetic layout by product line, one order", oneOrder, false});
    synthetic.traceability = true;
    cases.push_back({"synthetic layout by product line with traceability", synthetic, true});
    synthetic.traceability = false;
    synthetic.breakBy = 1;
    cases.push_back({"synthetic layout by order, orders as text", synthetic, true});
    synthetic.traceability = true;
    cases.push_back({"synthetic layout by order with traceability", synthetic, true});

    for (const bool regionMode : {true, false}) {
        for (Case c : cases) {
            SCOPED_TRACE(std::string(c.name) + (regionMode ? ", by region" : ", by team"));
            c.filters.company = regionMode ? 1.0 : 2.0;
            if (c.filters.order.on) {
                report::ReportRequest all = c.filters;
                all.order = {};
                c.filters.order.code =
                    read(*connection, report::ReportQueryAssembly::reportStatement(all, regionMode))
                        .first()
                        .section(u'|', 11, 11)
                        .toLongLong();
            }
            const report::Statement whole =
                report::ReportQueryAssembly::reportStatement(c.filters, regionMode);
            report::ReportRows rows(*connection, c.filters, regionMode, whole);
            if (c.spans)
                EXPECT_GE(rows.spanCount(), 3) << "the plant's orders or lines fit in fewer spans";
            else
                EXPECT_EQ(rows.spanCount(), 1);
            const QStringList expected = read(*connection, whole);
            ASSERT_GT(expected.size(), c.filters.order.on ? 0 : 100);
            if (c.filters.synthetic() && c.filters.breakBy == 0 && !c.filters.order.on) {
                // The break's key: lines as text, the line without a code last,
                // and a product without a code in the first line.
                QStringList lines;
                for (const QString& l : expected)
                    lines << l.section(u'|', 14, 14);
                EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end() - lines.count(u"<null>"_s)));
                if (!c.filters.productLines.on) {
                    EXPECT_EQ(lines.last(), u"<null>"_s);
                    EXPECT_TRUE(expected.first().section(u'|', 0, 0) != u"<null>"_s);
                    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](const QString& l) {
                        return l.section(u'|', 0, 0) == u"<null>"_s;
                    })) << "no product without a code";
                }
            }
            if (c.filters.synthetic() && c.filters.breakBy == 1) {
                // The break's key: orders as text, which the plant's numbers
                // tell apart from their numeric order.
                QStringList keys;
                for (const QString& l : expected)
                    keys << l.section(u'|', 14, 14);
                EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
                EXPECT_FALSE(std::is_sorted(
                    keys.begin(), keys.end(),
                    [](const QString& a, const QString& b) { return a.toDouble() < b.toDouble(); }))
                    << "the orders as text are in their numeric order";
            }
            EXPECT_EQ(difference(read(rows), expected).toStdString(), "");
            EXPECT_EQ(difference(read(rows), expected).toStdString(), "") << "after a rewind";
        }
    }
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A spreadsheet of a big report reads the same spans: the CSV of the spans is
// byte for byte the CSV of the whole statement, in both order-entry modes and
// both ways of reading by spans, and a cancel once the first span is written
// leaves no file behind, not even the partial one.
TEST_F(ReportRows, SpreadsheetOfTheSpansIsTheWholeStatements)
{
    report::ReportRequest byLine = everyMovedBox();
    byLine.company = 2.0;
    byLine.layout = report::Layout::Sintetico;
    const struct
    {
        const char* name;
        report::ReportRequest filters;
        bool regionMode;
    } cases[] = {
        {"analytic, by region", everyMovedBox(), true},
        {"synthetic by product line, by team", byLine, false},
    };
    const QHash<QString, QString> formats{{u"PESO"_s, u"0.000"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const report::Statement whole =
            report::ReportQueryAssembly::reportStatement(c.filters, c.regionMode);
        QTemporaryDir out;
        db::Query query(*connection);
        whole.applyTo(query);
        query.open();
        output::CsvWriter::write(query, out.filePath(u"whole.csv"_s), formats);

        report::ReportRows rows(*connection, c.filters, c.regionMode, whole);
        ASSERT_GE(rows.spanCount(), 3);
        rows.next(); // a reader that moved on: the writer starts from the first row
        output::CsvWriter::write(rows.cells(), out.filePath(u"spans.csv"_s), formats);
        const QByteArray expected = contents(out.filePath(u"whole.csv"_s));
        ASSERT_GT(expected.count('\n'), 500);
        EXPECT_TRUE(contents(out.filePath(u"spans.csv"_s)) == expected);

        // The writer asks whether to go on after each thousand rows, and the
        // team's synthetic report has fewer.
        if (!c.regionMode)
            continue;
        EXPECT_THROW(output::CsvWriter::write(rows.cells(), out.filePath(u"cancelled.csv"_s),
                                              formats, [](qint64) { return false; }),
                     output::WriteCancelled);
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({u"spans.csv"_s, u"whole.csv"_s}));
    }
}

// One order is read whole; a company without orders has no rows at all.
TEST_F(ReportRows, SmallAndEmptyReports)
{
    report::ReportRequest one = everyMovedBox();
    const QStringList all = read(*connection, report::ReportQueryAssembly::reportStatement(one, true));
    ASSERT_FALSE(all.isEmpty());
    one.order = {true, all.first().section(u'|', 0, 0).toLongLong()};
    const report::Statement statement = report::ReportQueryAssembly::reportStatement(one, true);
    report::ReportRows rows(*connection, one, true, statement);
    EXPECT_EQ(rows.spanCount(), 1);
    EXPECT_EQ(read(rows), read(*connection, statement));

    report::ReportRequest none = everyMovedBox();
    none.company = 99.0;
    report::ReportRows empty(*connection, none, true,
                            report::ReportQueryAssembly::reportStatement(none, true));
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(read(empty).isEmpty());
    EXPECT_EQ(empty.cells().columns().size(), std::size_t(empty.fieldCount()))
        << "an empty report still names its columns for a spreadsheet";
    EXPECT_GT(empty.fieldCount(), 0);
}

} // namespace
