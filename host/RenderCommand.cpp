#include "host/RenderCommand.h"

#include "host/OffscreenPages.h"

#include "host/HostSession.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "engine/Error.h"
#include "output/WriteError.h"
#include "reportrun/FilterTable.h"
#include "reportrun/ReportStatements.h"
#include "reportrun/ShippingCheckRun.h"
#include "session/Language.h"
#include "session/TDatabase.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTextStream>

#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace host {

using namespace Qt::StringLiterals;
using report::FilterEntry;

namespace {

struct UsageError : std::runtime_error
{
    explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// What the command line asks for: the session, the report's request and
/// the outputs.
struct Request
{
    HostOptions session;
    report::ReportRequest report;
    bool sql = false;
    QString csv;
    QString pdf;
    bool print = false;
    // The title the clerk gave; without one the layout's own, in the
    // language of the pages.
    std::optional<QString> title;
};

// --- the command line -----------------------------------------------------------

qint64 wholeNumber(const QString& option, const QString& text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok)
        throw UsageError(u"--%1 takes a whole number, not \"%2\""_s.arg(option, text));
    return n;
}

std::pair<QDateTime, QDateTime> range(const QString& option, const QString& text,
                                      const QString& format)
{
    const QStringList ends = text.split(u',');
    if (ends.size() == 2) {
        const QDateTime from = QDateTime::fromString(ends[0].trimmed(), format);
        const QDateTime to = QDateTime::fromString(ends[1].trimmed(), format);
        if (from.isValid() && to.isValid())
            return {from, to};
    }
    throw UsageError(u"--%1 takes two values %2 separated by a comma, not \"%3\""_s.arg(
        option, format.toUpper(), text));
}

QString rangeFormat(const FilterEntry& entry)
{
    return entry.withTime ? u"dd/MM/yyyy HH:mm"_s : u"dd/MM/yyyy"_s;
}

void addOptions(QCommandLineParser& p)
{
    p.addOption({u"db"_s, u"Embedded database file."_s, u"FILE"_s});
    p.addOption({u"user"_s, u"Login of the session."_s, u"NAME"_s, u"CONFERENTE"_s});
    p.addOption({u"empresa"_s, u"Company."_s, u"N"_s, u"1"_s});
    p.addOption({u"sql"_s, u"Print the report query and the summary query."_s});
    p.addOption({u"csv"_s, u"Write the report's rows as CSV."_s, u"OUT"_s});
    p.addOption({u"pdf"_s, u"Write the report as a PDF file."_s, u"OUT"_s});
    p.addOption({u"print"_s, u"Print the report on the default printer."_s});
    p.addOption({u"language"_s, u"Language of the pages and messages: 1 Portuguese (default), "
                                u"2 Spanish, 3 English."_s,
                 u"N"_s, u"1"_s});
    for (const FilterEntry& entry : report::filterTable()) {
        const QString option = QString::fromUtf16(entry.option);
        switch (entry.kind) {
        case FilterEntry::Kind::Code:
            p.addOption({option, u"Filter by this code."_s, u"N"_s});
            break;
        case FilterEntry::Kind::Text:
            p.addOption({option, u"Filter by this text."_s, u"TEXT"_s});
            break;
        case FilterEntry::Kind::Range:
            p.addOption({option, u"Date range."_s, u"D1,D2"_s});
            break;
        }
    }
    p.addOption({u"abate"_s, u"Slaughter day of the --lote lot (its number repeats over the years)."_s,
                 u"DD/MM/YYYY"_s});
    p.addOption({u"titulo"_s, u"Title of the report."_s, u"TEXT"_s});
    p.addOption({u"coluna"_s, u"Heading of the boning column: desossa or producao."_s,
                 u"NAME"_s});
    p.addOption({u"quebra"_s, u"Synthetic break: linha or pedido."_s, u"BY"_s});
    p.addOption({u"caixas"_s, u"Recall list: every box label under its product line."_s});
    for (const char16_t* flag :
         {u"sintetico", u"recolhimento", u"rastreabilidade", u"observacao"})
        p.addOption({QString::fromUtf16(flag), u"Layout option."_s});
}

void readLayout(const QCommandLineParser& p, report::ReportRequest& r)
{
    if (p.isSet(u"sintetico"_s) && p.isSet(u"recolhimento"_s))
        throw UsageError(u"--sintetico and --recolhimento are two layouts: choose one"_s);
    r.layout = p.isSet(u"sintetico"_s)      ? report::Layout::Sintetico
               : p.isSet(u"recolhimento"_s) ? report::Layout::Recolhimento
                                            : report::Layout::Analitico;
    if (p.isSet(u"quebra"_s)) {
        const QString by = p.value(u"quebra"_s);
        if (by != u"linha"_s && by != u"pedido"_s)
            throw UsageError(u"--quebra takes linha or pedido, not \"%1\""_s.arg(by));
        r.breakBy = by == u"pedido"_s ? 1 : 0;
    }
    if (p.isSet(u"coluna"_s)) {
        const QString name = p.value(u"coluna"_s);
        if (name != u"desossa"_s && name != u"producao"_s)
            throw UsageError(u"--coluna takes desossa or producao, not \"%1\""_s.arg(name));
        r.columnHeading = name == u"producao"_s ? report::ColumnHeading::DataProducao
                                                : report::ColumnHeading::DesossaEmbalagem;
    }
    r.traceability = p.isSet(u"rastreabilidade"_s);
    r.orderObservations = p.isSet(u"observacao"_s);
}

// A filter option turns its filter on; without any, the window's default,
// the packing-list filter, stays on (and so asks for a packing list).
void readFilters(const QCommandLineParser& p, report::ReportRequest& r)
{
    bool any = false;
    for (const FilterEntry& entry : report::filterTable()) {
        const QString option = QString::fromUtf16(entry.option);
        if (!p.isSet(option))
            continue;
        any = true;
        const QString value = p.value(option);
        switch (entry.kind) {
        case FilterEntry::Kind::Code:
            r.*entry.code = report::CodeFilter{true, qint64(wholeNumber(option, value))};
            break;
        case FilterEntry::Kind::Text:
            r.*entry.text = report::TextFilter{true, value};
            break;
        case FilterEntry::Kind::Range: {
            const auto [from, to] = range(option, value, rangeFormat(entry));
            r.*entry.range = report::DateRange{true, from, to};
            break;
        }
        }
    }
    if (!any)
        r.packingList.on = true;
    if (p.isSet(u"abate"_s)) {
        if (!r.slaughterLot.on)
            throw UsageError(u"--abate picks the slaughter day of the --lote lot: give --lote N"_s);
        r.slaughterDate = QDate::fromString(p.value(u"abate"_s), u"dd/MM/yyyy"_s);
        if (!r.slaughterDate.isValid())
            throw UsageError(
                u"--abate takes a date DD/MM/YYYY, not \"%1\""_s.arg(p.value(u"abate"_s)));
    }
}

int companyNumber(const QString& text)
{
    const qint64 n = wholeNumber(u"empresa"_s, text);
    if (n <= 0 || n > std::numeric_limits<int>::max())
        throw UsageError(u"--empresa takes a company code from 1 to %1, not \"%2\""_s.arg(
            std::numeric_limits<int>::max())
                             .arg(text));
    return int(n);
}

Request parse(const QStringList& args)
{
    QCommandLineParser p;
    addOptions(p);
    if (!p.parse(args))
        throw UsageError(p.errorText());
    if (!p.positionalArguments().isEmpty() || !p.isSet(u"db"_s))
        throw UsageError(renderUsage());
    Request r;
    r.session.database = p.value(u"db"_s);
    r.session.user = p.value(u"user"_s);
    r.session.company = companyNumber(p.value(u"empresa"_s));
    const QString language = p.value(u"language"_s);
    if (language != u"1"_s && language != u"2"_s && language != u"3"_s)
        throw UsageError(
            u"--language takes 1 (Portuguese), 2 (Spanish) or 3 (English), not \"%1\""_s.arg(
                language));
    r.session.language = language.toInt();
    r.sql = p.isSet(u"sql"_s);
    r.csv = p.value(u"csv"_s);
    r.pdf = p.value(u"pdf"_s);
    r.print = p.isSet(u"print"_s);
    if (!r.sql && r.csv.isEmpty() && r.pdf.isEmpty() && !r.print)
        throw UsageError(
            u"expedicao render needs an output: --sql, --csv OUT, --pdf OUT or --print"_s);
    r.report.company = double(r.session.company);
    readLayout(p, r.report);
    // A recall covers every company of the user unless one is named.
    r.report.allCompanies = r.report.recall() && !p.isSet(u"empresa"_s);
    r.report.boxLevel = p.isSet(u"caixas"_s);
    if (r.report.boxLevel && !r.report.recall())
        throw UsageError(u"--caixas lists the boxes of the recall list: give --recolhimento"_s);
    readFilters(p, r.report);
    if (p.isSet(u"titulo"_s))
        r.title = p.value(u"titulo"_s);
    return r;
}

// --- outputs ----------------------------------------------------------------------

// A value as the listing shows it: text quoted as in SQL, with its line
// breaks spelt out, so that every value stays on its own comment line.
QString literal(const db::Value& v)
{
    switch (v.type()) {
    case db::Value::Type::Null:
        return u"NULL"_s;
    case db::Value::Type::Text: {
        QString text = v.toString().replace(u"'"_s, u"''"_s);
        text.replace(u"\r"_s, u"' || CHR(13) || '"_s).replace(u"\n"_s, u"' || CHR(10) || '"_s);
        return u'\'' + text + u'\'';
    }
    case db::Value::Type::DateTime:
        return v.toDateTime().toString(u"dd/MM/yyyy HH:mm:ss"_s);
    default:
        return v.toString();
    }
}

void printStatement(const QString& name, const report::Statement& s, QTextStream& out)
{
    out << "-- " << name << '\n';
    for (const QString& line : s.lines)
        out << line << '\n';
    for (const auto& [param, value] : s.params)
        out << "-- :" << param << " = " << literal(value) << '\n';
    out << '\n';
}

// A long report tells the terminal how far it got, on one line that it
// rewrites; a scheduler's log file gets no progress line.
report::ShippingCheckRun::OutputProgress progressLine(QTextStream& err)
{
    if (!isatty(fileno(stderr)))
        return {};
    using Step = report::ShippingCheckRun::Step;
    return [&err](Step step, qint64 done, qint64 total) {
        switch (step) {
        case Step::LayingOut:
            err << "\rlaying out: " << done << (done == 1 ? " page" : " pages");
            break;
        case Step::WritingPages:
            err << "\rwriting: page " << done << " of " << total << "    ";
            break;
        case Step::WritingRows:
            err << "\rwriting: " << done << (done == 1 ? " row" : " rows");
            break;
        }
        err.flush();
        return true;
    };
}

void writeOutputs(report::ShippingCheckRun& run, const Request& r, QTextStream& err)
{
    const auto progress = progressLine(err);
    const auto endLine = [&] {
        if (progress)
            err << '\n';
    };
    if (!r.csv.isEmpty()) {
        run.writeCsv(r.csv, progress);
        endLine();
    }
    if (!r.pdf.isEmpty()) {
        run.writePdf(r.pdf, progress);
        endLine();
    }
    if (r.print) {
        // The default printer, as a scheduled report has no one to ask.
        run.printToDefaultPrinter(progress);
        endLine();
    }
}

// Runs the report for \a r; true when it went through.
bool render(Request r, QTextStream& out, QTextStream& err)
{
    // Pages, refusals and the default title in the session's language.
    session::Language::instance().setActive(r.session.language);
    HostSession host(r.session);
    // The run reads what it knows of the company and the user on the
    // session it is given: a company that is not the user's is its refusal.
    report::ShippingCheckRun run(host.connection());
    r.report.title = r.title ? *r.title
                             : report::ShippingCheckRun::defaultTitle(
                                   report::ShippingCheckRun::normalised(r.report).layout);
    const std::optional<report::RunMessage> refused = run.prepare(r.report);
    if (r.sql && !run.recallStatements().empty()) {
        // Each company of a recall has its own boxes and invoices.
        for (const report::Statement& s : run.recallStatements())
            printStatement(u"Q_Recolhimento"_s, s, out);
    } else if (r.sql && run.reportStatement()) {
        printStatement(u"Q_Expedicao"_s, *run.reportStatement(), out);
    }
    if (r.sql && run.summaryStatement())
        printStatement(u"Q_ResumoAbate"_s, *run.summaryStatement(), out);
    if (refused) {
        err << refused->text << '\n';
        return false;
    }
    writeOutputs(run, r, err);
    return true;
}

} // namespace

