// expedicao-host: the ERP host stand-in. It opens its database session,
// leaves its session parameters on the server, loads the module, attaches
// its connection, opens the report from its menu and releases the module.
#include "db/Error.h"
#include "host/HostSession.h"
#include "host/HostWindow.h"
#include "host/ModuleLoader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct Arguments
{
    host::HostOptions options;
    QString module;
    QString screenshot;
};

// The module beside this program: bin/../lib/<triplet>/expedicao/libexpedicao.so
// once installed, host/../lib/<triplet>/expedicao/ in the build tree, which is
// laid out alike.
QString installedModule()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                           QString::fromUtf8(EXPEDICAO_MODULE_FROM_BINDIR));
}

void addOptions(QCommandLineParser& p)
{
    p.setApplicationDescription(
        u"The ERP host stand-in: opens its session, loads the module and opens the "
        u"shipping-check report from its menu."_s);
    p.addHelpOption();
    p.addVersionOption();
    p.addOptions({
        {u"db"_s, u"Embedded database file (default demo/plant.db)."_s, u"FILE"_s,
         u"demo/plant.db"_s},
        {u"odbc"_s, u"ODBC data source of a real server."_s, u"DSN"_s},
        {u"user"_s, u"Login of the session (default CONFERENTE)."_s, u"NAME"_s, u"CONFERENTE"_s},
        {u"company"_s, u"Company of the session (default 1)."_s, u"N"_s, u"1"_s},
        {u"language"_s, u"1 Portuguese (default), 2 Spanish, 3 English."_s, u"N"_s, u"1"_s},
        {u"module"_s, u"The module library (default %1)."_s.arg(installedModule()), u"PATH"_s,
         installedModule()},
        {u"screenshot"_s, u"Open the report modeless, save a picture of it and quit."_s, u"PNG"_s},
    });
}

// --help and --version are answered without a display: the plant's IT reads
// them on a server with no screen.
void answerHelpOrVersion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--help" || a == "-h" || a == "-?" || a == "--help-all" || a == "--version" ||
            a == "-v") {
            QCoreApplication app(argc, argv);
            QCommandLineParser p;
            addOptions(p);
            p.process(app); // prints and leaves the program
        }
    }
}

Arguments parse(const QApplication& app)
{
    QCommandLineParser p;
    addOptions(p);
    p.process(app);
    Arguments a;
    a.options.database = p.value(u"db"_s);
    a.options.odbc = p.value(u"odbc"_s);
    a.options.user = p.value(u"user"_s);
    a.options.company = p.value(u"company"_s).toInt();
    a.options.language = p.value(u"language"_s).toInt();
    a.module = p.value(u"module"_s);
    a.screenshot = p.value(u"screenshot"_s);
    return a;
}

// Opens the report modeless and saves a picture of its window; the program
// ends with 1 and a message when there is no window or the file cannot be written.
void screenshot(host::ModuleLoader& module, const QString& file)
{
    module.Ex_F_RExpedicao(false);
    QTimer::singleShot(300, [file] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"F_RExpedicao"_s && w->isVisible()) {
                if (w->grab().save(file)) {
                    QApplication::exit(0);
                    return;
                }
                std::fprintf(stderr, "expedicao-host: cannot write %s\n",
                             file.toLocal8Bit().constData());
                QApplication::exit(1);
                return;
            }
        }
        std::fprintf(stderr, "expedicao-host: the report window did not open\n");
        QApplication::exit(1);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationVersion(QString::fromUtf8(EXPEDICAO_VERSION));
    answerHelpOrVersion(argc, argv);
    QApplication app(argc, argv);
    const Arguments a = parse(app);
    try {
        host::HostSession session(a.options);
        session.leaveSessionParameters();
        host::ModuleLoader module(a.module);
        module.DBSync(session.connection());
        host::HostWindow window(module, u"%1 - %2 - empresa %3"_s.arg(
            a.options.odbc.isEmpty() ? QDir(a.options.database).absolutePath() : a.options.odbc,
            a.options.user.toUpper()).arg(a.options.company));
        if (!a.screenshot.isEmpty())
            screenshot(module, a.screenshot);
        else
            window.show();
        return app.exec();
    } catch (const db::Error& e) {
        std::fprintf(stderr, "expedicao-host: %s\n", e.message().toLocal8Bit().constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "expedicao-host: %s\n", e.what());
    }
    return 1;
}
