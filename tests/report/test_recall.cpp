// The recall of a slaughter lot: the lot filter and the recall list on a small
// hand-made plant, through the report run, the lookup and `expedicao render`.
#include "tests/controls/GuiTestEnvironment.h"
#include "tests/ModuleLogin.h"
#include "tests/report/RecallCompaniesPlant.h"
#include "tests/report/RecallPlant.h"
#include "tests/report/ReportPlant.h"

#include "db/Query.h"
#include "db/Rows.h"
#include "reportrun/FilterLookups.h"
#include "reportrun/ReportQueryAssembly.h"
#include "reportrun/ShippingCheckRun.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

// Compares the recall and the analytic report of one lot, row by row, with expected text. Each
// suite builds one plant database in SetUpTestSuite and its tests share it. The in-process tests
// log in first, prepare a run on that session's connection and flatten its rows into strings
// joined by "|". The render tests start the program on the same database path and read back its
// CSV, its error text or the text of its PDF. PrintTo stands outside the unnamed namespace because
// GoogleTest finds it through the namespace of QString; it makes failed comparisons readable.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Separates the two lots numbered 77 of the plant: this day is that of "Fazenda Recall", while the
// older one was slaughtered on 10/03/2023.
const QDate recallDay(2025, 1, 5);

// A cell as the list shows it: numbers without trailing zeros, dates as days.
QString cell(const db::Value& v)
{
    // Null is tested first, so a null and an empty text both become an empty cell.
    if (v.isNull())
        return {};
    if (v.type() == db::Value::Type::DateTime)
        return v.toDateTime().toString(u"dd/MM/yyyy"_s);
    // The default format keeps six significant digits: 22.500 gives "22.5" and 9.0 gives "9", but
    // 1234567 would give "1.23457e+06". Expected weights and counts must stay below that
    // precision.
    if (v.isNumber())
        return QString::number(v.toDouble());
    return v.toString();
}

// Starts from first(), so the query must already be open. A query without rows gives an empty
// list, and a null field leaves an empty place between two bars, which keeps the later cells in
// position.
QStringList rowsOf(db::Query& q, const QStringList& columns)
{
    QStringList rows;
    for (q.first(); !q.eof(); q.next()) {
        QStringList cells;
        for (const QString& c : columns)
            cells << cell(q.field(c));
        rows << cells.join(u'|');
    }
    return rows;
}

// The rows of a spreadsheet, \a columns of each joined by "|"; with
// \a boxes only the rows of boxes, else only those of product lines.
QStringList rowsOf(db::Rows& rows, const QStringList& columns, bool boxes = false)
{
    // Positions of the wanted columns, looked up by name once, so the order of cells follows the
    // caller's list and not that of the spreadsheet.
    std::vector<int> index;
    int box = -1;
    for (int i = 0; i < int(rows.columns().size()); ++i) {
        if (rows.columns()[std::size_t(i)].name == u"CAIXA"_s)
            box = i;
    }
    // An unknown column name fails the test, yet the loop goes on with column 0 so that the end
    // iterator is never used as a position.
    for (const QString& c : columns) {
        const auto& all = rows.columns();
        const auto it = std::find_if(all.begin(), all.end(),
                                     [&](const db::Column& column) { return column.name == c; });
        EXPECT_NE(it, all.end()) << c.toStdString();
        index.push_back(it == all.end() ? 0 : int(it - all.begin()));
    }
    QStringList out;
    for (rows.first(); !rows.eof(); rows.next()) {
        // CAIXA is filled in the rows of boxes and null in the product lines. With boxes false a
        // filled CAIXA is skipped; with boxes true a null one is.
        if (rows.value(box).isNull() == boxes)
            continue;
        QStringList cells;
        for (int i : index)
            cells << cell(rows.value(i));
        out << cells.join(u'|');
    }
    return out;
}

// The cells of the expected rows below follow this order; a column added or moved here must be
// moved in those strings too. In "...|2|22.5|23.5" the last three are CAIXAS, PESO and PESO_BRUTO.
const QStringList recallColumns = {u"CODIGO_CLIENTE"_s, u"RAZAO_CLIENTE"_s, u"LOCALIDADE"_s,
                                   u"NUMERO_PEDIDO"_s,  u"NOTAS_FISCAIS"_s, u"DATA_FATURAMENTO"_s,
                                   u"NUMERO_ROMANEIO"_s, u"PLACA"_s,        u"CAIXAS"_s,
                                   u"PESO"_s,           u"PESO_BRUTO"_s};

