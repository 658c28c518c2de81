#pragma once

#include "tests/PlantFixture.h"
#include "tests/controls/GuiTestEnvironment.h"
#include "tests/forms/ModalScript.h"

#include "session/TDataModule_Library.h"
#include "session/TDatabase.h"
#include "errors/TF_Erro.h"

#include "db/Query.h"
#include "forms/ExceptionHandler.h"

#include <gtest/gtest.h>

#include <memory>

// The module as DBSync leaves it: the data module on the host's session of an
// embedded plant, the server's wording of ORA-00001, and the error window
// installed as the handler of every failure.
class AttachedModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = plant.open();
        server = PlantFixture::lastSession();
        module = std::make_unique<session::TDataModule_Library>(plant.dir.path());
        session::DataModule_Library = module.get();
        module->Database1().adopt(host.get());
        host->executeNative(QString::fromUtf8("INSERT INTO \"ZETRA.MENSAGEM_ERRO\" VALUES "
                                              "('ORA-00001', 'Registro já cadastrado.');"));
        window = std::make_unique<errors::TF_Erro>();
        errors::F_Erro = window.get();
        previous = forms::ExceptionHandler::install(
            [](std::exception_ptr failure) { errors::F_Erro->Translate(nullptr, failure); });
    }
    void TearDown() override
    {
        forms::ExceptionHandler::install(previous);
        errors::F_Erro = nullptr;
        session::DataModule_Library = nullptr;
    }

    // The rows of the inconsistency table.
    qint64 inconsistencies() const
    {
        db::Query q(*host);
        q.setSql(QStringLiteral("select count(*) from zetra_fis.inconsistencia_contabilizacao"));
        q.open();
        return q.value(0).toInt();
    }

    PlantFixture plant;
    std::unique_ptr<db::Connection> host;
    std::shared_ptr<server::ServerSession> server;
    std::unique_ptr<session::TDataModule_Library> module;
    std::unique_ptr<errors::TF_Erro> window;
    forms::ExceptionHandler::Handler previous;
};
