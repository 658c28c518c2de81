// `expedicao render`: the report run from the command line, its statements
// on standard output, its rows as CSV, its messages on standard error with
// the exit code, with no display.
#include "tests/PlantFixture.h"
#include "tests/report/ReportPlant.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the command as a child process against a plant built once for the suite, then checks its
// exit code, its two output streams and the files it writes. A test hands its options to render(),
// which puts the subcommand and the plant's database path before them; csv() goes through render()
// as well and returns the lines of the exported file. The tests share one plant and its folder, so
// output files of the same name are overwritten from run to run, and a test must know that its own
// run succeeded before it trusts what it reads there.
class Render : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        plant = new PlantFixture;
        plant->open()->executeNative(QString::fromUtf8(reportPlant));
    }
    static void TearDownTestSuite() { delete plant; }

    // Filled in the order code, out, err by the return of render(), so reordering the fields would
    // silently swap the two streams.
    struct Result
    {
        // Stays -1 when the process fails to start or to finish in time; since the tests expect 0,
        // 1 or 2, such a run fails any check of the code.
        int code = -1;
        QString out, err;
    };

    // The command as a scheduler runs it, with the role password of the plant
    // in its environment.
    static Result render(const QStringList& args,
                         const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        QProcess p;
        p.setProcessEnvironment(env);
        // The arguments go as a list with no shell between, so blanks, quotes and even a line
        // break inside a value reach the command unchanged.
        p.start(QString::fromUtf8(EXPEDICAO_COMMAND),
                QStringList{u"render"_s, u"--db"_s, plant->path} + args);
        // Two minutes. On a timeout the QProcess is destroyed on return, which kills the child,
        // and the caller gets the default Result.
        if (!p.waitForFinished(120000))
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // Returns the header as element 0 and the data after it, or an empty list when the file cannot
    // be opened.
    QStringList csv(const QStringList& args)
    {
        const QString out = plant->dir.filePath(u"out.csv"_s);
        // Each call uses the same file name; without this, a failed run would hand back the rows
        // of the call before.
        QFile::remove(out);
        const Result r = render(args + QStringList{u"--csv"_s, out});
        // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that returns a list.
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QFile f(out);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        // The text ends with a line break, so the split leaves an empty last element: "a\nb\n"
        // gives "a", "b" and "". A field holding a line break would count as two lines here.
        lines.removeLast();
        return lines;
    }

    // Valid only between SetUpTestSuite() and TearDownTestSuite(); static so that render() and
    // every test reach the same plant.
    static inline PlantFixture* plant = nullptr;
};