// Base of all suites here that need a database. The plant is static and shared by the tests of a
// suite, whereas the login belongs to the single test. Tests that use loggedIn.connection must
// call login() first.
class Recall : public ::testing::Test
{
protected:
    // Runs once per suite, and once more for a derived fixture that inherits it, so each suite
    // starts with a freshly built plant. The connection used for the scripts ends with this
    // function.
    static void SetUpTestSuite()
    {
        plant = new PlantFixture;
        auto c = plant->open();
        c->executeNative(QString::fromUtf8(reportPlant));
        c->executeNative(QString::fromUtf8(recallPlant));
    }
    static void TearDownTestSuite()
    {
        // The derived suites use the same static pointer, one suite after the other; it is cleared
        // so that none of them finds the deleted plant of the one before.
        delete plant;
        plant = nullptr;
    }
    // GoogleTest calls this even after a failed ASSERT, so a session does not outlive its test.
    void TearDown() override { loggedIn.logout(); }

    // A session of \a user on company 1, as the host leaves it.
    void login(const QString& user) { loggedIn.login(*plant, user); }

    // Builds the request most tests start from: company 1, the lot filter marked, and the default
    // title of the layout. Without a day the slaughter date stays null and the number alone
    // selects, which for 77 means two lots.
    static report::ReportRequest lot(qint64 number, QDate day = {},
                                     report::Layout layout = report::Layout::Recolhimento)
    {
        report::ReportRequest r;
        r.company = 1.0;
        r.layout = layout;
        // The first member marks the filter as set and the second is its number. So lot(0) is a
        // marked filter without a usable number, which is a different case from an unmarked one.
        r.slaughterLot = {true, qint64(number)};
        r.slaughterDate = day;
        r.title = report::ShippingCheckRun::defaultTitle(layout);
        return r;
    }

    static inline PlantFixture* plant = nullptr;
    ModuleLogin loggedIn;
};

