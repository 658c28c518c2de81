// The module through its three entries, loaded by a host process with dlopen:
// attach and the session handshake, the report window modal and modeless with
// the server-clock check, and release.
#include "tests/PlantFixture.h"

#include "session/Language.h"
#include "host/ModuleLoader.h"
#include "db/Query.h"
#include "integration/Registration.h"
#include "db/ServerRegistry.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One plant and one loaded module serve the whole suite, while each test opens its own connection
// in SetUp. Module state therefore carries over between tests, and the tests that call LibExit put
// a freshly loaded module in `loader` before they end.
class Module : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        plant = new PlantFixture;
        loader = new host::ModuleLoader(QString::fromUtf8(EXPEDICAO_MODULE_PATH));
    }
    static void TearDownTestSuite()
    {
        // The module is unloaded first, while the plant it was used with still exists.
        delete loader;
        delete plant;
    }
    void SetUp() override { host = plant->open(); }

    // Leaves one session row for the next DBSync to consume. The name gets the *BDE* prefix, and
    // n_value counts up from 1 in each test, since gtest builds a new fixture object every time.
    void leave(const QString& name, const QString& value)
    {
        db::Query q(*host);
        q.setSql(u"insert into zetra.zetra_session (name, n_value, c_value) values (:n, :p, :v)"_s);
        q.bind(u"n"_s, u"*BDE*"_s + name);
        q.bind(u"p"_s, double(++position));
        q.bind(u"v"_s, value);
        q.execute();
    }

    // Opens the report modally; what came up is closed by the test and
    // named: "window" for the report, "warning" for the clock message.
    QString openModal()
    {
        QString seen = u"nothing"_s;
        // The timer is armed before the entry is called because a modal showing blocks the call;
        // the callback then runs inside the modal's own event loop. If no modal widget is up when
        // it fires, the result stays "nothing".
        QTimer::singleShot(50, [&seen] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // An unexpected message is returned as its own text, so the failed comparison
                // prints it.
                seen = box->text() == u"Data/hora do servidor é muito diferente do computador local."_s
                           ? u"warning"_s
                           : box->text();
                box->accept();
            } else if (modal && modal->objectName() == u"F_RExpedicao"_s) {
                seen = u"window"_s;
                modal->close();
            }
        });
        loader->Ex_F_RExpedicao(true);
        return seen;
    }

    static QList<QWidget*> reportWindows()
    {
        QList<QWidget*> found;
        // allWidgets includes hidden widgets, so a window that was closed but not deleted is still
        // counted.
        for (QWidget* w : QApplication::allWidgets()) {
            if (w->objectName() == u"F_RExpedicao"_s)
                found << w;
        }
        return found;
    }

    static inline PlantFixture* plant = nullptr;
    static inline host::ModuleLoader* loader = nullptr;
    std::unique_ptr<db::Connection> host;
    int position = 0;
};

TEST_F(Module, AttachReadsTheLanguageAndConsumesTheSessionRows)
{
    struct Case
    {
        // A null string skips the row, while the blank in the case before it is stored as a row;
        // both must end at language 1.
        QString language; // empty: no LANGUAGE row at all
        int active;
    } cases[] = {{u"3"_s, 3}, {u"2"_s, 2}, {u"inglês"_s, 1}, {u" "_s, 1}, {QString(), 1}};
    for (const Case& c : cases) {
        if (!c.language.isNull())
            leave(u"LANGUAGE"_s, c.language);
        // Written in every case, so even the one without a LANGUAGE row has something for the
        // attach to consume.
        leave(u"USER NAME"_s, u"CONFERENTE"_s);
        loader->DBSync(*host);
        EXPECT_EQ(session::Language::instance().active(), c.active) << c.language.toStdString();
        db::Query q(*host);
        q.setSql(u"select count(*) from zetra.zetra_session"_s);
        q.open();
        EXPECT_EQ(q.value(0).toInt(), 0) << "the session rows were not consumed";
    }
}

// The host is no C++ program: a failure inside an entry is shown by the
// module's error window and never unwinds into the caller.
TEST_F(Module, AFailedAttachStaysInTheModule)
{
    auto empty = db::Connection::openEmbedded(u":memory:"_s, u"CONFERENTE"_s);
    QString shown;
    // Closing the error window lets the blocked DBSync return; its object name is the proof that
    // it appeared.
    QTimer::singleShot(50, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->objectName();
            modal->close();
        }
    });
    EXPECT_NO_THROW(loader->DBSync(*empty));
    EXPECT_FALSE(shown.isEmpty()) << "the failure was not shown";
    loader->DBSync(*host); // the module attaches again afterwards
}

