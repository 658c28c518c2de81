// The slaughter-lot summary on a generated plant names only the lots the
// report itself may show: the chosen company's orders in the regions the user
// may see, or of the teams the user belongs to. The statement without those
// conditions is run beside it to show what it used to give away.
#include "tests/controls/GuiTestEnvironment.h"

#include "db/Connection.h"
#include "report/DateEdit.h"
#include "server/PlantGenerator.h"
#include "db/Query.h"
#include "reportrun/ReportQueryAssembly.h"
#include "server/ServerSession.h"
#include "session/TDataModule_Library.h"
#include "session/TDatabase.h"
#include "report/TF_RExpedicao.h"
#include "forms/ExceptionHandler.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <iterator>
#include <set>

using namespace Qt::StringLiterals;

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QString rolePassword = u"senha-do-resumo-de-abate"_s;

// A value as both the window's queries and the view give it.
QString text(const db::Value& v)
{
    if (v.type() == db::Value::Type::DateTime)
        return v.toDateTime().toString(u"dd/MM/yyyy HH:mm:ss"_s);
    if (v.isNumber() && v.toDouble() == double(v.toInt()))
        return QString::number(v.toInt());
    return v.toString();
}

using Row = QHash<QString, QString>;

std::vector<Row> rowsOf(db::Query& q)
{
    std::vector<Row> rows;
    for (q.first(); !q.eof(); q.next()) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < int(q.columns().size()); ++i)
            row.insert(q.columns()[i].name.toUpper(), text(q.value(i)));
    }
    return rows;
}

std::vector<Row> run(db::Connection& c, const report::Statement& statement)
{
    db::Query q(c);
    statement.applyTo(q);
    q.open();
    return rowsOf(q);
}

// What a summary line shows of a lot: production date, slaughter date, lot
// number and origin.
QString lotLine(const Row& r, const QString& produced, const QString& slaughtered)
{
    return QStringList{r.value(produced), r.value(slaughtered), r.value(u"NUMERO_LOTE"_s),
                       r.value(u"ORIGEM"_s)}
        .join(u'|');
}

std::set<QString> summaryLots(const std::vector<Row>& summary)
{
    std::set<QString> lots;
    for (const Row& r : summary)
        lots.insert(lotLine(r, u"DATA_PRODUCAO"_s, u"DATA_ABATE"_s));
    return lots;
}

