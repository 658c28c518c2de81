#include "files/AtomicFile.h"
#include "files/FileError.h"
#include "files/PartialFile.h"
#include "tests/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using files::AtomicFile;
using files::FileError;
using files::PartialFile;
using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

int modeOf(const QString& path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Ends the calling child process as `kill -9` ends an export or a plant's
// generation halfway: no destructor runs.
void killed()
{
    ::kill(::getpid(), SIGKILL);
}

// Runs \a work, which ends in killed(), in a child process; true when the
// child died that way.
bool killedHalfway(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

class AtomicFileTest : public ::testing::Test
{
protected:
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QString target = dir.filePath(u"export.csv"_s);
};

TEST_F(AtomicFileTest, CommitReplacesTheEarlierFileWithTheModeAskedFromTheStart)
{
    writeFile(target, "earlier");
    const mode_t previous = ::umask(0);
    {
        AtomicFile file(target, 0600);
        EXPECT_EQ(modeOf(file.temporaryPath()), 0600); // before any byte
        file.write("new ");
        file.write("rows\n");
        EXPECT_EQ(contents(target), "earlier");
        file.commit();
    }
    ::umask(previous);
    EXPECT_EQ(contents(target), "new rows\n");
    EXPECT_EQ(modeOf(target), 0600);
    EXPECT_EQ(entries(), QStringList{u"export.csv"_s});
}

TEST_F(AtomicFileTest, AFileNeverCommittedLeavesTheEarlierOneAndNoTrace)
{
    writeFile(target, "earlier");
    {
        AtomicFile file(target);
        file.write("half a row");
    }
    EXPECT_EQ(contents(target), "earlier");
    EXPECT_EQ(entries(), QStringList{u"export.csv"_s});
}

TEST_F(AtomicFileTest, AKilledWriterLeavesNothingBehind)
{
    writeFile(target, "earlier");
    ASSERT_TRUE(killedHalfway([this] {
        AtomicFile file(target);
        file.write(QByteArray(256 * 1024, 'x'));
        killed();
    }));
    EXPECT_EQ(contents(target), "earlier");
    EXPECT_EQ(entries(), QStringList{u"export.csv"_s});
}

// A writer that needs a name (the embedded database writes its own file)
// leaves one when it is killed: the next writer to the same target removes
// it with its journals, and leaves alone the partial files and journals of a
// writer that is still at work and files of other targets.
TEST_F(AtomicFileTest, TheNextWriterRemovesWhatAKilledOneLeft)
{
    const QString other = dir.filePath(u"export.csv.bak"_s);
    writeFile(other, "kept");
    QString abandoned;
    ASSERT_TRUE(killedHalfway([&] {
        PartialFile partial(target);
        writeFile(partial.path() + u"-journal"_s, "journal");
        QFile::link(partial.path(), dir.filePath(u"abandoned"_s));
        killed();
    }));
    abandoned = QFile::symLinkTarget(dir.filePath(u"abandoned"_s));
    QFile::remove(dir.filePath(u"abandoned"_s));
    // An earlier run named its partial file after its process.
    writeFile(target + u".partial-4242"_s, "half a plant");
    ASSERT_TRUE(QFile::exists(abandoned));
    PartialFile live(target);
    writeFile(live.path() + u"-journal"_s, "live journal");

    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "a named partial file" : "an unnamed file");
        writeFile(abandoned, "half a file");
        writeFile(abandoned + u"-journal"_s, "journal");
        if (named) {
            PartialFile next(target);
            EXPECT_TRUE(QFile::exists(next.path()));
        } else {
            AtomicFile next(target);
            next.write("whole");
            next.commit();
        }
        EXPECT_FALSE(QFile::exists(abandoned));
        EXPECT_FALSE(QFile::exists(abandoned + u"-journal"_s));
        EXPECT_FALSE(QFile::exists(target + u".partial-4242"_s));
        EXPECT_TRUE(QFile::exists(live.path()));
        EXPECT_TRUE(QFile::exists(live.path() + u"-journal"_s));
        EXPECT_EQ(contents(other), "kept");
    }
}

TEST_F(AtomicFileTest, RefusingAnExistingTargetKeepsIt)
{
    writeFile(target, "earlier");
    AtomicFile file(target);
    file.write("new");
    EXPECT_THROW(file.commit(AtomicFile::Existing::Refuse), FileError);
    EXPECT_EQ(contents(target), "earlier");
    EXPECT_EQ(entries(), QStringList{u"export.csv"_s});
}

TEST_F(AtomicFileTest, AMissingFolderIsNamedWithTheSystemsReason)
{
    try {
        AtomicFile file(dir.filePath(u"nowhere/export.csv"_s));
        FAIL() << "a file in a missing folder was opened";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(u"nowhere/export.csv"_s)) << e.what();
        EXPECT_TRUE(e.message().endsWith(u"No such file or directory"_s)) << e.what();
    }
}

// A disk that fills up mid-file and one that is full before the first byte:
// either way the writer says the system's reason and the earlier file stays.
TEST(AtomicFileOnAFullDisk, FailsWithTheReasonAndKeepsTheEarlierFile)
{
    for (const bool fullBeforehand : {false, true}) {
        SmallDisk disk(200);
        if (!disk.skipReason().empty())
            GTEST_SKIP() << disk.skipReason();
        const QString target = disk.filePath(u"export.csv"_s);
        const QByteArray earlier(50 * 1024, 'e');
        writeFile(target, earlier);
        if (fullBeforehand)
            disk.fill();
        try {
            AtomicFile file(target);
            file.write(QByteArray(800 * 1024, 'n'));
            file.commit();
            FAIL() << "800 KiB fitted on a 200 KiB disk";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), u"cannot write %1: No space left on device"_s.arg(target));
        }
        EXPECT_EQ(contents(target), earlier);
        QStringList expected{u"export.csv"_s};
        if (fullBeforehand)
            expected.prepend(u"ballast"_s);
        EXPECT_EQ(disk.entries(), expected);
    }
}

} // namespace
