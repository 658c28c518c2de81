// The shipping-check report on generated plants of 100,000 and 1,000,000
// boxes: the six report texts and the slaughter-lot summary with the filters
// a shipping clerk uses most (one packing list; one customer over a month;
// one day of movement), each beside a reference measured in the same run -
// the same boxes counted by a hand-written SQLite join - and the generator's
// own speed beside bare inserts into one unindexed table. The statements are
// the ones the report run sends: the module's own assembly, the summary with
// its company and permission lines, every value bound.
//
// The recall of one slaughter lot (the lot that went into the most boxes):
// the recall list, the analytic report and the slaughter-lot summary with the
// lot filter, as the report run assembles them, beside the lot's boxes
// counted by a hand-written join from the lot down; then the whole recall run
// to its PDF, as `expedicao render --recolhimento --pdf` makes it; and the
// recall over every company of the user, with its boxes: seconds to its
// first page painted, and to its whole PDF.
//
// The first page of every box a company moved onto a truck in the analytic
// layout and the synthetic one by product line and by order, in both
// order-entry modes: seconds from the request to page 1 painted, as the
// preview shows it.
//
// bench_reports [--sizes 100000,1000000] [--variant N] [--plan] [--db FILE] [--first-pages]
//   --plan prints SQLite's query plan of every report statement.
//   --first-pages leaves out the report texts with the clerk's filters.
//   --db runs the report queries on a plant made by `expedicao init-db`
//   instead of generating one per size (the generator is then not measured).
#include "db/Connection.h"
#include "db/NativeStatement.h"
#include "db/Query.h"
#include "db/Rows.h"
#include "engine/Document.h"
#include "reportrun/ReportQueryAssembly.h"
#include "server/PlantGenerator.h"
#include "server/ServerSession.h"
#include "session/TDatabase.h"
#include "tests/ReportRequests.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString benchPassword = u"senha-do-benchmark"_s;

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

db::Value nativeValue(db::Connection& c, const QString& sql)
{
    db::NativeStatement s(c, sql);
    db::Value v = s.next() ? s.value(0) : db::Value();
    while (s.next()) {
    }
    return v;
}

// ---------------------------------------------------------------------------
// The generator

qint64 generatePlant(const QString& path, qint64 boxes, quint64 variant)
{
    auto c = db::Connection::createEmbedded(path, u"CONFERENTE"_s);
    // As `expedicao init-db` fills a new file.
    c->executeNative(u"PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF; "
                     u"PRAGMA cache_size = -262144;"_s);
    server::PlantGenerator generator({boxes, variant, benchPassword});
    generator.setProgress([](qint64 written, qint64 total) {
        std::fprintf(stderr, "\r  generating: %3lld%%", qlonglong(written * 100 / total));
        if (written == total)
            std::fprintf(stderr, "\r");
    });
    qint64 rows = 0;
    for (const auto& [table, count] : generator.generate(*c))
        rows += count;
    return rows;
}

// Bare inserts of \a rows four-column rows into one table without indexes,
// in one transaction, through the same prepared-statement path.
void bareInserts(const QString& path, qint64 rows)
{
    auto c = db::Connection::createEmbedded(path, u"CONFERENTE"_s);
    c->executeNative(u"PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF; "
                     u"CREATE TABLE T (A NUMBER, B VARCHAR2(30), C DATE, D NUMBER); BEGIN;"_s);
    db::NativeStatement insert(*c, u"INSERT INTO T VALUES (?1, ?2, ?3, ?4)"_s);
    for (qint64 i = 0; i < rows; ++i) {
        insert.bind(1, i);
        insert.bind(2, u"24062700012345007"_s);
        insert.bind(3, u"2024-06-27 14:35:39"_s);
        insert.bind(4, 24.125);
        insert.run();
    }
    c->executeNative(u"COMMIT"_s);
}