QString renderUsage()
{
    return u"usage: expedicao render --db FILE [--user NAME] [--empresa N] [--sql] [--csv OUT]\n"
           u"         [--pdf OUT] [--print]\n"
           u"         [--regiao N] [--romaneio N] [--pedido N] [--agente N] [--cliente N]\n"
           u"         [--produto N] [--linhas 3,10,7] [--caixa TEXT] [--op N] [--unidade TEXT]\n"
           u"         [--producao D1,D2] [--etiqueta D1,D2] [--faturamento D1,D2]\n"
           u"         [--movimento \"D1 HH:MM,D2 HH:MM\"] [--lote N [--abate D]] (dates DD/MM/YYYY)\n"
           u"         [--sintetico | --recolhimento] [--quebra linha|pedido] [--rastreabilidade]\n"
           u"         [--observacao] [--caixas]\n"
           u"         [--titulo TEXT] [--coluna desossa|producao] [--language 1|2|3]"_s;
}

int runRenderCommand(int argc, char** argv)
{
    prepareOffscreenPages();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeAt(1);
    int rc = 0;
    try {
        rc = render(parse(args), out, err) ? 0 : 1;
    } catch (const UsageError& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        rc = 2;
    } catch (const db::Error& e) {
        err << e.message() << '\n';
        rc = 1;
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        rc = 1;
    }
    out.flush();
    err.flush();
    return rc;
}

} // namespace host
