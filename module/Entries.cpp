// The module's three entries, which the ERP host calls by name, and its
// start-up and release around the library's load and unload.
#include "module/ModuleState.h"
#include "module/module_export.h"

#include "db/Connection.h"
#include "forms/ExceptionHandler.h"

#include <QtGlobal>

#include <exception>

namespace {

// The host is no C++ program of ours: nothing may unwind into it. A failure
// of an entry goes to the module's error handler (the error window once the
// module has started), which never throws.
template <typename Action> void guarded(Action&& action) noexcept
{
    try {
        forms::ExceptionHandler::run(std::forward<Action>(action));
    } catch (...) {
        qCritical("The shipping-check module stopped an unexpected failure at its entry");
    }
}

// Around the library's load and unload there is no window to show a failure
// in: it is logged.
template <typename Action> void logged(const char* step, Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& e) {
        qCritical("The shipping-check module failed to %s: %s", step, e.what());
    } catch (...) {
        qCritical("The shipping-check module failed to %s", step);
    }
}

} // namespace

extern "C" {

/// Attaches the host's open database session: \a handle is the
/// db::Connection the host opened; the first and third values are not read.
/// A failure is shown by the module's error window and never reaches the
/// host.
MODULE_EXPORT void DBSync(void* /*unused*/, void* handle, void* /*unused*/)
{
    guarded([&] {
        module::ModuleState::instance().DBSync(static_cast<db::Connection*>(handle));
    });
}

/// Opens a new shipping-check report window, modal when \a modal is non-zero.
MODULE_EXPORT void Ex_F_RExpedicao(void* /*unused*/, unsigned char modal)
{
    guarded([&] { module::ModuleState::instance().Ex_F_RExpedicao(modal != 0); });
}

/// Releases the shared windows and the data module; twice is harmless.
MODULE_EXPORT void LibExit()
{
    guarded([] { module::ModuleState::instance().release(); });
}

} // extern "C"

namespace {

__attribute__((constructor)) void load()
{
    logged("start", [] { module::ModuleState::instance().startUp(); });
}

__attribute__((destructor)) void unload()
{
    logged("unload", [] {
        module::ModuleState::instance().unload();
        module::ModuleState::destroy();
    });
}

} // namespace