void benchGenerator(const QString& dir, qint64 boxes, quint64 variant)
{
    qint64 rows = 0;
    const double plant =
        seconds([&] { rows = generatePlant(dir + u"/plant.db"_s, boxes, variant); });
    const double bare = seconds([&] { bareInserts(dir + u"/bare.db"_s, rows); });
    std::printf("generator: %s boxes, %s rows in %s s = %s rows/s"
                " (reference, bare inserts: %s rows/s)\n",
                qPrintable(number(boxes)), qPrintable(number(rows)), qPrintable(number(plant, 1)),
                qPrintable(number(rows / plant)), qPrintable(number(rows / bare)));
}

// ---------------------------------------------------------------------------
// The report

// What a clerk asks of one company, found in the plant: its busiest packing
// list, its biggest customer of June 2024 and its busiest day of movement.
struct Typical
{
    int company;
    qint64 packingList, customer;
    QDate day;
};

const QString boxesOfCompany = uR"(FROM "ZETRA_VEN.PEDIDO" P
    JOIN "ZETRA_VEN.ITEM_PEDIDO" I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
    JOIN "ZETRA_VEN.ITEM_PEDIDO_LOTE" L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
   WHERE P.CODIGO_EMPRESA = %1)"_s;

Typical typical(db::Connection& c, int company)
{
    const QString from = boxesOfCompany.arg(company);
    Typical t{company, 0, 0, {}};
    t.packingList = nativeValue(c, u"SELECT P.SEQUENCIAL_ROMANEIO "_s + from +
                                       u" AND P.SEQUENCIAL_ROMANEIO IS NOT NULL GROUP BY 1 "
                                       u"ORDER BY COUNT(*) DESC, 1 LIMIT 1"_s)
                        .toInt();
    t.customer = nativeValue(c, u"SELECT P.CODIGO_CLIENTE "_s + from +
                                    u" AND P.DATA_FATURAMENTO >= '2024-06-01' GROUP BY 1 "
                                    u"ORDER BY COUNT(*) DESC, 1 LIMIT 1"_s)
                     .toInt();
    t.day =
        QDate::fromString(nativeValue(c, u"SELECT substr(L.DATA_MOVIMENTACAO, 1, 10) D "_s + from +
                                             u" GROUP BY D ORDER BY COUNT(*) DESC LIMIT 1"_s)
                              .toString(),
                          u"yyyy-MM-dd"_s);
    return t;
}

struct Filter
{
    const char* name;
    std::function<void(report::ReportRequest&, const Typical&)> set;
    std::function<QString(const Typical&)> boxes; // the same boxes in the hand-written join
};

std::vector<Filter> filters()
{
    return {
        {"one packing list",
         [](report::ReportRequest& f, const Typical& t) {
             f.packingList = {true, t.packingList};
         },
         [](const Typical& t) { return u"P.SEQUENCIAL_ROMANEIO = %1"_s.arg(t.packingList); }},
        {"one customer, June",
         [](report::ReportRequest& f, const Typical& t) {
             f.customer = {true, t.customer};
             f.invoicing = {true, requests::at({2024, 6, 1}), requests::at({2024, 6, 30})};
         },
         [](const Typical& t) {
             return u"P.CODIGO_CLIENTE = %1 AND P.DATA_FATURAMENTO "
                    u"BETWEEN '2024-06-01 00:00:00' AND '2024-06-30 00:00:00'"_s.arg(t.customer);
         }},
        {"one day of movement",
         [](report::ReportRequest& f, const Typical& t) {
             f.movement = {true, requests::at(t.day), requests::at(t.day.addDays(1))};
         },
         [](const Typical& t) {
             return u"L.DATA_MOVIMENTACAO BETWEEN '%1' AND '%2'"_s.arg(
                 t.day.toString(u"yyyy-MM-dd 00:00:00"_s),
                 t.day.addDays(1).toString(u"yyyy-MM-dd 00:00:00"_s));
         }},
    };
}

struct Text
{
    const char* name;
    bool regionMode, analytic, traceability;
};

