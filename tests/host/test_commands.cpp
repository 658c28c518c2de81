// `expedicao sql` and `expedicao render` on a small generated plant: what a
// --param binds, a --db that names no plant, a CSV export onto a full disk.
#include "tests/SmallDisk.h"
#include "tests/host/CommandRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Commands : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("EXPEDICAO_ROLE_PASSWORD", "senha-de-teste");
        dir = new QTemporaryDir;
        plant = dir->filePath(u"plant.db"_s);
        const CommandRun r = CommandRun::of({u"init-db"_s, plant, u"--boxes"_s, u"20"_s});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
    }
    static void TearDownTestSuite() { delete dir; }

    static inline QTemporaryDir* dir = nullptr;
    static inline QString plant;
};

// "nan" and "inf" read as numbers but no column holds one: they bind as text.
TEST_F(Commands, SqlBindsOnlyFiniteNumbersAsNumbers)
{
    const struct
    {
        const char* value;
        const char* printed;
    } cases[] = {{"nan", "nan|"}, {"NaN", "NaN|"}, {"inf", "inf|"}, {"-inf", "-inf|"},
                 {"1.5", "1.5|"}, {"abc", "abc|"}};
    for (const auto& c : cases) {
        const CommandRun r = CommandRun::of({u"sql"_s, u"--db"_s, plant,
                                             u"SELECT :X || '|' AS V FROM DUAL"_s, u"--param"_s,
                                             u"X="_s + QString::fromLatin1(c.value)});
        EXPECT_EQ(r.code, 0) << c.value << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, u"V\n"_s + QString::fromLatin1(c.printed) + u'\n') << c.value;
    }
}

// Only init-db makes a plant: a mistyped path is an error naming it, and no
// empty database is left behind.
TEST_F(Commands, EveryCommandRefusesAPlantThatDoesNotExist)
{
    QTemporaryDir scratch;
    const QString missing = scratch.filePath(u"plnat.db"_s);
    const QStringList commands[] = {
        {u"sql"_s, u"--db"_s, missing, u"SELECT 1 FROM DUAL"_s},
        {u"render"_s, u"--db"_s, missing, u"--csv"_s, scratch.filePath(u"out.csv"_s)},
    };
    for (const QStringList& args : commands) {
        const CommandRun r = CommandRun::of(args);
        EXPECT_EQ(r.code, 1) << args.first().toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(u"the embedded database %1 does not exist"_s.arg(missing)))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(missing)) << args.first().toStdString();
    }
}

// A disk full before the first byte: the system's reason, not "Unknown
// error", and the earlier export untouched.
TEST_F(Commands, CsvOnAFullDiskSaysWhyAndKeepsTheEarlierExport)
{
    SmallDisk disk(64);
    if (!disk.skipReason().empty())
        GTEST_SKIP() << disk.skipReason();
    const QString out = disk.filePath(u"out.csv"_s);
    {
        QFile earlier(out);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier export\n");
    }
    disk.fill();

    const CommandRun r = CommandRun::of(
        {u"render"_s, u"--db"_s, plant, u"--empresa"_s, u"2"_s, u"--romaneio"_s, u"40001"_s,
         u"--csv"_s, out});

    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(u"cannot write %1: No space left on device"_s.arg(out)))
        << r.err.toStdString();
    QFile earlier(out);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier export\n");
    EXPECT_EQ(disk.entries(), (QStringList{u"ballast"_s, u"out.csv"_s}));
}

} // namespace
