/*
 * Reads the boxes of a recall from the database, company by company, and turns them into two
 * in-memory tables: one for a printed layout and one for a spreadsheet. The constructor does all
 * the work, in a fixed order: each covered company's boxes, then the invoices of their orders,
 * then one sort over everything, then the laying out. Every step works on the shared vector of
 * boxes. Laying out cuts that sorted vector into runs of equal company, customer, order and
 * product, and writes each run to both tables. The accessors afterwards hand out what was built
 * and run no query.
 */
#include "reportrun/RecallList.h"

#include "reportrun/ReportQueryAssembly.h"

#include "db/Query.h"
#include "engine/MemoryDataSource.h"
#include "session/Language.h"

#include <QCollator>

#include <algorithm>
#include <map>
#include <tuple>

namespace report {

using namespace Qt::StringLiterals;

namespace {

// One box of the lot as the statement reads it, with where it sorts.
struct Box
{
    int company = 0;  // its place in RunContext::covered
    int nameRank = 0; // its customer's name in the language's order
    // Kept as read for the outputs, beside the number that sorts and compares; the product below
    // is held the same way.
    db::Value customer;
    double customerCode = 0;
    QString customerName;
    QString place;
    double order = 0;
    db::Value invoicingDate;
    db::Value packingList;
    db::Value plate;
    QString observation;
    double productCode = 0;
    db::Value product;
    QString description;
    QString label;
    double net = 0;
    double gross = 0;
    QDateTime production;
    QDateTime expiry;
};

// "Cuiabá/MT" in the country, "Hong Kong - China" abroad.
QString placeOf(const db::Query& q)
{
    const QString city = q.field(u"CIDADE"_s).toString();
    const QString uf = q.field(u"UF"_s).toString();
    const QString country = q.field(u"PAIS"_s).toString();
    // Without a state the city stands alone, so no slash is left hanging.
    QString place = uf.isEmpty() ? city : city + u'/' + uf;
    // With neither city nor state the country stands alone, without the dash.
    if (!country.isEmpty())
        place = place.isEmpty() ? country : place + u" - "_s + country;
    return place;
}

// Reads the row the query stands on and leaves moving on to the caller. The field names must match
// the column aliases of the recall statement. The name rank stays 0 until sort() sets it.
Box boxOf(const db::Query& q, int company)
{
    Box b;
    b.company = company;
    b.customer = q.field(u"CODIGO_CLIENTE"_s);
    b.customerCode = b.customer.toDouble();
    b.customerName = q.field(u"RAZAO_CLIENTE"_s).toString();
    b.place = placeOf(q);
    b.order = q.field(u"NUMERO_PEDIDO"_s).toDouble();
    b.invoicingDate = q.field(u"DATA_FATURAMENTO"_s);
    b.packingList = q.field(u"NUMERO_ROMANEIO"_s);
    b.plate = q.field(u"PLACA"_s);
    // Trimmed, so an observation of blanks alone counts as empty and both outputs leave it blank.
    b.observation = q.field(u"OBSERVACAO"_s).toString().trimmed();
    b.product = q.field(u"COD_PRODUTO"_s);
    b.productCode = b.product.toDouble();
    b.description = q.field(u"DESC_PRODUTO"_s).toString();
    b.label = q.field(u"CAIXA"_s).toString();
    b.net = q.field(u"PESO"_s).toDouble();
    b.gross = q.field(u"PESO_BRUTO"_s).toDouble();
    b.production = q.field(u"PRODUCAO"_s).toDateTime();
    b.expiry = q.field(u"VALIDADE"_s).toDateTime();
    return b;
}

// The tuple holds references into the box, so use it only while the box lives and stays in place.
// The customer code follows the name rank to keep two customers of the same name apart.
auto sortKey(const Box& b)
{
    return std::tie(b.company, b.nameRank, b.customerCode, b.order, b.productCode, b.label);
}

// Compares the sort key without its name rank and label. Since lay() only joins neighbours, a
// field added here must also stand in sortKey() ahead of the label, or one line would be split
// into several.
bool sameLine(const Box& a, const Box& b)
{
    return a.company == b.company && a.customerCode == b.customerCode && a.order == b.order &&
           a.productCode == b.productCode;
}

// The days of a product line: one day, or the first and the last.
struct Days
{
    QDateTime first, last;
    void add(const QDateTime& day)
    {
        // Boxes without a date do not count. When no box of a line has one, both ends stay
        // invalid, which prints as empty text and goes to the spreadsheet as an empty value.
        if (!day.isValid())
            return;
        if (!first.isValid() || day < first)
            first = day;
        if (!last.isValid() || day > last)
            last = day;
    }
};

QString day(const QDateTime& d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

db::Value dayValue(const QDateTime& d)
{
    return d.isValid() ? db::Value(d) : db::Value();
}

// The fields of the layout's rows, one per box.
enum Field {
    // The values are positions in a row and in fieldNames, so the two lists must keep the same
    // order.
    EMPRESA,
    NOME_EMPRESA,
    SIF,
    RESTRICAO,
    CODIGO_CLIENTE,
    RAZAO_CLIENTE,
    LOCALIDADE,
    NUMERO_PEDIDO,
    NOTAS_FISCAIS,
    DATA_FATURAMENTO,
    NUMERO_ROMANEIO,
    PLACA,
    OBSERVACAO,
    CODIGO_PRODUTO,
    DESCRICAO_PRODUTO,
    CAIXAS,
    PESO,
    PESO_BRUTO,
    PRODUCAO,
    VALIDADE,
    // From here to VALIDADE_CAIXA the values belong to the single box; those above are the same on
    // every row of a product line.
    CAIXA,
    PESO_CAIXA,
    PESO_BRUTO_CAIXA,
    PRODUCAO_CAIXA,
    VALIDADE_CAIXA,
    UMA_CAIXA,
    FIELD_COUNT
};

// Sized by FIELD_COUNT: a name forgotten at the end still compiles and leaves a null pointer, so a
// new field needs its entry here too.
const char16_t* const fieldNames[FIELD_COUNT] = {u"EMPRESA",
                                                 u"NOME_EMPRESA",
                                                 u"SIF",
                                                 u"RESTRICAO",
                                                 u"CODIGO_CLIENTE",
                                                 u"RAZAO_CLIENTE",
                                                 u"LOCALIDADE",
                                                 u"NUMERO_PEDIDO",
                                                 u"NOTAS_FISCAIS",
                                                 u"DATA_FATURAMENTO",
                                                 u"NUMERO_ROMANEIO",
                                                 u"PLACA",
                                                 u"OBSERVACAO",
                                                 u"CODIGO_PRODUTO",
                                                 u"DESCRICAO_PRODUTO",
                                                 u"CAIXAS",
                                                 u"PESO",
                                                 u"PESO_BRUTO",
                                                 u"PRODUCAO",
                                                 u"VALIDADE",
                                                 u"CAIXA",
                                                 u"PESO_CAIXA",
                                                 u"PESO_BRUTO_CAIXA",
                                                 u"PRODUCAO_CAIXA",
                                                 u"VALIDADE_CAIXA",
                                                 u"UMA_CAIXA"};

QStringList fieldList()
{
    QStringList fields;
    for (const char16_t* name : fieldNames)
        fields << QString::fromUtf16(name);
    return fields;
}

// The spreadsheet's columns: the layout's, with each range as two days.
enum Cell {
    // Positions in a spreadsheet row; the column table in lay() must list its names and types in
    // this same order.
    C_EMPRESA,
    C_NOME_EMPRESA,
    C_SIF,
    C_CODIGO_CLIENTE,
    C_RAZAO_CLIENTE,
    C_LOCALIDADE,
    C_NUMERO_PEDIDO,
    C_NOTAS_FISCAIS,
    C_DATA_FATURAMENTO,
    C_NUMERO_ROMANEIO,
    C_PLACA,
    C_OBSERVACAO,
    C_CODIGO_PRODUTO,
    C_DESCRICAO_PRODUTO,
    C_CAIXAS,
    C_PESO,
    C_PESO_BRUTO,
    C_PRODUCAO_INICIAL,
    C_PRODUCAO_FINAL,
    C_VALIDADE_INICIAL,
    C_VALIDADE_FINAL,
    C_CAIXA,
    C_PESO_CAIXA,
    C_PESO_BRUTO_CAIXA,
    CELL_COUNT
};

} // namespace

struct RecallList::Private
{
    // A cursor over finished rows. There is nothing to open, and open() does not rewind: a reader
    // that wants the list from the top calls first().
    class Cells final : public db::Rows
    {
    public:
        bool isOpen() const override { return true; }
        void open() override {}
        const std::vector<db::Column>& columns() const override { return columns_; }
        void first() override { row_ = 0; }
        void next() override { ++row_; }
        bool eof() const override { return row_ >= rows_.size(); }
        // Unchecked: call it only while eof() is false and with an index below the number of
        // columns.
        const db::Value& value(int i) const override { return rows_[row_][std::size_t(i)]; }

