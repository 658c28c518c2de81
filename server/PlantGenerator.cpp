#include "server/PlantGenerator.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "server/PlantModel.h"
#include "server/PlantRandom.h"
#include "server/PlantReference.h"
#include "server/PlantShipments.h"
#include "server/ServerSchema.h"

namespace server {

using namespace Qt::StringLiterals;

struct PlantGenerator::Private
{
    Options options;
    Progress progress;

    TableRows fill(db::Connection& connection) const;
};

namespace {

// Ends the failed plant's transaction. SQLite may have ended it already (a
// full disk does): the first failure is the one worth telling, not this one.
void rollBack(db::Connection& connection)
{
    try {
        connection.executeNative(u"ROLLBACK"_s);
    } catch (const db::Error&) {
    }
}

} // namespace

PlantGenerator::PlantGenerator(Options options) : d(std::make_unique<Private>())
{
    d->options = std::move(options);
}

PlantGenerator::~PlantGenerator() = default;

void PlantGenerator::setProgress(Progress progress)
{
    d->progress = std::move(progress);
}

PlantGenerator::TableRows PlantGenerator::Private::fill(db::Connection& connection) const
{
    PlantRandom random(options.variant);
    PlantModel model;
    PlantReference reference(connection, random, options.boxes);
    reference.write(options.rolePassword, model);
    PlantShipments shipments(connection, random, model, options.boxes, progress);
    shipments.write();
    TableRows rows = reference.rows();
    for (auto& r : shipments.rows())
        rows.push_back(std::move(r));
    return rows;
}

PlantGenerator::TableRows PlantGenerator::generate(db::Connection& connection)
{
    if (d->options.boxes < 1)
        throw db::Error(u"A plant ships at least one box"_s);
    ServerSchema::create(connection);
    connection.executeNative(u"BEGIN"_s);
    try {
        TableRows rows = d->fill(connection);
        connection.executeNative(u"COMMIT"_s);
        return rows;
    } catch (...) {
        // No row of a failed plant stays behind; the failure goes on as it came.
        rollBack(connection);
        throw;
    }
}

} // namespace server
