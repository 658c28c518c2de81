// The data module and the database routines every window uses: the session
// handshake, the module's own login, company facts, and query-text editing.
#include "tests/PlantFixture.h"

#include "session/DatabaseRoutines.h"
#include "db/Error.h"
#include "session/Localizer.h"
#include "db/Query.h"
#include "db/ServerRegistry.h"
#include "session/TDataModule_Library.h"
#include "session/TDatabase.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture plays the host application: it opens a connection to a sample plant, builds the data
// module and lets the module's database adopt that connection. The session routines take no module
// argument, so the module is published through the global pointer before a test calls them.
class Session : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = plant.open();
        module = std::make_unique<session::TDataModule_Library>(plant.dir.path());
        session::DataModule_Library = module.get();
        // Only a raw pointer is handed over; host keeps ownership and must outlive its use by the
        // module.
        module->Database1().adopt(host.get());
    }
    // The pointer is cleared before the module member is destroyed, so it never dangles between
    // tests.
    void TearDown() override { session::DataModule_Library = nullptr; }

    // Writes through the host's own connection, because rows of this table are visible only to the
    // session that inserted them.
    void leave(const QString& name, const db::Value& position, const db::Value& value)
    {
        db::Query q(*host);
        q.setSql(u"insert into zetra.zetra_session (name, n_value, c_value) values (:n, :p, :v)"_s);
        q.bind(u"n"_s, name);
        q.bind(u"p"_s, position);
        q.bind(u"v"_s, value);
        q.execute();
    }
    QStringList namesLeft()
    {
        db::Query q(*host);
        q.setSql(u"select name from zetra.zetra_session order by name"_s);
        q.open();
        QStringList names;
        for (; !q.eof(); q.next())
            names << q.value(0).toString();
        return names;
    }

    // Members are destroyed in reverse order: first the module, then the connection it adopted,
    // then the plant with its files.
    PlantFixture plant;
    std::unique_ptr<db::Connection> host;
    std::unique_ptr<session::TDataModule_Library> module;
};

TEST_F(Session, SessionParametersAreReadInOrderAndConsumed)
{
    leave(u"*BDE*LANGUAGE"_s, 2.0, u"2"_s);
    leave(u"*BDE*USER NAME"_s, 1.0, u"APP"_s);
    leave(u"OTHER"_s, 0.0, u"x"_s);
    // Every *BDE* in a name is dropped, not just the leading one, so this name reads as AB.
    leave(u"*BDE*A*BDE*B"_s, 3.0, u"ab"_s);
    // A null value still gives a line, with nothing after the equals sign.
    leave(u"*BDE*VAZIO"_s, 4.0, db::Value());
    // A repeated name is kept, so LANGUAGE appears twice, at positions 2 and 5.
    leave(u"*BDE*LANGUAGE"_s, 5.0, u"3"_s);
    leave(u"*BDE*LINHAS"_s, 6.0, u"um\ndois"_s);
    EXPECT_EQ(session::ReadSessionParameters(),
              u"USER NAME=APP\nLANGUAGE=2\nAB=ab\nVAZIO=\nLANGUAGE=3\nLINHAS=um\ndois\n"_s);
    // Reading deletes the rows it took and leaves those without the *BDE* mark.
    EXPECT_EQ(namesLeft(), QStringList{u"OTHER"_s});
    EXPECT_EQ(session::ReadSessionParameters(), QString()) << "the rows were not consumed";
}

TEST_F(Session, OwnLoginEnablesTheRoleAndSelectsTheDefaultCompany)
{
    // A default company that is not a number, or is empty, falls back to company 1.
    struct Case
    {
        QString defaultCompany;
        qint64 company;
    } cases[] = {{u"7"_s, 7}, {u"sete"_s, 1}, {QString(), 1}};
    for (const Case& c : cases) {
        session::TDatabase& database = module->Database1();
        // The adopted connection has to be let go first, so that dataBase() logs in with the
        // parameters set here.
        database.close();
        database.setParams({u"SERVER NAME="_s + plant.path, u"USER NAME=CONFERENTE"_s,
                            u"DEFAULT COMPANY="_s + c.defaultCompany});
        session::dataBase();
        // Fetched after the login, since each round of the loop opens another session.
        auto server = PlantFixture::lastSession();
        EXPECT_EQ(server->company(), c.company) << c.defaultCompany.toStdString();
        EXPECT_EQ(server->enabledRoles(), QStringList{u"ZETRA_USER"_s});
        EXPECT_TRUE(server->nlsParametersSet());
    }
}

TEST_F(Session, AWrongRolePasswordFailsTheLoginWithoutShowingIt)
{
    // The environment belongs to the whole process, so the right password is put back at the end
    // for the tests that follow.
    qputenv("EXPEDICAO_ROLE_PASSWORD", "senha-errada");
    session::TDatabase& database = module->Database1();
    database.close();
    database.setParams({u"SERVER NAME="_s + plant.path, u"USER NAME=CONFERENTE"_s});
    try {
        session::dataBase();
        FAIL() << "the login enabled the role with a wrong password";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(u"ORA-01979"_s)) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(u"senha"_s)) << e.message().toStdString();
    }
    // The role is enabled after the connection is made, so its failure leaves a connected session
    // with no roles.
    EXPECT_TRUE(database.connected()) << "the login itself stays";
    EXPECT_TRUE(PlantFixture::lastSession()->enabledRoles().isEmpty());
    qputenv("EXPEDICAO_ROLE_PASSWORD", PlantFixture::rolePassword);
}

