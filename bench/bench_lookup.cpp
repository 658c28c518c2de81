// The customer lookup of the shipping-check window on generated plants of
// 100,000 and 1,000,000 boxes: opening it (the statement wrapped as the
// search dialog wraps it, every row read as its grid reads them) and a
// "Contendo" search on the customer's name, each beside a reference measured
// in the same run - the same rows from a hand-written SQLite join.
//
// bench_lookup [--sizes 100000,1000000] [--variant N] [--plan] [--db FILE]
//   --plan prints SQLite's query plan of the two statements.
//   --db measures a plant made by `expedicao init-db` instead of generating one.
#include "db/Connection.h"
#include "reportrun/FilterLookups.h"
#include "db/NativeStatement.h"
#include "server/PlantGenerator.h"
#include "db/Query.h"
#include "server/ServerSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

double seconds(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e9;
}

QString number(double v, int decimals = 0)
{
    return QLocale(QLocale::English).toString(v, 'f', decimals);
}

void generatePlant(const QString& path, qint64 boxes, quint64 variant)
{
    auto c = db::Connection::createEmbedded(path, u"CONFERENTE"_s);
    c->executeNative(u"PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF; "
                     u"PRAGMA cache_size = -262144;"_s);
    server::PlantGenerator generator({boxes, variant, u"senha-do-benchmark"_s});
    generator.generate(*c);
}

// The dialog's text: the caller's statement as an inline view, the two
// markers, and the search condition after the WHERE marker when there is one.
QStringList dialogLines(const QString& statement, const QString& condition)
{
    QStringList lines{u"SELECT * FROM ("_s, statement, u")"_s, u"/* Clausula WHERE */"_s};
    if (!condition.isEmpty())
        lines << condition;
    lines << u"/* Clausula ORDER BY */"_s;
    return lines;
}

// \a lines with the caller's values and the search word bound, as the dialog
// sends them.
void prepare(db::Query& q, const QStringList& lines, const report::Statement& caller,
             const QString& word)
{
    q.sql() = lines;
    for (const auto& [name, value] : caller.params)
        q.bind(name, value);
    if (!word.isNull())
        q.bind(u"WORD_SEARCH"_s, word);
}

// Opens \a lines and reads every value of every row, as the grid does.
qint64 readAll(db::Connection& c, const QStringList& lines, const report::Statement& caller,
               const QString& word)
{
    db::Query q(c);
    prepare(q, lines, caller, word);
    qint64 rows = 0;
    for (q.open(); !q.eof(); q.next(), ++rows)
        for (int i = 0; i < int(q.columns().size()); ++i)
            q.value(i);
    return rows;
}

qint64 readNative(db::Connection& c, const QString& sql)
{
    db::NativeStatement s(c, sql);
    qint64 rows = 0;
    while (s.next()) {
        for (int i = 0; i < 5; ++i)
            s.value(i);
        ++rows;
    }
    return rows;
}

void printPlan(db::Connection& c, const QStringList& lines, const report::Statement& caller,
               const QString& word)
{
    db::Query q(c);
    prepare(q, lines, caller, word);
    db::NativeStatement plan(c, u"EXPLAIN QUERY PLAN "_s + q.explain());
    while (plan.next())
        std::printf("      %s\n", qPrintable(plan.value(3).toString()));
}

// The same rows by hand, in SQLite's own SQL.
QString referenceSql(int company, const QString& word)
{
    QString sql = uR"(SELECT DISTINCT C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, P.SEQUENCIAL_ROMANEIO,
       P.SEQUENCIAL_PEDIDO, P.CODIGO_REPRESENTANTE
  FROM "ZETRA_VEN.PEDIDO" P
  JOIN "ZETRA_FIN.CLIENTE" C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN "ZETRA_FIN.REPRESENTANTE" R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE P.CODIGO_EMPRESA = %1 AND P.SEQUENCIAL_ROMANEIO IS NOT NULL)"_s.arg(company);
    if (!word.isEmpty())
        sql += u" AND upper(C.RAZAO_SOCIAL) LIKE '%"_s + word + u"%'"_s;
    return sql + u" ORDER BY P.SEQUENCIAL_PEDIDO DESC"_s;
}

void benchLookup(const QString& path, bool plans)
{
    auto c = db::Connection::openEmbedded(path, u"CONFERENTE"_s);
    auto session = server::ServerSession::attach(*c);
    // Company 1 works by sales region: the customer lookup with the user's
    // region flag, no filter narrowing it.
    report::LookupContext context;
    context.regionMode = true;
    context.company = 1.0;
    context.visualizarRegioes = qint64(1);
    const report::Statement caller =
        report::FilterLookups::statement(report::FilterLookup::Customer, context);
    const QString statement = caller.lines.join(u'\n');
    // A word the clerk would type: four letters from the middle of the name of
    // the company's first customer.
    db::NativeStatement first(*c, u"SELECT upper(C.RAZAO_SOCIAL) FROM \"ZETRA_FIN.CLIENTE\" C "
                                  u"ORDER BY C.CODIGO_CLIENTE LIMIT 1"_s);
    const QString name = first.next() ? first.value(0).toString() : u"SILVA"_s;
    const QString word = name.mid(name.size() / 2 - 2, 4).trimmed();

    std::printf("%-34s %8s %9s %11s %9s\n", "customer lookup", "rows", "seconds", "reference s",
                "ratio");
    const auto row = [](const char* what, qint64 rows, double s, double ref) {
        std::printf("%-34s %8lld %9.3f %11.4f %9.1f\n", what, qlonglong(rows), s, ref,
                    ref > 0 ? s / ref : 0);
    };
    const QStringList open = dialogLines(statement, {});
    qint64 rows = 0;
    double took = seconds([&] { rows = readAll(*c, open, caller, QString()); });
    row("open", rows, took, seconds([&] { readNative(*c, referenceSql(1, {})); }));
    if (plans)
        printPlan(*c, open, caller, QString());

    const QStringList search =
        dialogLines(statement, u"WHERE UPPER(\"Cliente\") LIKE :WORD_SEARCH"_s);
    took = seconds([&] { rows = readAll(*c, search, caller, u"%"_s + word + u"%"_s); });
    row(qPrintable(u"\"Contendo\" "_s + word), rows, took,
        seconds([&] { readNative(*c, referenceSql(1, word)); }));
    if (plans)
        printPlan(*c, search, caller, u"%"_s + word + u"%"_s);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<qint64> sizes = {100000, 1000000};
    quint64 variant = 1;
    bool plans = false;
    QString plant;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--sizes"_s && i + 1 < args.size()) {
            sizes.clear();
            for (const QString& n : args[++i].split(u','))
                sizes << n.toLongLong();
        } else if (args[i] == u"--variant"_s && i + 1 < args.size()) {
            variant = args[++i].toULongLong();
        } else if (args[i] == u"--plan"_s) {
            plans = true;
        } else if (args[i] == u"--db"_s && i + 1 < args.size()) {
            plant = args[++i];
        }
    }
    if (!plant.isEmpty()) {
        std::printf("\n== plant %s\n", qPrintable(plant));
        benchLookup(plant, plans);
        return 0;
    }
    for (qint64 boxes : sizes) {
        QTemporaryDir dir;
        std::printf("\n== plant of %s boxes\n", qPrintable(number(boxes)));
        generatePlant(dir.filePath(u"plant.db"_s), boxes, variant);
        benchLookup(dir.filePath(u"plant.db"_s), plans);
    }
    return 0;
}
