// The role password setting: a missing one is named as missing, and once the
// role is set no copy of the password is left in memory as text (UTF-16, as
// the program holds text), neither by the host's session that `expedicao
// render` opens nor by the module's own login. Memory is read the way a core
// dump shows it, freed blocks included.
#include "host/HostSession.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "server/ServerSchema.h"
#include "server/ServerSession.h"
#include "session/TDataModule_Library.h"
#include "session/TDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Only ever held here in 8 bits: any UTF-16 copy is the program's.
constexpr char rolePassword[] = "Kq7vRw2mXz9pLs4tHb";

// Whether \a haystack holds \a text as UTF-16 (little-endian, Latin-1 text).
bool holdsUtf16(const char* haystack, size_t size, const char* text)
{
    const size_t length = std::strlen(text);
    for (const char* at = haystack; at + 2 * length <= haystack + size; ++at) {
        at = static_cast<const char*>(std::memchr(at, text[0], size_t(haystack + size - at)));
        if (!at || at + 2 * length > haystack + size)
            return false;
        size_t k = 0;
        while (k < length && at[2 * k] == text[k] && at[2 * k + 1] == 0)
            ++k;
        if (k == length)
            return true;
    }
    return false;
}

// Whether the process's writable memory (heap, stacks, anonymous mappings)
// holds \a text as UTF-16. Read through /proc/self/mem, which reads freed
// blocks as a core dump does and needs no instrumented load.
bool inMemoryAsUtf16(const char* text)
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> regions = maps.readAll().split('\n');
    const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    std::vector<char> buffer(1 << 20);
    const size_t overlap = 2 * std::strlen(text);
    bool found = false;
    for (const QByteArray& region : regions) {
        const QList<QByteArray> fields = region.simplified().split(' ');
        if (found || fields.size() < 5 || !fields[1].startsWith("rw"))
            continue;
        const QByteArray path = fields.size() > 5 ? fields[5] : QByteArray();
        if (!path.isEmpty() && path != "[heap]" && !path.startsWith("[stack"))
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        const quint64 start = range[0].toULongLong(nullptr, 16);
        const quint64 end = range[1].toULongLong(nullptr, 16);
        // The sanitizers' shadow memory: terabytes reserved, none of it text.
        if (end - start > (quint64(1) << 32))
            continue;
        for (quint64 at = start; at < end && !found; at += buffer.size() - overlap) {
            const size_t want = size_t(std::min<quint64>(buffer.size(), end - at));
            const ssize_t got = ::pread(mem, buffer.data(), want, off_t(at));
            found = got > 0 && holdsUtf16(buffer.data(), size_t(got), text);
        }
    }
    ::close(mem);
    return found;
}

class RolePassword : public ::testing::Test
{
protected:
    // The plant is made by a child process, so that no copy of the password
    // from granting the role is in this one.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        plant = dir->filePath(u"plant.db"_s);
        const pid_t child = ::fork();
        if (child == 0) {
            auto c = db::Connection::createEmbedded(plant, u"CONFERENTE"_s);
            server::ServerSchema::create(*c);
            server::ServerSchema::grantRole(*c, u"CONFERENTE"_s, u"ZETRA_USER"_s,
                                            QString::fromLatin1(rolePassword));
            c->executeNative(u"INSERT INTO \"ZETRA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, "
                             u"SIF) VALUES (1, 'Frigorífico', 1234);"_s);
            c.reset();
            ::_exit(0);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(status, 0);
    }
    static void TearDownTestSuite() { delete dir; }

    void SetUp() override { qputenv("EXPEDICAO_ROLE_PASSWORD", rolePassword); }

    // The module's own login to the plant, as the data module makes it, on
    // a server whose session the test reads.
    static void moduleLogin()
    {
        db::Connection::setEmbeddedServer(
            [](db::Connection& c) { sessions.push_back(server::ServerSession::attach(c)); });
        session::TDataModule_Library module(dir->path());
        session::DataModule_Library = &module;
        module.Database1().setParams({u"SERVER NAME="_s + plant, u"USER NAME=CONFERENTE"_s});
        try {
            session::dataBase();
        } catch (...) {
            session::DataModule_Library = nullptr;
            throw;
        }
        session::DataModule_Library = nullptr;
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline QString plant;
    static inline std::vector<std::shared_ptr<server::ServerSession>> sessions;
};

TEST_F(RolePassword, NoCopyIsLeftOnceTheRoleIsSet)
{
    ASSERT_FALSE(inMemoryAsUtf16(rolePassword));
    {
        // A wrong password would throw.
        host::HostSession host(host::HostOptions{plant, {}});
        EXPECT_FALSE(inMemoryAsUtf16(rolePassword)) << "the host's session";
    }
    moduleLogin();
    ASSERT_EQ(sessions.back()->enabledRoles(), QStringList{u"ZETRA_USER"_s});
    EXPECT_FALSE(inMemoryAsUtf16(rolePassword)) << "the module's own login";
}

// The settings reader keeps the file's values: overwriting the copy that set
// the role leaves the next session its password.
TEST_F(RolePassword, OneFromTheSettingsFileServesEverySession)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QDir(settings.path()).mkpath(u"expedicao"_s);
    QFile ini(settings.filePath(u"expedicao/expedicao.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QByteArray("[database]\nrolePassword=") + rolePassword + '\n');
    ini.close();
    qunsetenv("EXPEDICAO_ROLE_PASSWORD");
    for (int session = 0; session < 2; ++session) {
        EXPECT_NO_THROW(host::HostSession host(host::HostOptions{plant, {}}));
        EXPECT_NO_THROW(moduleLogin());
        EXPECT_EQ(sessions.back()->enabledRoles(), QStringList{u"ZETRA_USER"_s});
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// Without the setting (no variable, no key in the settings file) both
// logins say which setting is missing and where it goes.
TEST_F(RolePassword, AMissingOneIsNamed)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    qunsetenv("EXPEDICAO_ROLE_PASSWORD");
    const QString file = settings.filePath(u"expedicao/expedicao.ini"_s);
    try {
        host::HostSession host(host::HostOptions{plant, {}});
        ADD_FAILURE() << "the host's session opened without a role password";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains(u"EXPEDICAO_ROLE_PASSWORD"_s)) << e.what();
        EXPECT_TRUE(e.message().contains(u"database/rolePassword in "_s + file)) << e.what();
    }
    try {
        moduleLogin();
        ADD_FAILURE() << "the module's login set the role without a password";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains(u"EXPEDICAO_ROLE_PASSWORD"_s)) << e.what();
        EXPECT_TRUE(e.message().contains(u"database/rolePassword em "_s + file)) << e.what();
    }
    EXPECT_TRUE(sessions.back()->enabledRoles().isEmpty());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

} // namespace
