#include "host/InitDbCommand.h"
#include "host/RenderCommand.h"
#include "host/ScanCommand.h"
#include "host/SqlCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

const char usage[] = "usage: expedicao init-db FILE [--boxes N] [--variant N] [--force]\n"
                     "       expedicao sql --db FILE [--user NAME] [--explain] \"STATEMENT\" "
                     "[--param NAME=VALUE ...]\n"
                     "       expedicao render --db FILE [--sql] [--csv OUT] [--pdf OUT] [--print]\n"
                     "                        [filters and options]\n"
                     "       expedicao scan --db FILE --romaneio N [--station NAME] [--input FILE|-]\n"
                     "                      [--finish REASON] [--pdf OUT] [--csv OUT]\n"
                     "       expedicao labels --db FILE --romaneio N --pdf OUT\n"
                     "       expedicao --help | --version\n";

const char commands[] =
    "\n"
    "Commands:\n"
    "  init-db  create an embedded ERP server filled with a generated plant\n"
    "  sql      run one statement of the module's Oracle SQL on an embedded server\n"
    "  render   fill the shipping-check report without a screen and list its query,\n"
    "           write its rows as CSV, write it as PDF or print it\n"
    "  scan     check a packing list's boxes against their label scans, stored as they come,\n"
    "           with the discrepancy report as PDF or CSV\n"
    "  labels   print a packing list's box labels with their GS1-128 barcodes to a PDF file\n"
    "\n"
    "`expedicao COMMAND --help` lists a command's options; the manual is expedicao(1).\n";

bool isHelp(const char* argument)
{
    for (const char* help : {"--help", "-h", "-?", "--help-all"}) {
        if (std::strcmp(argument, help) == 0)
            return true;
    }
    return false;
}

// `render --help` is answered before the report command makes its
// application object or reads any other argument.
bool asksForHelp(int argc, char** argv)
{
    for (int i = 2; i < argc; ++i) {
        if (isHelp(argv[i]))
            return true;
    }
    return false;
}

// The answers that need no command: help, version, and a wrong first argument.
int answerWithoutCommand(int argc, char** argv)
{
    if (argc == 2 && isHelp(argv[1])) {
        std::fputs(usage, stdout);
        std::fputs(commands, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("expedicao " EXPEDICAO_VERSION);
        return 0;
    }
    if (argc >= 2)
        std::fprintf(stderr, "expedicao: unknown command \"%s\"\n", argv[1]);
    std::fputs(usage, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "render") == 0) {
        if (asksForHelp(argc, argv)) {
            std::fputs(host::renderUsage().toLocal8Bit().constData(), stdout);
            std::fputs("\n", stdout);
            return 0;
        }
        // The report draws pages: its command makes its own (GUI) application object.
        return host::runRenderCommand(argc, argv);
    }
    // The loading check draws pages and barcodes too.
    struct LoadingCommand
    {
        const char* name;
        QString (*usage)();
        int (*run)(int, char**);
    };
    for (const LoadingCommand& c : {LoadingCommand{"scan", host::scanUsage, host::runScanCommand},
                                    LoadingCommand{"labels", host::labelsUsage, host::runLabelsCommand}}) {
        const auto& [name, usage, run] = c;
        if (argc < 2 || std::strcmp(argv[1], name) != 0)
            continue;
        if (asksForHelp(argc, argv)) {
            std::fputs(usage().toLocal8Bit().constData(), stdout);
            std::fputs("\n", stdout);
            return 0;
        }
        return run(argc, argv);
    }
    using Command = int (*)(const QStringList&, QTextStream&, QTextStream&);
    Command command = nullptr;
    if (argc >= 2 && std::strcmp(argv[1], "sql") == 0)
        command = host::runSqlCommand;
    else if (argc >= 2 && std::strcmp(argv[1], "init-db") == 0)
        command = host::runInitDbCommand;
    else
        return answerWithoutCommand(argc, argv);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeAt(1);
    const int rc = command(args, out, err);
    out.flush();
    err.flush();
    return rc;
}