constexpr Text texts[] = {
    {"expedicao_analitico", true, true, false},
    {"expedicao_analitico_equipe", false, true, false},
    {"expedicao_sintetico", true, false, false},
    {"expedicao_sintetico_equipe", false, false, false},
    {"expedicao_sintetico_rast", true, false, true},
    {"expedicao_sintetico_equipe_rast", false, false, true},
};

// Opens \a s and reads every value of every row, as the report engine does.
qint64 run(db::Connection& c, const report::Statement& s)
{
    db::Query q(c);
    s.applyTo(q);
    qint64 rows = 0;
    for (q.open(); !q.eof(); q.next(), ++rows)
        for (int i = 0; i < int(q.columns().size()); ++i)
            q.value(i);
    return rows;
}

void printPlan(db::Connection& c, const report::Statement& s)
{
    db::Query q(c);
    s.applyTo(q);
    db::NativeStatement plan(c, u"EXPLAIN QUERY PLAN "_s + q.explain());
    while (plan.next())
        std::printf("      %s\n", qPrintable(plan.value(3).toString()));
}

// The request of a clerk of \a t's company for one report text and filter.
report::ReportRequest ask(const Typical& t, bool analytic, bool traceability, const Filter& f)
{
    report::ReportRequest request;
    request.company = double(t.company);
    request.layout = analytic ? report::Layout::Analitico : report::Layout::Sintetico;
    request.traceability = traceability;
    f.set(request, t);
    return request;
}

double reference(db::Connection& c, const Filter& f, const Typical& t)
{
    return seconds([&] {
        nativeValue(c, u"SELECT COUNT(*), SUM(L.PESO) "_s + boxesOfCompany.arg(t.company) +
                           u" AND "_s + f.boxes(t));
    });
}

void printRow(const char* text, const char* filter, qint64 rows, double s, double ref)
{
    std::printf("%-32s %-20s %8lld %9.3f %11s %11.4f\n", text, filter, qlonglong(rows), s,
                qPrintable(number(s > 0 ? rows / s : 0)), ref);
}

void benchReports(const QString& path, bool plans)
{
    auto c = db::Connection::openEmbedded(path, u"CONFERENTE"_s);
    auto session = server::ServerSession::attach(*c);
    // Company 1 works by sales region, company 2 by sales team.
    const Typical byRegion = typical(*c, 1), byTeam = typical(*c, 2);
    std::printf("%-32s %-20s %8s %9s %11s %11s\n", "report text", "filter", "rows", "seconds",
                "rows/s", "reference s");
    for (const Filter& f : filters()) {
        for (const Text& text : texts) {
            const Typical& t = text.regionMode ? byRegion : byTeam;
            const report::ReportRequest request =
                ask(t, text.analytic, text.traceability, f);
            const report::Statement s = requests::reportStatement(request, text.regionMode);
            qint64 rows = 0;
            const double took = seconds([&] { rows = run(*c, s); });
            printRow(text.name, f.name, rows, took, reference(*c, f, t));
            if (plans)
                printPlan(*c, s);
        }
        // The analytic request of company 1, as the report run sends its summary.
        const report::Statement summary =
            requests::summaryStatement(ask(byRegion, true, false, f), true);
        qint64 rows = 0;
        const double took = seconds([&] { rows = run(*c, summary); });
        printRow("resumo_abate (slaughter lots)", f.name, rows, took, reference(*c, f, byRegion));
        if (plans)
            printPlan(*c, summary);
    }
}

// ---------------------------------------------------------------------------
// The recall of one slaughter lot

const QString boxesOfLot = uR"(FROM "ZETRA_PEC.LOTE_ABATE" LA
    JOIN "ZETRA_PEC.REGISTRO_ABATE" R ON R.ID_LOTE_ABATE = LA.ID_LOTE_ABATE
    JOIN "ZETRA_PCP.QUARTEIO" Q ON Q.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE
    JOIN "ZETRA_PCP.LOTE_ENTRADA" LE ON LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
    JOIN "ZETRA_VEN.ITEM_PEDIDO_LOTE" L ON L.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE)"_s;