TEST_F(Render, SqlShowsBothStatementsWithTheirParameters)
{
    // Two filters are given so that the order of the conditions can be compared with the order of
    // the parameters listed after each statement.
    const Result r = render({u"--romaneio"_s, u"900"_s, u"--cliente"_s, u"501"_s, u"--sql"_s});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"-- Q_Expedicao\nSELECT  T.\"NUMERO_PEDIDO\"\n"_s));
    EXPECT_TRUE(r.out.contains(u"  AND PED.SEQUENCIAL_ROMANEIO = :SEQ_ROM\n"
                               u"  AND CLI.CODIGO_CLIENTE = :COD_CLI\n"
                               u") T\n"_s));
    // :EMPRESA is listed with 1 although the command line names no company.
    EXPECT_TRUE(r.out.contains(u"        , T.\"HORA_PRODUCAO\"\n"
                               u"-- :SEQ_ROM = 900\n"
                               u"-- :COD_CLI = 501\n"
                               u"-- :EMPRESA = 1\n"_s));
    // Compared to the last character, including the blanks that pad the GROUP BY lines and the
    // empty line at the end, so even a change of layout in this statement fails the test.
    EXPECT_TRUE(r.out.endsWith(u"-- Q_ResumoAbate\n"
                               u"SELECT v.data_impressa data_producao,\n"
                               u"       v.data_abate_lote_entrada data_abate,\n"
                               u"       v.numero_lote,\n"
                               u"       v.origem,\n"
                               u"       MIN(v.data_validade) OVER() menor_data_validade,\n"
                               u"       MAX(v.data_validade) OVER() maior_data_validade\n"
                               u"  FROM zetra_ven.v_lote_abate_romaneio v\n"
                               u" WHERE 1 = 1\n"
                               u"  AND V.SEQUENCIAL_ROMANEIO = :SEQ_ROM\n"
                               u"  AND V.CODIGO_CLIENTE = :COD_CLI\n"
                               u"  AND EXISTS (SELECT 1\n"
                               u"                FROM ZETRA_VEN.PEDIDO PED\n"
                               u"               WHERE PED.SEQUENCIAL_PEDIDO = V.SEQUENCIAL_PEDIDO\n"
                               u"                 AND PED.CODIGO_EMPRESA = :EMPRESA)\n"
                               u"  AND EXISTS (SELECT 1\n"
                               u"                FROM (SELECT VISUALIZAR_REGIOES FROM "
                               u"ZETRA_RH.FUNCIONARIO WHERE USERNAME = USER) FU\n"
                               u"               WHERE (((FU.VISUALIZAR_REGIOES = 0) AND EXISTS "
                               u"(SELECT 1\n"
                               u"                   FROM ZETRA_FIN.REGIAO_USUARIO RU\n"
                               u"                  WHERE RU.SEQUENCIAL_REGIAO_VENDA = "
                               u"V.SEQUENCIAL_REGIAO_VENDA\n"
                               u"                    AND RU.USUARIO = USER)) OR "
                               u"(FU.VISUALIZAR_REGIOES = 1)))\n"
                               u"  GROUP BY v.data_impressa,           \n"
                               u"           v.data_abate_lote_entrada, \n"
                               u"           v.numero_lote,             \n"
                               u"           v.origem,                  \n"
                               u"           v.data_validade            \n"
                               u"  ORDER BY v.numero_lote              \n"
                               u"-- :SEQ_ROM = 900\n"
                               u"-- :COD_CLI = 501\n"
                               u"-- :EMPRESA = 1\n\n"_s))
        << r.out.toStdString();
}

TEST_F(Render, CsvHoldsTheRowsTheTemplatePrints)
{
    const QStringList analytic = csv({u"--romaneio"_s, u"903"_s});
    ASSERT_EQ(analytic.size(), 2);
    EXPECT_EQ(analytic[0],
              u"NUMERO_PEDIDO,NUMERO_ROMANEIO,DATA_PEDIDO,DATA_FATURAMENTO,RAZAO_CLIENTE,CAIXA,"
              u"PRODUCAO,HORA_PRODUCAO,COD_PRODUTO,DESC_PRODUTO,QTDE_LOTE,MOVIMENTACAO,"
              u"CODIGO_LINHA,DESCRICAO_LINHA,Descrição_Agente,OBSERVACAO,PRATELEIRA,"
              u"TIPO_CLASSIFICACAO,CODIGO_CLIENTE,CODIGO_MOTORISTA,MOTORISTA,PLACA,"
              u"NUMERO_CONTAINER,CODIGO_AGENTE,QUANTIDADE,RASTREABILIDADE,ID_TABELA_PCP,"
              u"PESO_BRUTO,PESO,VALIDADE,NOTA_SAIDA"_s);
    // The observation holds a comma and double quotes, so the field is quoted and its inner quotes
    // doubled, while the single quotes of CX'17'07 stay bare. Empty columns leave adjacent commas,
    // the line code 001 keeps its zeros, and PESO is written 3.000 with a point.
    EXPECT_EQ(analytic[1],
              u"1004,903,10/12/2024 10:00:00,03/01/2025 12:00:00,Açougue Central Ltda,CX'17'07,"
              u"20/12/2024,09:00:00,1001,Picanha Resfriada,1,03/01/2025 09:00:00,001,Bovinos,"
              u"Representações Silva,\"frágil, \"\"empilhar\"\" pouco\",,CON,500,,,QTE1S00,-,700,1,"
              u",,3,3.000,20/01/2025,5004"_s);

    // The synthetic layout broken by order; a production order would force
    // the analytic one.
    const QStringList byOrder =
        csv({u"--romaneio"_s, u"900"_s, u"--sintetico"_s, u"--quebra"_s, u"pedido"_s});
    // The header and three rows.
    ASSERT_EQ(byOrder.size(), 4);
    EXPECT_TRUE(byOrder[0].endsWith(u",QUEBRA_REL,NOTA_SAIDA"_s)) << byOrder[0].toStdString();
    EXPECT_TRUE(byOrder[3].startsWith(u"1002,Costela Suína,010,Suínos,5.000,"_s))
        << byOrder[3].toStdString();
    const QStringList productionOrder = csv({u"--op"_s, u"5"_s, u"--sintetico"_s});
    ASSERT_EQ(productionOrder.size(), 2);
    // The commas on both sides match the whole column name, not a part of a longer one.
    EXPECT_TRUE(productionOrder[0].contains(u",CAIXA,"_s));
    EXPECT_TRUE(productionOrder[1].contains(u",0000000000000150007,"_s));
}

