// Every failure no code catches, in the ERP's own words: the server's wording
// in the error window, the technical text copied for support, the untranslated
// text when the wording cannot be had, and the accounting-online road that
// lists the accounting inconsistencies instead.
#include "tests/errors/AttachedModule.h"

#include "db/Error.h"
#include "forms/SilentAbort.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// What the clerk saw in the error window and copied from it.
struct Shown
{
    QString message;
    QString clipboard;
};

// A step that reads the error window, copies its technical information and
// presses OK.
ModalScript::Step readAndCopy(Shown& shown)
{
    return [&shown](QWidget* window) {
        shown.message = window->findChild<QPlainTextEdit*>(u"Memo1"_s)->toPlainText();
        window->findChild<QAction*>(u"Copiarinformaestcnicas1"_s)->trigger();
        shown.clipboard = QGuiApplication::clipboard()->text();
        window->findChild<QToolButton*>(u"SpeedButton1"_s)->click();
    };
}

QString copied(const QString& shown, const QString& technical)
{
    return u"****** Mensagem Exibida ******\r\n"_s + shown +
           u"\r\n\r\n****** Mensagem Técnica ******\r\n"_s + technical + u"\r\n"_s;
}

class ErrorWindow : public AttachedModule
{
protected:
    // A click whose handler fails with \a message, as a window runs it.
    static void failingClick(const QString& message)
    {
        forms::ExceptionHandler::run([&] { throw db::Error(message); });
    }
    // An action whose next statement the server refuses with \a message.
    void failingStatement(const QString& message)
    {
        server->failNextStatement(message);
        forms::ExceptionHandler::run([this] {
            db::Query q(session::dataBase());
            q.setSql(u"select 1 from dual"_s);
            q.open();
        });
    }
    void recordInconsistency(qint64 key, const QString& kind, const QString& error)
    {
        server->recordInconsistency(
            {1, QDateTime(QDate(2024, 5, 10), QTime(8, 0)), key, kind, u"000123"_s, error});
    }
    // What the accounting package still holds: written out now, then removed.
    qint64 stillRecorded()
    {
        db::Query q(*host);
        q.setSql(u"BEGIN ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;"_s);
        q.execute();
        const qint64 n = inconsistencies();
        q.setSql(u"BEGIN DELETE ZETRA_FIS.INCONSISTENCIA_CONTABILIZACAO; END;"_s);
        q.execute();
        return n;
    }
};

TEST_F(ErrorWindow, ShowsTheServersWordingAndCopiesBothTexts)
{
    const struct
    {
        QString failure;
        QString shown;
        QString shownCopied; // lines end in CR LF on the clipboard
    } cases[] = {
        {u"ORA-00001: unique constraint (ZETRA_VEN.PK_ROMANEIO) violated"_s,
         u"Registro já cadastrado."_s, u"Registro já cadastrado."_s},
        // The ERP's own failures carry their wording, over several lines.
        {u"ORA-20100: Pedido 12 bloqueado.\nVerifique o crédito."_s,
         u"Pedido 12 bloqueado.\nVerifique o crédito."_s,
         u"Pedido 12 bloqueado.\r\nVerifique o crédito."_s},
        // Without a code the server gives the text back as it is.
        {u"Conexão com o servidor perdida"_s, u"Conexão com o servidor perdida"_s,
         u"Conexão com o servidor perdida"_s},
    };
    for (const auto& c : cases) {
        Shown shown;
        ModalScript clerk;
        clerk.then(readAndCopy(shown));
        failingClick(c.failure);
        EXPECT_EQ(clerk.seen(), QStringList{u"F_Erro"_s});
        EXPECT_EQ(shown.message, c.shown);
        EXPECT_EQ(shown.clipboard, copied(c.shownCopied, c.failure));
    }
}

TEST_F(ErrorWindow, ShowsTheUntranslatedTextWhenTheWordingCannotBeHad)
{
    const QString failure = u"ORA-00001: unique constraint (ZETRA_VEN.PK_ROMANEIO) violated"_s;
    const std::function<void()> breakWording[] = {
        // The wording function itself fails (the session is dying)...
        [this] { server->failNextStatement(u"ORA-03113: end-of-file on communication channel"_s); },
        // ...or the module has no connection any more.
        [] { session::DataModule_Library = nullptr; },
    };
    for (const auto& broken : breakWording) {
        Shown shown;
        ModalScript clerk;
        clerk.then(readAndCopy(shown));
        broken();
        failingClick(failure);
        // Shown once, untranslated: the handler did not call itself.
        EXPECT_EQ(clerk.seen(), QStringList{u"F_Erro"_s});
        EXPECT_EQ(clerk.unexpected(), 0);
        EXPECT_EQ(shown.message, failure);
        EXPECT_EQ(shown.clipboard, copied(failure, failure));
        session::DataModule_Library = module.get();
    }
}

