#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/odbc/OdbcHandle.h"
#include "db/Value.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace db::odbc {

struct BoundParameter;

/// One statement on a connection with its positional parameters bound. It owns
/// the statement handle and the buffers the driver reads the parameters from,
/// so both live exactly as long as the statement can run.
class OdbcStatement
{
public:
    /// Allocates a statement on \a connection for \a text (with `?` markers)
    /// and binds \a values to the markers in order. Nothing runs yet. Throws
    /// db::Error with the driver's diagnostics.
    OdbcStatement(const OdbcHandle& connection, const QString& text, std::vector<Value> values);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;

    /// Runs the statement with its bindings; again after close() to read the
    /// rows anew.
    void run();
    /// Closes the open cursor, if any; the bindings stay.
    void close();
    /// The rows the last run changed, 0 when the driver cannot tell.
    qint64 rowCount() const;

    const OdbcHandle& handle() const { return handle_; }

private:
    void bind(unsigned short position, BoundParameter& bound);

    OdbcHandle handle_;
    QByteArray text_; ///< UTF-8, as the narrow calls take it
    std::vector<std::unique_ptr<BoundParameter>>
        bound_; ///< never moved: the driver holds their addresses
};

} // namespace db::odbc
