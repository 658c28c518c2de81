#pragma once

#include "server/PlantGenerator.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {
class Connection;
}

namespace server {

class PlantRandom;
class PlantTable;
struct PlantModel;

/// The part of the generated plant that the shipments refer to: companies and
/// their parameters, the ERP's error wording, sales regions and teams, the
/// logins and their rights, drivers, agents, customers, product lines,
/// products and the shelves of the cold store.
class PlantReference
{
public:
    /// \a boxes sizes the customer base, the agents and the drivers.
    PlantReference(db::Connection& connection, PlantRandom& random, qint64 boxes);
    ~PlantReference();

    /// Writes the reference tables, fills \a model, and grants ZETRA_USER
    /// with \a rolePassword to the logins. Throws db::Error.
    void write(const QString& rolePassword, PlantModel& model);
    PlantGenerator::TableRows rows() const;

private:
    PlantTable& table(const QString& name, const QStringList& columns);
    void writeCompanies(PlantModel& model);
    void writeErrorMessages();
    void writeSalesOrganisation(PlantModel& model);
    void writeLogins(const QString& rolePassword);
    void writeDrivers(PlantModel& model);
    std::vector<std::vector<qint64>> writeAgents();
    void writeCustomers(PlantModel& model, const std::vector<std::vector<qint64>>& agentsByTeam);
    QString customerName(std::size_t team);
    void indexCustomersByRegion(PlantModel& model);
    void writeLines();
    void writeProducts(PlantModel& model);
    void linkProducts(PlantModel& model);
    void writeShelves(PlantModel& model);
    QString personName();

    db::Connection& connection_;
    PlantRandom& random_;
    qint64 boxes_;
    std::vector<std::unique_ptr<PlantTable>> tables_;
    QSet<QString> customerNamesUsed_;
    std::size_t importersUsed_ = 0;
    qint64 roleGrants_ = 0;
};

} // namespace server