TEST_F(Module, ModalWindowBehindTheServerClockCheck)
{
    loader->DBSync(*host);
    struct Case
    {
        // Seconds, with either sign. A difference of 10800 (3 h) still opens the window and 10860
        // brings the warning; no case pins the values between.
        qint64 offset;
        const char* seen;
    } cases[] = {
        {0, "window"},
        {2 * 3600 + 59 * 60, "window"},  {-(2 * 3600 + 59 * 60), "window"},
        {3 * 3600, "window"},            {-3 * 3600, "window"},
        {3 * 3600 + 60, "warning"},      {-(3 * 3600 + 60), "warning"},
    };
    for (const Case& c : cases) {
        host->serverRegistry()->setClockOffset(c.offset);
        EXPECT_EQ(openModal(), QString::fromLatin1(c.seen)) << "server clock " << c.offset << " s away";
        // No event loop runs here, so deletions queued by deleteLater are delivered by hand before
        // the windows are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(reportWindows().isEmpty()) << "a modal window outlived its showing";
    }
    host->serverRegistry()->setClockOffset(0);
}

TEST_F(Module, ModelessWindowsStayHiddenAfterClosing)
{
    loader->DBSync(*host);
    host->serverRegistry()->setClockOffset(24 * 3600); // no clock check without a modal window
    loader->Ex_F_RExpedicao(false);
    loader->Ex_F_RExpedicao(false);
    QList<QWidget*> windows = reportWindows();
    // Fatal on a mismatch, because the lines below index both windows.
    ASSERT_EQ(windows.size(), 2);
    EXPECT_TRUE(windows[0]->isVisible() && windows[1]->isVisible());
    windows[0]->close();
    // Flushes queued deletions, so a window deleted on close would bring the count down to 1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reportWindows().size(), 2) << "closing freed the window";
    EXPECT_EQ(reportWindows().count(), 2);
    host->serverRegistry()->setClockOffset(0);
    for (QWidget* w : reportWindows())
        w->close();
}

// The shared lookups live, hidden, from the load to LibExit.
TEST_F(Module, SharedLookupsFromLoadToRelease)
{
    // Kept in sorted order, since the names found are sorted before the comparison. A second
    // instance of a lookup would also fail it, as duplicates are not removed.
    const QStringList names{u"F_PesquisaGlobal"_s, u"F_PesquisaGlobal2"_s, u"F_PesquisaGlobal5"_s,
                            u"F_PesquisaGlobal5Report"_s};
    const auto shared = [&names](bool visibleOnly) {
        QStringList found;
        for (QWidget* w : QApplication::allWidgets()) {
            if (names.contains(w->objectName()) && (!visibleOnly || w->isVisible()))
                found << w->objectName();
        }
        found.sort();
        return found;
    };
    loader->DBSync(*host);
    EXPECT_EQ(shared(false), names);
    EXPECT_TRUE(shared(true).isEmpty()) << "a lookup was shown at load";
    loader->LibExit();
    EXPECT_TRUE(shared(false).isEmpty()) << "LibExit left a lookup";
    // Loaded afresh for the tests that follow.
    delete loader;
    // The static pointer must be valid again for the next test and for TearDownTestSuite.
    loader = new host::ModuleLoader(QString::fromUtf8(EXPEDICAO_MODULE_PATH));
    loader->DBSync(*host);
    EXPECT_EQ(shared(false), names);
}

// The boleto maps survive both LibExit calls and go only when the library is unloaded.
TEST_F(Module, ReleaseTwiceIsHarmless)
{
    loader->DBSync(*host);
    loader->LibExit();
    loader->LibExit();
    EXPECT_NE(integration::boletoFieldMaps(), nullptr) << "the module registered no boleto maps";
    delete loader;
    EXPECT_EQ(integration::boletoFieldMaps(), nullptr) << "unloading left the registrations";
    // The library loads again, starts up afresh and attaches as before.
    loader = new host::ModuleLoader(QString::fromUtf8(EXPEDICAO_MODULE_PATH));
    EXPECT_NE(integration::boletoFieldMaps(), nullptr);
    // Language 2 differs from the 1 used without a row, so the check proves that the reloaded
    // module read this row.
    leave(u"LANGUAGE"_s, u"2"_s);
    loader->DBSync(*host);
    EXPECT_EQ(session::Language::instance().active(), 2);
}

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before the suite loads the module, which creates widgets,
    // and it outlives the unloading done inside RUN_ALL_TESTS.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