std::vector<QString> sorted(const std::vector<Row>& rows)
{
    std::vector<QString> lines;
    for (const Row& r : rows) {
        QStringList cells;
        for (auto it = r.begin(); it != r.end(); ++it)
            cells << it.key() + u'=' + it.value();
        cells.sort();
        lines.push_back(cells.join(u'|'));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// What \a a holds that \a b does not, for a failure's message.
std::string apart(const std::set<QString>& a, const std::set<QString>& b)
{
    QStringList only;
    for (const QString& x : a)
        if (!b.count(x))
            only << x;
    return only.join(u"; "_s).toStdString();
}

QDateTime dateTime(const QString& text)
{
    return QDateTime::fromString(text, u"dd/MM/yyyy HH:mm:ss"_s);
}

bool meets(const std::set<QString>& a, const std::set<QString>& b)
{
    return std::any_of(a.begin(), a.end(), [&](const QString& x) { return b.count(x) > 0; });
}

// The window with its messages and its output step recorded instead of shown.
class RecordingWindow : public report::TF_RExpedicao
{
public:
    std::vector<Row> boxes, summary;
    QStringList messages;

protected:
    void message(forms::MessageDialog::Kind, const QString& text) override { messages << text; }
    void output(report::ShippingCheckRun& run, QObject*, bool) override
    {
        boxes = rowsOf(run.rows());
        summary = rowsOf(run.lots());
    }
};

class SummaryPermission : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("EXPEDICAO_ROLE_PASSWORD", rolePassword.toUtf8());
        dir = new QTemporaryDir;
        path = dir->filePath(u"plant.db"_s);
        {
            auto c = db::Connection::createEmbedded(path, u"CONFERENTE"_s);
            server::PlantGenerator({20000, 13, rolePassword}).generate(*c);
        }
        db::Connection::setEmbeddedServer(
            [](db::Connection& c) { sessions.push_back(server::ServerSession::attach(c)); });
        // Every slaughter-lot row of the view with its order's company.
        auto c = db::Connection::openEmbedded(path, u"CONFERENTE"_s);
        db::Query q(*c);
        q.setSql(u"SELECT V.*, PED.CODIGO_EMPRESA FROM ZETRA_VEN.V_LOTE_ABATE_ROMANEIO V, "
                 u"ZETRA_VEN.PEDIDO PED WHERE PED.SEQUENCIAL_PEDIDO = V.SEQUENCIAL_PEDIDO"_s);
        q.open();
        viewRows = new std::vector<Row>(rowsOf(q));
    }
    static void TearDownTestSuite()
    {
        delete viewRows;
        sessions.clear();
        delete dir;
    }

    void SetUp() override
    {
        previous = forms::ExceptionHandler::install(
            [this](std::exception_ptr failure) { failures.push_back(failure); });
    }
    void TearDown() override
    {
        w.reset();
        session::DataModule_Library = nullptr;
        module.reset();
        forms::ExceptionHandler::install(previous);
        EXPECT_TRUE(failures.empty()) << "a handler failed";
    }

    // A session of \a user on \a company, as the host leaves it.
    void login(const QString& user, int company)
    {
        w.reset();
        session::DataModule_Library = nullptr;
        module.reset();
        connection = db::Connection::openEmbedded(path, user);
        module = std::make_unique<session::TDataModule_Library>(dir->path());
        session::DataModule_Library = module.get();
        module->Database1().adopt(connection.get());
        db::Query q(*connection);
        q.setSql(u"BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(:e); END;"_s);
        q.bind(u"e"_s, double(company));
        q.execute();
    }

    RecordingWindow& open()
    {
        w = std::make_unique<RecordingWindow>();
        EXPECT_TRUE(showActive(*w));
        return *w;
    }
    template <typename Control> Control* get(const QString& name)
    {
        auto* control = w->findChild<Control*>(name);
        if (!control)
            ADD_FAILURE() << "no control " << name.toStdString();
        return control;
    }
    void check(const QString& box, bool on)
    {
        auto* b = get<QCheckBox>(box);
        if (b->isChecked() != on)
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
    }
    void press() { QTest::mouseClick(get<QToolButton>(u"B_Visualiza"_s), Qt::LeftButton); }

    // The production dates of the plant's labels, first and last.
    static std::pair<QDateTime, QDateTime> productionDays()
    {
        QDateTime first, last;
        for (const Row& r : *viewRows) {
            const QDateTime d = dateTime(r.value(u"DATA_IMPRESSA"_s));
            first = first.isValid() ? std::min(first, d) : d;
            last = last.isValid() ? std::max(last, d) : d;
        }
        return {first, last};
    }

    // The summary as it was built before the company and the user's rights
    // held it: the base text, the filter lines and the tail.
    report::Statement unrestricted() const
    {
        report::Statement s;
        s.lines = report::ReportQueryAssembly::summaryBaseText();
        report::ReportQueryAssembly::appendSummaryFilters(s, w->currentFilters(), w->regionMode());
        report::ReportQueryAssembly::appendSummaryTail(s);
        return s;
    }

    QStringList userKeys(const QString& table, const QString& key, const QString& user) const
    {
        db::Query q(*connection);
        q.setSql(u"SELECT %1 FROM %2 WHERE %3 = :u"_s.arg(
            key, table, table.endsWith(u"REGIAO_USUARIO"_s) ? u"USUARIO"_s : u"USERNAME"_s));
        q.bind(u"u"_s, user);
        q.open();
        QStringList keys;
        for (; !q.eof(); q.next())
            keys << text(q.value(0));
        return keys;
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline QString path;
    static inline std::vector<Row>* viewRows = nullptr;
    static inline std::vector<std::shared_ptr<server::ServerSession>> sessions;

    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<session::TDataModule_Library> module;
    std::unique_ptr<RecordingWindow> w;
    std::vector<std::exception_ptr> failures;
    forms::ExceptionHandler::Handler previous;
};

// REGIONAL sees two regions of company 1 (region mode) and belongs to two
// teams of company 2 (team mode). The summary names the lots behind the boxes
// the report lists, and besides them only lots of the same company, regions
// or teams whose orders still wait for their invoice (the report lists only
// invoiced orders; the summary never did that for anybody).
TEST_F(SummaryPermission, RestrictedUserGetsOnlyTheLotsTheReportMayShow)
{
    const struct
    {
        int company;
        const char16_t* column; // the order's region or team in the view
        const char16_t* table;  // the user's regions or teams
    } cases[] = {
        {1, u"SEQUENCIAL_REGIAO_VENDA", u"ZETRA_FIN.REGIAO_USUARIO"},
        {2, u"ID_EQUIPE_VENDA", u"ZETRA_VEN.EQUIPE_VENDA_USUARIO"},
    };
    const auto [firstDay, lastDay] = productionDays();
    const QDateTime from = firstDay.addDays(1), to = lastDay;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        const QString column = QString::fromUtf16(c.column);
        login(u"REGIONAL"_s, c.company);
        const QStringList mine = userKeys(QString::fromUtf16(c.table), column, u"REGIONAL"_s);
        ASSERT_EQ(mine.size(), 2);
        open();
        check(u"cbRomaneio"_s, false);
        check(u"cbProducao"_s, true);
        get<report::DateEdit>(u"VarnelDateTimeEdit1"_s)->setDateTime(from);
        get<report::DateEdit>(u"VarnelDateTimeEdit2"_s)->setDateTime(to);
        press();
        ASSERT_FALSE(w->boxes.empty()) << w->messages.join(u"; "_s).toStdString();
        ASSERT_FALSE(w->summary.empty());

        // The boxes listed, by order and box as printed; a hindquarter's box
        // prints as its first 15 characters and the digit 1.
        std::set<QString> listed;
        for (const Row& r : w->boxes)
            listed.insert(r.value(u"NUMERO_PEDIDO"_s) + u'|' + r.value(u"CAIXA"_s));
        std::set<QString> behindListed, mayShow, awaitingInvoice, otherRegionOrTeam, otherCompany;
        QDateTime earliest, latest;
        for (const Row& v : *viewRows) {
            const QString order = v.value(u"SEQUENCIAL_PEDIDO"_s) + u'|';
            const QString box = v.value(u"NUMERO_CAIXA"_s);
            const QString lot = lotLine(v, u"DATA_IMPRESSA"_s, u"DATA_ABATE_LOTE_ENTRADA"_s);
            if (listed.count(order + box) || listed.count(order + box.left(15) + u'1'))
                behindListed.insert(lot);
            const QDateTime printed = dateTime(v.value(u"DATA_IMPRESSA"_s));
            if (printed < from || printed > to)
                continue;
            if (v.value(u"CODIGO_EMPRESA"_s) != QString::number(c.company)) {
                otherCompany.insert(lot);
            } else if (!mine.contains(v.value(column))) {
                otherRegionOrTeam.insert(lot);
            } else {
                mayShow.insert(lot);
                if (v.value(u"DATA_FATURAMENTO"_s).isEmpty())
                    awaitingInvoice.insert(lot);
                const QDateTime expiry = dateTime(v.value(u"DATA_VALIDADE"_s));
                earliest = earliest.isValid() ? std::min(earliest, expiry) : expiry;
                latest = latest.isValid() ? std::max(latest, expiry) : expiry;
            }
        }
        const std::set<QString> shown = summaryLots(w->summary);
        EXPECT_EQ(shown, mayShow) << "shown only: " << apart(shown, mayShow)
                                  << "\nnot shown: " << apart(mayShow, shown);
        EXPECT_EQ(apart(behindListed, shown), "") << "lots of listed boxes missing";
        std::set<QString> unlisted;
        std::set_difference(shown.begin(), shown.end(), behindListed.begin(), behindListed.end(),
                            std::inserter(unlisted, unlisted.end()));
        EXPECT_EQ(apart(unlisted, awaitingInvoice), "") << "lots of no box the report may show";
        EXPECT_EQ(dateTime(w->summary.front().value(u"MENOR_DATA_VALIDADE"_s)), earliest);
        EXPECT_EQ(dateTime(w->summary.front().value(u"MAIOR_DATA_VALIDADE"_s)), latest);

        // The same filters without the company and the user's rights named
        // lots that only other regions or teams, and other companies, shipped.
        const std::set<QString> before = summaryLots(run(*connection, unrestricted()));
        EXPECT_EQ(apart(shown, before), "");
        for (const QString& lot : mayShow) {
            otherRegionOrTeam.erase(lot);
            otherCompany.erase(lot);
        }
        EXPECT_TRUE(meets(before, otherRegionOrTeam)) << "no lot of another region or team";
        EXPECT_TRUE(meets(before, otherCompany)) << "no lot of another company";
    }
}

