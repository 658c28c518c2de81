#pragma once

#include "db/Connection.h"
#include "server/ServerSchema.h"
#include "server/ServerSession.h"

#include <QTemporaryDir>

#include <memory>

// An embedded database with the server's schema and its packages on every
// session, a role password of the test's own, and two companies.
struct PlantFixture
{
    static constexpr const char* rolePassword = "senha-de-teste";

    PlantFixture()
    {
        qputenv("EXPEDICAO_ROLE_PASSWORD", rolePassword);
        db::Connection::setEmbeddedServer([](db::Connection& c) {
            sessions.push_back(server::ServerSession::attach(c));
        });
        path = dir.filePath(QStringLiteral("plant.db"));
        auto c = db::Connection::createEmbedded(path, QStringLiteral("CONFERENTE"));
        server::ServerSchema::create(*c);
        for (const char* login : {"CONFERENTE", "REGIONAL"})
            server::ServerSchema::grantRole(*c, QString::fromLatin1(login), QStringLiteral("ZETRA_USER"),
                                            QString::fromLatin1(rolePassword));
        c->executeNative(QString::fromUtf8(
            "INSERT INTO \"ZETRA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES"
            " (1, 'frigorífico ação ltda', 1234), (7, 'Sete', 77);"));
    }

    std::unique_ptr<db::Connection> open(const QString& user = QStringLiteral("CONFERENTE")) const
    {
        return db::Connection::openEmbedded(path, user);
    }

    /// The server side of the most recently opened session.
    static std::shared_ptr<server::ServerSession> lastSession() { return sessions.back(); }

    QTemporaryDir dir;
    QString path;
    static inline std::vector<std::shared_ptr<server::ServerSession>> sessions;
};
