// `expedicao labels` and `expedicao scan` as the loading dock runs them: the
// labels printed, rasterised and decoded from their barcodes, fed back as
// scans; the discrepancies and their report; a station killed mid-load.
#include "tests/host/CommandRun.h"

#include "db/Connection.h"
#include "db/NativeStatement.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Returns the program's standard output, or text starting with "failed" when it can't start, runs
// past two minutes or exits non-zero. Failure travels in the returned string, so a caller must
// test that prefix or look for text an error would not contain.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return u"failed: "_s + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The scans a scanner would send for the labels in \a pdf: every page
// rasterised at 200 dpi, every barcode decoded with its symbology identifier.
std::vector<QByteArray> decode(const QString& pdf, const QString& folder)
{
    // EXPECT rather than ASSERT, since ASSERT's bare return does not compile in a function that
    // returns a value. After a failure the loop below finds no pages and the result is empty.
    EXPECT_FALSE(run(u"pdftoppm"_s, {u"-r"_s, u"200"_s, u"-gray"_s, u"-png"_s, pdf,
                                     folder + u"/page"_s})
                     .startsWith(u"failed"_s));
    std::vector<QByteArray> scans;
    // pdftoppm pads page numbers with zeros to one width, so sorting by name is sorting by page,
    // past page 9 too.
    for (const QString& page : QDir(folder).entryList({u"page-*.png"_s}, QDir::Files, QDir::Name)) {
        const QImage image =
            QImage(folder + u'/' + page).convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::Code128);
        hints.setTryRotate(false);
        // The view only points into the image's pixels, so the image must outlive the decoding.
        // QImage pads each row to a multiple of four bytes, hence the explicit row stride.
        const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                    ZXing::ImageFormat::Lum, int(image.bytesPerLine()));
        auto results = ZXing::ReadBarcodes(view, hints);
        // Top to bottom, as the labels are printed.
        std::sort(results.begin(), results.end(), [](const auto& a, const auto& b) {
            return a.position().topLeft().y < b.position().topLeft().y;
        });
        for (const ZXing::Result& r : results) {
            // bytesECI() puts the symbology identifier before the data, as a scanner set to send
            // it does, for instance "]C1" for GS1-128.
            const ZXing::ByteArray bytes = r.bytesECI();
            scans.emplace_back(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        }
        QFile::remove(folder + u'/' + page);
    }
    return scans;
}

// Hands back the path so that a call can stand inside an argument list. No lines gives an empty
// file, which the tests use to run a scan session that reads nothing.
QString write(const QString& path, const std::vector<QByteArray>& lines)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QByteArray& l : lines)
        f.write(l + "\r\n");
    return path;
}

// Keeps the lines with a two-character result code and a tab, such as "OK\t...", in scan order.
// Other output, like the totals, is dropped unless its third character is a tab.
QStringList resultLines(const QString& out)
{
    QStringList results;
    for (const QString& line : out.split(u'\n')) {
        if (line.size() > 3 && line[2] == u'\t')
            results << line;
    }
    return results;
}

