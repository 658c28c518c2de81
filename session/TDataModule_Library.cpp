#include "session/TDataModule_Library.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "db/SecretText.h"
#include "session/Language.h"
#include "session/Localizer.h"
#include "session/SessionSettings.h"
#include "session/SessionStatements.h"
#include "session/TDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

namespace session {

using namespace Qt::StringLiterals;

TDataModule_Library* DataModule_Library = nullptr;

struct TDataModule_Library::Private
{
    TDatabase database;
    Localizer localizer;
};

TDataModule_Library::TDataModule_Library(const QString& executableDir, QObject* owner)
    : QObject(owner), d(std::make_unique<Private>())
{
    // The design-time parameters; the secrets and the server are settings.
    d->database.setParams({
        u"SERVER NAME="_s + SessionSettings::serverName(),
        u"NET PROTOCOL=TNS"_s,
        u"OPEN MODE=READ/WRITE"_s,
        u"SCHEMA CACHE SIZE=8"_s,
        u"LANGDRIVER=BLLT1PT0"_s,
        u"SQLQRYMODE=SERVER"_s,
        u"SQLPASSTHRU MODE=SHARED AUTOCOMMIT"_s,
        u"SCHEMA CACHE TIME=-1"_s,
        u"MAX ROWS=-1"_s,
        u"BATCH COUNT=200"_s,
        u"ENABLE SCHEMA CACHE=FALSE"_s,
        u"SCHEMA CACHE DIR="_s,
        u"ENABLE BCD=FALSE"_s,
        u"ENABLE INTEGERS=FALSE"_s,
        u"LIST SYNONYMS=NONE"_s,
        u"ROWSET SIZE=20"_s,
        u"BLOBS TO CACHE=6144"_s,
        u"BLOB SIZE=8192"_s,
        u"USER NAME="_s + SessionSettings::userName(),
        u"PASSWORD="_s + SessionSettings::password(),
        u"DEFAULT COMPANY=1"_s,
    });
    d->database.afterConnect = [this](TDatabase& database) { Database1AfterConnect(database); };
    DataModuleCreate(executableDir);
}

TDataModule_Library::~TDataModule_Library() = default;

TDatabase& TDataModule_Library::Database1()
{
    return d->database;
}

session::Language& TDataModule_Library::siLangDispatcher_Main()
{
    return session::Language::instance();
}

Localizer& TDataModule_Library::cxLocalizer()
{
    return d->localizer;
}

void TDataModule_Library::DataModuleCreate(const QString& executableDir)
{
    const QString path = QDir(executableDir).filePath(u"traducaodevexpress.ini"_s);
    if (!QFileInfo::exists(path))
        return; // the components keep their built-in texts
    d->localizer.loadFile(path);
    d->localizer.setActive(true);
}

void TDataModule_Library::Database1AfterConnect(TDatabase& database)
{
    setRole(*database.handle());
    db::Query q(*database.handle());
    q.sql() = statements::setNlsParameters();
    q.execute();
    bool ok = false;
    const double company =
        QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(database.param(u"DEFAULT COMPANY"_s), &ok);
    q.sql() = statements::setCompany();
    q.bind(u"empresa"_s, ok ? company : 1.0);
    q.execute();
}

// The role password lives only while the role is set: every copy this side
// holds is overwritten afterwards, so that the ERP's memory (or its core
// dump) holds none.
void TDataModule_Library::setRole(db::Connection& connection)
{
    const QString password = SessionSettings::rolePassword();
    if (password.isEmpty())
        throw db::Error(tr("Nenhuma senha do papel ZETRA_USER está configurada: defina "
                           "EXPEDICAO_ROLE_PASSWORD ou a chave database/rolePassword em %1.")
                            .arg(SessionSettings::fileName()));
    db::Query q(connection);
    const auto forget = qScopeGuard([&] {
        for (const QString& line : q.sql())
            db::wipeSecret(line);
        db::wipeSecret(password);
    });
    // The password goes quoted, so that no setting can add SQL to the
    // statement; a quote cannot be part of an Oracle password anyway.
    if (password.contains(u'"'))
        throw db::Error(u"ORA-00988: missing or invalid password(s)"_s);
    q.sql() = statements::setRole(password);
    q.execute();
}

void TDataModule_Library::SetEmpresa(double company)
{
    db::Query q(dataBase());
    q.sql() = statements::setCompany();
    q.bind(u"empresa"_s, company);
    q.execute();
}

db::Connection& dataBase()
{
    if (!DataModule_Library)
        throw db::Error(u"The module's data module is not loaded"_s);
    return DataModule_Library->Database1().connection();
}

} // namespace session
