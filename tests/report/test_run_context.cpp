// The run reads its company itself: every caller gets the same report for a
// company of either order-entry mode and every login, the rows stay within
// the login's regions or teams, and one run reads one database state.
#include "tests/ReportRequests.h"
#include "tests/controls/GuiTestEnvironment.h"

#include "controls/TNumEdit.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "engine/Document.h"
#include "engine/PageItem.h"
#include "forms/ExceptionHandler.h"
#include "forms/MessageDialog.h"
#include "report/DateEdit.h"
#include "report/TF_RExpedicao.h"
#include "reportrun/ShippingCheckRun.h"
#include "server/PlantGenerator.h"
#include "server/ServerSession.h"
#include "session/TDataModule_Library.h"
#include "session/TDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString rolePassword = u"senha-do-teste-de-contexto"_s;

// The window with its messages and its output step recorded instead of shown.
class RecordingWindow : public report::TF_RExpedicao
{
public:
    QStringList messages;
    std::optional<report::Statement> sent;

    bool offers(int company)
    {
        return findChild<QComboBox*>(u"DBLookupComboBox1"_s)->findData(company) >= 0;
    }

protected:
    void message(forms::MessageDialog::Kind, const QString& text) override { messages << text; }
    void output(report::ShippingCheckRun& run, QObject*, bool) override
    {
        sent = *run.reportStatement();
    }
};

// The texts of a report's pages, in the order they are drawn.
QStringList texts(const engine::Document& document)
{
    QStringList out;
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const engine::PageItem& item : document.pageItems(page)) {
            if (item.kind == engine::PageItem::Kind::Text)
                out << item.text;
        }
    }
    return out;
}

// The grand total's caption and the figures drawn after it.
QStringList grandTotal(const QStringList& texts)
{
    const qsizetype at = texts.indexOf(u"Total Geral:"_s);
    return at < 0 ? QStringList() : texts.mid(at, 5);
}

struct Rendered
{
    int code = -1;
    QString out, err;
    std::vector<QStringList> csv; ///< the header, then one entry per row
};

// The records of a CSV file: quoted cells may hold commas, quotes and line
// breaks.
std::vector<QStringList> records(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                cell += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                cell += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << std::exchange(cell, QString());
        } else if (c == u'\n') {
            if (cell.endsWith(u'\r'))
                cell.chop(1);
            row << std::exchange(cell, QString());
            rows.push_back(std::exchange(row, QStringList()));
        } else {
            cell += c;
        }
    }
    return rows;
}

// One statement of `render --sql`, its lines as they were sent.
QStringList listed(const QString& out, const QString& name)
{
    const qsizetype start = out.indexOf(u"-- "_s + name + u'\n');
    if (start < 0)
        return {};
    QStringList lines = out.mid(start).split(u'\n');
    lines.removeFirst();
    QStringList statement;
    for (const QString& line : lines) {
        if (line.startsWith(u"-- :"_s))
            break;
        statement << line;
    }
    return statement;
}

