#include "host/ScanCommand.h"

#include "host/OffscreenPages.h"

#include "host/HostSession.h"

#include "db/Error.h"
#include "engine/Error.h"
#include "files/FileError.h"
#include "scan/BoxLabels.h"
#include "scan/DiscrepancyReport.h"
#include "scan/LabelSheet.h"
#include "scan/LoadingCheck.h"
#include "session/Language.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QSysInfo>
#include <QTextStream>

#include <cstdio>
#include <limits>
#include <stdexcept>

namespace host {

using namespace Qt::StringLiterals;

namespace {

constexpr int matched = 0;
constexpr int refused = 1;
constexpr int badCommandLine = 2;
constexpr int discrepancies = 3;

struct UsageError : std::runtime_error
{
    explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

struct Request
{
    HostOptions session;
    qint64 packingList = 0;
    QString station;
    QString input = u"-"_s;
    std::optional<QString> finish;
    QString pdf;
    QString csv;
    QDate today;
};

qint64 positive(const QCommandLineParser& p, const QString& option, qint64 max)
{
    bool ok = false;
    const qint64 n = p.value(option).toLongLong(&ok);
    if (!ok || n <= 0 || n > max)
        throw UsageError(u"--%1 takes a whole number from 1 to %2, not \"%3\""_s.arg(option).arg(max).arg(
            p.value(option)));
    return n;
}

void addSessionOptions(QCommandLineParser& p)
{
    p.addOption({u"db"_s, u"Embedded database file."_s, u"FILE"_s});
    p.addOption({u"user"_s, u"Login of the session."_s, u"NAME"_s, u"CONFERENTE"_s});
    p.addOption({u"empresa"_s, u"Company."_s, u"N"_s, u"1"_s});
    p.addOption({u"romaneio"_s, u"Packing list."_s, u"N"_s});
    p.addOption({u"language"_s, u"1 Portuguese, 2 Spanish, 3 English."_s, u"N"_s, u"1"_s});
}

// The options every command of the loading check shares.
void readSession(const QCommandLineParser& p, Request& r)
{
    if (!p.positionalArguments().isEmpty())
        throw UsageError(u"unexpected argument \"%1\""_s.arg(p.positionalArguments().first()));
    if (!p.isSet(u"db"_s) || !p.isSet(u"romaneio"_s))
        throw UsageError(u"--db FILE and --romaneio N are required"_s);
    r.session.database = p.value(u"db"_s);
    r.session.user = p.value(u"user"_s);
    r.session.company = int(positive(p, u"empresa"_s, std::numeric_limits<int>::max()));
    r.session.language = int(positive(p, u"language"_s, 3));
    r.packingList = positive(p, u"romaneio"_s, qint64(1) << 52);
}

Request parseScan(const QStringList& args)
{
    QCommandLineParser p;
    addSessionOptions(p);
    p.addOption({u"station"_s, u"Name of the loading station."_s, u"NAME"_s});
    p.addOption({u"input"_s, u"Scans, one per line; - for standard input."_s, u"FILE"_s, u"-"_s});
    p.addOption({u"finish"_s, u"Finish the check (the reason, when boxes are missing)."_s,
                 u"REASON"_s});
    p.addOption({u"pdf"_s, u"Write the discrepancy report as a PDF file."_s, u"OUT"_s});
    p.addOption({u"csv"_s, u"Write the discrepancy report as CSV."_s, u"OUT"_s});
    p.addOption({u"date"_s, u"The day shelf life counts from (default today)."_s, u"DD/MM/YYYY"_s});
    if (!p.parse(args))
        throw UsageError(p.errorText());
    Request r;
    readSession(p, r);
    r.station = p.isSet(u"station"_s) ? p.value(u"station"_s) : QSysInfo::machineHostName();
    if (r.station.trimmed().isEmpty() || r.station.size() > 60)
        throw UsageError(u"--station takes a name of 1 to 60 characters"_s);
    r.input = p.value(u"input"_s);
    if (p.isSet(u"finish"_s))
        r.finish = p.value(u"finish"_s);
    r.pdf = p.value(u"pdf"_s);
    r.csv = p.value(u"csv"_s);
    if (p.isSet(u"date"_s)) {
        r.today = QDate::fromString(p.value(u"date"_s), u"dd/MM/yyyy"_s);
        if (!r.today.isValid())
            throw UsageError(u"--date takes a date DD/MM/YYYY, not \"%1\""_s.arg(p.value(u"date"_s)));
    }
    return r;
}

void useLanguage(int language)
{
    session::Language& l = session::Language::instance();
    l.addCatalog(u"scancheck"_s);
    l.addCatalog(u"labels"_s);
    l.setActive(language);
    QLocale::setDefault(session::Language::localeOf(language));
}

// Reads the scans of \a input into the check, printing each result; false
// when the input cannot be read.
void scanAll(scan::LoadingCheck& check, const QString& input, QTextStream& out)
{
    QFile file;
    const bool opened = input == u"-"_s ? file.open(stdin, QIODevice::ReadOnly)
                                        : (file.setFileName(input), file.open(QIODevice::ReadOnly));
    if (!opened)
        throw files::FileError(u"%1: %2"_s.arg(input, file.errorString()));
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const scan::Scan s = check.scan(line);
        out << scan::resultCode(s.result) << '\t' << check.describe(s) << '\n';
        out.flush();
    }
    if (file.error() != QFileDevice::NoError)
        throw files::FileError(u"%1: %2"_s.arg(input, file.errorString()));
}

void printTotals(const scan::LoadingCheck& check, QTextStream& out)
{
    const scan::CheckTotals t = check.totals();
    for (const scan::TotalsLine& l : t.lines)
        out << scan::LoadingCheck::totalsText(l, false) << '\n';
    out << scan::LoadingCheck::totalsText(t.all, true) << '\n';
}

int scanCheck(const Request& r, QTextStream& out, QTextStream& err)
{
    HostSession host(r.session);
    useLanguage(r.session.language);
    scan::CheckRequest request;
    request.company = double(r.session.company);
    request.packingList = r.packingList;
    request.station = r.station;
    request.settings = scan::CheckSettings::fromSettings();
    request.today = r.today;
    auto check = scan::LoadingCheck::open(host.connection(), request);
    err << check->openingText() << '\n';
    scanAll(*check, r.input, out);
    if (r.finish)
        check->finish(*r.finish);
    printTotals(*check, out);
    out.flush();
    if (!r.pdf.isEmpty())
        scan::DiscrepancyReport::writePdf(*check, r.pdf);
    if (!r.csv.isEmpty())
        scan::DiscrepancyReport::writeCsv(*check, r.csv);
    return check->hasDiscrepancies() ? discrepancies : matched;
}

int printLabels(const QStringList& args)
{
    QCommandLineParser p;
    addSessionOptions(p);
    p.addOption({u"pdf"_s, u"The labels' PDF file."_s, u"OUT"_s});
    if (!p.parse(args))
        throw UsageError(p.errorText());
    Request r;
    readSession(p, r);
    if (!p.isSet(u"pdf"_s))
        throw UsageError(u"--pdf OUT is required"_s);
    HostSession host(r.session);
    useLanguage(r.session.language);
    const auto labels =
        scan::BoxLabels::read(host.connection(), double(r.session.company), r.packingList);
    scan::LabelSheet::writePdf(labels, p.value(u"pdf"_s));
    return 0;
}

// Runs \a command with the application object pages and fonts need, and
// turns every failure into its message and exit code.
int run(int argc, char** argv, const std::function<int(const QStringList&, QTextStream&, QTextStream&)>& command)
{
    prepareOffscreenPages();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeAt(1);
    int rc = refused;
    try {
        rc = command(args, out, err);
    } catch (const UsageError& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        rc = badCommandLine;
    } catch (const scan::CheckRefused& e) {
        err << e.message() << '\n';
    } catch (const db::Error& e) {
        err << e.message() << '\n';
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
    }
    out.flush();
    err.flush();
    return rc;
}

} // namespace

QString scanUsage()
{
    return u"usage: expedicao scan --db FILE --romaneio N [--user U] [--empresa N] [--station NAME]\n"
           u"         [--input FILE|-] [--finish REASON] [--pdf OUT] [--csv OUT] [--date DD/MM/YYYY]\n"
           u"         [--language 1|2|3]\n"
           u"Reads one scan per line (as the scanner sends it), stores each in the packing list's\n"
           u"loading check and prints its result, then the totals. Exit code 0 every box matched,\n"
           u"3 discrepancies, 1 refused or failed, 2 a bad command line."_s;
}

QString labelsUsage()
{
    return u"usage: expedicao labels --db FILE --romaneio N --pdf OUT [--user U] [--empresa N]\n"
           u"         [--language 1|2|3]\n"
           u"Prints the packing list's box labels, with their GS1-128 barcodes, to a PDF file."_s;
}

int runScanCommand(int argc, char** argv)
{
    return run(argc, argv, [](const QStringList& args, QTextStream& out, QTextStream& err) {
        return scanCheck(parseScan(args), out, err);
    });
}

int runLabelsCommand(int argc, char** argv)
{
    return run(argc, argv, [](const QStringList& args, QTextStream&, QTextStream&) {
        return printLabels(args);
    });
}

} // namespace host
