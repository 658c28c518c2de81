#include "host/InitDbCommand.h"
#include "host/RenderCommand.h"
#include "host/SqlCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // The report draws pages: its command makes its own (GUI) application object.
    if (argc >= 2 && std::strcmp(argv[1], "render") == 0)
        return host::runRenderCommand(argc, argv);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    const auto command = [&](int (*run)(const QStringList&, QTextStream&, QTextStream&)) {
        args.removeAt(1);
        const int rc = run(args, out, err);
        out.flush();
        err.flush();
        return rc;
    };
    if (args.size() >= 2 && args[1] == u"sql")
        return command(host::runSqlCommand);
    if (args.size() >= 2 && args[1] == u"init-db")
        return command(host::runInitDbCommand);
    err << "usage: expedicao sql --db FILE [--user NAME] [--explain] \"STATEMENT\" "
           "[--param NAME=VALUE ...]\n"
           "       expedicao init-db FILE [--boxes N] [--variant N] [--force]\n"
           "       expedicao render --db FILE [--sql] [--csv OUT] [filters and options]\n";
    return 2;
}