class RunContext : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("EXPEDICAO_ROLE_PASSWORD", rolePassword.toUtf8());
        dir = new QTemporaryDir;
        path = dir->filePath(u"plant.db"_s);
        {
            auto c = db::Connection::createEmbedded(path, u"CONFERENTE"_s);
            server::PlantGenerator({6000, 11, rolePassword}).generate(*c);
            // Company 3 loses its parameter row (it then works by sales
            // region) and every login may work with it.
            c->executeNative(u"DELETE FROM \"ZETRA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 3;"
                             u"INSERT OR IGNORE INTO \"ZETRA.USUARIO_EMPRESA\" VALUES "
                             u"('REGIONAL', 3), ('VISITANTE', 3);"_s);
        }
        db::Connection::setEmbeddedServer(
            [](db::Connection& c) { sessions.push_back(server::ServerSession::attach(c)); });
    }
    static void TearDownTestSuite()
    {
        sessions.clear();
        delete dir;
    }
    void TearDown() override { logout(); }

    void login(const QString& user, int company)
    {
        logout();
        connection = db::Connection::openEmbedded(path, user);
        module = std::make_unique<session::TDataModule_Library>(dir->path());
        session::DataModule_Library = module.get();
        module->Database1().adopt(connection.get());
        db::Query q(*connection);
        q.setSql(u"BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(:e); END;"_s);
        q.bind(u"e"_s, double(company));
        q.execute();
    }
    void logout()
    {
        w.reset();
        if (module)
            module->Database1().adopt(nullptr);
        session::DataModule_Library = nullptr;
        module.reset();
        connection.reset();
    }

    static void native(const QString& sql)
    {
        db::Connection::openEmbedded(path, u"CONFERENTE"_s)->executeNative(sql);
    }

    static Rendered render(const QStringList& args)
    {
        const QString csv = dir->filePath(u"out.csv"_s);
        QFile::remove(csv);
        QProcess p;
        p.start(QString::fromUtf8(EXPEDICAO_COMMAND),
                QStringList{u"render"_s, u"--db"_s, path, u"--sql"_s, u"--csv"_s, csv} + args);
        if (!p.waitForFinished(300000))
            return {};
        Rendered r{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                   QString::fromUtf8(p.readAllStandardError()), {}};
        QFile f(csv);
        if (f.open(QIODevice::ReadOnly))
            r.csv = records(QString::fromUtf8(f.readAll()));
        return r;
    }

    // The orders of \a company that \a user may see: in region mode by the
    // user's flag and assigned regions, in team mode by the user's teams.
    static std::set<QString> visibleOrders(const QString& user, int company, bool regionMode)
    {
        auto c = db::Connection::openEmbedded(path, u"CONFERENTE"_s);
        report::Statement s;
        s.lines = {u"SELECT PED.SEQUENCIAL_PEDIDO FROM ZETRA_VEN.PEDIDO PED"_s,
                   u" WHERE PED.CODIGO_EMPRESA = :EMPRESA"_s};
        report::ReportQueryAssembly::appendPermission(s, regionMode, u"PED"_s);
        s.bind(u"EMPRESA"_s, double(company));
        // USER of the statement is the login asked about.
        auto as = db::Connection::openEmbedded(path, user);
        db::Query q(*as);
        s.applyTo(q);
        std::set<QString> orders;
        for (q.open(); !q.eof(); q.next())
            orders.insert(q.value(0).toString());
        return orders;
    }

    // The rows of \a statement for \a user, counted.
    static qint64 rowsFor(const QString& user, const report::Statement& statement)
    {
        auto c = db::Connection::openEmbedded(path, user);
        db::Query q(*c);
        statement.applyTo(q);
        qint64 rows = 0;
        for (q.open(); !q.eof(); q.next())
            ++rows;
        return rows;
    }

    // The recall's rows for a spreadsheet: one per product line of an order.
    static qint64 productLinesFor(const QString& user, const report::Statement& statement)
    {
        auto c = db::Connection::openEmbedded(path, user);
        db::Query q(*c);
        statement.applyTo(q);
        std::set<QString> lines;
        for (q.open(); !q.eof(); q.next())
            lines.insert(q.field(u"NUMERO_PEDIDO"_s).toString() + u'|' +
                         q.field(u"COD_PRODUTO"_s).toString());
        return qint64(lines.size());
    }

    // The lot whose meat reached the most orders of \a company.
    static qint64 widestLot(int company)
    {
        auto c = db::Connection::openEmbedded(path, u"CONFERENTE"_s);
        db::Query q(*c);
        q.setSql(u"SELECT LA.NUMERO_LOTE FROM ZETRA_PEC.LOTE_ABATE LA, ZETRA_PEC.REGISTRO_ABATE "
                 u"RA, ZETRA_PCP.QUARTEIO Q, ZETRA_PCP.LOTE_ENTRADA LE, "
                 u"ZETRA_VEN.ITEM_PEDIDO_LOTE IPL, ZETRA_VEN.ITEM_PEDIDO IP, ZETRA_VEN.PEDIDO PED "
                 u"WHERE RA.ID_LOTE_ABATE = LA.ID_LOTE_ABATE AND Q.ID_REGISTRO_ABATE = "
                 u"RA.ID_REGISTRO_ABATE AND LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA AND "
                 u"IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE AND IP.SEQUENCIAL_ITEM_PEDIDO "
                 u"= IPL.SEQUENCIAL_ITEM_PEDIDO AND PED.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO "
                 u"AND PED.CODIGO_EMPRESA = :E GROUP BY LA.NUMERO_LOTE "
                 u"ORDER BY COUNT(DISTINCT PED.SEQUENCIAL_PEDIDO) DESC, LA.NUMERO_LOTE"_s);
        q.bind(u"E"_s, double(company));
        q.open();
        return q.eof() ? 0 : q.value(0).toInt();
    }

    template <typename Control> Control* get(const QString& name)
    {
        auto* control = w->findChild<Control*>(name);
        if (!control)
            ADD_FAILURE() << "no control " << name.toStdString();
        return control;
    }

    // The window's request for \a request's filters, as a clerk sets them,
    // through its print action.
    void print(const report::ReportRequest& request)
    {
        w = std::make_unique<RecordingWindow>();
        ASSERT_TRUE(showActive(*w));
        auto* combo = get<QComboBox>(u"DBLookupComboBox1"_s);
        combo->setCurrentIndex(combo->findData(request.company.toInt()));
        get<QCheckBox>(u"cbRomaneio"_s)->setChecked(false);
        if (request.production.on) {
            get<QCheckBox>(u"cbProducao"_s)->setChecked(true);
            get<report::DateEdit>(u"VarnelDateTimeEdit1"_s)->setDateTime(request.production.from);
            get<report::DateEdit>(u"VarnelDateTimeEdit2"_s)->setDateTime(request.production.to);
        }
        if (request.slaughterLot.on) {
            get<QCheckBox>(u"cbLoteAbate"_s)->setChecked(true);
            get<controls::TNumEdit>(u"nEdit8"_s)->setValue(double(request.slaughterLot.code));
        }
        const int layout = int(request.layout);
        get<QRadioButton>(u"rgTipoImpressaoNovo_%1"_s.arg(layout))->setChecked(true);
        QTest::mouseClick(get<QToolButton>(u"B_Visualiza"_s), Qt::LeftButton);
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline QString path;
    static inline std::vector<std::shared_ptr<server::ServerSession>> sessions;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<session::TDataModule_Library> module;
    std::unique_ptr<RecordingWindow> w;
};

