#pragma once

#include "db/Value.h"
#include "db/db_export.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {

/// The server-side packages, functions and procedures of the embedded
/// database. The embedded server fills it; the dialect layer routes calls to
/// it: `ZETRA.PKG_ZETRA.GET_EMPRESA` inside a query, with or without
/// parentheses, and `BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(:e); END;` in a block.
/// Names are matched without regard to letter case.
class DB_EXPORT ServerRegistry
{
public:
    /// A server routine. It throws db::Error with an "ORA-nnnnn: ..." text to
    /// fail the statement that called it.
    using Routine = std::function<Value(const std::vector<Value>& args)>;
    /// Enables a role: throws db::Error when it is not granted or the password
    /// is wrong.
    using RoleHandler = std::function<void(const QString& role, const QString& password)>;

    ServerRegistry();
    ~ServerRegistry();

    /// How often a routine's answer may be reused.
    enum class Reuse {
        Never,         ///< every call runs the routine (it changes or reads changing state)
        WithinQuery,   ///< one query reuses the answer for the same arguments, as long
                       ///< as its first argument is a constant (a bound company): a
                       ///< lookup of settings that do not change while a query runs
        Deterministic, ///< the engine may evaluate a call with constant arguments once
    };

    /// Registers \a qualifiedName ("SCHEMA.FUNCTION" or "SCHEMA.PACKAGE.NAME").
    /// \a argCount is the number of arguments, -1 for any.
    void addRoutine(const QString& qualifiedName, Routine routine, int argCount = -1,
                    Reuse reuse = Reuse::Never);
    void setRoleHandler(RoleHandler handler);

    struct Entry
    {
        QString name;      ///< qualified name in capitals
        QString sqlName;   ///< the name under which the embedded engine knows it
        Routine routine;
        int argCount = -1;
        Reuse reuse = Reuse::Never;
    };
    /// The routine of that name, or nullptr.
    const Entry* find(const QString& qualifiedName) const;
    const std::vector<Entry>& entries() const;
    const RoleHandler& roleHandler() const;

    /// Makes the next statement of the session fail with \a message instead of
    /// running: how a test stages a server failure (an accounting-online
    /// error, a lost connection). The failure is used once.
    void failNextStatement(const QString& message);
    /// The staged failure, now consumed; empty when none.
    QString takeStagedFailure();

    /// Sets the server's clock \a seconds away from this machine's (SYSDATE):
    /// how a test puts the server in another time zone or a wrong time.
    void setClockOffset(qint64 seconds);
    qint64 clockOffset() const;

    /// Called after each registration so that an open engine learns of it.
    void setListener(std::function<void(const Entry&)> listener);

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace db
