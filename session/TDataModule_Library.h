#pragma once

#include "session/session_export.h"

#include <QObject>

#include <memory>


namespace db {
class Connection;
}

namespace session {

class Language;
class Localizer;
class TDatabase;

/// The module's shared data module: the connection `Database1` behind the
/// alias "Data_Base", the interface-language dispatcher and the localiser of
/// the components' built-in texts. One lives from the module's load to
/// LibExit, in the module-wide reference DataModule_Library.
class SESSION_EXPORT TDataModule_Library : public QObject
{
    Q_OBJECT

public:
    /// Creates the data module (DataModuleCreate: the localiser file next to
    /// \a executableDir, when there is one). Throws std::runtime_error when
    /// that file exists but cannot be read.
    explicit TDataModule_Library(const QString& executableDir, QObject* owner = nullptr);
    ~TDataModule_Library() override;

    TDatabase& Database1();
    session::Language& siLangDispatcher_Main();
    Localizer& cxLocalizer();

    /// Makes \a company the server session's current company.
    void SetEmpresa(double company);

private:
    void DataModuleCreate(const QString& executableDir);
    void Database1AfterConnect(TDatabase& database);
    void setRole(db::Connection& connection);

    struct Private;
    std::unique_ptr<Private> const d;
};

/// The module-wide data module; nullptr before the load and after LibExit.
SESSION_EXPORT extern TDataModule_Library* DataModule_Library;

/// The session behind the alias "Data_Base": `Database1`'s connection (its
/// own login when no handle was adopted). Throws db::Error when the data
/// module is gone or the login fails.
SESSION_EXPORT db::Connection& dataBase();

} // namespace session
