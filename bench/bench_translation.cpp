// How long the Oracle dialect layer takes to translate the module's report
// statements, as a ratio to executing the translated statement on an empty
// embedded database, measured side by side in one run. The statements are the
// report run's own: the module's assembly over a request with every filter.
// Then lists of thousands of product lines, each against half the list: a
// ratio near 2 is linear, near 4 quadratic.
#include "db/Connection.h"
#include "db/Query.h"
#include "server/ServerSchema.h"
#include "server/ServerSession.h"
#include "tests/ReportRequests.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

// The median time of \a runs calls of \a work, in microseconds.
double medianMicros(int runs, const std::function<void(int)>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work(i);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

void bindAll(db::Query& q, const report::Statement& s)
{
    for (const auto& [name, value] : s.params)
        q.bind(name, value);
}

struct Variant
{
    const char* name;
    report::ReportRequest request;
    bool regionMode;
};

std::vector<Variant> variants()
{
    std::vector<Variant> out;
    for (bool region : {true, false}) {
        for (bool analytic : {true, false}) {
            for (bool rast : {false, true}) {
                const report::ReportRequest f = requests::everyFilter(
                    analytic ? report::Layout::Analitico : report::Layout::Sintetico, rast);
                static const char* names[2][2][2] = {
                    {{"synthetic team", "synthetic team rast"}, {"analytic team", "analytic team rast"}},
                    {{"synthetic region", "synthetic region rast"},
                     {"analytic region", "analytic region rast"}}};
                out.push_back({names[region][analytic][rast], f, region});
            }
        }
    }
    return out;
}

// The report text for a list of \a codes product lines.
report::Statement withProductLines(int codes)
{
    report::ReportRequest f = requests::packingList(900);
    QStringList lines;
    for (int i = 1; i <= codes; ++i)
        lines << QString::number(i);
    f.productLines = {true, lines.join(u',')};
    return requests::reportStatement(f, true);
}

// A list of product lines typed or pasted whole: translating and compiling
// the report text for twice the codes should take about twice as long.
void productLineLists(db::Connection& connection)
{
    std::printf("\n%-24s %14s %14s %8s\n", "product-line list", "N codes µs", "2N codes µs",
                "ratio");
    for (const int codes : {2500, 5000, 10000}) {
        double micros[2];
        for (const int factor : {1, 2}) {
            const report::Statement s = withProductLines(codes * factor);
            db::Query q(connection);
            // A comment new to every run keeps each translation out of the cache.
            static int run = 0;
            micros[factor - 1] = medianMicros(5, [&](int) {
                q.sql() = s.lines;
                q.addLine(u"-- list run %1"_s.arg(++run));
                bindAll(q, s);
                q.open();
            });
        }
        std::printf("%-24d %14.0f %14.0f %8.2f\n", codes, micros[0], micros[1],
                    micros[1] / micros[0]);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto connection = db::Connection::openEmbedded(u":memory:"_s, u"conferente"_s);
    server::ServerSchema::create(*connection);
    auto session = server::ServerSession::attach(*connection);

    std::printf("%-24s %6s %14s %14s %8s\n", "report text (every filter)", "lines", "translate µs",
                "execute µs", "ratio");
    for (const Variant& v : variants()) {
        const report::Statement s = requests::reportStatement(v.request, v.regionMode);
        db::Query q(*connection);
        // A comment that changes every run keeps the translation out of the cache.
        const double translate = medianMicros(200, [&](int i) {
            q.sql() = s.lines;
            q.addLine(u"-- run %1"_s.arg(i));
            bindAll(q, s);
            q.explain();
        });
        q.sql() = s.lines;
        bindAll(q, s);
        q.open(); // translated once, cached from here on
        const double execute = medianMicros(200, [&](int) {
            q.open();
            while (!q.eof())
                q.next();
        });
        std::printf("%-24s %6lld %14.1f %14.1f %8.2f\n", v.name, qlonglong(s.lines.size()),
                    translate, execute, translate / execute);
    }
    productLineLists(*connection);
    return 0;
}
