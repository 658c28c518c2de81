// `expedicao init-db`: the plant and the settings file it writes, and what it
// does to a plant of that name that another connection holds, that a stale
// journal follows, or that a full disk cannot replace.
#include "db/Connection.h"
#include "db/NativeStatement.h"
#include "tests/SmallDisk.h"
#include "tests/host/CommandRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto smallPlant = "20";

struct stat statOf(const QString& path)
{
    struct stat st{};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

int modeOf(const QString& path)
{
    return int(statOf(path).st_mode & 07777);
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString pragma(const QString& plant, const QString& name)
{
    auto c = db::Connection::openEmbedded(plant, u"CONFERENTE"_s);
    db::NativeStatement answer(*c, u"PRAGMA "_s + name);
    return answer.next() ? answer.value(0).toString() : u"no answer"_s;
}

QString integrity(const QString& plant)
{
    return pragma(plant, u"integrity_check"_s);
}

class InitDb : public ::testing::Test
{
protected:
    // One small plant made once, copied where a test needs an earlier one.
    static void SetUpTestSuite()
    {
        templateDir = new QTemporaryDir;
        templatePlant = templateDir->filePath(u"template.db"_s);
        const CommandRun r = run({templatePlant, u"--boxes"_s, QString::fromLatin1(smallPlant)},
                                 environment(templateDir->path(), true));
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
    }
    static void TearDownTestSuite() { delete templateDir; }

    // The user's settings live under \a home; the role password comes from
    // the environment only when \a withPassword.
    static QProcessEnvironment environment(const QString& home, bool withPassword)
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(u"HOME"_s, home);
        e.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
        if (withPassword)
            e.insert(u"EXPEDICAO_ROLE_PASSWORD"_s, u"senha-de-teste"_s);
        else
            e.remove(u"EXPEDICAO_ROLE_PASSWORD"_s);
        return e;
    }

    static CommandRun run(const QStringList& args, const QProcessEnvironment& e)
    {
        return CommandRun::of(QStringList{u"init-db"_s} + args, e);
    }

    CommandRun run(const QStringList& args) const
    {
        return run(args, environment(dir.path(), true));
    }

    QString earlierPlant(const QString& path) const
    {
        QFile::copy(templatePlant, path);
        return path;
    }

    // Grows the earlier plant and leaves a transaction open on it whose
    // rollback journal holds pages already written back into the file: a
    // plant of an earlier version, kept in rollback-journal mode.
    static std::unique_ptr<db::Connection> writeWithoutCommitting(const QString& plant)
    {
        auto c = db::Connection::openEmbedded(plant, u"CONFERENTE"_s);
        c->executeNative(u"PRAGMA journal_mode = DELETE; CREATE TABLE BALLAST (X BLOB); "
                         u"WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N "
                         u"WHERE I < 300) INSERT INTO BALLAST SELECT randomblob(1000) FROM N;"_s);
        c->executeNative(u"PRAGMA cache_size = 2; BEGIN; UPDATE BALLAST SET X = randomblob(1000);"_s);
        return c;
    }

    QTemporaryDir dir;
    QString plant = dir.filePath(u"plant.db"_s);
    static inline QTemporaryDir* templateDir = nullptr;
    static inline QString templatePlant;
};

TEST_F(InitDb, PlantAndSettingsAreTheirOwnersOnly)
{
    // Settings kept from before, in a folder anyone could read.
    const QString folder = dir.filePath(u"config/expedicao"_s);
    const QString settings = folder + u"/expedicao.ini"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadOther | QFile::ExeOther);
    QFile previous(settings);
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("[integration]\ntrackingNamespace=\"urn:rastreio, lote; caixa\"\n");
    previous.close();

    const mode_t umask = ::umask(0);
    const CommandRun r = run({plant, u"--boxes"_s, QString::fromLatin1(smallPlant)},
                             environment(dir.path(), false));
    ::umask(umask);

    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(modeOf(plant), 0600);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(settings), 0600);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"expedicao.ini"_s});
    QSettings stored(settings, QSettings::IniFormat);
    const QString password = stored.value(u"database/rolePassword"_s).toString();
    EXPECT_EQ(password.size(), 20);
    EXPECT_EQ(stored.value(u"integration/trackingNamespace"_s).toString(),
              u"urn:rastreio, lote; caixa"_s);
    EXPECT_TRUE(r.out.contains(u"a new one is stored in %1"_s.arg(settings))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(password));
}

