#include "module/ModuleState.h"

#include "db/Connection.h"
#include "session/DatabaseRoutines.h"
#include "forms/ExceptionHandler.h"
#include "session/Language.h"
#include "lookup/LookupDialogs.h"
#include "integration/Registration.h"
#include "session/ModuleFormat.h"
#include "session/TDataModule_Library.h"
#include "session/TDatabase.h"
#include "errors/TF_Erro.h"
#include "report/TF_RExpedicao.h"
#include "scanwindow/ScanWindow.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace module {

using namespace Qt::StringLiterals;

struct ModuleState::Private
{
    // The host's application object when it has one; else the module's own.
    std::unique_ptr<QApplication> ownApplication;
    // Hidden: owns every window of the module, as the application object does.
    std::unique_ptr<QWidget> owner;
    QPointer<report::TF_RExpedicao> lastReport;
    bool started = false;

    void ensureApplication()
    {
        if (QApplication::instance())
            return;
        static int argc = 1;
        static char name[] = "expedicao";
        static char* argv[] = {name, nullptr};
        ownApplication = std::make_unique<QApplication>(argc, argv);
    }
};

ModuleState::ModuleState() : d(std::make_unique<Private>()) {}

ModuleState::~ModuleState() = default;

namespace {

ModuleState*& slot()
{
    static ModuleState* state = nullptr;
    return state;
}

} // namespace

ModuleState& ModuleState::instance()
{
    if (!slot())
        slot() = new ModuleState;
    return *slot();
}

void ModuleState::destroy()
{
    delete std::exchange(slot(), nullptr);
}

void ModuleState::startUp()
{
    try {
        // The outside services' schemas are registered first, as the units
        // that hold them start before the module's own start-up.
        integration::registerAll();
        d->ensureApplication();
        if (!d->owner)
            d->owner = std::make_unique<QWidget>();
        d->owner->setObjectName(u"ModuleApplication"_s);
        lookup::createLookupDialogs(d->owner.get());
        if (!errors::F_Erro)
            errors::F_Erro = new errors::TF_Erro(d->owner.get());
        session::DataModule_Library =
            new session::TDataModule_Library(QCoreApplication::applicationDirPath(), d->owner.get());
        session::setShortDateFormat(u"dd/mm/yyyy"_s);
        d->started = true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "expedicao: the module could not start: %s\n", e.what());
    }
}

void ModuleState::release()
{
    // Failures after LibExit go to the plain message box, not to a freed window.
    forms::ExceptionHandler::install({});
    lookup::releaseLookupDialogs();
    delete std::exchange(errors::F_Erro, nullptr);
    delete std::exchange(session::DataModule_Library, nullptr);
    // The library may be unloaded after this: no translations of it stay
    // installed.
    for (const QString& catalog : {report::TF_RExpedicao::catalogName(),
                                   report::ShippingCheckRun::catalogName(),
                                   report::ShippingCheckRun::layoutCatalogName(),
                                   errors::TF_Erro::catalogName()})
        session::Language::instance().removeCatalog(catalog);
    for (const QString& catalog : scanwindow::ScanWindow::catalogNames())
        session::Language::instance().removeCatalog(catalog);
}

void ModuleState::unload()
{
    release();
    integration::unregisterAll();
    // Without Qt left (the host ended its application first) nothing can be
    // freed safely; the process is ending anyway.
    if (!QApplication::instance()) {
        (void)d->owner.release();
        return;
    }
    d->owner.reset();
    d->ownApplication.reset();
}

void ModuleState::DBSync(db::Connection* handle)
{
    // A library released by LibExit and loaded again may stay mapped, so its
    // start-up does not run twice: the attach starts it afresh.
    if (!session::DataModule_Library)
        startUp();
    if (!session::DataModule_Library)
        throw std::logic_error("the module could not start");
    forms::ExceptionHandler::install(
        [](std::exception_ptr failure) { errors::F_Erro->Translate(nullptr, failure); });
    session::TDatabase& database = session::DataModule_Library->Database1();
    database.close();
    database.adopt(handle);
    const QString parameters = session::ReadSessionParameters();
    database.adopt(nullptr);
    QStringList lines = parameters.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    database.setParams(lines);
    database.adopt(handle);
    bool ok = false;
    const int language = database.param(u"LANGUAGE"_s).trimmed().toInt(&ok);
    session::Language::instance().setActive(ok ? language : 1);
}

void ModuleState::Ex_F_RExpedicao(bool modal)
{
    auto* window = new report::TF_RExpedicao(d->owner.get());
    d->lastReport = window;
    if (!modal) {
        window->ShowReportWindow(false);
        return;
    }
    // A modal window is freed after its showing, also when the clock check
    // refuses it or the server's time cannot be read.
    std::unique_ptr<report::TF_RExpedicao> freed(window);
    freed->ShowReportWindow(true);
}

report::TF_RExpedicao* ModuleState::F_RExpedicao() const
{
    return d->lastReport;
}

} // namespace module
