// The page counters laid over a finished PDF file by an update appended to
// it, and the reader of the file's objects that update is made from; checked
// with programs nobody here wrote (qpdf, pdftotext from poppler).
#include "engine/Error.h"
#include "engine/PdfUpdate_p.h"

#include "files/AtomicFile.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

/// A PDF file of one page per text, each text drawn where a counter would be
/// when \a atFoot, else at the top; an empty text leaves its page blank.
void writePages(QIODevice& device, const QStringList& texts, bool atFoot)
{
    QPdfWriter writer(&device);
    writer.setResolution(1200);
    QPainter painter(&writer);
    painter.setFont(QFont(u"Liberation Sans"_s, 10));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            writer.newPage();
        // The page's own drawing leaves a transformation behind: the counter
        // must not inherit it.
        painter.translate(300, 300);
        painter.drawText(QPointF(500, atFoot ? 12000 : 1000), texts[i]);
    }
}

class PdfUpdate : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    QString overlay(const QStringList& counters)
    {
        QFile file(path(u"counters.pdf"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        writePages(file, counters, true);
        return file.fileName();
    }

    /// The file report.pdf: \a pages, finished by the update that lays \a
    /// counters over the \a counted ones and appends the pages of \a tail.
    bool join(const QStringList& pages, const QString& counters, const std::vector<bool>& counted,
              const QString& tail)
    {
        files::AtomicFile file(path(u"report.pdf"_s));
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            writePages(buffer, pages, false);
        }
        file.write(bytes);
        if (!engine::appendOverlay(file, counters, counted, tail, {}))
            return false;
        file.commit();
        return true;
    }

    /// qpdf finds \a target sound, without a warning.
    static void expectSound(const QString& target)
    {
        int status = -1;
        const QString check = run(u"qpdf"_s, {u"--check"_s, target}, &status);
        EXPECT_EQ(status, 0) << check.toStdString();
        EXPECT_FALSE(check.contains(u"WARNING"_s)) << check.toStdString();
    }
};

// Counters on the first and last page of three, none on the second: each
// page keeps its own text and gains its own counter, the file stays sound
// for qpdf, and a second reader sees the pages through the update.
TEST_F(PdfUpdate, CountersLandOnTheirPagesOnly)
{
    const QString counters = overlay({u"Pág. 1/3"_s, QString(), u"Pág. 3/3"_s});
    const QString target = path(u"report.pdf"_s);
    ASSERT_TRUE(join({u"Romaneio 40001"_s, u"Romaneio 40002"_s, u"Romaneio 40003"_s}, counters,
                     {true, false, true}, QString()));
    expectSound(target);

    const QStringList pages =
        run(u"pdftotext"_s, {u"-layout"_s, target, u"-"_s}).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(u"Romaneio 40001"_s) && pages[0].contains(u"Pág. 1/3"_s));
    EXPECT_TRUE(pages[1].contains(u"Romaneio 40002"_s) && !pages[1].contains(u"Pág."_s));
    EXPECT_TRUE(pages[2].contains(u"Romaneio 40003"_s) && pages[2].contains(u"Pág. 3/3"_s));

    // The counter sits where it was drawn, below the page's own text: the
    // page's translation did not carry over to it.
    const QString boxes = run(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s,
                                              target, u"-"_s});
    const auto top = [&](const QString& word) {
        const qsizetype at = boxes.indexOf(u'>' + word + u'<');
        const qsizetype yMin = boxes.lastIndexOf(u"yMin=\""_s, at);
        return boxes.mid(yMin + 6, boxes.indexOf(u'"', yMin + 6) - yMin - 6).toDouble();
    };
    EXPECT_NEAR(top(u"1/3"_s) - top(u"40001"_s), (12000 - 1000) / 1200.0 * 72, 1.0);

    engine::PdfObjectReader reader(target, u"report.pdf"_s);
    EXPECT_EQ(reader.pages().size(), 3u);
    EXPECT_EQ(reader.object(reader.pages()[0]).value.find("/Contents")->items.size(), 3u)
        << "the page's state kept, its drawing, the counter";
}

// The pages the second thread drew, counters and all, follow the drawing
// thread's pages, whose counters are laid over them: one file of pages in
// order that qpdf finds sound.
TEST_F(PdfUpdate, PagesOfASecondFileFollowTheFilesOwn)
{
    const QString counters = overlay({u"Pág. 1/4"_s, u"Pág. 2/4"_s});
    QFile second(path(u"tail.pdf"_s));
    ASSERT_TRUE(second.open(QIODevice::WriteOnly));
    writePages(second, {u"Romaneio 40003 Pág. 3/4"_s, u"Romaneio 40004 Pág. 4/4"_s}, false);
    second.close();
    const QString target = path(u"report.pdf"_s);
    ASSERT_TRUE(join({u"Romaneio 40001"_s, u"Romaneio 40002"_s}, counters, {true, true},
                     second.fileName()));
    expectSound(target);
    const QStringList pages =
        run(u"pdftotext"_s, {target, u"-"_s}).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(pages[i].contains(u"Romaneio 4000%1"_s.arg(i + 1))) << pages[i].toStdString();
        EXPECT_TRUE(pages[i].contains(u"Pág. %1/4"_s.arg(i + 1))) << pages[i].toStdString();
    }
    EXPECT_EQ(run(u"qpdf"_s, {u"--show-npages"_s, target}).trimmed(), u"4"_s);
}

// Files that are not what our writer makes are refused with the file's
// name, never read past their end.
TEST_F(PdfUpdate, DamagedFilesAreRefused)
{
    QByteArray sound;
    {
        QBuffer buffer(&sound);
        buffer.open(QIODevice::WriteOnly);
        writePages(buffer, {u"Romaneio 40001"_s}, false);
    }
    const qsizetype table = sound.lastIndexOf("\nxref\n");
    QByteArray pointsPastTheEnd = sound;
    const qsizetype start = pointsPastTheEnd.lastIndexOf("startxref\n") + 10;
    pointsPastTheEnd.replace(start, pointsPastTheEnd.indexOf('\n', start) - start,
                             QByteArray::number(sound.size() * 2));
    QByteArray noPages = sound;
    noPages.replace("/Kids", "/Kidz");

    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"not a PDF file", "Conferência de Expedição\n"},
        {"cut inside its cross-reference", sound.left(table + 40)},
        {"cut before its trailer ends", sound.left(sound.lastIndexOf(">>"))},
        {"a cross-reference past the end", pointsPastTheEnd},
        {"no page list", noPages},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(path(u"damaged.pdf"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        try {
            engine::PdfObjectReader reader(file.fileName(), u"relatorio.pdf"_s);
            reader.pages();
            ADD_FAILURE() << "read";
        } catch (const engine::Error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"relatorio.pdf"_s)) << e.what();
        }
    }
}

} // namespace