// A settings folder that cannot be made, a disk that is full: init-db says
// why, claims nothing, and makes no plant whose password nobody has.
TEST_F(InitDb, FailsSayingWhyWhenThePasswordCannotBeStored)
{
    QFile notAFolder(dir.filePath(u"config"_s));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    struct Case
    {
        QString home;
        QString reason;
    };
    std::vector<Case> cases{{dir.path(), u"Not a directory"_s}};
    SmallDisk disk(64);
    if (disk.skipReason().empty()) {
        disk.fill();
        cases.push_back({disk.path(), u"No space left on device"_s});
    }
    for (const Case& c : cases) {
        const CommandRun r = run({plant}, environment(c.home, false));
        EXPECT_EQ(r.code, 1) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(c.reason)) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(u"stored in"_s)) << r.out.toStdString();
        EXPECT_FALSE(QFile::exists(plant));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"config"_s});
    }
    if (!disk.skipReason().empty())
        GTEST_SKIP() << "the full-disk case: " << disk.skipReason();
}

// A writer with its rollback journal open, a reader inside its transaction:
// the plant is theirs until they let it go.
TEST_F(InitDb, NeverReplacesAPlantAnotherConnectionHolds)
{
    earlierPlant(plant);
    for (const bool writer : {true, false}) {
        std::unique_ptr<db::Connection> other;
        if (writer) {
            other = writeWithoutCommitting(plant);
            ASSERT_TRUE(QFile::exists(plant + u"-journal"_s));
        } else {
            other = db::Connection::openEmbedded(plant, u"CONFERENTE"_s);
            other->executeNative(u"BEGIN; SELECT COUNT(*) FROM sqlite_master;"_s);
        }
        const ino_t inode = statOf(plant).st_ino;

        const CommandRun r = run({plant, u"--force"_s, u"--boxes"_s, QString::fromLatin1(smallPlant)});

        EXPECT_EQ(r.code, 1) << (writer ? "writer" : "reader");
        EXPECT_TRUE(r.err.contains(u"%1 is in use by another connection"_s.arg(plant)))
            << r.err.toStdString();
        EXPECT_EQ(r.err.contains(u"rollback journal"_s), writer) << r.err.toStdString();
        EXPECT_EQ(statOf(plant).st_ino, inode);
        EXPECT_EQ(QFile::exists(plant + u"-journal"_s), writer);
        other->executeNative(u"ROLLBACK"_s);
        other.reset();
        EXPECT_EQ(integrity(plant), u"ok"_s);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"plant.db"_s});
    }
}

// A journal left at the name by an earlier plant would be played into the new
// one at its first open.
TEST_F(InitDb, RemovesAStaleJournalOfTheNameItCreates)
{
    const QString earlier = earlierPlant(dir.filePath(u"earlier.db"_s));
    auto writer = writeWithoutCommitting(earlier);
    ASSERT_TRUE(QFile::copy(earlier + u"-journal"_s, plant + u"-journal"_s));
    writer->executeNative(u"ROLLBACK"_s);
    writer.reset();

    const CommandRun r = run({plant, u"--variant"_s, u"2"_s, u"--boxes"_s, QString::fromLatin1(smallPlant)});

    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(plant + u"-journal"_s));
    EXPECT_EQ(integrity(plant), u"ok"_s);
}

TEST_F(InitDb, KeepsTheEarlierPlantWhenTheDiskFillsUp)
{
    const qint64 size = QFileInfo(templatePlant).size();
    SmallDisk disk(int(size / 1024) + 200);
    if (!disk.skipReason().empty())
        GTEST_SKIP() << disk.skipReason();
    const QString onDisk = earlierPlant(disk.filePath(u"plant.db"_s));
    const QByteArray before = contents(onDisk);
    ASSERT_EQ(before.size(), size);

    const CommandRun r = run({onDisk, u"--force"_s, u"--boxes"_s, u"5000"_s});

    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(u"disk is full"_s)) << r.err.toStdString();
    EXPECT_EQ(contents(onDisk), before);
    EXPECT_EQ(disk.entries(), QStringList{u"plant.db"_s});
}

