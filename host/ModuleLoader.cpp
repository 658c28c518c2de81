#include "host/ModuleLoader.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace host {

namespace {

template <typename Function>
Function entry(void* library, const char* name)
{
    void* symbol = dlsym(library, name);
    if (!symbol)
        throw std::runtime_error(std::string("the module has no entry ") + name);
    return reinterpret_cast<Function>(symbol);
}

} // namespace

ModuleLoader::ModuleLoader(const QString& path)
{
    library_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library_)
        throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
    try {
        dbSync_ = entry<decltype(dbSync_)>(library_, "DBSync");
        exFRExpedicao_ = entry<decltype(exFRExpedicao_)>(library_, "Ex_F_RExpedicao");
        libExit_ = entry<decltype(libExit_)>(library_, "LibExit");
    } catch (...) {
        dlclose(library_);
        throw;
    }
}

ModuleLoader::~ModuleLoader()
{
    libExit_();
    dlclose(library_);
}

void ModuleLoader::DBSync(db::Connection& connection)
{
    dbSync_(nullptr, &connection, nullptr);
}

void ModuleLoader::Ex_F_RExpedicao(bool modal)
{
    exFRExpedicao_(nullptr, modal ? 1 : 0);
}

void ModuleLoader::LibExit()
{
    libExit_();
}

} // namespace host