// What a clerk waits for before the preview shows anything: from the
// request to page 1 laid out and painted on a screen-sized picture, through
// the run the window uses; the run stops there.
double firstPage(report::ShippingCheckRun& run, const report::ReportRequest& r)
{
    return seconds([&] {
        if (const auto refused = run.prepare(r)) {
            std::fprintf(stderr, "report refused: %s\n", qPrintable(refused->text));
            return;
        }
        run.layOut([&](const engine::Document& soFar) {
            QImage screen(900, 1270, QImage::Format_ARGB32_Premultiplied);
            screen.fill(Qt::white);
            QPainter painter(&screen);
            soFar.paintPage(0, painter, QRectF(screen.rect()));
            return false;
        });
    });
}

// ---------------------------------------------------------------------------
// The first page of every box moved onto a truck, in each layout

// The first page of each layout over every box a company moved, in both
// order-entry modes (company 1 by region, company 2 by team). Rows: the
// company's boxes, as the reference, the hand-written join, counts them.
void benchFirstPages(const QString& path)
{
    auto c = db::Connection::openEmbedded(path, u"CONFERENTE"_s);
    auto session = server::ServerSession::attach(*c);
    struct Case
    {
        const char* name;
        report::Layout layout;
        int breakBy;
    };
    constexpr Case cases[] = {
        {"analitico: 1st page", report::Layout::Analitico, 0},
        {"sintetico por linha: 1st page", report::Layout::Sintetico, 0},
        {"sintetico por pedido: 1st page", report::Layout::Sintetico, 1},
    };
    for (const int company : {1, 2}) {
        const QString filter = u"every box, company %1"_s.arg(company);
        for (const Case& k : cases) {
            report::ReportRequest r;
            r.company = double(company);
            r.layout = k.layout;
            r.breakBy = k.breakBy;
            r.movement = {true, requests::at({2000, 1, 1}), requests::at({2099, 12, 31}, {23, 59})};
            r.title = report::ShippingCheckRun::defaultTitle(r.layout);
            report::ShippingCheckRun run(*c);
            const double took = firstPage(run, r);
            run.release();
            qint64 boxes = 0;
            const double ref = seconds([&] {
                boxes = nativeValue(*c, u"SELECT COUNT(*), SUM(L.PESO) "_s +
                                            boxesOfCompany.arg(company))
                            .toDouble();
            });
            printRow(k.name, qPrintable(filter), boxes, took, ref);
        }
    }
}

// The recall as a quality manager runs it: every company of the user at
// once, each with its own rights. What he waits for is the first page on the
// screen; then the whole PDF. Rows: the boxes the list names.
void benchRecallEveryCompany(db::Connection& c, report::ReportRequest r, const QString& filter,
                             const std::function<double()>& lotReference)
{
    r.layout = report::Layout::Recolhimento;
    r.allCompanies = true;
    r.boxLevel = true;
    r.title = report::ShippingCheckRun::defaultTitle(r.layout);
    report::ShippingCheckRun run(c);
    qint64 boxes = 0;
    const double firstPageSeconds = firstPage(run, r);
    db::Rows& cells = run.spreadsheetRows();
    for (cells.first(); !cells.eof(); cells.next())
        boxes += cells.value(int(cells.columns().size()) - 3).isNull() ? 0 : 1;
    run.release();
    printRow("recall, all companies: 1st page", qPrintable(filter), boxes, firstPageSeconds,
             lotReference());
    QTemporaryDir out;
    qint64 pages = 0;
    const double whole = seconds([&] {
        if (run.prepare(r))
            return;
        run.writePdf(out.filePath(u"recall.pdf"_s),
                     [&](report::ShippingCheckRun::Step step, qint64 done, qint64) {
                         if (step == report::ShippingCheckRun::Step::LayingOut)
                             pages = done;
                         return true;
                     });
    });
    run.release();
    printRow("recall, all companies: PDF (pages)", qPrintable(filter), pages, whole,
             lotReference());
}

