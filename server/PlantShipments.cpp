#include "server/PlantShipments.h"

#include "server/PlantModel.h"
#include "server/PlantRandom.h"
#include "server/PlantTime.h"

#include "labels/ElementString.h"

#include <algorithm>
#include <cmath>

namespace server {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 day = PlantTime::day;
constexpr qint64 hour = PlantTime::hour;

// About a day's shipping of a mid-sized plant.
constexpr qint64 boxesPerDay = 5000;

// The last shipping day of every generated plant, a Friday: fixed, so that a
// variant gives the same plant on any day it is generated.
qint64 lastDay()
{
    return PlantTime::midnight(2024, 6, 28);
}

double grams(double kg)
{
    return std::round(kg * 1000) / 1000;
}

QString digits(qint64 value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// The character \a offset places after \a first ('A' + 2 is 'C').
QChar letter(char16_t first, qint64 offset)
{
    return QChar(char16_t(first + offset));
}

bool isQuarter(const PlantCatalog::Product& p)
{
    return p.classification == u"CCO" && p.quarter == PlantCatalog::Quarter::Itself;
}

} // namespace

// A packing list being loaded: whose it is, where it goes, and the clock of
// the loading dock, which every box moved onto the truck advances.
struct PlantShipments::Load
{
    qint64 day = 0;
    const PlantModel::Company* company = nullptr;
    std::size_t region = 0;
    bool exports = false;
    db::Value packingList; ///< null: the customer collects at the plant
    qint64 clock = 0;
};

// An order item being served: the boxes of one item mostly come from the
// same production day.
// What the entry lot of a box put on its label besides weight and box
// number: its expiry day and the production table (the lot) that packed it.
struct PlantShipments::Label
{
    qint64 expiry = 0; ///< 0: the box has no entry lot
    db::Value table;
};

struct PlantShipments::Item
{
    qint64 id = 0;
    std::size_t product = 0;
    std::size_t produced = 0; ///< the product whose production day is held
    qint64 productionDay = 0;
};

PlantShipments::PlantShipments(db::Connection& c, PlantRandom& random, const PlantModel& model,
                               qint64 boxes, PlantGenerator::Progress progress)
    : random_(random), model_(model), boxes_(boxes), progress_(std::move(progress)),
      romaneio_(c, u"ZETRA_VEN.ROMANEIO"_s,
                {u"SEQUENCIAL_ROMANEIO"_s, u"DATA"_s, u"PLACA_VEICULO"_s, u"NUMERO_LACRE"_s,
                 u"NUMERO_CONTAINER"_s, u"CODIGO_MOTORISTA"_s, u"CODIGO_EMPRESA"_s,
                 u"SEQUENCIAL_REGIAO_VENDA"_s}),
      pedido_(c, u"ZETRA_VEN.PEDIDO"_s,
              {u"SEQUENCIAL_PEDIDO"_s, u"SEQUENCIAL_ROMANEIO"_s, u"DATA_EMISSAO"_s,
               u"DATA_FATURAMENTO"_s, u"CODIGO_CLIENTE"_s, u"CODIGO_REPRESENTANTE"_s,
               u"CODIGO_EMPRESA"_s, u"SEQUENCIAL_REGIAO_VENDA"_s, u"ID_EQUIPE_VENDA"_s,
               u"OBSERVACAO"_s}),
      itemPedido_(c, u"ZETRA_VEN.ITEM_PEDIDO"_s,
                  {u"SEQUENCIAL_ITEM_PEDIDO"_s, u"SEQUENCIAL_PEDIDO"_s, u"SEQUENCIAL_PRODUTO"_s}),
      notaSaida_(c, u"ZETRA_MAT.NOTA_SAIDA"_s,
                 {u"NOTA_SAIDA"_s, u"SEQUENCIAL_PEDIDO"_s, u"SEQUENCIAL_ROMANEIO"_s}),
      itemPedidoLote_(c, u"ZETRA_VEN.ITEM_PEDIDO_LOTE"_s,
                      {u"ID_ITEM_PEDIDO_LOTE"_s, u"SEQUENCIAL_ITEM_PEDIDO"_s,
                       u"SEQUENCIAL_PRODUTO"_s, u"NUMERO_CAIXA"_s, u"PESO"_s, u"QUANTIDADE"_s,
                       u"DATA_PRODUCAO"_s, u"DATA_MOVIMENTACAO"_s, u"ID_ITEM_PRATELEIRA"_s}),
      etiquetaCaixa_(c, u"ZETRA_PCP.ETIQUETA_CAIXA"_s, {u"NUMERO_CAIXA"_s, u"ETIQUETA_GS1"_s}),
      loteEntrada_(c, u"ZETRA_PCP.LOTE_ENTRADA"_s,
                   {u"ID_LOTE_ENTRADA"_s, u"ID_ITEM_PEDIDO_LOTE"_s, u"ID_ITEM_TABELA_PCP"_s,
                    u"SEQUENCIAL_PRODUTO"_s, u"ORIGEM"_s, u"DATA_IMPRESSA"_s, u"DATA_ETIQUETA"_s,
                    u"DATA_ABATE"_s, u"DATA_VALIDADE"_s, u"PESO"_s, u"PESO_PADRAO_REAL"_s,
                    u"TARA_TOTAL"_s, u"QUANTIDADE"_s}),
      tabelaPcp_(c, u"ZETRA_PCP.TABELA_PCP"_s,
                 {u"ID_TABELA_PCP"_s, u"DESCRICAO"_s, u"CODIGO_EMPRESA"_s}),
      itemTabelaPcp_(c, u"ZETRA_PCP.ITEM_TABELA_PCP"_s,
                     {u"ID_ITEM_TABELA_PCP"_s, u"ID_TABELA_PCP"_s, u"RASTREABILIDADE"_s}),
      quarteio_(c, u"ZETRA_PCP.QUARTEIO"_s,
                {u"ID_QUARTEIO"_s, u"ID_LOTE_ENTRADA"_s, u"ID_REGISTRO_ABATE"_s,
                 u"SEQUENCIAL_PRODUTO"_s}),
      loteAbate_(
          c, u"ZETRA_PEC.LOTE_ABATE"_s,
          {u"ID_LOTE_ABATE"_s, u"NUMERO_LOTE"_s, u"ORIGEM"_s, u"DATA_ABATE"_s, u"RASTREADO"_s}),
      registroAbate_(c, u"ZETRA_PEC.REGISTRO_ABATE"_s,
                     {u"ID_REGISTRO_ABATE"_s, u"ID_LOTE_ABATE"_s, u"DATA_ABATE"_s})
{
}

PlantShipments::~PlantShipments() = default;

PlantGenerator::TableRows PlantShipments::rows() const
{
    PlantGenerator::TableRows rows;
    for (const PlantTable* t :
         {&loteAbate_, &registroAbate_, &tabelaPcp_, &itemTabelaPcp_, &romaneio_, &pedido_,
          &itemPedido_, &notaSaida_, &itemPedidoLote_, &etiquetaCaixa_, &loteEntrada_, &quarteio_})
        rows.emplace_back(t->name(), t->rows());
    return rows;
}

std::vector<qint64> PlantShipments::shippingDays() const
{
    // Monday to Saturday, back from the last day, a day per ~5,000 boxes.
    const qint64 count = std::clamp<qint64>((boxes_ + boxesPerDay - 1) / boxesPerDay, 3, 250);
    std::vector<qint64> days;
    for (qint64 d = lastDay(); qint64(days.size()) < count; d -= day)
        if (PlantTime::weekday(d) != 0)
            days.insert(days.begin(), d);
    return days;
}

void PlantShipments::write()
{
    const std::vector<qint64> days = shippingDays();
    const qint64 n = qint64(days.size());
    // A plant shipping 5,000 boxes a day slaughters a few lots of cattle a
    // day; a small one a single lot.
    lotsPerDay_ = std::clamp<qint64>(boxes_ / n / 700, 1, 7);
    for (qint64 i = 0; i < n; ++i) {
        qint64 budget = boxes_ * (i + 1) / n - boxes_ * i / n;
        while (budget > 0)
            budget -= packingList(days[std::size_t(i)], budget);
    }
    reportProgress(true);
}

void PlantShipments::reportProgress(bool done)
{
    if (!progress_ || (!done && boxesWritten_ < nextReport_))
        return;
    progress_(boxesWritten_, boxes_);
    nextReport_ = boxesWritten_ + std::max<qint64>(boxes_ / 100, 1000);
}

qint64 PlantShipments::packingList(qint64 shippingDay, qint64 budget)
{
    Load load;
    load.day = shippingDay;
    load.company = &model_.companies[random_.weighted(model_.companyTotals)];
    const std::size_t first = random_.weighted(model_.customerTotals);
    load.region = model_.customers[first].region;
    load.exports = model_.customers[first].exports;
    load.clock = shippingDay + random_.between(4 * hour, 19 * hour);
    // A few customers collect their order at the plant, without a packing list.
    const bool collected = !load.exports && random_.chance(0.02);
    if (!collected)
        writePackingList(load);
    const qint64 orders = collected ? 1 : random_.between(1, load.exports ? 2 : 6);
    const auto& neighbours = model_.regionCustomers[load.region];
    qint64 used = 0;
    for (qint64 o = 0; o < orders && used < budget; ++o) {
        const std::size_t customer =
            o == 0 ? first : neighbours[random_.weighted(model_.regionCustomerTotals[load.region])];
        used += order(load, customer, budget - used);
    }
    reportProgress(false);
    return used;
}

void PlantShipments::writePackingList(Load& load)
{
    load.packingList = nextPackingList_++;
    const db::Value plate = random_.chance(0.98) ? db::Value(this->plate()) : db::Value();
    const db::Value seal =
        random_.chance(0.95) ? db::Value(digits(random_.between(1, 9999999), 7)) : db::Value();
    const db::Value container = load.exports ? db::Value(this->container()) : db::Value();
    const db::Value driver =
        random_.chance(0.97) ? db::Value(random_.pick(model_.drivers)) : db::Value();
    romaneio_.insert({load.packingList, PlantTime::text(load.clock), plate, seal, container, driver,
                      load.company->code, model_.regionIds[load.region]});
}

QString PlantShipments::plate()
{
    QString p;
    for (int i = 0; i < 3; ++i)
        p += letter(u'A', random_.below(26));
    // Most trucks carry the Mercosul plate, the older ones the grey one.
    if (random_.chance(0.7))
        return p + letter(u'0', random_.below(10)) + letter(u'A', random_.below(26)) +
               digits(random_.below(100), 2);
    return p + u'-' + digits(random_.below(10000), 4);
}

QString PlantShipments::container()
{
    QString c;
    for (int i = 0; i < 3; ++i)
        c += letter(u'A', random_.below(26));
    return c + u'U' + digits(random_.below(10000000), 7);
}

qint64 PlantShipments::order(Load& load, std::size_t customer, qint64 budget)
{
    const qint64 id = nextOrder_++;
    const PlantModel::Customer& c = model_.customers[customer];
    const qint64 issued =
        load.day - random_.between(1, 6) * day + random_.between(7 * hour, 18 * hour);
    qint64 used = 0;
    for (qint64 i = random_.between(1, 6); i > 0 && used < budget; --i)
        used += orderItem(load, id, customer, budget - used);
    // A few orders wait for their invoice; a few are invoiced twice over.
    const int invoices = random_.chance(0.03) ? 0 : random_.chance(0.01) ? 2 : 1;
    const db::Value invoiced =
        invoices ? db::Value(PlantTime::text(load.clock + random_.between(hour / 3, 3 * hour)))
                 : db::Value();
    pedido_.insert({id, load.packingList, PlantTime::text(issued), invoiced, c.code, c.agent,
                    load.company->code, model_.regionIds[c.region], c.team, observation(load)});
    writeInvoices(load, id, invoices);
    return used;
}

QString PlantShipments::observation(const Load& load)
{
    const auto texts = PlantCatalog::orderObservations();
    if (load.packingList.isNull())
        return texts[texts.size() - 2].toString();
    if (load.exports && random_.chance(0.5))
        return texts[texts.size() - 1].toString();
    if (!random_.chance(0.35))
        return {};
    return texts[std::size_t(random_.below(qint64(texts.size()) - 2))].toString();
}

void PlantShipments::writeInvoices(const Load& load, qint64 order, int invoices)
{
    for (int i = 0; i < invoices; ++i)
        notaSaida_.insert({nextInvoice_++, order, load.packingList});
}

qint64 PlantShipments::orderItem(Load& load, qint64 order, std::size_t customer, qint64 budget)
{
    Item item;
    item.id = nextOrderItem_++;
    item.product =
        random_.weighted(model_.customers[customer].exports ? model_.exportProductTotals
                                                            : model_.domesticProductTotals);
    itemPedido_.insert({item.id, order, model_.products[item.product].seq});
    // Now and then a cut is short and the item ships nothing.
    if (random_.chance(0.03))
        return 0;
    const bool quarter = isQuarter(*model_.products[item.product].kind);
    const qint64 n = std::min(budget, quarter ? random_.between(2, 16) : random_.between(4, 60));
    for (qint64 k = 0; k < n; ++k)
        box(load, item);
    return n;
}

qint64 PlantShipments::productionDay(const Load& load, Item& item, std::size_t product)
{
    if (item.productionDay && item.produced == product && random_.chance(0.75))
        return item.productionDay;
    item.produced = product;
    const PlantCatalog::Product& p = *model_.products[product].kind;
    // Quarters leave within days of slaughter, chilled cuts within a week,
    // frozen goods after weeks in the cold store.
    const qint64 age = isQuarter(p)            ? random_.between(1, 3)
                       : p.shelfLifeDays <= 60 ? random_.between(1, 6)
                                               : random_.between(3, 45);
    return item.productionDay = load.day - age * day;
}

void PlantShipments::box(Load& load, Item& item)
{
    const PlantModel::Product& ordered = model_.products[item.product];
    // A clerk may ship a product of the same line in place of the one ordered.
    const std::size_t shipped = !ordered.substitutes.empty() && random_.chance(0.04)
                                    ? random_.pick(ordered.substitutes)
                                    : item.product;
    const PlantCatalog::Product& kind = *model_.products[shipped].kind;
    load.clock = std::min(load.clock + random_.between(3, 15), load.day + day - 1);
    const qint64 produced = productionDay(load, item, shipped);
    const QString& plant = !load.company->secondPlant.isEmpty() && random_.chance(0.3)
                               ? load.company->secondPlant
                               : load.company->mainPlant;
    const qint64 id = nextBox_++;
    const double weight = kind.minKg == kind.maxKg ? grams(kind.minKg + random_.real(0, 0.06))
                                                   : grams(random_.real(kind.minKg, kind.maxKg));
    const int pieces = int(random_.between(kind.minPieces, kind.maxPieces));
    const db::Value slot =
        random_.chance(0.7) ? db::Value(random_.pick(model_.shelfSlots)) : db::Value();
    const QString number = boxNumber(produced, id, kind.pieceType, plant);
    ++boxesWritten_;
    const Label label = random_.chance(0.97)
                            ? entryLot(load, id, shipped, produced, weight, pieces)
                            : Label{};
    itemPedidoLote_.insert({id, item.id, model_.products[shipped].seq, number, weight, pieces,
                            PlantTime::text(produced), PlantTime::text(load.clock), slot});
    etiquetaCaixa_.insert({number, elementString(kind, number, weight, produced, label)});
}

// The GS1 element string printed on the box: the product's GTIN, the net
// weight, production day, expiry day and lot when the box has an entry lot,
// and the box number as serial.
QString PlantShipments::elementString(const PlantCatalog::Product& kind, const QString& number,
                                      double weight, qint64 productionDay, const Label& label)
{
    using labels::ElementString;
    std::vector<labels::Element> e{{u"01"_s, PlantCatalog::gtin(kind.code)},
                                   {u"3102"_s, ElementString::weightHundredths(weight)},
                                   {u"11"_s, PlantTime::yymmdd(productionDay)}};
    if (label.expiry)
        e.push_back({u"17"_s, PlantTime::yymmdd(label.expiry)});
    if (!label.table.isNull())
        e.push_back({u"10"_s, QString::number(label.table.toInt())});
    e.push_back({u"21"_s, number});
    return ElementString::transmitted(e);
}

QString PlantShipments::boxNumber(qint64 productionDay, qint64 box, int pieceType,
                                  const QString& plant)
{
    // Production date, box serial, then for a hindquarter its side and the
    // quarter type, and the plant code as the last three digits.
    QString n = PlantTime::yymmdd(productionDay) + digits(box, 8);
    if (pieceType == 4)
        n += u'0' + QString::number(random_.between(1, 2)) + u'4';
    return n + plant;
}

PlantShipments::Label PlantShipments::entryLot(const Load& load, qint64 box, std::size_t product,
                                               qint64 productionDay, double weight, int pieces)
{
    Label label;
    const PlantModel::Product& p = model_.products[product];
    const PlantCatalog::Product& kind = *p.kind;
    const bool quarter = isQuarter(kind);
    // Bought-in goods (origin E) carry their supplier's label and weight and
    // no slaughter record of ours.
    const bool bought = !quarter && kind.pieceType != 5 && random_.chance(0.06);
    const qint64 slaughterDay = productionDay - random_.between(1, 2) * day;
    const qint64 lot = nextEntryLot_++;
    const db::Value tableItem = bought || quarter || kind.pieceType == 5
                                    ? db::Value()
                                    : productionItem(load, productionDay, slaughterDay, p.seq, label.table);
    // A quarter's label has no slaughter date: its code comes from the lot.
    const db::Value slaughtered =
        quarter  ? db::Value()
        : bought ? (random_.chance(0.6) ? db::Value(PlantTime::text(slaughterDay)) : db::Value())
                 : db::Value(PlantTime::text(slaughterDay));
    const db::Value standard = kind.minKg == kind.maxKg         ? db::Value(kind.minKg)
                               : !bought && random_.chance(0.2) ? db::Value(weight)
                                                                : db::Value();
    loteEntrada_.insert({lot, box, tableItem, p.seq, bought ? u"E"_s : u"P"_s,
                         PlantTime::text(productionDay),
                         PlantTime::text(productionDay + random_.between(5 * hour, 22 * hour)),
                         slaughtered, PlantTime::text(productionDay + kind.shelfLifeDays * day),
                         bought ? grams(weight + random_.real(-0.3, 0.3)) : weight, standard,
                         quarter ? 0.25 : grams(random_.real(0.6, 1.4)), pieces});
    if (!bought)
        quarteio_.insert({nextQuartering_++, lot, slaughterRecord(slaughterDay), p.quarterSeq});
    label.expiry = productionDay + kind.shelfLifeDays * day;
    return label;
}

db::Value PlantShipments::productionItem(const Load& load, qint64 productionDay,
                                         qint64 slaughterDay, qint64 productSeq,
                                         db::Value& table)
{
    // One deboning table per company and day, one item per product on it.
    const qint64 tableKey = load.company->code * 1000000 + productionDay / day;
    auto [tableId, newTable] = productionTables_.try_emplace(tableKey, nextProductionTable_);
    if (newTable)
        tabelaPcp_.insert({nextProductionTable_++,
                           u"Desossa "_s + PlantTime::ddmmyyyy(productionDay), load.company->code});
    table = db::Value(tableId->second);
    const qint64 itemKey = tableId->second * 1000 + productSeq;
    auto [item, newItem] = productionItems_.try_emplace(itemKey, nextProductionItem_);
    if (newItem) {
        // Some items were given a traceability code when they were packed:
        // inspection number, slaughter date, shift letter and sequence.
        const db::Value code =
            random_.chance(0.3)
                ? db::Value(QString::number(load.company->sif) + PlantTime::ddmmyy(slaughterDay) +
                            letter(u'A', random_.below(3)) + digits(random_.between(1, 999), 3))
                : db::Value();
        itemTabelaPcp_.insert({nextProductionItem_++, tableId->second, code});
    }
    return item->second;
}

qint64 PlantShipments::slaughterRecord(qint64 slaughterDay)
{
    std::vector<qint64>& records = slaughterRecords_[slaughterDay];
    if (records.empty())
        writeSlaughterDay(slaughterDay, records);
    return random_.pick(records);
}

void PlantShipments::writeSlaughterDay(qint64 slaughterDay, std::vector<qint64>& records)
{
    const auto farms = PlantCatalog::farms();
    const auto places = PlantCatalog::municipalities();
    qint64 clock = slaughterDay + 5 * hour;
    for (qint64 lots = random_.between(std::max<qint64>(1, lotsPerDay_ - 3), lotsPerDay_); lots > 0;
         --lots) {
        const qint64 lot = nextSlaughterLot_++;
        const QString origin = farms[std::size_t(random_.below(qint64(farms.size())))].toString() +
                               u" - "_s +
                               places[std::size_t(random_.below(qint64(places.size())))].toString();
        loteAbate_.insert({lot, nextLotNumber_++, origin, PlantTime::text(slaughterDay),
                           random_.chance(0.85) ? 1 : 0});
        for (qint64 animals = random_.between(15, 40); animals > 0; --animals) {
            clock += random_.between(90, 300);
            records.push_back(nextSlaughterRecord_);
            registroAbate_.insert({nextSlaughterRecord_++, lot, PlantTime::text(clock)});
        }
    }
}

} // namespace server
