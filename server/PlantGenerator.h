#pragma once

#include "server/server_export.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace server {

/// Builds a realistic meat plant in an empty embedded database: three
/// companies with their logos, inspection numbers and parameters, the sales
/// regions and teams, customers, agents, drivers, product lines and products,
/// and then, day by day over a recent period ending on 28/06/2024, packing
/// lists with their orders, order items, invoices and shipped boxes, each box
/// with its label (entry lot), production-table item, quartering and the
/// slaughter lot it came from.
///
/// The plant depends only on the number of boxes and the variant: the same pair
/// always gives the same rows. Its logins, all granted the role ZETRA_USER:
/// - CONFERENTE sees every sales region (VISUALIZAR_REGIOES 1), belongs to
///   every sales team and may work with every company;
/// - REGIONAL sees two regions (flag 0), belongs to two teams and may work
///   with companies 1 and 2;
/// - VISITANTE has no employee row and may work with company 1.
/// Company 1 orders by sales region and prints the shipped product; company 2
/// orders by sales team; company 3 by region, with the product flag unset.
class SERVER_EXPORT PlantGenerator
{
public:
    struct Options
    {
        /// Shipped boxes (rows of ZETRA_VEN.ITEM_PEDIDO_LOTE); at least 1.
        qint64 boxes = 5000;
        quint64 variant = 1;
        /// The password of the role ZETRA_USER; the caller takes it from the
        /// server's settings.
        QString rolePassword;
    };
    /// Told, now and then and once at the end, how many boxes are written.
    using Progress = std::function<void(qint64 boxesWritten, qint64 boxesTotal)>;
    /// Rows written per table, in the order the tables were filled.
    using TableRows = std::vector<std::pair<QString, qint64>>;

    explicit PlantGenerator(Options options);
    ~PlantGenerator();

    void setProgress(Progress progress);

    /// Creates the server's schema in the empty database of \a connection,
    /// then fills it in one transaction that is rolled back when anything
    /// fails. Throws db::Error (also for a database that already has tables).
    TableRows generate(db::Connection& connection);

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace server
