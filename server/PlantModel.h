#pragma once

#include "server/PlantCatalog.h"

#include <QString>

#include <vector>

namespace server {

/// What the shipments of the generated plant refer to once the reference
/// tables are written: keys, and the weights by which orders choose among
/// them. Running totals feed PlantRandom::weighted.
struct PlantModel
{
    struct Company
    {
        qint64 code;
        int sif;
        QString mainPlant, secondPlant;
    };
    struct Customer
    {
        qint64 code;
        std::size_t region; ///< index into regionIds
        qint64 agent;
        qint64 team;
        bool exports;
    };
    struct Product
    {
        qint64 seq;
        const PlantCatalog::Product* kind;    ///< its entry in the catalogue
        qint64 quarterSeq;                    ///< the quarter it is cut from, itself for a quarter
        std::vector<std::size_t> substitutes; ///< what a clerk may ship in its place
    };

    std::vector<Company> companies;
    std::vector<double> companyTotals;
    std::vector<qint64> regionIds;
    std::vector<Customer> customers;
    std::vector<double> customerTotals;
    std::vector<std::vector<std::size_t>> regionCustomers; ///< per region, into customers
    std::vector<std::vector<double>> regionCustomerTotals;
    std::vector<qint64> drivers;
    std::vector<Product> products;
    std::vector<double> domesticProductTotals, exportProductTotals;
    std::vector<qint64> shelfSlots;
};

} // namespace server
