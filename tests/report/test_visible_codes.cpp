// A code the user may not see reads exactly like a code that does not exist:
// the name beside a code field, the shipped-items check and the refusal of
// the print action, in the window's run and in `expedicao render`, keep to
// the company and to the user's regions or teams, as the report does.
#include "tests/controls/GuiTestEnvironment.h"

#include "tests/ModuleLogin.h"
#include "tests/report/ReportPlant.h"

#include "db/Query.h"
#include "reportrun/FilterLookups.h"
#include "reportrun/ReportStatements.h"
#include "reportrun/ShippingCheckRun.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using report::FilterLookup;
using report::FilterLookups;

// Beside the report's plant: region 20 "Sul" with packing list 906 and order
// 1007 of customer 503 and agent 703, which only orders of region 20 name;
// REGIONAL sees region 10 only (flag 0) and belongs to team 51 of company 2,
// whose order 2003 is the team's; VISITANTE may use company 1 but has no
// employee row, so it sees no region at all.
const char* const visibilityPlant = R"sql(
INSERT INTO "ZETRA.USUARIO_EMPRESA" VALUES ('REGIONAL', 1), ('REGIONAL', 2), ('VISITANTE', 1);
INSERT INTO "ZETRA_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_REGIOES) VALUES
  (2, 'Regional', 'REGIONAL', 0);
INSERT INTO "ZETRA_FIN.REGIAO_VENDA" VALUES (20, 'Sul');
INSERT INTO "ZETRA_FIN.REGIAO_USUARIO" VALUES (10, 'REGIONAL');
INSERT INTO "ZETRA_VEN.EQUIPE_VENDA" VALUES (51, 'Equipe Atacado');
INSERT INTO "ZETRA_VEN.EQUIPE_VENDA_USUARIO" VALUES (51, 'REGIONAL');
INSERT INTO "ZETRA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF) VALUES (503, 'Empório do Sul', 'Pelotas', 'RS');
INSERT INTO "ZETRA_FIN.REPRESENTANTE" VALUES (703, 'Agente do Sul');
INSERT INTO "ZETRA_VEN.ROMANEIO" VALUES
  (905, '2025-01-04 00:00:00', 'EQP3B00', 'L-5', NULL, NULL, 2, 10),
  (906, '2025-01-04 00:00:00', 'SUL1A00', 'L-6', NULL, NULL, 1, 20);
INSERT INTO "ZETRA_VEN.PEDIDO" VALUES
  (1007, 906, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 503, 703, 1, 20, 50, NULL),
  (2003, 905, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 501, 700, 2, 10, 51, NULL);
INSERT INTO "ZETRA_MAT.NOTA_SAIDA" VALUES (5007, 1007, 906), (5008, 2003, 905);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO" VALUES (7, 1007, 101), (9, 2003, 100);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO_LOTE" VALUES
  (19, 7, 101, '0000000000000190007', 4, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL),
  (21, 9, 100, '0000000000000210007', 4, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL);
)sql";

class VisibleCodes : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        plant = new PlantFixture;
        const auto c = plant->open();
        c->executeNative(QString::fromUtf8(reportPlant));
        c->executeNative(QString::fromUtf8(visibilityPlant));
        server::ServerSchema::grantRole(*c, u"VISITANTE"_s, u"ZETRA_USER"_s,
                                        QString::fromLatin1(PlantFixture::rolePassword));
    }
    static void TearDownTestSuite()
    {
        delete plant;
        plant = nullptr;
    }
    void TearDown() override { loggedIn.logout(); }

    // A session of \a user, as the host leaves it.
    void login(const QString& user) { loggedIn.login(*plant, user); }

    // What the window's lookups read for \a user: the company, the mode and
    // the user's flag for every region.
    static report::LookupContext context(const QString& user, int company)
    {
        report::LookupContext c;
        c.company = double(company);
        c.regionMode = company == 1;
        if (user == u"CONFERENTE"_s)
            c.visualizarRegioes = qint64(1);
        else if (user == u"REGIONAL"_s)
            c.visualizarRegioes = qint64(0);
        return c;
    }

    static inline PlantFixture* plant = nullptr;
    ModuleLogin loggedIn;
};

