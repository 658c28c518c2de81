// A workbook takes its name only once the disk holds it: a disk that cannot
// flush it (an I/O error, a network file system that lost the server) makes
// the export fail and leaves the earlier file. The test's own fsync stands in
// for the disk's; the workbook's code calls it like the system's.
#include "forms/ExportError.h"
#include "forms/XlsxWorkbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Files under this folder cannot be flushed; empty: every file can.
QByteArray unflushableFolder;

QByteArray pathOf(int fd)
{
    char buffer[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer);
    return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
}

} // namespace

// Visible to the libraries, though the program hides its symbols by default.
extern "C" __attribute__((visibility("default"))) int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto systems = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (!unflushableFolder.isEmpty() && pathOf(fd).startsWith(unflushableFolder)) {
        errno = EIO;
        return -1;
    }
    return systems(fd);
}

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WorkbookOnTheDisk, ADiskThatCannotKeepItFailsTheExportAndKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"pedidos.xlsx"_s);
    {
        QFile earlier(target);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    unflushableFolder = QFile::encodeName(QDir(dir.path()).canonicalPath()) + '/';
    try {
        forms::XlsxWorkbook workbook(target);
        const int sheet = workbook.addSheet(u"Pedidos"_s);
        workbook.writeText(sheet, 0, 0, u"Frigorífico Sul"_s);
        workbook.save();
        ADD_FAILURE() << "a workbook the disk could not keep took its name";
    } catch (const forms::ExportError& e) {
        EXPECT_TRUE(e.message().contains(target)) << e.what();
        EXPECT_TRUE(e.message().endsWith(u"Input/output error"_s)) << e.what();
    }
    unflushableFolder.clear();
    EXPECT_EQ(contents(target), "earlier");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"pedidos.xlsx"_s});
}

} // namespace
