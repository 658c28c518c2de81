// The module-wide lookups. The module creates them at its load and frees them
// in LibExit; a lookup reached before that (a window used outside the module)
// is made on first use and freed with the application object.
#include "lookup/LookupDialogs.h"

#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal2.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaGlobal5Report.h"

#include "session/Language.h"

#include <QCoreApplication>
#include <QPointer>

namespace lookup {

namespace {

struct Dialogs
{
    QPointer<TF_PesquisaGlobal> global;
    QPointer<TF_PesquisaGlobal2> global2;
    QPointer<TF_PesquisaGlobal5> global5;
    QPointer<TF_PesquisaGlobal5Report> global5Report;
    bool freedAtExit = false;
};

Dialogs& dialogs()
{
    static Dialogs instance;
    return instance;
}

void freeAtExit()
{
    releaseLookupDialogs();
}

template <typename Dialog> Dialog* reach(QPointer<Dialog>& slot)
{
    if (!slot) {
        slot = new Dialog;
        if (!std::exchange(dialogs().freedAtExit, true))
            qAddPostRoutine(freeAtExit);
    }
    return slot.data();
}

template <typename Dialog> void create(QPointer<Dialog>& slot, QWidget* owner)
{
    if (!slot)
        slot = new Dialog(owner);
}

template <typename Dialog> void release(QPointer<Dialog>& slot)
{
    delete std::exchange(slot, nullptr).data();
}

} // namespace

void createLookupDialogs(QWidget* owner)
{
    Dialogs& all = dialogs();
    create(all.global, owner);
    create(all.global2, owner);
    create(all.global5, owner);
    create(all.global5Report, owner);
}

void releaseLookupDialogs()
{
    Dialogs& all = dialogs();
    release(all.global);
    release(all.global2);
    release(all.global5);
    release(all.global5Report);
    // The library may be unloaded after this: leave no routine and no
    // translations of it behind.
    if (std::exchange(all.freedAtExit, false))
        qRemovePostRoutine(freeAtExit);
    session::Language::instance().removeCatalog(LookupWindow::catalogName());
}

TF_PesquisaGlobal* F_PesquisaGlobal()
{
    return reach(dialogs().global);
}

TF_PesquisaGlobal2* F_PesquisaGlobal2()
{
    return reach(dialogs().global2);
}

TF_PesquisaGlobal5* F_PesquisaGlobal5()
{
    return reach(dialogs().global5);
}

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report()
{
    return reach(dialogs().global5Report);
}

} // namespace lookup
