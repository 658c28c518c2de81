#pragma once

#include "session/session_export.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace db {
class Connection;
}

namespace session {

/// The module's database connection component, `Database1`, reached by every
/// query of the module through the alias "Data_Base". It either adopts a
/// handle someone else opened (the host's, through DBSync), which it never
/// closes, or logs in by itself with its parameter list; only its own login
/// runs the after-connect handler.
class SESSION_EXPORT TDatabase
{
public:
    TDatabase();
    ~TDatabase();

    /// The alias every query of the module names.
    static QString aliasName();

    /// The name=value parameter list. It can only be replaced while no handle
    /// is held; throws std::logic_error otherwise.
    const QStringList& params() const;
    void setParams(const QStringList& params);
    /// The value of the first parameter called \a name (letter case ignored);
    /// empty when there is none.
    QString param(const QString& name) const;

    /// Takes \a handle as the session (nullptr lets go of it). An adopted
    /// handle stays the owner's: it is never closed here.
    void adopt(db::Connection* handle);
    db::Connection* handle() const;
    bool connected() const;

    /// The session every query runs in: the adopted handle, or the
    /// component's own login made now with its parameters (after which the
    /// after-connect handler runs). Throws db::Error when the login fails.
    db::Connection& connection();
    /// Ends the component's own login, if any; an adopted handle is only let go.
    void close();

    std::function<void(TDatabase&)> afterConnect;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace session