// The label beside each code field: the name for a code the user may see,
// nothing for one of another company, region or team, as for no such code.
TEST_F(VisibleCodes, NameChecksNameOnlyWhatTheUserMaySee)
{
    const struct
    {
        const char16_t* user;
        int company;
        FilterLookup lookup;
        qint64 code;
        bool named;
    } cases[] = {
        {u"CONFERENTE", 1, FilterLookup::Customer, 503, true},
        {u"REGIONAL", 1, FilterLookup::Customer, 503, false}, // only region 20 orders
        {u"REGIONAL", 1, FilterLookup::Customer, 500, true},
        {u"VISITANTE", 1, FilterLookup::Customer, 500, false},
        {u"REGIONAL", 1, FilterLookup::Customer, 599, false}, // no such customer
        {u"CONFERENTE", 1, FilterLookup::Agent, 703, true},
        {u"REGIONAL", 1, FilterLookup::Agent, 703, false},
        {u"CONFERENTE", 1, FilterLookup::PackingList, 906, true},
        {u"REGIONAL", 1, FilterLookup::PackingList, 906, false},   // its plate stays unsaid
        {u"CONFERENTE", 1, FilterLookup::PackingList, 904, false}, // company 2's
        {u"CONFERENTE", 1, FilterLookup::Order, 1007, true},
        {u"REGIONAL", 1, FilterLookup::Order, 1007, false}, // its region stays unsaid
        {u"REGIONAL", 1, FilterLookup::Order, 1001, true},
        {u"VISITANTE", 1, FilterLookup::Order, 1001, false},
        {u"CONFERENTE", 1, FilterLookup::Region, 20, true},
        {u"REGIONAL", 1, FilterLookup::Region, 20, false},
        {u"REGIONAL", 2, FilterLookup::Order, 2003, true},  // team 51
        {u"REGIONAL", 2, FilterLookup::Order, 2001, false}, // team 50
        {u"REGIONAL", 2, FilterLookup::Customer, 501, true},
        {u"REGIONAL", 2, FilterLookup::Customer, 500, false},
    };
    for (const auto& c : cases) {
        const QString user = QString::fromUtf16(c.user);
        SCOPED_TRACE(user.toStdString() + " company " + std::to_string(c.company) + " lookup " +
                     std::to_string(int(c.lookup)) + " code " + std::to_string(c.code));
        login(user);
        const QString name = FilterLookups::lookupName(*loggedIn.connection, c.lookup,
                                                       context(user, c.company), c.code);
        EXPECT_EQ(!name.isEmpty(), c.named) << name.toStdString();
    }
}

// The shipped-items check answers for the orders the report would list:
// another company's packing list, or one outside the user's regions, has
// none, like a packing list that does not exist.
TEST_F(VisibleCodes, ShippedItemsOnlyInTheUsersOrders)
{
    const struct
    {
        const char16_t* user;
        int company;
        double packingList, order;
        bool found;
    } cases[] = {
        {u"CONFERENTE", 1, 906, 0, true},  {u"REGIONAL", 1, 906, 0, false},
        {u"REGIONAL", 1, 900, 0, true},    {u"VISITANTE", 1, 900, 0, false},
        {u"CONFERENTE", 1, 904, 0, false}, {u"CONFERENTE", 2, 904, 0, true},
        {u"REGIONAL", 2, 0, 2003, true},   {u"REGIONAL", 2, 0, 2001, false},
        {u"CONFERENTE", 1, 999, 0, false},
    };
    for (const auto& c : cases) {
        const QString user = QString::fromUtf16(c.user);
        SCOPED_TRACE(user.toStdString() + " " + std::to_string(c.packingList) + "/" +
                     std::to_string(c.order));
        const auto session = plant->open(user);
        db::Query q(*session);
        report::statements::shippedItems(c.packingList, c.order, double(c.company), c.company == 1)
            .applyTo(q);
        q.open();
        EXPECT_EQ(!q.eof(), c.found);
    }
}

