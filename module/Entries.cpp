// The module's three entries, which the ERP host calls by name, and its
// start-up and release around the library's load and unload.
#include "module/ModuleState.h"
#include "module/module_export.h"

#include "db/Connection.h"

extern "C" {

/// Attaches the host's open database session: \a handle is the
/// db::Connection the host opened; the first and third values are not read.
/// A failure of its own steps leaves as a C++ exception to the host.
MODULE_EXPORT void DBSync(void* /*unused*/, void* handle, void* /*unused*/)
{
    module::ModuleState::instance().DBSync(static_cast<db::Connection*>(handle));
}

/// Opens a new shipping-check report window, modal when \a modal is non-zero.
MODULE_EXPORT void Ex_F_RExpedicao(void* /*unused*/, unsigned char modal)
{
    module::ModuleState::instance().Ex_F_RExpedicao(modal != 0);
}

/// Releases the shared windows and the data module; twice is harmless.
MODULE_EXPORT void LibExit()
{
    module::ModuleState::instance().release();
}

} // extern "C"

namespace {

__attribute__((constructor)) void load()
{
    module::ModuleState::instance().startUp();
}

__attribute__((destructor)) void unload()
{
    module::ModuleState::instance().unload();
    module::ModuleState::destroy();
}

} // namespace
