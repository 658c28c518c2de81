// libFuzzer target: the embedded database's translation of the module's
// Oracle SQL, on the real schema and server packages.
//
// Any text either translates or fails with db::Error naming what it cannot
// translate; anything else (another exception, a crash, a sanitizer report)
// is a fault. The statement is only translated, never run.
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "server/ServerSchema.h"
#include "server/ServerSession.h"

#include <cstdint>
#include <memory>

namespace {

struct Server
{
    Server()
    {
        connection = db::Connection::openEmbedded(QStringLiteral(":memory:"), QStringLiteral("CONFERENTE"));
        server::ServerSchema::create(*connection);
        session = server::ServerSession::attach(*connection);
    }
    std::unique_ptr<db::Connection> connection;
    std::shared_ptr<server::ServerSession> session;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Server server;
    db::Query q(*server.connection);
    q.setSql(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        (void)q.explain();
    } catch (const db::Error&) {
        // A clear refusal is a right answer.
    }
    return 0;
}
