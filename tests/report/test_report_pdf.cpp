// The report as the printer gets it: `expedicao render --pdf` on a small
// plant, read back with pdftotext and pdffonts, its totals checked against
// sums taken straight from the database; and a job on a real printer queue.
#include "tests/PlantFixture.h"
#include "tests/report/ReportPlant.h"

#include "db/Query.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Packing list 905, order 1005: two invoices (5006 and 5007), box 18 with its
// entry lot and box 19 without one, and an observation longer than a hundred
// characters whose last words matter to the driver.
const char* const twoInvoicePlant = R"sql(
INSERT INTO "ZETRA_VEN.ROMANEIO" VALUES
  (905, '2025-01-03 00:00:00', 'DUP1N00', NULL, NULL, NULL, 1, 10);
INSERT INTO "ZETRA_VEN.PEDIDO" VALUES
  (1005, 905, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 500, 700, 1, 10, 50,
   'Carga com dois lotes de notas fiscais separados por cliente final, paletes numerados; conferir o lacre na chegada e avisar o cliente');
INSERT INTO "ZETRA_MAT.NOTA_SAIDA" VALUES (5006, 1005, 905), (5007, 1005, 905);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO" VALUES (6, 1005, 100);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO_LOTE" VALUES
  (18, 6, 100, '0000000000000180007', 11, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL),
  (19, 6, 100, '0000000000000190007', 4, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL);
INSERT INTO "ZETRA_PCP.LOTE_ENTRADA" (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, ID_ITEM_TABELA_PCP,
  SEQUENCIAL_PRODUTO, ORIGEM, DATA_IMPRESSA, DATA_ETIQUETA, DATA_ABATE, DATA_VALIDADE, PESO,
  PESO_PADRAO_REAL, TARA_TOTAL, QUANTIDADE) VALUES
  (88, 18, 52, 100, 'P', '2024-12-20 00:00:00', '2024-12-20 09:00:00', NULL, '2025-01-20 00:00:00', 11, 11, 0, 1);
)sql";

class ReportPdf : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        plant = new PlantFixture;
        plant->open()->executeNative(QString::fromUtf8(reportPlant) +
                                     QString::fromUtf8(twoInvoicePlant));
    }
    static void TearDownTestSuite() { delete plant; }

    // The command with the clerk's locale; the text of the PDF it writes.
    static QString pdfText(const QStringList& args)
    {
        const QString pdf = plant->dir.filePath(u"report.pdf"_s);
        QFile::remove(pdf);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LC_ALL"_s, u"pt_BR.UTF-8"_s);
        p.setProcessEnvironment(env);
        p.start(QString::fromUtf8(EXPEDICAO_COMMAND),
                QStringList{u"render"_s, u"--db"_s, plant->path, u"--pdf"_s, pdf} + args);
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    }

    // The same totals straight from the tables: weight, gross weight and
    // boxes of packing list \a packingList, formatted as the report prints
    // them.
    static QString totalsOf(int packingList)
    {
        const auto c = plant->open();
        db::Query q(*c);
        q.setSql(u"SELECT SUM(IPL.PESO) PESO,"
                 u" SUM(NVL(LE.TARA_TOTAL,0) + NVL(LE.PESO_PADRAO_REAL,IPL.PESO)) BRUTO,"
                 u" COUNT(*) CAIXAS"
                 u" FROM ZETRA_VEN.ITEM_PEDIDO_LOTE IPL, ZETRA_VEN.ITEM_PEDIDO IP,"
                 u" ZETRA_VEN.PEDIDO P, ZETRA_PCP.LOTE_ENTRADA LE"
                 u" WHERE IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"
                 u" AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"
                 u" AND LE.ID_ITEM_PEDIDO_LOTE(+) = IPL.ID_ITEM_PEDIDO_LOTE"
                 u" AND P.SEQUENCIAL_ROMANEIO = :ROM"_s);
        q.bind(u"ROM"_s, double(packingList));
        q.open();
        const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
        return brazil.toString(q.field(u"PESO"_s).toDouble(), 'f', 3) + u" "_s +
               brazil.toString(q.field(u"BRUTO"_s).toDouble(), 'f', 3) + u" "_s +
               q.field(u"CAIXAS"_s).toString();
    }

    // The rows `render --csv` writes for the same arguments.
    static QString csvText(const QStringList& args)
    {
        const QString csv = plant->dir.filePath(u"report.csv"_s);
        QFile::remove(csv);
        QProcess p;
        p.start(QString::fromUtf8(EXPEDICAO_COMMAND),
                QStringList{u"render"_s, u"--db"_s, plant->path, u"--csv"_s, csv} + args);
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QFile f(csv);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static inline PlantFixture* plant = nullptr;
};