        std::vector<db::Column> columns_;
        std::vector<std::vector<db::Value>> rows_;
        std::size_t row_ = 0;
    };

    std::vector<Statement> statements;
    std::vector<Box> boxes;
    engine::MemoryDataSource rows{fieldList()}; // the layout's, one per box
    Cells cells;

    // A product line of an order: boxes [from, to), sorted together.
    struct Line
    {
        // The two pointers lead into the boxes and into the context's covered companies, so a line
        // is good only while neither vector changes. lay() uses each line up before it cuts the
        // next.
        std::size_t from = 0, to = 0;
        const Box* first = nullptr;
        const RunContext* company = nullptr;
        QString invoices; // "5006, 5007", or "não faturado"
        QString observation;
        double net = 0, gross = 0;
        Days production, expiry;
    };

    void sort();
    void lay(const ReportRequest& request, const RunContext& context,
             const std::vector<std::map<double, QStringList>>& invoices);
    Line lineOf(std::size_t from, std::size_t to, const ReportRequest& request,
                const RunContext& context,
                const std::vector<std::map<double, QStringList>>& invoices) const;
    void layCells(const Line& line, bool boxLevel);
    void layRows(const Line& line);
    std::map<double, QStringList> readInvoices(db::Connection& connection, int company);
};

RecallList::RecallList(db::Connection& connection, const ReportRequest& request,
                       const RunContext& context)
    : d(std::make_unique<Private>())
{
    // One entry per covered company, skipped ones included, so that a box's company number indexes
    // this vector as well as the covered companies.
    std::vector<std::map<double, QStringList>> invoices(context.covered.size());
    for (std::size_t i = 0; i < context.covered.size(); ++i) {
        const RunContext& company = context.covered[i];
        // A company the lot reached in no order the user may see has no box.
        if (company.lots.isEmpty())
            continue;
        // The same filters for each company; only the company bound to the statement changes.
        ReportRequest one = request;
        one.company = company.company;
        const Statement boxes = ReportQueryAssembly::recallBoxes(one, company.regionMode);
        d->statements.push_back(boxes);
        db::Query q(connection);
        boxes.applyTo(q);
        for (q.open(); !q.eof(); q.next())
            d->boxes.push_back(boxOf(q, int(i)));
        // Must come after the loop above, since the order numbers are taken from the boxes just
        // added.
        invoices[i] = d->readInvoices(connection, int(i));
    }
    // Sorting comes first because lay() recognises a product line only when its boxes stand next
    // to each other.
    d->sort();
    d->lay(request, context, invoices);
}

// Defined here, where Private is a complete type, as the unique_ptr needs in order to delete it.
RecallList::~RecallList() = default;

// The invoices of the orders the company's boxes read, a few hundred
// orders a statement.
std::map<double, QStringList> RecallList::Private::readInvoices(db::Connection& connection,
                                                                int company)
{
    // Each order is one bound value in an IN list, and Oracle allows 1000 expressions in such a
    // list. With 1200 orders, three statements run, for 500, 500 and 200.
    constexpr std::size_t kOrdersPerStatement = 500;
    std::vector<double> orders;
    for (const Box& b : boxes) {
        // Drops only repeats that follow each other, to keep the vector short; the sort and unique
        // below remove the rest. Orders 7, 7, 9, 7 are collected as 7, 9, 7 and end as 7, 9.
        if (b.company == company && (orders.empty() || orders.back() != b.order))
            orders.push_back(b.order);
    }
    std::sort(orders.begin(), orders.end());
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    std::map<double, QStringList> invoices;
    // Without orders the loop does not run, so no statement with an empty IN list is ever built.
    for (std::size_t from = 0; from < orders.size(); from += kOrdersPerStatement) {
        const std::size_t to = std::min(orders.size(), from + kOrdersPerStatement);
        const Statement statement = ReportQueryAssembly::recallInvoices(std::vector<double>(
            orders.begin() + std::ptrdiff_t(from), orders.begin() + std::ptrdiff_t(to)));
        statements.push_back(statement);
        db::Query q(connection);
        statement.applyTo(q);
        // Each order number falls in one statement only, and the rows come sorted by invoice, so
        // each order's list is complete and in ascending order.
        for (q.open(); !q.eof(); q.next())
            invoices[q.value(0).toDouble()] << q.value(1).toString();
    }
    return invoices;
}

// Customers sort by name as a reader of the module's language looks a name
// up, not by code point: the names are ranked once, then the boxes sorted.
void RecallList::Private::sort()
{
    QCollator collator(session::Language::instance().locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers: "Loja 2" comes before "Loja 10".
    collator.setNumericMode(true);
    QStringList names;
    for (const Box& b : boxes)
        names << b.customerName;
    // Only identical names are merged. Two spellings that differ in letter case keep a rank each,
    // even though the collator holds them equal.
    names.removeDuplicates();
    std::sort(names.begin(), names.end(), collator);
    std::map<QString, int> rank;
    for (qsizetype i = 0; i < names.size(); ++i)
        rank[names[i]] = int(i);
    for (Box& b : boxes)
        b.nameRank = rank[b.customerName];
    // Stable, so boxes equal in the whole key keep the order in which they were read.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return sortKey(a) < sortKey(b); });
}

void RecallList::Private::lay(const ReportRequest& request, const RunContext& context,
                              const std::vector<std::map<double, QStringList>>& invoices)
{
    using db::ColumnType;
    static const std::pair<const char16_t*, ColumnType> cellColumns[CELL_COUNT] = {
        {u"EMPRESA", ColumnType::Number},
        {u"NOME_EMPRESA", ColumnType::Text},
        {u"SIF", ColumnType::Number},
        {u"CODIGO_CLIENTE", ColumnType::Number},
        {u"RAZAO_CLIENTE", ColumnType::Text},
        {u"LOCALIDADE", ColumnType::Text},
        {u"NUMERO_PEDIDO", ColumnType::Number},
        {u"NOTAS_FISCAIS", ColumnType::Text},
        {u"DATA_FATURAMENTO", ColumnType::DateTime},
        {u"NUMERO_ROMANEIO", ColumnType::Number},
        {u"PLACA", ColumnType::Text},
        {u"OBSERVACAO", ColumnType::Text},
        {u"CODIGO_PRODUTO", ColumnType::Number},
        {u"DESCRICAO_PRODUTO", ColumnType::Text},
        {u"CAIXAS", ColumnType::Number},
        {u"PESO", ColumnType::Number},
        {u"PESO_BRUTO", ColumnType::Number},
        {u"PRODUCAO_INICIAL", ColumnType::DateTime},
        {u"PRODUCAO_FINAL", ColumnType::DateTime},
        {u"VALIDADE_INICIAL", ColumnType::DateTime},
        {u"VALIDADE_FINAL", ColumnType::DateTime},
        {u"CAIXA", ColumnType::Text},
        {u"PESO_CAIXA", ColumnType::Number},
        {u"PESO_BRUTO_CAIXA", ColumnType::Number}};
    for (const auto& [name, type] : cellColumns)
        cells.columns_.push_back({QString::fromUtf16(name), type});

    // Boxes of products 10, 10, 10 and 25 in one order give the lines [0, 3) and [3, 4). The end
    // starts one past the beginning, so a line has at least one box and the loop always moves on.
    for (std::size_t from = 0; from < boxes.size();) {
        std::size_t to = from + 1;
        while (to < boxes.size() && sameLine(boxes[from], boxes[to]))
            ++to;
        const Line line = lineOf(from, to, request, context, invoices);
        // The box level matters to the spreadsheet alone; the layout gets its row per box either
        // way.
        layCells(line, request.boxLevel);
        layRows(line);
        from = to;
    }
}

// A product line of an order: its boxes [from, to) and what the list
// prints of them.
RecallList::Private::Line
RecallList::Private::lineOf(std::size_t from, std::size_t to, const ReportRequest& request,
                            const RunContext& context,
                            const std::vector<std::map<double, QStringList>>& invoices) const
{
    Line line;
    line.from = from;
    line.to = to;
    // The first box speaks for the line: customer, place, invoicing date, packing list, plate and
    // descriptions are taken from it and not compared with the other boxes.
    line.first = &boxes[from];
    line.company = &context.covered[std::size_t(boxes[from].company)];
    const std::map<double, QStringList>& ofCompany = invoices[std::size_t(line.first->company)];
    // Looked up with find(), as the map is const and an order without an invoice has no entry in
    // it.
    const auto found = ofCompany.find(line.first->order);
    line.invoices = found == ofCompany.end()
                        ? QCoreApplication::translate("report::RecallList", "não faturado")
                        : found->second.join(u", "_s);
    if (request.orderObservations)
        line.observation = line.first->observation;
    for (std::size_t i = from; i < to; ++i) {
        line.net += boxes[i].net;
        line.gross += boxes[i].gross;
        line.production.add(boxes[i].production);
        line.expiry.add(boxes[i].expiry);
    }
    return line;
}

// The line's row of the spreadsheet, then, on the box level, its boxes'.
void RecallList::Private::layCells(const Line& line, bool boxLevel)
{
    const Box& first = *line.first;
    // Cells not set below stay default values, which is how the totals are left blank on box rows
    // and the box columns on the line's row.
    std::vector<db::Value> head(CELL_COUNT);
    head[C_EMPRESA] = line.company->company;
    head[C_NOME_EMPRESA] = line.company->companyName;
    head[C_SIF] = line.company->sif;
    head[C_CODIGO_CLIENTE] = first.customer;
    head[C_RAZAO_CLIENTE] = first.customerName;
    head[C_LOCALIDADE] = first.place;
    head[C_NUMERO_PEDIDO] = first.order;
    head[C_NOTAS_FISCAIS] = line.invoices;
    head[C_DATA_FATURAMENTO] = first.invoicingDate;
    head[C_NUMERO_ROMANEIO] = first.packingList;
    head[C_PLACA] = first.plate;
    head[C_OBSERVACAO] = line.observation.isEmpty() ? db::Value() : db::Value(line.observation);
    head[C_CODIGO_PRODUTO] = first.product;
    head[C_DESCRICAO_PRODUTO] = first.description;
    // A copy, because the head without totals is needed again for each box row.
    std::vector<db::Value> total = head;
    total[C_CAIXAS] = qint64(line.to - line.from);
    total[C_PESO] = line.net;
    total[C_PESO_BRUTO] = line.gross;
    total[C_PRODUCAO_INICIAL] = dayValue(line.production.first);
    total[C_PRODUCAO_FINAL] = dayValue(line.production.last);
    total[C_VALIDADE_INICIAL] = dayValue(line.expiry.first);
    total[C_VALIDADE_FINAL] = dayValue(line.expiry.last);
    cells.rows_.push_back(std::move(total));
    if (!boxLevel)
        return;
    for (std::size_t i = line.from; i < line.to; ++i) {
        const Box& b = boxes[i];
        // For boxes of 25, 24.5 and 25.5 kg, PESO holds 75 on the line's row and nothing on these,
        // while PESO_CAIXA holds the three weights here and nothing there: either column adds up
        // to 75.
        std::vector<db::Value> box = head;
        box[C_PRODUCAO_INICIAL] = box[C_PRODUCAO_FINAL] = dayValue(b.production);
        box[C_VALIDADE_INICIAL] = box[C_VALIDADE_FINAL] = dayValue(b.expiry);
        box[C_CAIXA] = b.label;
        box[C_PESO_CAIXA] = b.net;
        box[C_PESO_BRUTO_CAIXA] = b.gross;
        cells.rows_.push_back(std::move(box));
    }
}

// One row of the layout per box of the line, each with the line's texts.
void RecallList::Private::layRows(const Line& line)
{
    // Gives "10/05/2024 a 12/05/2024" for two different ends. Two invalid ends compare equal, so a
    // line without dates takes the first branch and yields empty text.
    const auto range = [](const Days& days) {
        if (days.first == days.last)
            return day(days.first);
        return QCoreApplication::translate("report::RecallList", "%1 a %2")
            .arg(day(days.first), day(days.last));
    };
    const Box& first = *line.first;
    QVariantList head(FIELD_COUNT);
    head[EMPRESA] = line.company->company.toVariant();
    head[NOME_EMPRESA] = line.company->companyName;
    head[SIF] = line.company->sif.isNull() ? QVariant() : QVariant(line.company->sif.toString());
    head[RESTRICAO] = line.company->restriction();
    head[CODIGO_CLIENTE] = first.customer.toVariant();
    head[RAZAO_CLIENTE] = first.customerName;
    head[LOCALIDADE] = first.place;
    head[NUMERO_PEDIDO] = first.order;
    head[NOTAS_FISCAIS] = line.invoices;
    head[DATA_FATURAMENTO] = first.invoicingDate.toVariant();
    head[NUMERO_ROMANEIO] = first.packingList.toVariant();
    head[PLACA] = first.plate.toVariant();
    head[OBSERVACAO] = line.observation.isEmpty() ? QVariant() : QVariant(line.observation);
    head[CODIGO_PRODUTO] = first.product.toVariant();
    head[DESCRICAO_PRODUTO] = first.description;
    // The line's totals repeat on each of its box rows. Over a line of three boxes, summing CAIXAS
    // would give 9, while summing UMA_CAIXA gives 3; weights likewise add up through the per-box
    // fields.
    head[CAIXAS] = qint64(line.to - line.from);
    head[PESO] = line.net;
    head[PESO_BRUTO] = line.gross;
    head[PRODUCAO] = range(line.production);
    head[VALIDADE] = range(line.expiry);
    head[UMA_CAIXA] = qint64(1);
    for (std::size_t i = line.from; i < line.to; ++i) {
        const Box& b = boxes[i];
        QVariantList row = head;
        row[CAIXA] = b.label;
        row[PESO_CAIXA] = b.net;
        row[PESO_BRUTO_CAIXA] = b.gross;
        row[PRODUCAO_CAIXA] = day(b.production);
        row[VALIDADE_CAIXA] = day(b.expiry);
        rows.append(std::move(row));
    }
}

const std::vector<Statement>& RecallList::statements() const
{
    return d->statements;
}

int RecallList::boxCount() const
{
    // Equals the number of boxes read, since layRows() appends one row for each and the lines
    // cover them all without overlap.
    return d->rows.rowCount();
}

db::Rows& RecallList::cells()
{
    // The same object on every call, with its reading position: a second reader continues where
    // the first stopped unless it calls first().
    return d->cells;
}

engine::DataSource& RecallList::rows()
{
    return d->rows;
}

} // namespace report
