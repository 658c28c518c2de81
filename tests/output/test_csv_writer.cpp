// The CSV file of the report's rows: what a spreadsheet program reads in each
// cell, and what is left on disk when the file cannot be written whole.
#include "output/CsvWriter.h"
#include "output/WriteError.h"

#include "db/Connection.h"
#include "db/Query.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>

using namespace Qt::StringLiterals;

// Readable failures: texts as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Customers whose names a spreadsheet would take for formulas, beside
// numbers and a lone dash that are only data.
std::unique_ptr<db::Connection> customers(int copies = 1)
{
    auto c = db::Connection::openEmbedded(u":memory:"_s, u"conferente"_s);
    c->executeNative(uR"sql(
CREATE TABLE "ZETRA_VEN.CLIENTE"(CODIGO NUMBER, RAZAO VARCHAR2(80), PESO NUMBER, CONTAINER VARCHAR2(10));
INSERT INTO "ZETRA_VEN.CLIENTE" VALUES
  (1, '=HYPERLINK("http://x","abrir")', 1290.0449, '-'),
  (2, '+55 11 5555', -3.5, NULL),
  (3, '-2+3', 0, 'C1'),
  (4, '@SUM(A1:A9)', 2, 'C2'),
  (5, 'Açougue, "Central"', 10, 'C3'),
  (6, '-12.5', 1, 'C4');
)sql"_s);
    for (int i = 1; i < copies; ++i)
        c->executeNative(u"INSERT INTO \"ZETRA_VEN.CLIENTE\" SELECT * FROM \"ZETRA_VEN.CLIENTE\" "
                         u"WHERE CODIGO <= 6"_s);
    return c;
}

QStringList lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {u"<missing>"_s};
    QStringList all = QString::fromUtf8(f.readAll()).split(u'\n');
    all.removeLast();
    return all;
}

TEST(CsvWriter, FormulasAreNeutralisedAndNumbersKept)
{
    auto c = customers();
    db::Query q(*c);
    q.setSql(u"SELECT CODIGO, RAZAO, PESO, CONTAINER FROM ZETRA_VEN.CLIENTE ORDER BY CODIGO"_s);
    q.open();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"clientes.csv"_s);
    output::CsvWriter::write(q, path, {{u"PESO"_s, u"0.000"_s}});
    EXPECT_EQ(lines(path), (QStringList{
                               u"CODIGO,RAZAO,PESO,CONTAINER"_s,
                               u"1,\"'=HYPERLINK(\"\"http://x\"\",\"\"abrir\"\")\",1290.045,-"_s,
                               u"2,'+55 11 5555,-3.500,"_s,
                               u"3,'-2+3,0.000,C1"_s,
                               u"4,'@SUM(A1:A9),2.000,C2"_s,
                               u"5,\"Açougue, \"\"Central\"\"\",10.000,C3"_s,
                               u"6,-12.5,1.000,C4"_s,
                           }));
}

// Spreadsheets skip leading blanks and start formulas after a TAB or a
// carriage return too; numbers and a lone sign stay as they are.
TEST(CsvWriter, FieldsThatStartLikeFormulasAreNeutralised)
{
    const struct
    {
        QString text, written;
    } cases[] = {
        {u"\t=1+1"_s, u"'\t=1+1"_s},
        {u"\r=1+1"_s, u"\"'\r=1+1\""_s},
        {u"  =1+1"_s, u"'  =1+1"_s},
        {u" @SUM(A1)"_s, u"' @SUM(A1)"_s},
        {u"\tabc"_s, u"'\tabc"_s},
        {u" -2+3"_s, u"' -2+3"_s},
        {u" -12.5"_s, u" -12.5"_s},
        {u"-12.5"_s, u"-12.5"_s},
        {u" -"_s, u" -"_s},
        {u"  "_s, u"  "_s},
        {u"Frigorífico = Sul"_s, u"Frigorífico = Sul"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(output::CsvWriter::field(c.text), c.written) << c.text.toStdString();
}

// A cancelled export leaves nothing, and an earlier file of that name stays.
TEST(CsvWriter, CancelLeavesTheEarlierFile)
{
    auto c = customers(9); // 6 * 2^8 rows
    db::Query q(*c);
    q.setSql(u"SELECT * FROM ZETRA_VEN.CLIENTE"_s);
    q.open();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"clientes.csv"_s);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier export\n");
    old.close();
    EXPECT_THROW(output::CsvWriter::write(q, path, {}, [](qint64) { return false; }),
                 output::WriteCancelled);
    EXPECT_EQ(lines(path), QStringList{u"earlier export"_s});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"clientes.csv"_s});
}

// A small tmpfs stands for a full disk: the export fails with the system's
// reason, and the complete export already there is untouched.
TEST(CsvWriter, FullDiskFailsAndKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << std::strerror(errno);
    struct Unmount
    {
        QByteArray at;
        ~Unmount() { ::umount(at.constData()); }
    } unmount{mountPoint};

    const QString path = dir.filePath(u"clientes.csv"_s);
    {
        auto small = customers();
        db::Query q(*small);
        q.setSql(u"SELECT * FROM ZETRA_VEN.CLIENTE"_s);
        q.open();
        output::CsvWriter::write(q, path, {});
    }
    const QStringList earlier = lines(path);
    ASSERT_EQ(earlier.size(), 7);

    auto big = customers(12); // 6 * 2^11 rows, far beyond 64 KiB
    db::Query q(*big);
    q.setSql(u"SELECT * FROM ZETRA_VEN.CLIENTE"_s);
    q.open();
    try {
        output::CsvWriter::write(q, path, {});
        ADD_FAILURE() << "a full disk was reported as success";
    } catch (const output::WriteError& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(u"No space left on device"_s))
            << e.message().toStdString();
    }
    EXPECT_EQ(lines(path), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"clientes.csv"_s});
}

} // namespace