// pdftotext lays columns out with runs of blanks; one blank reads the same.
QString squeezed(QString text)
{
    return text.replace(QRegularExpression(u"[ ]+"_s), u" "_s);
}

TEST_F(ReportPdf, AnalyticLayoutOnPaper)
{
    const QString text = squeezed(pdfText({u"--romaneio"_s, u"900"_s}));
    for (const QString& expected : {
             u"Conferência de Expedição - Analítico"_s,
             u"Romaneio: 900 - ABC1D23 - 03/01/2025"_s,
             u"Cliente: <Todas> Movimento:"_s,
             u"O.P.: <Todas> Unid. Fabril: <Todas>"_s,
             u"Cliente: 500 - Açougue Central Ltda Nota Fiscal: 5001"_s,
             u"Linha: 001 - Bovinos"_s,
             u"Total da Data Produção 10,500"_s,
             u"Total da Data Produção 20,250"_s,
             u"Total do Pedido: 30,750"_s,
             u"Linha: 010 - Suínos"_s,
             u"Fecha Prod. Lote Fecha Faena Origem"_s,
             u"15/12/2024 42 Fazenda Santa Rita"_s,
             u"Fecha vencimiento desde:. 15/01/2025 hasta: 01/02/2025"_s,
             u"BREVALTO - Software Usuário: CONFERENTE"_s,
             u"Pág. 1/1"_s,
         })
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
    // The grand totals are the database's own sums for the packing list.
    EXPECT_TRUE(text.contains(u"Total Geral: "_s + totalsOf(900) + u" "_s))
        << totalsOf(900).toStdString() << "\n"
        << text.toStdString();
    // Every text item in the Arial-compatible fonts, embedded.
    const QString fonts = run(u"pdffonts"_s, {plant->dir.filePath(u"report.pdf"_s)});
    EXPECT_TRUE(fonts.contains(u"LiberationSans-Bold "_s)) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(QRegularExpression(u"Identity-H +no "_s))) << fonts.toStdString();
}

