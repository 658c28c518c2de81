#pragma once

#include "server/PlantCatalog.h"
#include "server/PlantGenerator.h"
#include "server/PlantTable.h"

#include <QString>

#include <unordered_map>
#include <vector>

namespace db {
class Connection;
}

namespace server {

class PlantRandom;
struct PlantModel;

/// The shipping side of the generated plant, day by day: packing lists and
/// the orders they carry, order items, invoices and shipped boxes; for each
/// box its label (entry lot), the production-table item it was packed under
/// and the quartering that ties it to an animal of a slaughter lot.
class PlantShipments
{
public:
    /// \a model holds the reference tables already written; \a progress may be
    /// empty.
    PlantShipments(db::Connection& connection, PlantRandom& random, const PlantModel& model,
                   qint64 boxes, PlantGenerator::Progress progress);
    ~PlantShipments();

    /// Writes exactly the number of boxes asked for. Throws db::Error.
    void write();
    PlantGenerator::TableRows rows() const;

private:
    struct Load;
    struct Item;

    std::vector<qint64> shippingDays() const;
    qint64 packingList(qint64 day, qint64 budget);
    void writePackingList(Load& load);
    qint64 order(Load& load, std::size_t customer, qint64 budget);
    QString observation(const Load& load);
    void writeInvoices(const Load& load, qint64 order, int invoices);
    qint64 orderItem(Load& load, qint64 order, std::size_t customer, qint64 budget);
    void box(Load& load, Item& item);
    qint64 productionDay(const Load& load, Item& item, std::size_t product);
    QString boxNumber(qint64 productionDay, qint64 box, int pieceType, const QString& plant);
    struct Label;
    Label entryLot(const Load& load, qint64 box, std::size_t product, qint64 productionDay,
                   double weight, int pieces);
    db::Value productionItem(const Load& load, qint64 productionDay, qint64 slaughterDay,
                             qint64 productSeq, db::Value& table);
    static QString elementString(const PlantCatalog::Product& kind, const QString& number,
                                 double weight, qint64 productionDay, const Label& label);
    qint64 slaughterRecord(qint64 slaughterDay);
    void writeSlaughterDay(qint64 day, std::vector<qint64>& records);
    QString plate();
    QString container();
    void reportProgress(bool done);

    PlantRandom& random_;
    const PlantModel& model_;
    const qint64 boxes_;
    PlantGenerator::Progress progress_;

    PlantTable romaneio_, pedido_, itemPedido_, notaSaida_, itemPedidoLote_, etiquetaCaixa_, loteEntrada_,
        tabelaPcp_, itemTabelaPcp_, quarteio_, loteAbate_, registroAbate_;

    // Keys start in ranges of their own, as the ERP's sequences do, so that a
    // join on the wrong key finds nothing instead of finding by chance.
    qint64 nextPackingList_ = 40001, nextOrder_ = 250001, nextOrderItem_ = 1, nextInvoice_ = 120001,
           nextBox_ = 1, nextEntryLot_ = 3000001, nextProductionTable_ = 7001,
           nextProductionItem_ = 1, nextQuartering_ = 1, nextSlaughterLot_ = 1,
           nextLotNumber_ = 1001, nextSlaughterRecord_ = 1;
    qint64 boxesWritten_ = 0, nextReport_ = 0, lotsPerDay_ = 1;
    std::unordered_map<qint64, std::vector<qint64>> slaughterRecords_; ///< by slaughter day
    std::unordered_map<qint64, qint64> productionTables_;              ///< by company and day
    std::unordered_map<qint64, qint64> productionItems_;               ///< by table and product
};

} // namespace server