// Every customer and order that received the lot, each box counted once
// (box 31 holds two carcasses of the lot, box 34 meat of two lots), with the
// weights of its boxes; the older lot of the same number only when no
// slaughter day narrows the number; a restricted user only his region's.
TEST_F(Recall, ListsEveryCustomerAndOrderOfTheLotOnce)
{
    // The recall of the day is the sum of alfa1, alfa2, beta and gama: 2 + 1 + 1 + 1 = 5 boxes,
    // 22.5 + 9 + 8 + 6 = 45.5 net and 23.5 + 9.5 + 8.5 + 6.5 = 48 gross. The render test looks for
    // the same totals on paper.
    const QString alfa1 = u"510|Casa de Carnes Alfa|Cuiabá/MT|1101|5101|08/01/2025|910|REC1A00|2|22.5|23.5"_s;
    const QString alfa2 = u"510|Casa de Carnes Alfa|Cuiabá/MT|1104|5104|09/01/2025|911|REC2B00|1|9|9.5"_s;
    // Received meat of the older lot 77 alone, so it appears just when no day is given. Its place
    // before Mercado Beta shows that customers are ordered by name, since by code 513 would come
    // last.
    const QString delta = u"513|Empório Delta|Belém/PA|1105|5105|09/01/2025|911|REC2B00|1|7|7.5"_s;
    const QString beta = u"511|Mercado Beta|Goiânia/GO|1102|5102|08/01/2025|910|REC1A00|1|8|8.5"_s;
    const QString gama = u"512|Restaurante Gama|Recife/PE|1103|5103|09/01/2025|911|REC2B00|1|6|6.5"_s;
    const QString lot2025 = u"77 - abate 05/01/2025 - Fazenda Recall"_s;
    const QString lot2023 = u"77 - abate 10/03/2023 - Fazenda Antiga"_s;
    const struct
    {
        const char* name;
        QString user;
        QDate day;
        // 0 leaves the customer filter unmarked.
        qint64 customer;
        QStringList rows;
        // One line per lot, the older slaughter first.
        QString lots;
        bool restricted;
    } cases[] = {
        {"the lot of the day", u"CONFERENTE"_s, recallDay, 0, {alfa1, alfa2, beta, gama}, lot2025,
         false},
        {"every lot of the number", u"CONFERENTE"_s, {}, 0, {alfa1, alfa2, delta, beta, gama},
         lot2023 + u'\n' + lot2025, false},
        {"with the customer filter", u"CONFERENTE"_s, recallDay, 510, {alfa1, alfa2}, lot2025,
         false},
        {"a user of region 10", u"REGIONAL"_s, recallDay, 0, {alfa1, alfa2}, lot2025, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The user changes from case to case, so the run is built after the login, on the
        // connection of the new session.
        login(c.user);
        report::ReportRequest request = lot(77, c.day);
        if (c.customer > 0)
            request.customer = {true, c.customer};
        report::ShippingCheckRun run(*loggedIn.connection);
        // prepare() returns a refusal, or nothing when the run is ready; its text is printed to
        // explain an unexpected one. The rows and the print state are read after this check.
        const auto refused = run.prepare(request);
        ASSERT_FALSE(refused) << refused->text.toStdString();
        EXPECT_EQ(rowsOf(run.spreadsheetRows(), recallColumns), c.rows);
        EXPECT_EQ(run.printTimeState().slaughterLots, c.lots);
        // The restriction text is empty for a user who sees the whole company, and must be filled
        // as soon as rows may be held back from him.
        EXPECT_EQ(run.printTimeState().restriction.isEmpty(), !c.restricted);
        // The lot is a bound value, never text of the statement.
        EXPECT_FALSE(run.reportStatement()->lines.join(u' ').contains(u"77"_s));
        EXPECT_EQ(run.reportStatement()->param(u"LOTE_ABATE"_s).toDouble(), 77);
    }
}

// The analytic report with the lot filter lists each box of the lot once,
// and its summary names every lot those boxes hold.
TEST_F(Recall, AnalyticReportKeepsEachBoxOnce)
{
    login(u"CONFERENTE"_s);
    report::ShippingCheckRun run(*loggedIn.connection);
    const auto refused = run.prepare(lot(77, recallDay, report::Layout::Analitico));
    ASSERT_FALSE(refused) << refused->text.toStdString();
    // Sorted here because this test is about which boxes appear, not about their order. A box
    // listed twice would still show, as the list keeps duplicates.
    QStringList boxes = rowsOf(run.rows(), {u"CAIXA"_s});
    boxes.sort();
    EXPECT_EQ(boxes, (QStringList{u"2501070000003101A"_s, u"2501070000003201A"_s,
                                  u"2501070000003301A"_s, u"2501070000003401A"_s,
                                  u"2501070000003501A"_s}));
    // Lot 43 appears although the filter asks for 77: the filter chooses the boxes, and the
    // summary then lists all the lots found in them. A set is enough, since the order and
    // repetition of the lots are not checked.
    const QStringList lots = rowsOf(run.lots(), {u"NUMERO_LOTE"_s});
    EXPECT_EQ(std::set<QString>(lots.begin(), lots.end()), (std::set<QString>{u"43"_s, u"77"_s}));
}

// Each case must be refused by prepare() before any row is read, with the exact message and with
// the lot filter as the field at fault, so that the caller can point the user to it.
TEST_F(Recall, RefusesWithoutALotItCanName)
{
    login(u"CONFERENTE"_s);
    report::ReportRequest noLot = lot(77);
    // Unmarks the filter that lot() had set. The packing list filter takes its place, to show that
    // another filter does not satisfy the recall layout.
    noLot.slaughterLot = {};
    noLot.packingList = {true, 910};
    const struct
    {
        const char* name;
        report::ReportRequest request;
        QString message;
    } cases[] = {
        {"recall without the lot filter", noLot,
         u"A impressão \"Recolhimento\" precisa do filtro \"Lote de Abate\": marque-o e informe "
         u"o lote a recolher."_s},
        {"no number", lot(0), u"Informe o número do Lote de Abate!!!"_s},
        {"an unknown number", lot(999), u"Não há Lote de Abate 999."_s},
        {"a day the number was not slaughtered", lot(77, QDate(2024, 1, 1)),
         u"Não há Lote de Abate 77 abatido em 01/01/2024."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report::ShippingCheckRun run(*loggedIn.connection);
        const auto refused = run.prepare(c.request);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->text, c.message);
        EXPECT_EQ(refused->field, report::Filter::SlaughterLot);
    }
}

// The lookup offers the lots that reached an order the user may see, newest
// first, with day and origin; the label tells lots of one number apart.
TEST_F(Recall, LookupAndLabelTellLotsOfOneNumberApart)
{
    // REGIONAL misses lot 78, which CONFERENTE sees, but both get the two lots numbered 77. The
    // expected lists run from the newest day to the oldest, so those two stand apart in them.
    const struct
    {
        QString user;
        QStringList lots;
    } cases[] = {
        {u"CONFERENTE"_s,
         {u"78|05/01/2025|Fazenda Sul"_s, u"77|05/01/2025|Fazenda Recall"_s,
          u"43|02/12/2024|Sítio Boa Vista"_s, u"42|01/12/2024|Fazenda Santa Rita"_s,
          u"77|10/03/2023|Fazenda Antiga"_s}},
        {u"REGIONAL"_s,
         {u"77|05/01/2025|Fazenda Recall"_s, u"43|02/12/2024|Sítio Boa Vista"_s,
          u"42|01/12/2024|Fazenda Santa Rita"_s, u"77|10/03/2023|Fazenda Antiga"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user.toStdString());
        login(c.user);
        report::LookupContext context;
        context.company = 1.0;
        // Must agree with the user who is logged in: 1 lets CONFERENTE see all regions, while 0
        // holds REGIONAL to his own.
        context.visualizarRegioes = c.user == u"CONFERENTE"_s ? 1.0 : 0.0;
        // The lookup yields a statement, not rows. It has to be applied to the query, text and
        // parameters, before the query is opened.
        const report::Statement s =
            report::FilterLookups::statement(report::FilterLookup::SlaughterLot, context);
        db::Query q(*loggedIn.connection);
        s.applyTo(q);
        q.open();
        EXPECT_EQ(rowsOf(q, {u"Lote"_s, u"Abate"_s, u"Origem"_s}), c.lots);
    }
    // Carries the company alone. The same context later gives another answer for VISITANTE, so the
    // rights come from the session of the connection passed in.
    report::LookupContext company1;
    company1.company = 1.0;
    db::Connection& c = *loggedIn.connection;
    // Still runs as REGIONAL, the last login of the loop. With two lots of one number the label
    // counts them and names the oldest first, the reverse of the lookup's order.
    EXPECT_EQ(report::FilterLookups::slaughterLotName(c, company1, 77, {}),
              u"2 lotes: 10/03/2023 - Fazenda Antiga; 05/01/2025 - Fazenda Recall"_s);
    // The day leaves one lot, so the label drops both the count and the other origin.
    EXPECT_EQ(report::FilterLookups::slaughterLotName(c, company1, 77, recallDay),
              u"05/01/2025 - Fazenda Recall"_s);
    EXPECT_EQ(report::FilterLookups::slaughterLotName(c, company1, 999, {}), QString());
    // A lot that reached no order the user may see reads like a missing one.
    login(u"VISITANTE"_s);
    // Takes the connection from loggedIn again instead of using c, which was bound before this
    // login.
    EXPECT_EQ(report::FilterLookups::slaughterLotName(*loggedIn.connection, company1, 77, {}),
              QString());
}

// In team mode only the user's teams are listed, and the list says so.
TEST(RecallStatement, FollowsTheTeamMode)
{
    // The statement is built from the request alone, so this test needs neither a plant nor a
    // login. Company 2 is the one in team mode; the date is left null on purpose, for the last
    // check.
    report::ReportRequest r;
    r.company = 2.0;
    r.layout = report::Layout::Recolhimento;
    r.slaughterLot = {true, 77};
    const QString text = report::ReportQueryAssembly::recallBoxes(r, false).lines.join(u'\n');
    EXPECT_TRUE(text.contains(u"WHERE EU.ID_EQUIPE_VENDA = PED.ID_EQUIPE_VENDA"_s));
    EXPECT_FALSE(text.contains(u"VISUALIZAR_REGIOES"_s));
    EXPECT_FALSE(text.contains(u"TRUNC(LA_LOTE.DATA_ABATE)"_s)) << "no day, no day condition";
}

// --- expedicao render ---------------------------------------------------------------

struct Result
{
    // Stays -1 when the program did not start or did not finish, which keeps such a run apart from
    // the exit codes 0, 1 and 2 the tests expect.
    int code = -1;
    QString out, err;
};

// Runs a program to its end and collects what it wrote. Both outputs are read as UTF-8 because the
// expected texts carry accents, as in "Cuiabá/MT".
Result command(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // False after two minutes, and also when the program cannot be started. The empty result then
    // has code -1 and no text, and the QProcess destructor ends a process that is still running.
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// These tests do not log in: the program runs as a process of its own, opens the plant by its path
// and is told the user on the command line where the user matters.
class RecallRender : public Recall
{
protected:
    static Result render(const QStringList& args)
    {
        return command(QString::fromUtf8(EXPEDICAO_COMMAND),
                       QStringList{u"render"_s, u"--db"_s, plant->path} + args);
    }

    // The text of the recall list of lot 77 of 05/01/2025 as \a user prints it.
    static QString recallPdf(const QString& user)
    {
        // Named after the user, so that recallPdfInfo() can find the same file later and two users
        // do not overwrite each other's.
        const QString pdf = plant->dir.filePath(user + u".pdf"_s);
        const Result r = render({u"--user"_s, user, u"--lote"_s, u"77"_s, u"--abate"_s,
                                 u"05/01/2025"_s, u"--recolhimento"_s, u"--pdf"_s, pdf});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        // With "-" pdftotext writes to standard output, and -layout keeps the cells of a printed
        // row on one line, which the search for the total line needs.
        return command(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).out;
    }
    // Reads the file that recallPdf() left for this user, so that call must come first.
    static QString recallPdfInfo(const QString& user)
    {
        return command(u"pdfinfo"_s, {plant->dir.filePath(user + u".pdf"_s)}).out;
    }
};

// The rows of the analytic report for the lot: exactly the orders that
// received it, each box once.
TEST_F(RecallRender, CsvListsExactlyTheOrdersOfTheLot)
{
    const QString out = plant->dir.filePath(u"lot.csv"_s);
    const Result r = render(
        {u"--lote"_s, u"77"_s, u"--abate"_s, u"05/01/2025"_s, u"--csv"_s, out});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after the last line break, and the header is taken off
    // next, so lines.size() counts data rows alone.
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList header = lines.takeFirst().trimmed().split(u',');
    // The columns are found by name, so a new column in the report does not disturb the test.
    // Plain splitting at commas relies on no cell before these two holding one.
    const qsizetype order = header.indexOf(u"NUMERO_PEDIDO"_s);
    const qsizetype box = header.indexOf(u"CAIXA"_s);
    ASSERT_GE(order, 0);
    ASSERT_GE(box, 0);
    // Sets drop repetitions, so order 1101 with its two boxes counts once: four orders for five
    // boxes. Five distinct boxes together with five lines prove that no box was repeated.
    std::set<QString> orders, boxes;
    for (const QString& line : lines) {
        const QStringList cells = line.trimmed().split(u',');
        orders.insert(cells.value(order));
        boxes.insert(cells.value(box));
    }
    EXPECT_EQ(orders, (std::set<QString>{u"1101"_s, u"1102"_s, u"1103"_s, u"1104"_s}));
    EXPECT_EQ(boxes.size(), 5u);
    EXPECT_EQ(lines.size(), 5) << "a box of the lot came out more than once";
}

// Checks the printed list from title to total line. The total must read 5 boxes, 45.5 net and 48
// gross, the sum of the four orders of the day; the pattern accepts a point or a comma before the
// decimals.
TEST_F(RecallRender, PdfNamesEveryCustomerAndTheLot)
{
    const QString text = recallPdf(u"CONFERENTE"_s);
    for (const QString& expected :
         {u"Recolhimento de Lote de Abate"_s, u"77 - abate 05/01/2025 - Fazenda Recall"_s,
          u"Casa de Carnes Alfa"_s, u"Cuiabá/MT"_s, u"Mercado Beta"_s, u"Goiânia/GO"_s,
          u"Restaurante Gama"_s, u"Recife/PE"_s, u"REC1A00"_s, u"5104"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // Boxes, net and gross weight of the five boxes, whatever the number locale.
    EXPECT_TRUE(text.contains(QRegularExpression(
        u"Total Geral:\\s+5\\s+45[.,]500\\s+48[.,]000"_s)))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"Empório Delta"_s)) << "the older lot 77 is not this one";
    // CONFERENTE sees all regions of company 1, so a line about a restriction would be false on
    // his list.
    EXPECT_FALSE(text.contains(u"Lista restrita às regiões"_s));
    // The file is known by the list's title and its maker, not the engine's.
    const QString info = recallPdfInfo(u"CONFERENTE"_s);
    // The line break at the end of the pattern makes the title end there; a longer title would not
    // match.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Title: +Recolhimento de Lote de Abate\n"_s)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Creator: +expedicao\n"_s))) << info.toStdString();
}

// Of the customers of the lot just Casa de Carnes Alfa lies in this user's region. The line about
// the restriction matters as much as the rows: without it a partial recall list would read like a
// complete one.
TEST_F(RecallRender, RestrictedUserSeesHisCustomersAndTheRestrictionLine)
{
    const QString text = recallPdf(u"REGIONAL"_s);
    EXPECT_TRUE(text.contains(u"Casa de Carnes Alfa"_s));
    EXPECT_TRUE(text.contains(u"Lista restrita às regiões de venda do usuário"_s));
    EXPECT_FALSE(text.contains(u"Mercado Beta"_s));
    EXPECT_FALSE(text.contains(u"Restaurante Gama"_s));
}

// Tells the two ways to fail apart by exit code. Options that are malformed or contradict each
// other end with 2; a well-formed command whose request the report refuses ends with 1.
TEST_F(RecallRender, BadOptionsAndAMissingLotAreRefused)
{
    const struct
    {
        QStringList args;
        int code;
        // A part of the error text is enough, so the wording around it may change.
        QString message;
    } cases[] = {
        {{u"--recolhimento"_s, u"--romaneio"_s, u"910"_s, u"--sql"_s}, 1,
         u"precisa do filtro \"Lote de Abate\""_s},
        {{u"--abate"_s, u"05/01/2025"_s, u"--sql"_s}, 2, u"give --lote N"_s},
        {{u"--lote"_s, u"77"_s, u"--abate"_s, u"5/1"_s, u"--sql"_s}, 2, u"DD/MM/YYYY"_s},
        {{u"--lote"_s, u"77"_s, u"--sintetico"_s, u"--recolhimento"_s, u"--sql"_s}, 2,
         u"choose one"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Result r = render(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
}

// --- a lot that reached three companies ---------------------------------------------

class RecallCompanies : public Recall
{
protected:
    // Hides the base function of the same name, so it has to call it: that creates the plant and
    // loads the first two scripts before the companies are added.
    static void SetUpTestSuite()
    {
        Recall::SetUpTestSuite();
        plant->open()->executeNative(QString::fromUtf8(recallCompaniesPlant));
    }

    // The recall of the day over all companies, with the observations of the orders. The company
    // stays 1 from lot(), and boxLevel adds the rows of single boxes to the product lines.
    static report::ReportRequest everyCompany(bool boxLevel = false)
    {
        report::ReportRequest r = lot(77, recallDay);
        r.allCompanies = true;
        r.boxLevel = boxLevel;
        r.orderObservations = true;
        return r;
    }
};

// One run lists every company the user may use, each with its name and
// inspection number and the user's rights in its own mode (company 1 by
// region, 2 and 3 by team); customers in the language's order ("Açougue"
// before "Atacadista"), every invoice of an order, "não faturado" without
// one, the country of a customer abroad; narrowed to one company, that one.
TEST_F(RecallCompanies, ListsEveryCompanyWithItsOwnRights)
{
    // Company and inspection number come first here, then the fields of the recall without the
    // invoice date, packing list and plate. Rows are ordered by company before customer name.
    const QString alfa1 = u"1|1234|510|Casa de Carnes Alfa|Cuiabá/MT|1101|5101|2|22.5|23.5"_s;
    const QString alfa2 = u"1|1234|510|Casa de Carnes Alfa|Cuiabá/MT|1104|5104|1|9|9.5"_s;
    const QString beta = u"1|1234|511|Mercado Beta|Goiânia/GO|1102|5102|1|8|8.5"_s;
    const QString gama = u"1|1234|512|Restaurante Gama|Recife/PE|1103|5103|1|6|6.5"_s;
    // Comes before Atacadista although its code 521 is higher, so the name decides. By plain
    // character codes "ç" would sort after "t" and the two would change places.
    const QString acougue = u"2|22|521|Açougue Bom Preço|Palmas/TO|1202|não faturado|1|6.5|7"_s;
    // One order with two invoices stays one row: both numbers share a cell, and its 2 boxes and
    // 22.5 are not doubled.
    const QString atacadista = u"2|22|520|Atacadista Norte|Manaus/AM|1201|5201, 5202|2|22.5|23.5"_s;
    const QString atacado = u"2|22|520|Atacadista Norte|Manaus/AM|1203|5203|1|9|9.5"_s;
    const QString oriental =
        u"3|33|530|Oriental Harbour Food Trading Ltd|Hong Kong - China|1301|5301|1|20|20.5"_s;
    const QString byRegion = u"Lista restrita às regiões de venda do usuário"_s;
    const QString byTeam = u"Lista restrita às equipes de venda do usuário"_s;
    const struct
    {
        const char* name;
        QString user;
        // Decides whether the company below narrows the run; the cases over all companies keep it
        // at 1 and still expect rows of 2 and 3.
        bool all;
        double company;
        QStringList rows;
        QStringList restrictions; // of companies 1 to 3 as covered
    } cases[] = {
        {"every company", u"CONFERENTE"_s, true, 1,
         {alfa1, alfa2, beta, gama, acougue, atacadista, atacado, oriental},
         {QString(), byTeam, byTeam}},
        {"every company of a restricted user", u"REGIONAL"_s, true, 1,
         {alfa1, alfa2, acougue, atacadista, oriental}, {byRegion, byTeam, byTeam}},
        {"one company", u"CONFERENTE"_s, false, 2, {acougue, atacadista, atacado}, {byTeam}},
        {"one company of a restricted user", u"REGIONAL"_s, false, 2, {acougue, atacadista},
         {byTeam}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        login(c.user);
        report::ReportRequest request = everyCompany();
        request.allCompanies = c.all;
        request.company = c.company;
        report::ShippingCheckRun run(*loggedIn.connection);
        const auto refused = run.prepare(request);
        ASSERT_FALSE(refused) << refused->text.toStdString();
        EXPECT_EQ(rowsOf(run.spreadsheetRows(),
                         {u"EMPRESA"_s, u"SIF"_s, u"CODIGO_CLIENTE"_s, u"RAZAO_CLIENTE"_s,
                          u"LOCALIDADE"_s, u"NUMERO_PEDIDO"_s, u"NOTAS_FISCAIS"_s, u"CAIXAS"_s,
                          u"PESO"_s, u"PESO_BRUTO"_s}),
                  c.rows);
        QStringList restrictions;
        // Companies numbered above 3 are left out of the comparison. The text is cut at the colon,
        // so the kind of restriction is compared and not the details behind it.
        for (const report::RunContext& company : run.context().covered) {
            if (company.company.toInt() <= 3)
                restrictions << company.restriction().section(u':', 0, 0);
        }
        EXPECT_EQ(restrictions, c.restrictions);
        const QString header = run.printTimeState().companies;
        // Company 2 is in the header in all four cases, either as one of many or as the one asked
        // for; the names of 1 and 3 may appear just when all companies are covered.
        for (const char16_t* name : {u"frigorífico ação ltda", u"Equipe Dois", u"Três"})
            EXPECT_EQ(header.contains(QString::fromUtf16(name)),
                      c.all || QString::fromUtf16(name) == u"Equipe Dois"_s)
                << header.toStdString();
    }
}

// Each order's boxes on the box level are exactly the boxes the analytic
// report filtered by the lot shows for that order, in every company; only
// an order without invoice, which the analytic report leaves out, is the
// recall's alone.
TEST_F(RecallCompanies, BoxLevelEqualsTheAnalyticReportsBoxes)
{
    // Works with a user who sees the whole of company 1, so that both reports are compared over as
    // many orders as possible.
    login(u"CONFERENTE"_s);
    report::ShippingCheckRun recall(*loggedIn.connection);
    ASSERT_FALSE(recall.prepare(everyCompany(true)));
    // Order number to its boxes, each as "CAIXA|PESO". The first cell of a row becomes the key and
    // the remainder the entry, so a box with a different weight counts as a difference.
    std::map<QString, QStringList> recalled;
    for (const QString& row : rowsOf(recall.spreadsheetRows(),
                                     {u"NUMERO_PEDIDO"_s, u"CAIXA"_s, u"PESO_CAIXA"_s}, true))
        recalled[row.section(u'|', 0, 0)] << row.section(u'|', 1);
    // The rows are already copied into the map, so the run can go before the analytic runs use the
    // same connection.
    recall.release();

    std::map<QString, QStringList> analytic;
    // The analytic requests name one company each, so three runs together cover what the recall
    // did in one.
    for (double company : {1.0, 2.0, 3.0}) {
        report::ReportRequest r = lot(77, recallDay, report::Layout::Analitico);
        r.company = company;
        report::ShippingCheckRun run(*loggedIn.connection);
        ASSERT_FALSE(run.prepare(r));
        for (const QString& row : rowsOf(run.rows(), {u"NUMERO_PEDIDO"_s, u"CAIXA"_s, u"PESO"_s}))
            analytic[row.section(u'|', 0, 0)] << row.section(u'|', 1);
    }
    // The orders with an invoice: 1101 to 1104, 1201, 1203 and 1301. Stopping here keeps the loop
    // below from passing on an empty map.
    ASSERT_EQ(analytic.size(), 7u);
    for (auto& [order, boxes] : analytic) {
        // Just the analytic side is sorted, so the comparison also requires the recall to list the
        // boxes of an order in ascending order.
        boxes.sort();
        EXPECT_EQ(recalled[order], boxes) << "order " << order.toStdString();
    }
    // Seven orders plus 1202, the one without an invoice. The size is read before the next line,
    // because operator[] would add a missing 1202 to the map.
    EXPECT_EQ(recalled.size(), analytic.size() + 1);
    EXPECT_EQ(recalled[u"1202"_s], QStringList{u"2501070000005301A|6.5"_s});
}

// The paper: every company with its inspection number, the rights' lines,
// the invoices, the boxes and the observation; narrowed, one company.
TEST_F(RecallCompanies, RenderCoversEveryCompanyUnlessOneIsNamed)
{
    // Hides the fixture's render() within this test, with fixed user, lot and day, and appends the
    // extra options. Both calls write the same PDF, so the text is taken out before the next call
    // replaces it.
    const auto render = [](const QStringList& args) {
        const QString pdf = plant->dir.filePath(u"companies.pdf"_s);
        const Result r = command(QString::fromUtf8(EXPEDICAO_COMMAND),
                                 QStringList{u"render"_s, u"--db"_s, plant->path, u"--user"_s,
                                             u"REGIONAL"_s, u"--recolhimento"_s, u"--lote"_s,
                                             u"77"_s, u"--abate"_s, u"05/01/2025"_s,
                                             u"--caixas"_s, u"--observacao"_s, u"--pdf"_s, pdf} +
                                     args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return command(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).out;
    };
    const QString all = render({});
    for (const QString& expected :
         {u"frigorífico ação ltda"_s, u"Equipe Dois"_s, u"Três"_s, u"SIF: 1234"_s,
          u"Lista restrita às regiões"_s, u"Lista restrita às equipes"_s, u"5201, 5202"_s,
          u"não faturado"_s, u"Hong Kong - China"_s, u"2501080000005201A"_s,
          u"porto de Santos"_s, u"Picanha Resfriada"_s, u"07/01/2025 a 08/01/2025"_s})
        EXPECT_TRUE(all.contains(expected)) << expected.toStdString() << "\n" << all.toStdString();
    EXPECT_LT(all.indexOf(u"Açougue Bom Preço"_s), all.indexOf(u"Atacadista Norte"_s));
    // The sum of REGIONAL's five orders: 2 + 1 + 1 + 2 + 1 = 7 boxes, 22.5 + 9 + 6.5 + 22.5 + 20 =
    // 80.5 net and 23.5 + 9.5 + 7 + 23.5 + 20.5 = 84 gross.
    EXPECT_TRUE(all.contains(QRegularExpression(u"Total Geral:\\s+7\\s+80[.,]500\\s+84[.,]000"_s)))
        << all.toStdString();
    // Without --empresa the recall covers all companies the user may use; naming company 2 must
    // remove the customers of 1 and 3.
    const QString one = render({u"--empresa"_s, u"2"_s});
    EXPECT_TRUE(one.contains(u"Atacadista Norte"_s));
    EXPECT_FALSE(one.contains(u"Casa de Carnes Alfa"_s));
    EXPECT_FALSE(one.contains(u"Oriental Harbour"_s));
}

} // namespace