// The print action refuses a hidden code in the words it uses for a code
// that does not exist, at the same field; the message names only the code
// the clerk typed.
TEST_F(VisibleCodes, TheRunRefusesAHiddenCodeAsAMissingOne)
{
    using Set = void (*)(report::ReportRequest&, qint64);
    const struct
    {
        const char* name;
        Set set;
        qint64 hidden, missing;
    } cases[] = {
        {"order",
         [](report::ReportRequest& f, qint64 c) {
             f.order = {true, c};
         },
         1007, 9999},
        {"packing list",
         [](report::ReportRequest& f, qint64 c) {
             f.packingList = {true, c};
         },
         906, 999},
        {"customer",
         [](report::ReportRequest& f, qint64 c) {
             f.customer = {true, c};
         },
         503, 599},
        {"agent",
         [](report::ReportRequest& f, qint64 c) {
             f.agent = {true, c};
         },
         703, 799},
        {"region",
         [](report::ReportRequest& f, qint64 c) {
             f.region = {true, c};
         },
         20, 29},
    };
    const auto request = [](Set set, qint64 code) {
        report::ReportRequest f;
        f.company = 1.0;
        f.production = {true, QDateTime(QDate(2024, 12, 1), QTime(0, 0)),
                        QDateTime(QDate(2025, 1, 31), QTime(0, 0))};
        set(f, code);
        return f;
    };
    login(u"REGIONAL"_s);
    report::ShippingCheckRun run(*loggedIn.connection);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<report::RunMessage> hidden = run.check(request(c.set, c.hidden));
        const std::optional<report::RunMessage> missing = run.check(request(c.set, c.missing));
        ASSERT_TRUE(hidden.has_value());
        ASSERT_TRUE(missing.has_value());
        EXPECT_EQ(
            hidden->text,
            QString(missing->text).replace(QString::number(c.missing), QString::number(c.hidden)));
        EXPECT_EQ(hidden->field, missing->field);
        EXPECT_EQ(hidden->kind, missing->kind);
    }
}

// --- expedicao render ---------------------------------------------------------------

struct Result
{
    int code = -1;
    QString out, err;
};

Result render(const QString& path, const QStringList& args)
{
    QProcess p;
    p.start(QString::fromUtf8(EXPEDICAO_COMMAND), QStringList{u"render"_s, u"--db"_s, path} + args);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// From the command line a hidden order and one that does not exist give the
// same message and exit code, for a user who sees some regions and for one
// who sees none.
TEST_F(VisibleCodes, RenderTellsNothingOfAHiddenOrder)
{
    const struct
    {
        const char16_t* user;
        const char16_t* hidden;
    } cases[] = {{u"REGIONAL", u"1007"}, {u"VISITANTE", u"1001"}};
    for (const auto& c : cases) {
        const QString user = QString::fromUtf16(c.user);
        SCOPED_TRACE(user.toStdString());
        const QStringList common = {u"--user"_s, user, u"--sql"_s, u"--pedido"_s};
        const Result hidden =
            render(plant->path, common + QStringList{QString::fromUtf16(c.hidden)});
        const Result missing = render(plant->path, common + QStringList{u"9999"_s});
        EXPECT_EQ(hidden.code, 1);
        EXPECT_EQ(hidden.code, missing.code);
        EXPECT_EQ(hidden.err, missing.err);
        EXPECT_EQ(hidden.out, missing.out);
        EXPECT_TRUE(hidden.err.contains(u"não possui itens expedidos"_s))
            << hidden.err.toStdString();
    }
    // The order is there for a user who may see it.
    const Result seen = render(plant->path, {u"--sql"_s, u"--pedido"_s, u"1007"_s});
    EXPECT_EQ(seen.code, 0) << seen.err.toStdString();
}

} // namespace