// CONFERENTE sees every region and belongs to every team: by one packing list
// the summary is what it always was, line for line.
TEST_F(SummaryPermission, UserWhoSeesEverythingGetsTheSummaryAsBefore)
{
    for (int company : {1, 2}) {
        SCOPED_TRACE(company);
        login(u"CONFERENTE"_s, company);
        db::Query busiest(*connection);
        busiest.setSql(u"SELECT PED.SEQUENCIAL_ROMANEIO FROM ZETRA_VEN.V_LOTE_ABATE_ROMANEIO V, "
                       u"ZETRA_VEN.PEDIDO PED WHERE PED.SEQUENCIAL_PEDIDO = V.SEQUENCIAL_PEDIDO "
                       u"AND PED.CODIGO_EMPRESA = :e AND PED.SEQUENCIAL_ROMANEIO IS NOT NULL "
                       u"GROUP BY PED.SEQUENCIAL_ROMANEIO ORDER BY COUNT(*) DESC"_s);
        busiest.bind(u"e"_s, double(company));
        busiest.open();
        ASSERT_FALSE(busiest.eof());
        open();
        auto* packingList = get<QLineEdit>(u"nEdit1"_s);
        packingList->setFocus();
        packingList->selectAll();
        QTest::keyClicks(packingList, text(busiest.value(0)));
        press();
        ASSERT_FALSE(w->summary.empty()) << w->messages.join(u"; "_s).toStdString();
        EXPECT_EQ(sorted(w->summary), sorted(run(*connection, unrestricted())));
    }
}

// VISITANTE has no employee row: no region can be seen, so no lot.
TEST_F(SummaryPermission, UserWithoutAnEmployeeRowSeesNoLot)
{
    login(u"VISITANTE"_s, 1);
    const auto [first, last] = productionDays();
    report::ReportRequest f;
    f.company = 1.0;
    f.production = {true, first, last};
    report::Statement before;
    before.lines = report::ReportQueryAssembly::summaryBaseText();
    report::ReportQueryAssembly::appendSummaryFilters(before, f, true);
    report::Statement now = before;
    report::ReportQueryAssembly::appendSummaryPermission(now, f, true);
    report::ReportQueryAssembly::appendSummaryTail(before);
    report::ReportQueryAssembly::appendSummaryTail(now);
    EXPECT_FALSE(run(*connection, before).empty());
    EXPECT_TRUE(run(*connection, now).empty());
}

} // namespace