// A scheduled report names its filters in the header as the window does when
// the clerk types the codes and leaves each field.
TEST_F(ReportPdf, FilterSummaryNamesTheCodes)
{
    const QString text = squeezed(
        pdfText({u"--romaneio"_s, u"900"_s, u"--pedido"_s, u"1001"_s, u"--cliente"_s, u"500"_s,
                 u"--agente"_s, u"700"_s, u"--regiao"_s, u"10"_s, u"--produto"_s, u"1001"_s}));
    for (const QString& expected : {
             u"Região: Norte"_s,
             u"Romaneio: 900 - ABC1D23 - 03/01/2025"_s,
             u"Pedido: 1001 Produção:"_s,
             u"Agente: Representações Silva"_s,
             u"Cliente: Açougue Central Ltda"_s,
             u"Produto: Picanha Resfriada"_s,
         })
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

// An order invoiced twice prints each of its boxes once under both invoices;
// a box without an entry lot counts in the synthetic totals with and without
// traceability; the order's observation prints whole.
TEST_F(ReportPdf, EveryBoxOnceWhateverTheInvoicesAndOptions)
{
    const QString total = u"Total Geral: "_s + totalsOf(905).section(u' ', 0, 1);
    const QString analytic =
        squeezed(pdfText({u"--romaneio"_s, u"905"_s, u"--observacao"_s}));
    EXPECT_EQ(analytic.count(u"0000000000000180007"_s), 1) << analytic.toStdString();
    EXPECT_EQ(analytic.count(u"0000000000000190007"_s), 1) << analytic.toStdString();
    EXPECT_TRUE(analytic.contains(u"Nota Fiscal: 5006, 5007"_s)) << analytic.toStdString();
    EXPECT_TRUE(analytic.contains(total)) << total.toStdString() << "\n" << analytic.toStdString();
    for (const QString& word : {u" lacre"_s, u" avisar"_s})
        EXPECT_TRUE(analytic.contains(word)) << word.toStdString() << "\n" << analytic.toStdString();

    for (const QStringList& options :
         {QStringList{u"--sintetico"_s}, QStringList{u"--sintetico"_s, u"--rastreabilidade"_s}}) {
        const QString synthetic = squeezed(pdfText(QStringList{u"--romaneio"_s, u"905"_s} + options));
        EXPECT_TRUE(synthetic.contains(total))
            << options.join(u' ').toStdString() << "\n" << synthetic.toStdString();
    }

    const QString csv = csvText({u"--romaneio"_s, u"905"_s});
    EXPECT_EQ(csv.count(u"0000000000000180007"_s), 1) << csv.toStdString();
    EXPECT_EQ(csv.count(u"0000000000000190007"_s), 1) << csv.toStdString();
    EXPECT_TRUE(csv.contains(u"5006, 5007"_s)) << csv.toStdString();
    EXPECT_TRUE(csv.contains(u"conferir o lacre na chegada e avisar o cliente"_s))
        << csv.toStdString();
}

// The slaughter-lot filter has its row in the filter summary of both layouts.
TEST_F(ReportPdf, FilterSummaryNamesTheSlaughterLot)
{
    for (const QStringList& options : {QStringList{}, QStringList{u"--sintetico"_s}}) {
        const QString text = squeezed(
            pdfText(QStringList{u"--romaneio"_s, u"900"_s, u"--lote"_s, u"42"_s} + options));
        EXPECT_TRUE(text.contains(u"Lote Abate: 42 - abate 01/12/2024 - Fazenda Santa Rita"_s))
            << options.join(u' ').toStdString() << "\n" << text.toStdString();
    }
}

// The packing list's observations, one line per order with or without one,
// between the grand totals and the slaughter lots.
TEST_F(ReportPdf, SyntheticLayoutWithThePackingListObservations)
{
    const QString text =
        squeezed(pdfText({u"--romaneio"_s, u"900"_s, u"--sintetico"_s, u"--observacao"_s}));
    EXPECT_TRUE(text.contains(u"Total Geral: "_s + totalsOf(900).section(u' ', 0, 1)))
        << text.toStdString();
    const qsizetype totals = text.indexOf(u"Total Geral:"_s);
    const qsizetype first = text.indexOf(u"Observação: (Pedido: 1001) entregar cedo\n"_s);
    const qsizetype second = text.indexOf(u"(Pedido: 1002)\n"_s);
    const qsizetype lots = text.indexOf(u"Fecha Prod."_s);
    EXPECT_LT(totals, first) << text.toStdString();
    EXPECT_LT(first, second);
    EXPECT_LT(second, lots);
}

// "--print" sends the report to the default printer: a CUPS queue of PDF
// files, started for this test and stopped by its process id.
TEST_F(ReportPdf, PrintsOnTheDefaultPrinterQueue)
{
    const QString cupsd = u"/usr/sbin/cupsd"_s;
    const QString ppd = u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s;
    if (!QFile::exists(cupsd) || !QFile::exists(ppd))
        GTEST_SKIP() << "CUPS and its PDF printer are not installed";
    if (run(u"lpstat"_s, {u"-r"_s}).contains(u"scheduler is running"_s))
        GTEST_SKIP() << "a CUPS scheduler already runs on this machine";
    QProcess scheduler;
    scheduler.start(cupsd, {u"-f"_s});
    ASSERT_TRUE(scheduler.waitForStarted());
    const qint64 pid = scheduler.processId();
    const auto stop = qScopeGuard([&] {
        ::kill(pid_t(pid), SIGTERM);
        scheduler.waitForFinished(10000);
    });

    for (int i = 0; i < 50 && !run(u"lpstat"_s, {u"-r"_s}).contains(u"scheduler is running"_s); ++i)
        QThread::msleep(100);
    run(u"lpadmin"_s, {u"-p"_s, u"PDF"_s, u"-v"_s, u"cups-pdf:/"_s, u"-P"_s, ppd, u"-E"_s});
    run(u"lpadmin"_s, {u"-d"_s, u"PDF"_s});
    const QDir out(QDir::homePath() + u"/PDF"_s);
    const QStringList before = out.entryList({u"*.pdf"_s}, QDir::Files);

    QProcess p;
    p.start(QString::fromUtf8(EXPEDICAO_COMMAND),
            {u"render"_s, u"--db"_s, plant->path, u"--romaneio"_s, u"900"_s, u"--print"_s});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    // The job is done when the queue is empty; the file is complete then.
    QStringList printed;
    for (int i = 0; i < 600; ++i) {
        QThread::msleep(100);
        printed = out.entryList({u"*.pdf"_s}, QDir::Files);
        for (const QString& old : before)
            printed.removeAll(old);
        if (!printed.isEmpty() && run(u"lpstat"_s, {u"-o"_s}).trimmed().isEmpty())
            break;
    }
    ASSERT_EQ(printed.size(), 1) << "no job reached " << out.path().toStdString();
    const QString file = out.filePath(printed.first());
    const auto remove = qScopeGuard([&] { QFile::remove(file); });
    // The queue's PDF is made anew from the print stream: its text is drawn
    // in re-encoded fonts, so the job is known by its name (the report's
    // title, whose accents the queue spells in its own way) and its page.
    const QString info = run(u"pdfinfo"_s, {file});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Title: +\\(?Confer.+Expedi.+Anal.+tico\\)?\n"_s)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages: +1\n"_s))) << info.toStdString();
}

} // namespace
