#include "host/InitDbCommand.h"

#include "host/CommandHelp.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "files/FileError.h"
#include "files/PartialFile.h"
#include "host/PlantSwap.h"
#include "server/PlantGenerator.h"
#include "server/ServerSettings.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

#include <unistd.h>

namespace host {

using namespace Qt::StringLiterals;

namespace {

struct Request
{
    QString file;
    server::PlantGenerator::Options options;
    bool force = false;
    bool help = false;
};

const QString usage = u"usage: expedicao init-db FILE [--boxes N] [--variant N] [--force]"_s;

// The request on the command line, or nothing after telling what is wrong. A
// request for help is answered on \a out and comes back with only help set.
std::optional<Request> parse(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    p.addOption({u"boxes"_s, u"Shipped boxes to generate (default 5000)."_s, u"N"_s, u"5000"_s});
    p.addOption({u"variant"_s,
                 u"Which plant to generate: the same number gives the same plant (default 1)."_s,
                 u"N"_s, u"1"_s});
    p.addOption({u"force"_s, u"Replace an existing file."_s});
    p.addPositionalArgument(u"file"_s, u"The database file to create."_s);
    p.addHelpOption();
    bool boxesOk = false, variantOk = false;
    Request r;
    const bool parsed = p.parse(args);
    if (parsed && (p.isSet(u"help"_s) || p.isSet(u"help-all"_s))) {
        out << commandHelp(usage, p);
        r.help = true;
        return r;
    }
    if (parsed && p.positionalArguments().size() == 1) {
        r.file = p.positionalArguments().constFirst();
        r.options.boxes = p.value(u"boxes"_s).toLongLong(&boxesOk);
        r.options.variant = p.value(u"variant"_s).toULongLong(&variantOk);
        r.force = p.isSet(u"force"_s);
    }
    if (boxesOk && variantOk && r.options.boxes >= 1)
        return r;
    err << (p.errorText().isEmpty() ? usage : p.errorText()) << '\n';
    return std::nullopt;
}

// The configured role password; a new one, stored in the user's settings,
// when none is. Only the settings file is named, never the password. Throws
// files::FileError when it cannot be stored: a plant whose password is lost
// opens for nobody.
QString rolePassword(QTextStream& out)
{
    QString password = server::ServerSettings::rolePassword();
    if (password.isEmpty()) {
        password = server::ServerSettings::newPassword();
        const QString stored = server::ServerSettings::storeRolePassword(password);
        out << "No role password was configured; a new one is stored in " << stored << '\n';
    }
    return password;
}

void printProgress(QTextStream& err, qint64 written, qint64 total)
{
    err << "\rGenerating the plant: " << written * 100 / total << "% (" << written << " of "
        << total << " boxes)";
    if (written == total)
        err << '\n';
    err.flush();
}

server::PlantGenerator::TableRows
generate(const QString& path, const server::PlantGenerator::Options& options, QTextStream& err)
{
    auto connection = db::Connection::openEmbedded(path, u"CONFERENTE"_s);
    // The file is new and thrown away if anything fails: its rollback journal
    // can stay in memory and nothing needs to wait for the disk while it fills.
    connection->executeNative(u"PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF; "
                              u"PRAGMA cache_size = -262144;"_s);
    server::PlantGenerator generator(options);
    // The line rewrites itself on a terminal; a log file would get every
    // step of it, so a scheduled run gets none.
    if (isatty(fileno(stderr)))
        generator.setProgress(
            [&err](qint64 written, qint64 total) { printProgress(err, written, total); });
    const auto rows = generator.generate(*connection);
    // The finished plant keeps a write-ahead log: a long report reads its one
    // state while the ERP writes, and neither waits for the other.
    connection->executeNative(u"PRAGMA journal_mode = WAL;"_s);
    return rows;
}

void printSummary(const server::PlantGenerator::TableRows& rows, double seconds, QTextStream& out)
{
    qint64 total = 0;
    out << "Table\tRows\n";
    for (const auto& [table, count] : rows) {
        out << table << '\t' << count << '\n';
        total += count;
    }
    out << "Total\t" << total << '\n';
    out << QString::number(seconds, 'f', 1) << " s, "
        << QString::number(seconds > 0 ? total / seconds : 0.0, 'f', 0) << " rows/s\n";
}

} // namespace

int runInitDbCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    std::optional<Request> r = parse(args, out, err);
    if (!r)
        return 2;
    if (r->help)
        return 0;
    // A plant a killed run left half-written goes, whatever this run does.
    files::PartialFile::removeAbandoned(r->file);
    if (QFileInfo::exists(r->file) && !r->force) {
        err << r->file << " exists; pass --force to replace it\n";
        return 1;
    }
    try {
        // Refused before the long generation as well as at the swap.
        PlantSwap(r->file).check();
        r->options.rolePassword = rolePassword(out);
        // The plant is built beside the file and takes its name only when
        // whole, so a failed run never leaves a database that looks complete;
        // one a killed run left is removed here.
        const files::PartialFile partial(r->file, 0600);
        QElapsedTimer timer;
        timer.start();
        const auto rows = generate(partial.path(), r->options, err);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        PlantSwap(r->file).replaceWith(partial.path(), r->force);
        printSummary(rows, seconds, out);
    } catch (const db::Error& e) {
        err << '\n' << e.message() << '\n';
        return 1;
    } catch (const files::FileError& e) {
        err << '\n' << e.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace host
