#pragma once

#include "server/server_export.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace db {
class Connection;
}

namespace server {

/// One accounting inconsistency that the accounting package holds for a
/// session until grava_inconsistencia writes it out.
struct Inconsistency
{
    qint64 company = 0;
    QDateTime date;
    qint64 key = 0;
    QString kind; ///< espécie of the document
    QString document;
    QString error;
};

/// The embedded ERP server's side of one database session: its packages,
/// functions and role, registered on the connection, and the state they keep
/// (current company, national-language settings, recorded inconsistencies).
///
/// What each server object does:
/// - role ZETRA_USER: `SET ROLE r IDENTIFIED BY pw` succeeds when the role is
///   granted to the login (ZETRA.ROLE_GRANT) and pw matches its verifier
///   (ZETRA.ROLE_VERIFIER); otherwise ORA-01924 or ORA-01979.
/// - ZETRA.SET_NLS_PARAMETERS: the session's dates read and print as
///   DD/MM/YYYY (already the embedded database's way); it is recorded.
/// - ZETRA.PKG_ZETRA.SET_EMPRESA / GET_EMPRESA: the session's company, null
///   until set.
/// - zetra.permissao_empresa(c): 1 when ZETRA.USUARIO_EMPRESA grants company
///   c to the login, else 0.
/// - ZETRA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE(c, raw): raw as
///   printed for company c: its ZETRA_PCP.PARAMETROS_RASTREABILIDADE prefix,
///   then the raw code with the inspection number, the slaughter date and the
///   rest set apart by the company's separator ("SIF 1234-100524-ØØØØ"); the
///   raw code unchanged for a company without parameters, for "-" and for a
///   code not in that shape; null stays null.
/// - zetra.pkg_erro.mensagem_erro(text): the ERP's wording of the failure
///   whose text starts with an ORA-nnnnn code found in ZETRA.MENSAGEM_ERRO;
///   for the ERP's own errors (ORA-20000 to ORA-20999) the text after the
///   code; otherwise the text itself.
/// - ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia writes the
///   session's recorded inconsistencies into
///   ZETRA_FIS.INCONSISTENCIA_CONTABILIZACAO; zera_inconsistencia forgets them.
class SERVER_EXPORT ServerSession
{
public:
    /// Registers the server objects on \a connection for its login. The
    /// connection keeps them alive; the returned handle shares their state.
    static std::shared_ptr<ServerSession> attach(db::Connection& connection);
    ~ServerSession();

    /// The company SET_EMPRESA made current, none before.
    std::optional<qint64> company() const;
    bool nlsParametersSet() const;
    /// Roles enabled in this session.
    QStringList enabledRoles() const;
    /// The key under which the session table keeps this session's rows.
    QString sessionId() const;

    /// Records an inconsistency as the accounting package does when an
    /// accounting-online posting fails.
    void recordInconsistency(const Inconsistency& inconsistency);
    /// Makes the next statement of the session fail with \a message (a test's
    /// way to stage a server failure, e.g. text holding "CTB_ONLINE").
    void failNextStatement(const QString& message);

private:
    struct Private;
    explicit ServerSession(db::Connection& connection);
    std::unique_ptr<Private> const d;
};

} // namespace server