TEST_F(Session, CompanyFacts)
{
    EXPECT_EQ(session::CompanyName(0), u"<Todas>"_s);
    EXPECT_EQ(session::CompanyName(-3), u"<Todas>"_s);
    // Only the unaccented letters are raised to upper case; í, ç and ã stay as stored.
    EXPECT_EQ(session::CompanyName(1), u"FRIGORíFICO AçãO LTDA"_s);
    EXPECT_EQ(session::CompanyName(99), QString());
    EXPECT_EQ(session::CurrentCompany(), 0) << "no company set reads 0";
    module->SetEmpresa(7);
    EXPECT_EQ(session::CurrentCompany(), 7);
    EXPECT_TRUE(session::CompanyLogo().isNull()) << "a company without a logo has none";
    EXPECT_EQ(session::DatabaseUser(), u"CONFERENTE"_s);
    EXPECT_EQ(session::LookupValue(u"ZETRA_FIS.EMPRESA"_s, u"RAZAO_SOCIAL"_s, u"CODIGO_EMPRESA"_s,
                                   qint64(7), QString())
                  .toString(),
              u"Sete"_s);
    // Company 7 exists, as the lookup above shows, so the null comes from the extra condition,
    // which is applied along with the key.
    EXPECT_TRUE(session::LookupValue(u"ZETRA_FIS.EMPRESA E"_s, u"E.RAZAO_SOCIAL"_s,
                                     u"E.CODIGO_EMPRESA"_s, qint64(7), u"E.SIF = 1"_s)
                    .isNull());
}

TEST_F(Session, CompanyLogoDecodesTheStoredPicture)
{
    // Width and height differ, so swapped dimensions would be noticed.
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    QByteArray png;
    QBuffer buffer(&png);
    logo.save(&buffer, "PNG");
    db::Query q(*host);
    q.setSql(u"update zetra_fis.empresa set logotipo = :l where codigo_empresa = 7"_s);
    q.bind(u"l"_s, png);
    q.execute();
    module->SetEmpresa(7);
    EXPECT_EQ(session::CompanyLogo().size(), QSize(8, 4));
    // The same statement runs again with new bytes; a picture that cannot be decoded gives a null
    // image, not an exception.
    q.bind(u"l"_s, QByteArray("not a picture"));
    q.execute();
    EXPECT_TRUE(session::CompanyLogo().isNull());
}

TEST_F(Session, ServerClockIsTheServers)
{
    // The offset is in seconds, 10800 for three hours. The tolerance of 2 below covers the time
    // between the two clock readings.
    host->serverRegistry()->setClockOffset(3 * 3600);
    const qint64 ahead = QDateTime::currentDateTime().secsTo(session::ServerDateTime());
    EXPECT_NEAR(double(ahead), 3 * 3600.0, 2.0);
}

TEST(QueryText, ReplaceAllAndReplaceInQuerySQL)
{
    // The replacement contains the searched text, so inserted text must not be searched again, or
    // the replacing would never end.
    EXPECT_EQ(session::ReplaceAll(u"aXbXc"_s, u"X"_s, u"XX"_s), u"aXXbXXc"_s);
    EXPECT_EQ(session::ReplaceAll(u"abc"_s, u"Z"_s, u"XX"_s), u"abc"_s);
    // An empty search text leaves the input unchanged.
    EXPECT_EQ(session::ReplaceAll(u"abc"_s, QString(), u"XX"_s), u"abc"_s);
    EXPECT_EQ(session::ReplaceAll(u"aXa"_s, u"x"_s, u"-"_s), u"aXa"_s) << "letter case counts";
    PlantFixture plant;
    auto c = plant.open();
    db::Query q(*c);
    for (int i = 1; i <= 20; ++i)
        q.addLine(i == 17 ? u"  /*DETALHES*/"_s : u"line %1"_s.arg(i));
    session::ReplaceInQuerySQL(q, u"/*DETALHES*/"_s, u", A\n, B"_s);
    // The replacement contains a line break but stays inside its entry, so the count remains 20.
    EXPECT_EQ(q.sql().size(), 20);
    EXPECT_EQ(q.sql()[16], u"  , A\n, B"_s);
    EXPECT_EQ(q.sql()[15], u"line 16"_s);
}

TEST(Localizer, TranslationFileNextToTheHost)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"traducaodevexpress.ini"_s);
    {
        // The inner scope destroys this module before the file is written, so the next one starts
        // afresh.
        session::TDataModule_Library none(dir.path());
        EXPECT_FALSE(none.cxLocalizer().active()) << "no file: built-in texts";
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Portuguese is listed first but has no section of its own; the language expected below is
    // Spanish, the first one that has texts.
    f.write("[Languages]\nCount=3\n0=Portuguese\n1=Spanish\n2=English\n\n"
            "[Spanish]\nCancel=Cancelar\n\n[English]\nCancel=Cancel\n");
    f.close();
    {
        session::TDataModule_Library module(dir.path());
        EXPECT_TRUE(module.cxLocalizer().active());
        EXPECT_EQ(module.cxLocalizer().language(), u"Spanish"_s);
        // Checked while the module is alive, through Qt's global lookup, to show that Qt's own
        // texts are translated too.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancelar"_s);
    }
    // The file must go first, because a directory cannot be created under a name already in use.
    QFile::remove(path);
    QDir(dir.path()).mkdir(u"traducaodevexpress.ini"_s); // exists, cannot be read as a file
    EXPECT_THROW(session::TDataModule_Library(dir.path()), std::runtime_error);
}

} // namespace

int main(int argc, char** argv)
{
    // The application object is created before any test runs and outlives them all, as Qt's GUI
    // classes and translators need it.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
