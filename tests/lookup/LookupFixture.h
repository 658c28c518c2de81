#pragma once

#include "tests/controls/GuiTestEnvironment.h"
#include "tests/forms/ModalScript.h"

#include "session/TDataModule_Library.h"
#include "session/TDatabase.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "forms/ExceptionHandler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

// The module's data module on a small embedded database: a customer table
// with codes that begin alike (12, 120, 1234), names in mixed letter case and
// accents, a situation column, and a marked/unmarked column for the
// multi-select lookup. Failures that reach the module's handler are kept.
class LookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        connection = db::Connection::openEmbedded(u":memory:"_s, u"conferente"_s);
        connection->executeNative(QString::fromUtf8(R"sql(
CREATE TABLE "ZETRA_VEN.CLIENTE"(CODIGO_CLIENTE NUMBER, RAZAO_SOCIAL VARCHAR2(60),
    CIDADE VARCHAR2(40), ATIVO NUMBER, MARCADO NUMBER);
INSERT INTO "ZETRA_VEN.CLIENTE" VALUES
    (12,   'Açougue Silva',                 'Campinas',  1, 1),
    (120,  'MERCADO SILVA',                 'Jundiaí',   1, 0),
    (1234, 'Casa de Carnes silva e filhos', 'Campinas',  0, 0),
    (7,    'Frigorífico Ação',              'Limeira',   1, 0),
    (45,   'Empório Sul',                   NULL,        0, 1),
    (8,    '50% Carnes_Nobres',             'Sumaré',    1, 0);
)sql"));
        module = std::make_unique<session::TDataModule_Library>(dir.path());
        session::DataModule_Library = module.get();
        module->Database1().adopt(connection.get());
        previous = forms::ExceptionHandler::install([this](std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                failures << QString::fromUtf8(e.what());
            }
        });
    }
    void TearDown() override
    {
        forms::ExceptionHandler::install(previous);
        session::DataModule_Library = nullptr;
    }

    // The customers' statement as a filter lookup passes it: headings with
    // capitals and accents.
    static QString customers()
    {
        return uR"(SELECT CODIGO_CLIENTE "Código", RAZAO_SOCIAL "Cliente", CIDADE "Cidade" FROM ZETRA_VEN.CLIENTE)"_s;
    }

    template <typename T> static T* child(QWidget* window, const QString& name)
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // The first column of every row of the grid \a name of \a window.
    static QStringList column(QWidget* window, const QString& grid = u"DBGrid1"_s, int c = 0)
    {
        QStringList values;
        const QAbstractItemModel* rows = child<QAbstractItemView>(window, grid)->model();
        for (int r = 0; rows && r < rows->rowCount(); ++r)
            values << rows->index(r, c).data().toString();
        return values;
    }

    static void click(QWidget* window, const QString& name)
    {
        QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
    }

    // Makes the lookup the active window, as on a desktop, so that its keys
    // and focus behave as the clerk sees them.
    static void activate(QWidget* window)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Presses \a key where the focus is.
    static void press(QWidget* window, int key)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window, Qt::Key(key));
    }

    static void type(QWidget* window, const QString& word)
    {
        auto* edit = child<QLineEdit>(window, u"Word_Search"_s);
        edit->setFocus();
        edit->selectAll();
        // Typed key by key where the test keyboard has the keys and the word
        // is short; else put in at once.
        bool ascii = word.size() <= 64;
        for (QChar c : word)
            ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
        if (ascii)
            QTest::keyClicks(edit, word);
        else
            edit->insert(word);
    }

    // Waits for the script to run out; false when the lookup never came up.
    static bool finish(const ModalScript& script)
    {
        return QTest::qWaitFor([&script] { return script.finished(); }, 5000);
    }

    QTemporaryDir dir;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<session::TDataModule_Library> module;
    forms::ExceptionHandler::Handler previous;
    QStringList failures;
};