// A killed generation leaves its half-written plant under a partial name;
// the next run for the same file removes it before writing its own.
TEST_F(InitDb, ARunAfterAKilledOneLeavesOnlyThePlant)
{
    QProcess killed;
    killed.setProcessEnvironment(environment(dir.path(), true));
    killed.start(QString::fromUtf8(EXPEDICAO_COMMAND),
                 {u"init-db"_s, plant, u"--boxes"_s, u"2000000"_s});
    ASSERT_TRUE(killed.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    QStringList partials;
    while (partials.isEmpty() && killed.state() == QProcess::Running && waited.elapsed() < 60000) {
        QThread::msleep(20);
        partials = QDir(dir.path()).entryList({u"plant.db.partial-*"_s}, QDir::Files);
    }
    ASSERT_FALSE(partials.isEmpty()) << "the generation never started";
    QThread::msleep(200); // well into the generation
    ::kill(pid_t(killed.processId()), SIGKILL);
    ASSERT_TRUE(killed.waitForFinished());
    ASSERT_FALSE(QDir(dir.path()).entryList({u"plant.db.partial-*"_s}, QDir::Files).isEmpty());

    const CommandRun r = run({plant, u"--boxes"_s, QString::fromLatin1(smallPlant)});

    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"plant.db"_s});
    EXPECT_EQ(integrity(plant), u"ok"_s);
}

// A write-ahead log that a killed program left holds nobody's plant: it is
// played in and the plant replaced. One a live connection holds refuses.
TEST_F(InitDb, TellsAStaleWriteAheadLogFromALiveOne)
{
    earlierPlant(plant);
    const pid_t child = ::fork();
    if (child == 0) {
        auto c = db::Connection::openEmbedded(plant, u"CONFERENTE"_s);
        c->executeNative(u"PRAGMA journal_mode = WAL; CREATE TABLE LEFT_BEHIND (X); "
                         u"INSERT INTO LEFT_BEHIND VALUES (1);"_s);
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(QFile::exists(plant + u"-wal"_s));

    const CommandRun stale =
        run({plant, u"--force"_s, u"--boxes"_s, QString::fromLatin1(smallPlant)});
    ASSERT_EQ(stale.code, 0) << stale.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"plant.db"_s});
    EXPECT_EQ(integrity(plant), u"ok"_s);
    // The new plant keeps a write-ahead log, so that readers and writers never
    // wait for each other.
    EXPECT_EQ(pragma(plant, u"journal_mode"_s), u"wal"_s);

    auto live = db::Connection::openEmbedded(plant, u"CONFERENTE"_s);
    live->executeNative(u"PRAGMA journal_mode = WAL; SELECT COUNT(*) FROM sqlite_master;"_s);
    const ino_t inode = statOf(plant).st_ino;
    const CommandRun refused =
        run({plant, u"--force"_s, u"--boxes"_s, QString::fromLatin1(smallPlant)});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(u"is open in another program"_s)) << refused.err.toStdString();
    EXPECT_EQ(statOf(plant).st_ino, inode);
}

// Standard error here is a pipe, as for a scheduled run that logs to a file:
// no line that rewrites itself with carriage returns.
TEST_F(InitDb, WritesNoProgressLineWhenStandardErrorIsNoTerminal)
{
    const CommandRun r = run({plant, u"--boxes"_s, QString::fromLatin1(smallPlant)});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(u'\r')) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(u"Generating the plant"_s)) << r.err.toStdString();
}

TEST_F(InitDb, ReplacesAnIdlePlantOnlyWhenForced)
{
    earlierPlant(plant);
    const QByteArray before = contents(plant);
    const CommandRun refused = run({plant, u"--boxes"_s, QString::fromLatin1(smallPlant)});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(u"exists; pass --force"_s)) << refused.err.toStdString();
    EXPECT_EQ(contents(plant), before);

    const CommandRun forced =
        run({plant, u"--force"_s, u"--variant"_s, u"3"_s, u"--boxes"_s, QString::fromLatin1(smallPlant)});
    ASSERT_EQ(forced.code, 0) << forced.err.toStdString();
    EXPECT_NE(contents(plant), before);
    EXPECT_EQ(integrity(plant), u"ok"_s);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"plant.db"_s});
}

} // namespace