// The plant is built once and shared, so scans stored by one test are still there for the next.
// Each test therefore loads a packing list of its own: index 0, 1 or 2.
class ScanCommand : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("EXPEDICAO_ROLE_PASSWORD", "senha-de-teste");
        dir = new QTemporaryDir;
        plant = dir->filePath(u"plant.db"_s);
        const CommandRun r = CommandRun::of({u"init-db"_s, plant, u"--boxes"_s, u"3000"_s});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        // Packing lists of a small truck's size, of companies by region and by team.
        auto c = db::Connection::openEmbedded(plant, u"CONFERENTE"_s);
        // COUNT(*) counts joined lot rows, not printed labels, so the number of labels is checked
        // again after decoding. The ordering makes the choice repeatable for the same plant.
        db::NativeStatement lists(
            *c, u"SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA FROM \"ZETRA_VEN.ROMANEIO\" R, \"ZETRA_VEN.PEDIDO\" P, "
                u"\"ZETRA_VEN.ITEM_PEDIDO\" IP, \"ZETRA_VEN.ITEM_PEDIDO_LOTE\" L "
                u"WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND IP.SEQUENCIAL_PEDIDO = "
                u"P.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
                u"GROUP BY R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA "
                u"HAVING COUNT(*) BETWEEN 8 AND 70 ORDER BY 1"_s);
        // Those with a few boxes the report lists (orders waiting for their
        // invoice are not among them) and the user may print.
        while (lists.next() && packingLists.size() < 3) {
            const QString n = QString::number(lists.value(0).toInt());
            const QString company = QString::number(lists.value(1).toInt());
            const QString pdf = dir->filePath(u"labels-%1.pdf"_s.arg(n));
            const CommandRun r = CommandRun::of({u"labels"_s, u"--db"_s, plant, u"--romaneio"_s, n,
                                                 u"--empresa"_s, company, u"--pdf"_s, pdf});
            QTemporaryDir pages;
            // A list that can't be printed is skipped, not failed; running out of candidates shows
            // in the size check after the loop.
            if (r.code != 0)
                continue;
            std::vector<QByteArray> scans = decode(pdf, pages.path());
            if (scans.size() >= 6) {
                // These three lists grow together and only here, so one index finds the number,
                // the company and the labels of the same packing list.
                packingLists << n;
                companies << company;
                decoded.push_back(std::move(scans));
            }
        }
        ASSERT_EQ(packingLists.size(), 3);
    }
    static void TearDownTestSuite() { delete dir; }

    // The decoded labels of packing list \a index.
    static std::vector<QByteArray> labelsOf(int index) { return decoded[std::size_t(index)]; }

    // Runs one whole scan session at the same station and date. Calls with the same index work on
    // the same stored check, so a later call can finish what an earlier one scanned.
    static CommandRun scan(int index, const QStringList& more)
    {
        return CommandRun::of(QStringList{u"scan"_s, u"--db"_s, plant, u"--romaneio"_s,
                                          packingLists[index], u"--empresa"_s, companies[index],
                                          u"--station"_s, u"DOCA-1"_s,
                                          u"--date"_s, u"28/06/2024"_s} +
                              more);
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline QString plant;
    static inline QStringList packingLists;
    static inline QStringList companies;
    static inline std::vector<std::vector<QByteArray>> decoded;
};

QString pdfText(const QString& pdf)
{
    return run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
}

} // namespace

TEST_F(ScanCommand, PrintedLabelsDecodedAndScannedAreEveryBoxOk)
{
    const std::vector<QByteArray> scans = labelsOf(0);
    ASSERT_GE(scans.size(), 6u);
    const QString input = write(dir->filePath(u"ok.txt"_s), scans);
    const QString pdf = dir->filePath(u"ok.pdf"_s);
    const CommandRun r = scan(0, {u"--input"_s, input, u"--finish"_s, {}, u"--pdf"_s, pdf});
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    const QStringList results = resultLines(r.out);
    EXPECT_EQ(results.size(), qsizetype(scans.size()));
    for (const QString& line : results)
        EXPECT_TRUE(line.startsWith(u"OK\t"_s)) << line.toStdString();
    EXPECT_TRUE(r.out.contains(u"0 faltando"_s)) << r.out.toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(u"Divergências de Carregamento"_s));
}

