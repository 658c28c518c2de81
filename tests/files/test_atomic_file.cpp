#include "files/AtomicFile.h"
#include "files/FileError.h"
#include "tests/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using files::AtomicFile;
using files::FileError;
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