TEST_F(ErrorWindow, SilentAbortShowsNothing)
{
    ModalScript clerk;
    forms::ExceptionHandler::run([] { throw forms::SilentAbort(); });
    QTest::qWait(50);
    EXPECT_TRUE(clerk.seen().isEmpty());
}

TEST_F(ErrorWindow, EnterInTheMessageClosesItAndEscDoesNot)
{
    ModalScript clerk;
    clerk.then([](QWidget* window) {
        QTest::keyClick(window->findChild<QPlainTextEdit*>(u"Memo1"_s), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
    });
    clerk.then([](QWidget* window) {
        QTest::keyClick(window->findChild<QPlainTextEdit*>(u"Memo1"_s), Qt::Key_Return);
        EXPECT_FALSE(window->isVisible());
    });
    failingClick(u"ORA-00001: unique constraint violated"_s);
    EXPECT_EQ(clerk.seen(), (QStringList{u"F_Erro"_s, u"F_Erro"_s}));
    EXPECT_EQ(clerk.unexpected(), 0);
}

TEST_F(ErrorWindow, AccountingOnlineFailureListsTheInconsistenciesAndClearsThem)
{
    recordInconsistency(42, u"NF-e"_s, u"Conta contábil 3.1.01 inexistente"_s);
    recordInconsistency(43, u"CT-e"_s, u"Centro de custo bloqueado"_s);
    int listed = -1;
    ModalScript clerk;
    clerk.then([&](QWidget* listing) {
        listed = listing->findChild<QAbstractItemView*>(u"cxGrid1"_s)->model()->rowCount();
        listing->close();
    });
    failingStatement(u"ORA-20500: CTB_ONLINE - lançamento contábil rejeitado"_s);

    // The listing instead of a message, and nothing left behind.
    EXPECT_EQ(clerk.seen(), QStringList{u"F_ProcessarContabilizacaoInconsistencia"_s});
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(inconsistencies(), 0);
    EXPECT_EQ(stillRecorded(), 0);
}

TEST_F(ErrorWindow, AccountingOnlineFailureWithoutInconsistenciesShowsNothing)
{
    ModalScript clerk;
    failingStatement(u"ORA-20500: CTB_ONLINE - lançamento contábil rejeitado"_s);
    QTest::qWait(50);
    EXPECT_TRUE(clerk.seen().isEmpty());
    EXPECT_EQ(inconsistencies(), 0);
}

TEST_F(ErrorWindow, MarkerInLowerCaseIsAnOrdinaryFailure)
{
    recordInconsistency(42, u"NF-e"_s, u"Conta contábil inexistente"_s);
    Shown shown;
    ModalScript clerk;
    clerk.then(readAndCopy(shown));
    failingStatement(u"ORA-20500: ctb_online - lançamento contábil rejeitado"_s);
    EXPECT_EQ(clerk.seen(), QStringList{u"F_Erro"_s});
    EXPECT_EQ(shown.message, u"ctb_online - lançamento contábil rejeitado"_s);
    // The accounting package was not asked for anything.
    EXPECT_EQ(inconsistencies(), 0);
    EXPECT_EQ(stillRecorded(), 1);
}

TEST_F(ErrorWindow, ListingThatFailsStillClearsTheInconsistencies)
{
    // The listing's header needs the company's name, which cannot be read.
    module->SetEmpresa(1);
    host->executeNative(u"DROP TABLE \"ZETRA_FIS.EMPRESA\";"_s);
    recordInconsistency(42, u"NF-e"_s, u"Conta contábil inexistente"_s);
    Shown shown;
    ModalScript clerk;
    clerk.then(readAndCopy(shown));
    failingStatement(u"ORA-20500: CTB_ONLINE - lançamento contábil rejeitado"_s);

    // The listing's own failure is shown as an ordinary one...
    EXPECT_EQ(clerk.seen(), QStringList{u"F_Erro"_s});
    EXPECT_TRUE(shown.message.contains(u"EMPRESA"_s, Qt::CaseInsensitive))
        << shown.message.toStdString();
    // ...and the server's record and the table are cleared all the same.
    EXPECT_EQ(inconsistencies(), 0);
    EXPECT_EQ(stillRecorded(), 0);
}

} // namespace