TEST_F(Render, MessagesGoToStandardErrorWithTheExitCode)
{
    // Code 2 goes with an option value of the wrong form, 1 with a refused filter or an empty
    // report; a bad item in --linhas also gives 1. The text in says is only a part of the message.
    // In the overflow case, 4294967297 is 2^32 + 1, which cut to 32 bits would become company 1.
    struct Case
    {
        QStringList args;
        int code;
        QString says;
        bool statement; // the report query was assembled and printed
    } cases[] = {
        {{u"--regiao"_s, u"10"_s}, 1, u"É Necessário escolher uma das opções!!!"_s, false},
        {{u"--romaneio"_s, u"902"_s},
         1,
         u"Atenção! O Romaneio ou Pedido não possui itens"_s,
         false},
        {{u"--producao"_s, u"10/05/2024,09/05/2024"_s},
         1,
         u"Data de Produção Inválida!!!"_s,
         false},
        {{u"--linhas"_s, u"3,x"_s}, 1, u"\"x\""_s, false},
        {{u"--producao"_s, u"10/05/2024,10/05/2024"_s},
         1,
         u"Não há nada para Imprimir ou Usuário sem permissões!"_s,
         true},
        // Without a filter the packing list is ticked, as in the window, and
        // needs its number.
        {{}, 1, u"Romaneio: informe um código ou desmarque o filtro."_s, false},
        // A negative production order narrows nothing, alone or beside others.
        {{u"--op"_s, u"-1"_s}, 1, u"informe um código ou desmarque o filtro."_s, false},
        {{u"--romaneio"_s, u"900"_s, u"--op"_s, u"-7"_s},
         1,
         u"informe um código ou desmarque o filtro."_s,
         false},
        {{u"--empresa"_s, u"9"_s}, 1, u"Empresa 9: o seu usuário não tem acesso a ela."_s, false},
        {{u"--producao"_s, u"10/05/2024"_s}, 2, u"--producao takes two values"_s, false},
        {{u"--romaneio"_s, u"9x"_s}, 2, u"--romaneio takes a whole number"_s, false},
        {{u"--quebra"_s, u"produto"_s}, 2, u"--quebra takes linha or pedido"_s, false},
        // Beyond 32 bits a company code would wrap round to another company.
        {{u"--empresa"_s, u"4294967297"_s}, 2, u"--empresa takes a company code"_s, false},
        {{u"--empresa"_s, u"9"_s, u"--language"_s, u"3"_s},
         1,
         u"Company 9: your user has no access to it."_s,
         false},
        {{u"--romaneio"_s, u"900"_s, u"--language"_s, u"4"_s}, 2, u"--language takes 1"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        // Every case names an output, otherwise the missing-output error tested after the loop
        // could hide the message expected here.
        const Result r = render(c.args + QStringList{u"--sql"_s});
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        // Compares two booleans, so a statement printed when none is expected fails as well as a
        // missing one. The empty one-day production range is the case that prints its query and
        // still exits with 1.
        EXPECT_EQ(r.out.startsWith(u"-- Q_Expedicao\n"_s), c.statement) << r.out.toStdString();
        EXPECT_FALSE(r.out.contains(u"-- Q_ResumoAbate"_s));
    }
    const Result noOutput = render({u"--romaneio"_s, u"900"_s});
    EXPECT_EQ(noOutput.code, 2);
    EXPECT_TRUE(noOutput.err.contains(u"needs an output"_s)) << noOutput.err.toStdString();
}

// A scheduler's job has no display and no platform chosen: the command needs
// neither, and links no widget library.
TEST_F(Render, PdfWithoutAnyDisplay)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    // The test run itself may have a platform set, which the child would inherit.
    env.remove(u"QT_QPA_PLATFORM"_s);
    const QString pdf = plant->dir.filePath(u"headless.pdf"_s);
    const Result r = render({u"--romaneio"_s, u"900"_s, u"--pdf"_s, pdf}, env);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");

    QProcess ldd;
    ldd.start(u"ldd"_s, {QString::fromUtf8(EXPEDICAO_COMMAND)});
    ASSERT_TRUE(ldd.waitForFinished());
    const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
    // Also proves that ldd listed something; on empty output the check for the widget library
    // below would pass without meaning.
    EXPECT_TRUE(libraries.contains(u"libQt6Gui"_s)) << libraries.toStdString();
    EXPECT_FALSE(libraries.contains(u"libQt6Widgets"_s)) << libraries.toStdString();
}

