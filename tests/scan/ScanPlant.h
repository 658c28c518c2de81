#pragma once

#include "db/Connection.h"
#include "db/Query.h"
#include "server/PlantGenerator.h"
#include "server/ServerSession.h"

#include <QTemporaryDir>

#include <memory>

// A generated plant in a file of its own, and sessions on it as a station
// opens them: the server's packages on every session, the user's role on.
struct ScanPlant
{
    static constexpr const char* rolePassword = "senha-da-doca";

    explicit ScanPlant(qint64 boxes = 1500)
    {
        qputenv("EXPEDICAO_ROLE_PASSWORD", rolePassword);
        db::Connection::setEmbeddedServer(
            [](db::Connection& c) { server::ServerSession::attach(c); });
        path = dir.filePath(QStringLiteral("plant.db"));
        auto c = db::Connection::createEmbedded(path, QStringLiteral("CONFERENTE"));
        server::PlantGenerator({boxes, 1, QString::fromLatin1(rolePassword)}).generate(*c);
    }

    std::unique_ptr<db::Connection> open(const QString& user = QStringLiteral("CONFERENTE"),
                                         int company = 1) const
    {
        auto c = db::Connection::openEmbedded(path, user);
        db::Query q(*c);
        q.setSql(QStringLiteral("SET ROLE ZETRA_USER IDENTIFIED BY \"%1\"")
                     .arg(QString::fromLatin1(rolePassword)));
        q.execute();
        q.setSql(QStringLiteral("BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(:empresa); END;"));
        q.bind(QStringLiteral("empresa"), double(company));
        q.execute();
        return c;
    }

    QTemporaryDir dir;
    QString path;
};
