// The shipping-check report from end to end on generated plants of 10,000,
// 100,000 and 1,000,000 boxes: the report run the window and `expedicao
// render` share prints the analytic layout of every box company 1 moved onto
// a truck, to a PDF file.
// Each size runs in a process of its own (the parent holds no application and
// no plant, so a child's peak memory is its own); the engine's floor, the same
// number of table rows drawn straight with QPdfWriter and QPainter by
// bench_engine_floor, runs right after it, and the two are set side by side as
// ratios.
//
// Printed per size: the report's rows, slaughter-lot lines and pages; the
// seconds of the query, the summary, the layout and the PDF file; the child's
// wall time (start-up included), pages per second over the four steps, peak
// memory; the floor's seconds, pages, pages per second and memory; and the
// ratios wall/floor, (layout + PDF)/floor and memory/floor. "query" is the
// time of the run's preparation (checks, both statements opened, print-time
// texts), less the summary, which is timed again on its own after the run. "re-read" is one more pass over the report
// query from its first row after the layout has read it all: the statement
// runs again from the start. The layout itself starts on the query's first
// row and does not pay that.
//
// The plants are generated once into plants/ beside this program and reused.
//
// bench_end_to_end [--sizes 10000,100000,1000000] [--variant N]
#include "db/Connection.h"
#include "db/Query.h"
#include "engine/Document.h"
#include "host/HostSession.h"
#include "report/ShippingCheckRun.h"
#include "server/PlantGenerator.h"
#include "session/TDataModule_Library.h"
#include "session/TDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QByteArray benchPassword = "senha-do-benchmark";

double since(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

QString number(double v, int decimals = 0)
{
    return QLocale(QLocale::English).toString(v, 'f', decimals);
}

// ---------------------------------------------------------------------------
// One run, in the child process

double summarySeconds(const report::ShippingCheckRun& run, qint64* rows)
{
    QElapsedTimer t;
    t.start();
    db::Query q(session::dataBase());
    run.summaryStatement()->applyTo(q);
    *rows = 0;
    for (q.open(); !q.eof(); q.next())
        ++*rows;
    return since(t);
}

// Every box moved onto a truck, in any packing list.
report::ReportFilters everyMovedBox()
{
    report::ReportFilters r;
    r.company = 1.0;
    r.movement = {true, QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                  QDateTime(QDate(2099, 12, 31), QTime(23, 59))};
    r.title = report::ShippingCheckRun::defaultTitle(r.layout);
    return r;
}

// Prints "name value" lines for the parent; returns the exit code.
int runChild(const QString& plant, const QString& pdf)
{
    host::HostOptions options;
    options.database = plant;
    host::HostSession host(options);
    session::TDataModule_Library dataModule(QCoreApplication::applicationDirPath());
    session::DataModule_Library = &dataModule;
    dataModule.Database1().adopt(&host.connection());
    std::map<std::string, double> figures;
    {
        report::ShippingCheckRun run;
        QElapsedTimer clock;
        clock.start();
        if (const auto refused = run.prepare(everyMovedBox())) {
            std::fprintf(stderr, "the report did not print: %s\n", qPrintable(refused->text));
            return 1;
        }
        figures["query+summary"] = since(clock);
        QElapsedTimer t;
        t.start();
        const auto document = run.layOut();
        figures["layout"] = since(t);
        t.restart();
        document->writePdf(pdf);
        figures["pdf"] = since(t);
        figures["pages"] = document->pageCount();

        t.restart();
        qint64 rows = 0;
        for (run.rows().first(); !run.rows().eof(); run.rows().next())
            ++rows;
        figures["re-read"] = since(t);
        figures["rows"] = double(rows);

        qint64 lots = 0;
        figures["summary"] = summarySeconds(run, &lots);
        figures["query"] = figures["query+summary"] - figures["summary"];
        figures["lots"] = double(lots);
    }
    for (const auto& [name, value] : figures)
        std::printf("%s %.6f\n", name.c_str(), value);
    dataModule.Database1().adopt(nullptr);
    session::DataModule_Library = nullptr;
    return 0;
}

// ---------------------------------------------------------------------------
// The parent

struct Process
{
    double wall = 0;
    double peakMb = 0;
    bool ok = false;
    std::string out;
};

Process runProcess(const std::vector<std::string>& args)
{
    int fd[2];
    if (pipe(fd) != 0)
        return {};
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fd[1], STDOUT_FILENO);
        close(fd[0]);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fd[1]);
    Process p;
    char buffer[512];
    ssize_t n;
    while ((n = read(fd[0], buffer, sizeof buffer)) > 0)
        p.out.append(buffer, std::size_t(n));
    close(fd[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    p.wall = since(t);
    p.peakMb = usage.ru_maxrss / 1024.0;
    p.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return p;
}

std::map<std::string, double> figuresOf(const std::string& out)
{
    std::map<std::string, double> f;
    char name[64];
    double value;
    for (const char* line = out.c_str(); std::sscanf(line, "%63s %lf", name, &value) == 2;) {
        f[name] = value;
        line = std::strchr(line, '\n');
        if (!line)
            break;
        ++line;
    }
    return f;
}

int pdfPages(const QString& file)
{
    const Process p = runProcess({"pdfinfo", file.toStdString()});
    const auto at = p.out.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(p.out.c_str() + at + 6);
}

// This program's own path: the parent holds no application object, so that
// its children start small and their peak memory is their own.
QString self()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return QString::fromLocal8Bit(path, n > 0 ? n : 0);
}