TEST_F(ScanCommand, ReportsExactlyTheDiscrepancies)
{
    std::vector<QByteArray> labels = labelsOf(1);
    const std::vector<QByteArray> stray = labelsOf(2);
    ASSERT_GE(labels.size(), 4u);
    // Takes the serial that follows the group separator and "21": from
    // "10L0815<GS>2124062200002854007" it keeps 24062200002854007. The literal is split because a
    // hex escape would otherwise swallow the digits after it.
    const QByteArray leftOut = labels[0].mid(labels[0].indexOf("\x1d" "21") + 3);
    // The weight of the third box, as if its label were printed from another scale.
    QByteArray reweighed = labels[3];
    // 3102 announces a net weight in kilograms with two decimals, in the six digits that follow.
    const qsizetype w = reweighed.indexOf("3102") + 4;
    // Adds 1.50 kg: 002115 (21.15 kg) becomes 002265. Padding back to six digits keeps the fields
    // behind it in place.
    reweighed.replace(w, 6, QByteArray::number(reweighed.mid(w, 6).toInt() + 150).rightJustified(6, '0'));
    // Leaves out labels[0], the missing box, so scans[i] is labels[i + 1] and scans[2] is the
    // reweighed labels[3].
    std::vector<QByteArray> scans(labels.begin() + 1, labels.end());
    scans[2] = reweighed;
    // This box was already scanned as scans[0], so its second reading is the doubled one.
    scans.push_back(labels[1]);
    scans.push_back(stray.front());
    scans.push_back("NAO E ETIQUETA");
    const QString input = write(dir->filePath(u"discrepancies.txt"_s), scans);

    const CommandRun r = scan(1, {u"--input"_s, input});
    EXPECT_EQ(r.code, 3) << r.err.toStdString();
    QStringList codes;
    for (const QString& line : resultLines(r.out))
        codes << line.left(2);
    // With 10 labels, 9 are scanned once and one of those is reweighed, leaving 8 OK.
    EXPECT_EQ(codes.count(u"OK"_s), qsizetype(labels.size()) - 2);
    EXPECT_EQ(codes.mid(codes.size() - 3), (QStringList{u"DU"_s, u"OL"_s, u"IL"_s}));
    EXPECT_EQ(codes[2], u"PE"_s);
    EXPECT_TRUE(r.out.contains(u"1 faltando"_s)) << r.out.toStdString();

    // Finishing with a box missing needs a reason; then the report lists each.
    EXPECT_EQ(scan(1, {u"--input"_s, write(dir->filePath(u"none.txt"_s), {}), u"--finish"_s, u" "_s}).code, 1);
    const QString pdf = dir->filePath(u"divergencias.pdf"_s);
    const QString csv = dir->filePath(u"divergencias.csv"_s);
    // Reads no new scan: the discrepancies reported here were all stored by the first run.
    const CommandRun done = scan(1, {u"--input"_s, dir->filePath(u"none.txt"_s), u"--finish"_s,
                                     u"Caixa avariada na câmara"_s, u"--pdf"_s, pdf, u"--csv"_s, csv});
    EXPECT_EQ(done.code, 3) << done.err.toStdString();
    const QString text = pdfText(pdf);
    for (const QString& expected :
         {u"Caixas faltando"_s, QString::fromLatin1(leftOut), u"Caixas lidas mais de uma vez"_s,
          u"Pesos divergentes"_s, u"Caixas que não são deste romaneio"_s, u"romaneio "_s + packingLists[2],
          u"Etiquetas desconhecidas ou ilegíveis"_s, u"Caixa avariada na câmara"_s, u"Motorista"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Five discrepancies were staged: one box each missing, doubled, reweighed and foreign, and
    // one unreadable label.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).count(u"\r\n"_s), 1 + 5 + 2);
}

TEST_F(ScanCommand, AStationKilledBetweenScansLosesNoCommittedScan)
{
    const std::vector<QByteArray> labels = labelsOf(2);
    QProcess station;
    // Started directly, without --input, because the test must feed it through standard input and
    // kill it while it still waits for scans.
    station.start(QString::fromUtf8(EXPEDICAO_COMMAND),
                  {u"scan"_s, u"--db"_s, plant, u"--romaneio"_s, packingLists[2], u"--empresa"_s,
                   companies[2], u"--station"_s,
                   u"DOCA-2"_s, u"--date"_s, u"28/06/2024"_s});
    ASSERT_TRUE(station.waitForStarted());
    station.write(labels[0] + "\n" + labels[1] + "\n");
    QByteArray out;
    // Waits for both answers before killing; a kill sent earlier could strike before the scans
    // were stored. A timeout ends the loop and the assertion below reports it.
    while (out.count('\n') < 2 && station.waitForReadyRead(60000))
        out += station.readAllStandardOutput();
    ASSERT_EQ(out.count('\n'), 2) << out.toStdString();
    // On Unix this is SIGKILL, so the station gets no chance to save or close anything on the way
    // out.
    station.kill();
    station.waitForFinished();

    // Runs as DOCA-1, so the check begun by DOCA-2 is resumed from another station: two stored
    // scans and this one make three.
    const CommandRun again = scan(2, {u"--input"_s, write(dir->filePath(u"third.txt"_s), {labels[2]})});
    EXPECT_TRUE(again.err.contains(u"retomada"_s)) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains(u"2 leitura(s)"_s)) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains(u"Total do romaneio: %1 esperada(s), 3 lida(s)"_s.arg(labels.size())))
        << again.out.toStdString();
}
