// What a loading check tells the clerk: each scan's line, the results'
// names and the totals by order and product.
#include "scan/LoadingCheck_p.h"

#include <QLocale>

#include <map>

namespace scan {

using namespace Qt::StringLiterals;

namespace {

QString kg(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// Counts a box as expected and, when a scan loaded it, as scanned. The scanned weight is the
// label's: a box recorded at 20.00 kg whose label says 20.35 adds 20.00 to the expected weight and
// 20.35 to the scanned. A label without a weight adds the recorded one to both.
void add(TotalsLine& line, const ExpectedBox& box, const Scan* loaded)
{
    ++line.expected;
    line.expectedKg += box.netKg;
    if (loaded) {
        ++line.scanned;
        line.scannedKg += loaded->kg.value_or(box.netKg);
    }
}

} // namespace

// Adds each expected box to the line of its order and product and to the overall total in the same
// pass, so the lines always sum up to the total. Scans of boxes outside the packing list do not
// enter.
CheckTotals LoadingCheck::totals() const
{
    std::map<std::pair<qint64, qint64>, TotalsLine> lines;
    CheckTotals t;
    for (const ExpectedBox& box : d->expected) {
        TotalsLine& line = lines[{box.order, box.product}];
        line.order = box.order;
        line.product = box.product;
        line.productName = box.productName;
        const auto it = d->loaded.constFind(box.box);
        // Two lookups: loaded gives the sequence of the scan that put the box on the truck, and
        // scanIndex the position of that scan.
        const Scan* loaded = it == d->loaded.cend() ? nullptr : &d->scans[d->scanIndex.value(*it)];
        add(line, box, loaded);
        add(t.all, box, loaded);
    }
    // The map is ordered by its key, so the lines come out by order number and then by product.
    for (auto& [key, line] : lines)
        t.lines.push_back(std::move(line));
    return t;
}

QString LoadingCheck::resultName(Result result)
{
    switch (result) {
    case Result::Ok:
        return tr("OK");
    case Result::Doubled:
        return tr("Repetida");
    case Result::OtherList:
        return tr("Fora deste romaneio");
    case Result::Unknown:
        return tr("Etiqueta desconhecida");
    case Result::Unreadable:
        return tr("Ilegível");
    case Result::WeightDiffers:
        return tr("Peso divergente");
    case Result::ShelfLife:
        return tr("Validade");
    case Result::Undo:
        return tr("Desfeita");
    }
    return {};
}

QString LoadingCheck::openingText() const
{
    const QString started = QLocale().toString(d->started, u"dd/MM/yyyy HH:mm"_s);
    // The number of scans includes undone ones and the undo records themselves, so it can exceed
    // the number of boxes loaded.
    return d->resumed ? tr("Conferência %1 do romaneio %2 retomada: iniciada em %3 por %4 (%5), "
                           "%n leitura(s) gravada(s)",
                           nullptr, int(d->scans.size()))
                            .arg(d->id)
                            .arg(d->request.packingList)
                            .arg(started, d->startedBy, d->startStation)
                      : tr("Conferência %1 do romaneio %2 iniciada em %3 por %4 (%5)")
                            .arg(d->id)
                            .arg(d->request.packingList)
                            .arg(started, d->startedBy, d->startStation);
}

QString LoadingCheck::totalsText(const TotalsLine& l, bool whole)
{
    const QString counts = tr("%1 esperada(s), %2 lida(s), %3 faltando; peso esperado %4 kg, "
                              "lido %5 kg")
                               .arg(l.expected)
                               .arg(l.scanned)
                               .arg(l.missing())
                               .arg(kg(l.expectedKg), kg(l.scannedKg));
    if (whole)
        return tr("Total do romaneio: %1").arg(counts);
    // The product's name and the counts go in with one call, so a percent sign in the name is not
    // taken for a place to fill.
    return tr("Pedido %1, produto %2 - %3: %4").arg(l.order).arg(l.product).arg(l.productName, counts);
}

// What detail holds depends on the result: the first scan's sequence for a repeat, a packing list
// for a foreign box, the recorded weight for a weight that differs, an ISO date for shelf life.
// Whatever fills detail must keep to these forms.
QString LoadingCheck::describe(const Scan& s) const
{
    switch (s.result) {
    case Result::Ok: {
        // A box that is not found gives order 0 and an empty name rather than failing.
        const ExpectedBox* box = d->find(s.box);
        return tr("Caixa %1 OK: pedido %2, %3").arg(s.box).arg(box ? box->order : 0).arg(
            box ? box->productName : QString());
    }
    case Result::Doubled: {
        const auto it = d->scanIndex.constFind(s.detail.toLongLong());
        // A detail that names no scan in memory falls back to the short line, without the first
        // reading's time and station.
        if (it == d->scanIndex.cend())
            return tr("Caixa %1 repetida").arg(s.box);
        const Scan& first = d->scans[*it];
        return tr("Caixa %1 repetida: lida primeiro às %2 por %3 (%4)")
            .arg(s.box, first.at.toString(u"HH:mm"_s), first.user, first.station);
    }
    case Result::OtherList:
        return s.detail.isEmpty()
                   ? tr("Caixa %1 não é deste romaneio").arg(s.box)
                   : tr("Caixa %1 não é deste romaneio: é do romaneio %2").arg(s.box, s.detail);
    case Result::Unknown:
        return s.detail.isEmpty() ? tr("Etiqueta desconhecida: caixa %1").arg(s.box)
                                  : tr("Etiqueta da caixa %1 não confere: %2").arg(s.box, s.detail);
    case Result::Unreadable:
        return tr("Leitura ilegível: %1").arg(s.detail);
    case Result::WeightDiffers:
        return tr("Caixa %1: peso da etiqueta %2 kg, registrado %3 kg")
            .arg(s.box, kg(s.kg.value_or(0)), kg(s.detail.toDouble()));
    case Result::ShelfLife: {
        const QDate expiry = QDate::fromString(s.detail, Qt::ISODate);
        const QDate today = d->request.today.isValid() ? d->request.today : QDate::currentDate();
        const QString day = QLocale().toString(expiry, QLocale::ShortFormat);
        // The expiry day itself still counts as valid: a box expiring on the 10th reads as about
        // to expire on the 10th and as expired on the 11th. When the request names no day the
        // clock decides, so the same scan can read differently later.
        return expiry < today ? tr("Caixa %1 vencida em %2").arg(s.box, day)
                              : tr("Caixa %1 vence em %2: menos de %n dia(s) de validade", nullptr,
                                   d->request.settings.minimumShelfLifeDays)
                                    .arg(s.box, day);
    }
    case Result::Undo:
        return tr("Leitura %1 desfeita (caixa %2)").arg(s.undoes).arg(s.box);
    }
    return {};
}

} // namespace scan