// Writes the plant of \a boxes to \a path in a process of its own; a run
// stopped halfway leaves no plant behind that looks complete.
int generatePlant(qint64 boxes, quint64 variant, const QString& path)
{
    const QString partial = path + u".part"_s;
    QFile::remove(partial);
    {
        auto c = db::Connection::createEmbedded(partial, u"CONFERENTE"_s);
        c->executeNative(u"PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF; "
                         u"PRAGMA cache_size = -262144;"_s);
        server::PlantGenerator generator({boxes, variant, QString::fromUtf8(benchPassword)});
        generator.generate(*c);
    }
    return QFile::rename(partial, path) ? 0 : 1;
}

// The plant of \a boxes, generated beside this program on first use.
QString plantOf(qint64 boxes, quint64 variant)
{
    const QString dir = QFileInfo(self()).absolutePath() + u"/plants"_s;
    QDir().mkpath(dir);
    const QString path = dir + u"/plant-%1-v%2.db"_s.arg(boxes).arg(variant);
    if (QFile::exists(path))
        return path;
    const Process p = runProcess({self().toStdString(), "--generate", std::to_string(boxes),
                                  std::to_string(variant), path.toStdString()});
    std::printf("(generated the plant of %s boxes in %s s: %s)\n", qPrintable(number(boxes)),
                qPrintable(number(p.wall, 1)), p.ok ? qPrintable(path) : "FAILED");
    return p.ok ? path : QString();
}

void benchSize(const QString& program, const QString& plant, const QString& dir, qint64 boxes)
{
    const QString pdf = dir + u"/report.pdf"_s;
    const Process e2e =
        runProcess({program.toStdString(), "--child", plant.toStdString(), pdf.toStdString()});
    if (!e2e.ok) {
        std::printf("%10s  FAILED\n", qPrintable(number(boxes)));
        return;
    }
    std::map<std::string, double> f = figuresOf(e2e.out);
    QFile::remove(pdf);
    const qint64 rows = qint64(f["rows"]);
    const QString floorPdf = dir + u"/floor.pdf"_s;
    const Process floor = runProcess({BENCH_FLOOR, std::to_string(rows), floorPdf.toStdString()});
    const int floorPages = floor.ok ? pdfPages(floorPdf) : -1;
    QFile::remove(floorPdf);

    const double pages = f["pages"];
    const double inside = f["query"] + f["summary"] + f["layout"] + f["pdf"];
    std::printf("%10s %9s %7.0f %7.0f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.0f %8.1f | %8.2f %6d "
                "%8.0f %8.1f | %6.2f %6.2f %6.2f\n",
                qPrintable(number(boxes)), qPrintable(number(double(rows))), f["lots"], pages,
                f["query"], f["summary"], f["layout"], f["pdf"], f["re-read"], e2e.wall,
                pages / inside, e2e.peakMb, floor.wall, floorPages,
                floor.wall > 0 ? floorPages / floor.wall : 0.0, floor.peakMb, e2e.wall / floor.wall,
                (f["layout"] + f["pdf"]) / floor.wall, e2e.peakMb / floor.peakMb);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // The generated plants and the child's session share the role's password.
    qputenv("EXPEDICAO_ROLE_PASSWORD", benchPassword);
    // The report and the floor draw off the screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        QGuiApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 5 && qstrcmp(argv[1], "--generate") == 0)
        return generatePlant(std::atoll(argv[2]), std::strtoull(argv[3], nullptr, 10),
                             QString::fromLocal8Bit(argv[4]));

    std::vector<qint64> sizes = {10000, 100000, 1000000};
    quint64 variant = 1;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--sizes") == 0) {
            sizes.clear();
            for (const QString& n : QString::fromLocal8Bit(argv[++i]).split(u','))
                sizes.push_back(n.toLongLong());
        } else if (qstrcmp(argv[i], "--variant") == 0) {
            variant = std::strtoull(argv[++i], nullptr, 10);
        }
    }
    QStringList plants;
    for (qint64 boxes : sizes)
        plants << plantOf(boxes, variant);
    QTemporaryDir dir;
    std::printf(
        "\nThe analytic report of every box company 1 moved, to PDF; seconds unless named.\n"
        "'floor': the same rows drawn straight with QPdfWriter/QPainter, in its own "
        "process.\n\n");
    std::printf("%10s %9s %7s %7s %8s %8s %8s %8s %8s %8s %8s %8s | %8s %6s %8s %8s | %6s %6s "
                "%6s\n",
                "boxes", "rows", "lots", "pages", "query", "summary", "layout", "pdf", "re-read",
                "wall", "pages/s", "peak MB", "floor s", "pages", "pages/s", "peak MB", "wall/fl",
                "l+p/fl", "mem/fl");
    std::fflush(stdout);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (!plants[qsizetype(i)].isEmpty())
            benchSize(self(), plants[qsizetype(i)], dir.path(), sizes[i]);
    return 0;
}