// Over companies of both modes (an "R", a NULL order-entry filter, an "E",
// and a company without the parameter row), the three logins and the three
// layouts: the window and `render` send the same statement, it is the text
// of the company's mode, and no row of the CSV is of an order outside the
// login's regions or teams.
TEST_F(RunContext, EveryCallerGetsTheReportOfTheCompanysMode)
{
    const struct
    {
        int company;
        const char16_t* filter; // the parameter row's value; nullptr: NULL
        bool regionMode;
    } companies[] = {
        {1, u"'R'", true},
        {1, nullptr, false},
        {2, u"'E'", false},
        {3, u"", true}, // no parameter row
    };
    const QDateTime from(QDate(2000, 1, 1), QTime(0, 0)), to(QDate(2099, 12, 31), QTime(0, 0));
    for (const auto& company : companies) {
        const QString filter = company.filter ? QString::fromUtf16(company.filter) : u"NULL"_s;
        if (company.company == 1)
            native(u"UPDATE \"ZETRA_VEN.PARAMETROS\" SET FILTRO_DIGITACAO_PEDIDO = %1 "
                   u"WHERE CODIGO_EMPRESA = 1;"_s.arg(filter));
        const qint64 lot = widestLot(company.company);
        for (const QString& user : {u"CONFERENTE"_s, u"REGIONAL"_s, u"VISITANTE"_s}) {
            const std::set<QString> visible =
                visibleOrders(user, company.company, company.regionMode);
            for (const auto layout : {report::Layout::Analitico, report::Layout::Sintetico,
                                      report::Layout::Recolhimento}) {
                SCOPED_TRACE("company " + std::to_string(company.company) + " filter " +
                             filter.toStdString() + " " + user.toStdString() + " layout " +
                             std::to_string(int(layout)));
                report::ReportRequest request;
                request.company = double(company.company);
                request.layout = layout;
                QStringList args = {u"--user"_s,    user,
                                    u"--empresa"_s, QString::number(company.company)};
                if (layout == report::Layout::Recolhimento) {
                    request.slaughterLot = {true, lot};
                    args << u"--recolhimento"_s << u"--lote"_s << QString::number(lot);
                } else {
                    request.production = {true, from, to};
                    args << u"--producao"_s << u"01/01/2000,31/12/2099"_s;
                    if (layout == report::Layout::Sintetico)
                        args << u"--sintetico"_s;
                }
                const Rendered r = render(args);

                login(user, company.company);
                print(request);
                if (!w->offers(company.company)) {
                    // The window lists only the user's companies: render
                    // refuses the others.
                    EXPECT_EQ(r.code, 1);
                    EXPECT_TRUE(r.err.startsWith(u"Empresa %1:"_s.arg(company.company)));
                    continue;
                }
                if (r.code != 0) {
                    EXPECT_EQ(r.code, 1) << r.err.toStdString();
                    EXPECT_FALSE(w->sent) << "the window printed what render refused";
                    EXPECT_EQ(w->messages.join(u'\n') + u'\n', r.err);
                    EXPECT_TRUE(r.csv.empty());
                    continue;
                }
                ASSERT_TRUE(w->sent) << w->messages.join(u'\n').toStdString();
                const bool recall = layout == report::Layout::Recolhimento;
                EXPECT_EQ(w->sent->lines.join(u'\n').toStdString(),
                          listed(r.out, recall ? u"Q_Recolhimento"_s : u"Q_Expedicao"_s)
                              .join(u'\n')
                              .toStdString());

                // The text of the company's mode, with its rows.
                const report::ReportRequest asRun = report::ShippingCheckRun::normalised(request);
                const report::Statement expected =
                    recall
                        ? report::ReportQueryAssembly::recallBoxes(asRun, company.regionMode)
                        : report::ReportQueryAssembly::reportStatement(asRun, company.regionMode);
                EXPECT_EQ(w->sent->lines.join(u'\n').toStdString(),
                          expected.lines.join(u'\n').toStdString());
                ASSERT_FALSE(r.csv.empty());
                EXPECT_EQ(qint64(r.csv.size()) - 1, recall ? productLinesFor(user, expected)
                                                           : rowsFor(user, expected));
                const qsizetype order = r.csv.front().indexOf(u"NUMERO_PEDIDO"_s);
                ASSERT_GE(order, 0);
                for (std::size_t i = 1; i < r.csv.size(); ++i) {
                    const QString number = r.csv[i].value(order);
                    EXPECT_TRUE(visible.count(number)) << "order " << number.toStdString();
                }
            }
        }
    }
}

