#pragma once

#include "tests/PlantFixture.h"

#include "session/TDataModule_Library.h"
#include "session/TDatabase.h"

#include <memory>

// A user's session on the plant as the host leaves it to the module: the
// module's data module over the connection. logout(), or the end of the
// login, lets both go.
struct ModuleLogin
{
    ModuleLogin() = default;
    ModuleLogin(const ModuleLogin&) = delete;
    ModuleLogin& operator=(const ModuleLogin&) = delete;
    ~ModuleLogin() { logout(); }

    void login(const PlantFixture& plant, const QString& user = QStringLiteral("CONFERENTE"))
    {
        logout();
        connection = plant.open(user);
        module = std::make_unique<session::TDataModule_Library>(plant.dir.path());
        session::DataModule_Library = module.get();
        module->Database1().adopt(connection.get());
    }
    void logout()
    {
        if (module)
            module->Database1().adopt(nullptr);
        session::DataModule_Library = nullptr;
        module.reset();
        connection.reset();
    }

    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<session::TDataModule_Library> module;
};
