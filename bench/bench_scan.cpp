// The loading check on a generated plant (1,000,000 boxes by default):
// opening a packing list's check, and each scan's result - read, looked up,
// stored and committed, totals - with its median and 99th percentile, beside
// a reference measured in the same run: one row inserted and committed with
// SQLite alone, the floor under any scan that is stored before it shows.
// Memory is read before and after the scans, to show it flat.
//
// bench_scan [--boxes N] [--variant N] [--db FILE] [--lists N]
//   --db measures a plant made by `expedicao init-db` instead of generating one
//   (the checks it opens stay in it).
#include "host/HostSession.h"

#include "db/Connection.h"
#include "db/NativeStatement.h"
#include "scan/BoxLabels.h"
#include "scan/LoadingCheck.h"
#include "server/PlantGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const char* const rolePassword = "senha-do-benchmark";

double ms(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

QString number(double v, int decimals = 1)
{
    return QLocale(QLocale::English).toString(v, 'f', decimals);
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

// Resident memory of the process, in MiB.
double residentMib()
{
    QFile f(u"/proc/self/statm"_s);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / 1048576 : 0;
}

void generatePlant(const QString& path, qint64 boxes, quint64 variant)
{
    auto c = db::Connection::createEmbedded(path, u"CONFERENTE"_s);
    c->executeNative(u"PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;"_s);
    server::PlantGenerator({boxes, variant, QString::fromLatin1(rolePassword)}).generate(*c);
}

// Packing lists of company 1 with a truck's load, largest first.
std::vector<qint64> packingLists(db::Connection& c, int count)
{
    db::NativeStatement s(
        c, u"SELECT R.SEQUENCIAL_ROMANEIO FROM \"ZETRA_VEN.ROMANEIO\" R, \"ZETRA_VEN.PEDIDO\" P, "
           u"\"ZETRA_VEN.ITEM_PEDIDO\" IP, \"ZETRA_VEN.ITEM_PEDIDO_LOTE\" L "
           u"WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND IP.SEQUENCIAL_PEDIDO = "
           u"P.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
           u"AND R.CODIGO_EMPRESA = 1 GROUP BY R.SEQUENCIAL_ROMANEIO "
           u"HAVING COUNT(*) BETWEEN 100 AND 600 ORDER BY R.SEQUENCIAL_ROMANEIO DESC"_s);
    std::vector<qint64> lists;
    while (s.next() && int(lists.size()) < count)
        lists.push_back(s.value(0).toInt());
    return lists;
}

// One committed row with SQLite alone, as many times as there were scans.
std::vector<double> referenceInserts(db::Connection& c, std::size_t times)
{
    c.executeNative(u"CREATE TABLE IF NOT EXISTS BENCH_REFERENCE (A INTEGER, B TEXT)"_s);
    std::vector<double> t;
    for (std::size_t i = 0; i < times; ++i)
        t.push_back(ms([&] {
            db::NativeStatement s(c, u"INSERT INTO BENCH_REFERENCE VALUES (?1, ?2)"_s);
            s.bind(1, qint64(i));
            s.bind(2, u"24062100001234001"_s);
            s.run();
        }));
    return t;
}

struct Figures
{
    std::vector<double> open, scan;
};

// Opens the check of \a list and scans every box's label, then a box of
// another list, a doubled box and a garbage line.
void checkList(db::Connection& c, qint64 list, const QByteArray& stray, Figures& f)
{
    const auto labels = scan::BoxLabels::read(c, 1.0, list);
    std::unique_ptr<scan::LoadingCheck> check;
    scan::CheckRequest r;
    r.company = 1.0;
    r.packingList = list;
    r.station = u"BENCH"_s;
    r.today = QDate(2024, 6, 28);
    f.open.push_back(ms([&] { check = scan::LoadingCheck::open(c, r); }));
    std::vector<QByteArray> scans;
    for (const scan::BoxLabel& l : labels)
        scans.push_back("]C1" + l.elementString.toLatin1());
    scans.push_back(stray);
    scans.push_back(scans.front());
    scans.push_back("NAO E ETIQUETA");
    for (const QByteArray& s : scans)
        f.scan.push_back(ms([&] { check->scan(s); }));
    check->finish(u"benchmark"_s);
}

void report(const char* what, const std::vector<double>& t, const std::vector<double>& reference)
{
    const double p50 = percentile(t, 0.5), p99 = percentile(t, 0.99);
    const double r50 = percentile(reference, 0.5), r99 = percentile(reference, 0.99);
    std::printf("%-26s n=%-5zu p50 %8s ms  p99 %8s ms   reference p50 %7s ms  p99 %7s ms   "
                "ratio p50 %6sx p99 %6sx\n",
                what, t.size(), qPrintable(number(p50, 2)), qPrintable(number(p99, 2)),
                qPrintable(number(r50, 3)), qPrintable(number(r99, 3)),
                qPrintable(number(r50 > 0 ? p50 / r50 : 0)), qPrintable(number(r99 > 0 ? p99 / r99 : 0)));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("EXPEDICAO_ROLE_PASSWORD", rolePassword);
    QStringList args = app.arguments();
    const auto option = [&](const QString& name, const QString& fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
    };
    const qint64 boxes = option(u"--boxes"_s, u"1000000"_s).toLongLong();
    const int listCount = option(u"--lists"_s, u"5"_s).toInt();
    QTemporaryDir dir;
    QString path = option(u"--db"_s, {});
    if (path.isEmpty()) {
        path = dir.filePath(u"plant.db"_s);
        std::printf("generating a plant of %lld boxes...\n", boxes);
        std::fflush(stdout);
        const double t = ms([&] { generatePlant(path, boxes, option(u"--variant"_s, u"1"_s).toULongLong()); });
        std::printf("generated in %s s\n", qPrintable(number(t / 1000)));
    }
    host::HostOptions options;
    options.database = path;
    host::HostSession session(options);
    db::Connection& c = session.connection();
    const std::vector<qint64> lists = packingLists(c, listCount + 1);
    if (lists.size() < 2) {
        std::fprintf(stderr, "the plant has too few packing lists of a truck's size\n");
        return 1;
    }
    const QByteArray stray =
        "]C1" + scan::BoxLabels::read(c, 1.0, lists.back()).front().elementString.toLatin1();
    Figures f;
    const double before = residentMib();
    std::vector<double> memory;
    for (std::size_t i = 0; i + 1 < lists.size(); ++i) {
        checkList(c, lists[i], stray, f);
        memory.push_back(residentMib());
    }
    const std::vector<double> reference = referenceInserts(c, f.scan.size());
    report("open a packing list's check", f.open, reference);
    report("scan (read, store, judge)", f.scan, reference);
    std::printf("resident memory: %s MiB before, after each list:", qPrintable(number(before)));
    for (const double m : memory)
        std::printf(" %s", qPrintable(number(m)));
    std::printf(" MiB\n");
    return 0;
}