// One render of a packing list sends each of its reads once.
TEST_F(RunContext, OnePackingListRunReadsEachThingOnce)
{
    login(u"REGIONAL"_s, 2);
    QStringList sent;
    connection->setStatementLog([&](const QString& sql) { sent << sql; });
    db::Query first(*connection);
    first.setSql(u"SELECT MIN(SEQUENCIAL_ROMANEIO) FROM ZETRA_VEN.PEDIDO WHERE CODIGO_EMPRESA = 2 "
                 u"AND ID_EQUIPE_VENDA IN (SELECT ID_EQUIPE_VENDA FROM "
                 u"ZETRA_VEN.EQUIPE_VENDA_USUARIO WHERE USERNAME = 'REGIONAL')"_s);
    first.open();
    const qint64 packingList = first.value(0).toInt();
    first.close();
    sent.clear();

    report::ShippingCheckRun run(*connection);
    const auto refused = run.prepare(requests::packingList(packingList, 2));
    ASSERT_FALSE(refused) << refused->text.toStdString();
    ASSERT_TRUE(run.layOut());
    run.release();
    connection->setStatementLog({});
    const std::set<QString> distinct(sent.begin(), sent.end());
    EXPECT_EQ(qsizetype(distinct.size()), sent.size()) << sent.join(u"\n\n").toStdString();
    EXPECT_LE(sent.size(), 11) << sent.join(u"\n\n").toStdString();
}