// The pages in the language the command names: captions, default title and
// page counter from the catalogs, numbers as that language writes them.
TEST_F(Render, PagesInTheChosenLanguage)
{
    const struct
    {
        // The counter stops at the slash so the number of pages does not matter. Languages 1 and 2
        // share it, and the title and total tell them apart.
        QString language, title, counter, total;
    } cases[] = {{u"1"_s, u"Conferência de Expedição - Analítico"_s, u"Pág. 1/"_s, u"Total Geral:"_s},
                 {u"2"_s, u"Conferencia de Expedición - Analítico"_s, u"Pág. 1/"_s,
                  u"Total General:"_s},
                 {u"3"_s, u"Shipping Check - Detailed"_s, u"Page 1/"_s, u"Grand Total:"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const QString pdf = plant->dir.filePath(u"language.pdf"_s);
        const Result r =
            render({u"--romaneio"_s, u"900"_s, u"--language"_s, c.language, u"--pdf"_s, pdf});
        // Must stop the test here: the file name is the same for each language, and a failed run
        // could leave the previous language's pages to be read.
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        QProcess text;
        text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        ASSERT_TRUE(text.waitForFinished(60000));
        const QString pages = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(pages.contains(c.title)) << pages.toStdString();
        EXPECT_TRUE(pages.contains(c.counter));
        EXPECT_TRUE(pages.contains(c.total));
    }
}

// A one-day range of production or invoicing dates takes that day whole, as
// the packing-date range always has: the orders were invoiced at noon.
TEST_F(Render, OneDayRangesTakeTheWholeDay)
{
    // Order 1004 was invoiced on 03/01/2025 at 12:00:00; an upper bound of 03/01/2025 00:00:00
    // would leave it out.
    const QStringList invoiced = csv({u"--faturamento"_s, u"03/01/2025,03/01/2025"_s});
    // Element 0 is the header, so more than one line means at least one row.
    ASSERT_GT(invoiced.size(), 1);
    EXPECT_TRUE(invoiced.filter(QRegularExpression(u"^1004,903,"_s)).size() == 1)
        << invoiced.join(u'\n').toStdString();
}

// A value with a line break stays on its own comment line of the listing.
TEST_F(Render, ListingKeepsEachValueOnItsLine)
{
    const Result r =
        render({u"--caixa"_s, u"CX1\nSELECT 1"_s, u"--sql"_s});
    // The break becomes CHR(10) joined with ||, so the listed value is still an SQL expression for
    // the same text.
    EXPECT_TRUE(r.out.contains(u"-- :CAIXA = 'CX1' || CHR(10) || 'SELECT 1'\n"_s))
        << r.out.toStdString();
    // With a raw break, the rest of the value would begin a line of its own, outside the comment,
    // and read as a statement. The report's own query starts with "SELECT  T." and does not match.
    for (const QString& line : r.out.split(u'\n'))
        EXPECT_FALSE(line.startsWith(u"SELECT 1"_s)) << r.out.toStdString();
}

} // namespace
