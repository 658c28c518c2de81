/*
 * Flattens a loading check into rows and header texts, then hands the same rows and texts to a
 * paginated document or to a CSV file. lines() gathers the missing boxes and the scans that went
 * wrong, numbers them by section and sorts them; header() formats the truck, the times and the
 * totals. layOut() feeds both to the engine's template and writePdf() saves its pages, while
 * writeCsv() goes round the engine. Nothing here calls refresh(), so a report shows what the check
 * object held after its last one.
 */
#include "scan/DiscrepancyReport.h"

#include "scan/DiscrepancyLayout.h"
#include "scan/LoadingCheck.h"

#include "engine/Document.h"
#include "engine/MemoryDataSource.h"
#include "engine/Report.h"
#include "files/AtomicFile.h"
#include "output/CsvWriter.h"

#include <QLocale>

#include <algorithm>

namespace scan {

using namespace Qt::StringLiterals;

namespace {

/// One line of a section of the report.
struct Line
{
    // 0 marks a missing box: lines() leaves it at the default for those, and sectionOf() returns 1
    // to 5 for scans.
    int section = 0;
    qint64 sequence = 0;
    QString box, order, product, detail, time, station;
};

// The numbers are the printing order, so they must agree with sectionName(). The default takes
// unknown and unreadable labels together; Ok and Undo would land there too, which is why lines()
// drops them before calling.
int sectionOf(Result result)
{
    switch (result) {
    case Result::OtherList:
        return 1;
    case Result::Doubled:
        return 2;
    case Result::WeightDiffers:
        return 3;
    case Result::ShelfLife:
        return 4;
    default:
        return 5;
    }
}

QString sectionName(int section)
{
    switch (section) {
    case 0:
        return DiscrepancyReport::tr("Caixas faltando");
    case 1:
        return DiscrepancyReport::tr("Caixas que não são deste romaneio");
    case 2:
        return DiscrepancyReport::tr("Caixas lidas mais de uma vez");
    case 3:
        return DiscrepancyReport::tr("Pesos divergentes");
    case 4:
        return DiscrepancyReport::tr("Recusadas pela validade");
    default:
        return DiscrepancyReport::tr("Etiquetas desconhecidas ou ilegíveis");
    }
}

QString kg(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// Order and product come from the packing list, not from the label. A box that is not on the list
// leaves both empty, and the row then shows only its number and detail.
void fillBox(Line& l, const LoadingCheck& check, const QString& box)
{
    for (const ExpectedBox& b : check.expected()) {
        if (b.box == box) {
            l.order = QString::number(b.order);
            l.product = QString::number(b.product) + u" - "_s + b.productName;
            return;
        }
    }
}

std::vector<Line> lines(const LoadingCheck& check)
{
    std::vector<Line> out;
    for (const ExpectedBox& b : check.missing()) {
        Line l;
        l.box = b.box;
        fillBox(l, check, b.box);
        l.detail = DiscrepancyReport::tr("%1 kg registrados").arg(kg(b.netKg));
        out.push_back(l);
    }
    for (const Scan& s : check.scans()) {
        // A scan taken back and the undo record that took it back both stay out, so a corrected
        // mistake leaves no row.
        if (s.undone || s.result == Result::Ok || s.result == Result::Undo)
            continue;
        Line l;
        l.section = sectionOf(s.result);
        l.sequence = s.sequence;
        l.box = s.box;
        fillBox(l, check, s.box);
        l.detail = check.describe(s);
        l.time = s.at.toString(u"HH:mm:ss"_s);
        l.station = s.station;
        out.push_back(l);
    }
    // The sort has to be stable to keep the stored order inside a section. Scans 3, 5 and 8 with
    // results Doubled, OtherList and Doubled get sections 2, 1 and 2, and come out as 5, 3, 8. The
    // CSV has no pipeline behind it and relies on this order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Line& a, const Line& b) { return a.section < b.section; });
    return out;
}

QString when(const QDateTime& t)
{
    // An invalid time prints as a dash, such as the end of a check that is still open.
    return t.isValid() ? QLocale().toString(t, u"dd/MM/yyyy HH:mm"_s) : u"-"_s;
}

DiscrepancyLayout::Header header(const LoadingCheck& check)
{
    const PackingListHeader& p = check.packingList();
    DiscrepancyLayout::Header h;
    h.packingList = QString::number(p.packingList);
    h.plate = p.plate;
    h.driver = p.driver;
    h.seal = p.seal;
    h.container = p.container;
    h.clerk = check.startedBy();
    h.station = check.station();
    h.started = when(check.started());
    h.ended = when(check.ended());
    h.state = check.finished() ? DiscrepancyReport::tr("Encerrada") : DiscrepancyReport::tr("Aberta");
    h.reason = check.reason();
    // Taken once, because totals() walks the whole packing list on each call.
    const CheckTotals t = check.totals();
    h.expected = QString::number(t.all.expected);
    h.scanned = QString::number(t.all.scanned);
    h.missing = QString::number(t.all.missing());
    h.expectedKg = kg(t.all.expectedKg);
    h.scannedKg = kg(t.all.scannedKg);
    return h;
}

// The rows appended in layOut() are positional: a column added or moved here must be added or
// moved there too.
const QStringList fields = {u"SECAO"_s, u"SECAO_NOME"_s, u"CAIXA"_s, u"PEDIDO"_s, u"PRODUTO"_s,
                            u"DETALHE"_s, u"HORA"_s, u"ESTACAO"_s, u"UM"_s};

} // namespace

std::unique_ptr<engine::Document> DiscrepancyReport::layOut(const LoadingCheck& check)
{
    std::unique_ptr<engine::Report> report = DiscrepancyLayout::report(header(check));
    engine::MemoryDataSource rows(fields);
    for (const Line& l : lines(check))
        rows.append({l.section, sectionName(l.section), l.box, l.order, l.product, l.detail, l.time,
                     l.station, 1});
    // The report gets the address of a local data source, so generate() must run before this
    // function returns.
    report->setDataSource(DiscrepancyLayout::pipeline(), &rows);
    report->setDocumentInfo({tr("Divergências de Carregamento"), check.startedBy(), u"expedicao"_s});
    return report->generate();
}

void DiscrepancyReport::writePdf(const LoadingCheck& check, const QString& path)
{
    layOut(check)->writePdf(path);
}

void DiscrepancyReport::writeCsv(const LoadingCheck& check, const QString& path)
{
    files::AtomicFile file(path);
    const auto row = [&file](const QStringList& cells) {
        QStringList quoted;
        for (const QString& c : cells)
            quoted << output::CsvWriter::field(c);
        file.write((quoted.join(u',') + u"\r\n"_s).toUtf8());
    };
    row({tr("Seção"), tr("Caixa"), tr("Pedido"), tr("Produto"), tr("Detalhe"), tr("Hora"),
         tr("Estação")});
    for (const Line& l : lines(check))
        row({sectionName(l.section), l.box, l.order, l.product, l.detail, l.time, l.station});
    const DiscrepancyLayout::Header h = header(check);
    // Both totals rows keep the seven cells of the heading row; the second is padded with two
    // empty ones.
    row({tr("Totais"), tr("Caixas esperadas"), h.expected, tr("Caixas lidas"), h.scanned,
         tr("Caixas faltando"), h.missing});
    row({tr("Totais"), tr("Peso líquido esperado (kg)"), h.expectedKg, tr("Peso líquido lido (kg)"),
         h.scannedKg, {}, {}});
    // Comes after the last row, so an exception thrown while rows are built leaves the file
    // uncommitted.
    file.commit();
}

} // namespace scan