// Boxes moved from one order to another while a report read by spans is laid
// out: the run reads the state it started on, each box once, with its totals.
TEST_F(RunContext, ARunReadsTheStateItStartedOn)
{
    login(u"CONFERENTE"_s, 1);
    report::ReportRequest request;
    request.company = 1.0;
    request.movement = {true, QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                        QDateTime(QDate(2099, 12, 31), QTime(23, 59))};
    request.title = report::ShippingCheckRun::defaultTitle(request.layout);
    const auto lines = [&] {
        report::ShippingCheckRun run(*connection);
        const auto refused = run.prepare(request);
        EXPECT_FALSE(refused);
        return texts(*run.layOut());
    };
    const QStringList before = lines();
    const QStringList total = grandTotal(before);
    ASSERT_EQ(total.size(), 5);

    // The first order's boxes go to the company's last order, which a later
    // span reads.
    report::ShippingCheckRun run(*connection);
    ASSERT_FALSE(run.prepare(request));
    ASSERT_GT(run.request().company.toInt(), 0);
    native(u"UPDATE \"ZETRA_VEN.ITEM_PEDIDO_LOTE\" SET SEQUENCIAL_ITEM_PEDIDO = "
           u"(SELECT MAX(IP.SEQUENCIAL_ITEM_PEDIDO) FROM \"ZETRA_VEN.ITEM_PEDIDO\" IP JOIN "
           u"\"ZETRA_VEN.PEDIDO\" P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO WHERE "
           u"P.CODIGO_EMPRESA = 1) WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT "
           u"IP.SEQUENCIAL_ITEM_PEDIDO FROM \"ZETRA_VEN.ITEM_PEDIDO\" IP WHERE "
           u"IP.SEQUENCIAL_PEDIDO = (SELECT MIN(SEQUENCIAL_PEDIDO) FROM \"ZETRA_VEN.PEDIDO\" "
           u"WHERE CODIGO_EMPRESA = 1));"_s);
    const QStringList during = texts(*run.layOut());
    run.release();
    EXPECT_EQ(grandTotal(during), total);
    EXPECT_EQ(during.size(), before.size());
    // The next run reads the state after the move.
    EXPECT_NE(lines(), before);
}

// The PDF file written while the report is still being laid out (pages drawn
// on a second thread, the page count laid over them at the end) reads as the
// one drawn after the whole layout, in both layouts of a long report, and its
// last page counts itself.
TEST_F(RunContext, ThePdfDrawnDuringTheLayoutReadsAsTheOneDrawnAfterIt)
{
    login(u"CONFERENTE"_s, 1);
    for (const auto layout : {report::Layout::Analitico, report::Layout::Sintetico}) {
        SCOPED_TRACE("layout " + std::to_string(int(layout)));
        report::ReportRequest request;
        request.company = 1.0;
        request.layout = layout;
        request.movement = {true, QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                            QDateTime(QDate(2099, 12, 31), QTime(23, 59))};
        request.title = report::ShippingCheckRun::defaultTitle(layout);
        const QString pipelined = dir->filePath(u"pipelined.pdf"_s);
        const QString oneThread = dir->filePath(u"one-thread.pdf"_s);
        {
            report::ShippingCheckRun run(*connection);
            ASSERT_FALSE(run.prepare(request));
            ASSERT_TRUE(run.writePdf(pipelined));
        }
        int pages = 0;
        {
            report::ShippingCheckRun run(*connection);
            ASSERT_FALSE(run.prepare(request));
            const auto document = run.layOut();
            ASSERT_TRUE(document);
            pages = document->pageCount();
            ASSERT_TRUE(document->writePdf(oneThread));
        }
        ASSERT_GT(pages, 3);
        const auto text = [](const QString& file) {
            QProcess p;
            p.start(u"pdftotext"_s, {u"-layout"_s, file, u"-"_s});
            // The time of printing is each run's own.
            return p.waitForFinished(120000) && p.exitCode() == 0
                       ? QString::fromUtf8(p.readAllStandardOutput())
                             .replace(QRegularExpression(u"\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d"_s),
                                      u"dd/mm/yyyy hh:mm"_s)
                       : QString();
        };
        const QString expected = text(oneThread);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(text(pipelined).toStdString(), expected.toStdString());
        const QStringList sheets = expected.split(u'\f', Qt::SkipEmptyParts);
        ASSERT_EQ(sheets.size(), pages);
        EXPECT_TRUE(sheets.back().contains(u"Pág. %1/%1"_s.arg(pages))) << sheets.back().toStdString();
    }
}

} // namespace