void benchRecall(const QString& path, bool plans)
{
    auto c = db::Connection::openEmbedded(path, u"CONFERENTE"_s);
    auto session = server::ServerSession::attach(*c);
    const qint64 lot = nativeValue(*c, u"SELECT LA.NUMERO_LOTE "_s + boxesOfLot +
                                           u" GROUP BY 1 ORDER BY COUNT(*) DESC, 1 LIMIT 1"_s)
                           .toInt();
    report::ReportRequest r;
    r.company = 1.0;
    r.slaughterLot = {true, lot};
    struct Case
    {
        const char* name;
        report::Statement statement;
    };
    std::vector<Case> cases;
    r.layout = report::Layout::Recolhimento;
    cases.push_back({"recolhimento", report::ReportQueryAssembly::recallBoxes(r, true)});
    r.layout = report::Layout::Analitico;
    cases.push_back({"expedicao_analitico", report::ReportQueryAssembly::reportStatement(r, true)});
    cases.push_back({"resumo_abate (slaughter lots)", requests::summaryStatement(r, true)});
    const QString filter = u"slaughter lot %1"_s.arg(lot);
    const auto lotReference = [&] {
        return seconds([&] {
            nativeValue(*c, u"SELECT COUNT(*), SUM(L.PESO) "_s + boxesOfLot +
                                u" WHERE LA.NUMERO_LOTE = %1"_s.arg(lot));
        });
    };
    for (const Case& k : cases) {
        qint64 rows = 0;
        const double took = seconds([&] { rows = run(*c, k.statement); });
        printRow(k.name, qPrintable(filter), rows, took, lotReference());
        if (plans)
            printPlan(*c, k.statement);
    }

    // What the clerk waits for: the whole recall run, from the request to the
    // finished PDF (checks, both queries, print-time texts, layout, file).
    QTemporaryDir out;
    r.layout = report::Layout::Recolhimento;
    r.title = report::ShippingCheckRun::defaultTitle(r.layout);
    report::ShippingCheckRun run(*c);
    qint64 pages = 0;
    const double took = seconds([&] {
        if (const auto refused = run.prepare(r)) {
            std::fprintf(stderr, "recall refused: %s\n", qPrintable(refused->text));
            return;
        }
        run.writePdf(out.filePath(u"recall.pdf"_s),
                     [&](report::ShippingCheckRun::Step step, qint64 done, qint64) {
                         if (step == report::ShippingCheckRun::Step::LayingOut)
                             pages = done;
                         return true;
                     });
    });
    run.release();
    printRow("recall list, PDF (pages)", qPrintable(filter), pages, took, lotReference());
    benchRecallEveryCompany(*c, r, filter, lotReference);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QList<qint64> sizes = {100000, 1000000};
    quint64 variant = 1;
    bool plans = false;
    bool firstPagesOnly = false;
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
        } else if (args[i] == u"--first-pages"_s) {
            firstPagesOnly = true;
        } else if (args[i] == u"--db"_s && i + 1 < args.size()) {
            plant = args[++i];
        }
    }
    if (!plant.isEmpty()) {
        std::printf("\n== plant %s\n", qPrintable(plant));
        if (!firstPagesOnly)
            benchReports(plant, plans);
        benchFirstPages(plant);
        benchRecall(plant, plans);
        return 0;
    }
    for (qint64 boxes : sizes) {
        QTemporaryDir dir;
        std::printf("\n== plant of %s boxes\n", qPrintable(number(boxes)));
        benchGenerator(dir.path(), boxes, variant);
        if (!firstPagesOnly)
            benchReports(dir.filePath(u"plant.db"_s), plans);
        benchFirstPages(dir.filePath(u"plant.db"_s));
        benchRecall(dir.filePath(u"plant.db"_s), plans);
    }
    return 0;
}
