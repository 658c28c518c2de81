/*
 * Builds the SQL behind the search buttons, and checks and names the codes typed into the filter
 * fields. One builder per lookup fills a Clauses value, with modeParts() supplying what differs
 * between sales regions and sales teams; statement() turns it into lines and then binds the
 * parameters found in them. offers() wraps that same statement to test a single code, so a typed
 * code meets the same permission rules as the search list, and lookupName() asks for the name only
 * after offers() has accepted the code. The column order and quoted titles of each builder are
 * tied to settings() and codeColumn(), which refer to columns by position and by title. Nothing is
 * kept between calls.
 */
#include "reportrun/FilterLookups.h"

#include "reportrun/ReportQueryAssembly.h"

#include "db/Query.h"
#include "session/SessionStatements.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace report {

using namespace Qt::StringLiterals;

namespace {

// The titles of the lookups' columns, as the grid and the column list show
// them (forms::QueryTableModel::columnTitle).
[[maybe_unused]] const char* const columnTitles[] = {
    QT_TRANSLATE_NOOP("ColumnTitle", "Romaneio"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Data"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Região Venda"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Equipe Venda"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Pedido"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Agente"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Descrição"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Código"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Cliente"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Produto"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Nome"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Descricao"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Número"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Lote"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Abate"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Origem"),
    QT_TRANSLATE_NOOP("ColumnTitle", "Id"),
};

// The search modes of the dialog, by their place in its list.
constexpr int Iniciado = 1;
constexpr int Finalizado = 2;
constexpr int Contendo = 3;

const QString tagShipping = u"/*PRG# 344*/"_s;
const QString tagRegion = u"/*PRG #6134*/"_s;
const QString tagProductionOrder = u"/*PRG #7852*/"_s;

// Who may see what: the user's flag for every region, read once per row set.
const QString flagView =
    u"(SELECT VISUALIZAR_REGIOES FROM ZETRA_RH.FUNCIONARIO WHERE USERNAME = USER) FU"_s;

// The alias PED is written into this text, so a statement using it must have the orders table
// under that alias.
const QString teamMembership =
    u"EXISTS (SELECT 1 FROM ZETRA_VEN.EQUIPE_VENDA_USUARIO EU WHERE EU.ID_EQUIPE_VENDA = "
    u"PED.ID_EQUIPE_VENDA AND EU.USERNAME = USER)"_s;

// An order counts only once a box of it has left the plant.
const QString shippedItems =
    u"EXISTS (SELECT 1 FROM ZETRA_VEN.ITEM_PEDIDO_LOTE IPL, ZETRA_VEN.ITEM_PEDIDO IP WHERE "
    u"IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND IP.SEQUENCIAL_PEDIDO = "
    u"PED.SEQUENCIAL_PEDIDO)"_s;

// A user who sees only the assigned regions, or every region; an empty flag
// or no employee row sees nothing.
QString regionPermission(const QString& column)
{
    // FU is the alias given by flagView, so the condition works only where that view is in the
    // FROM list. The outer parentheses keep the OR together once the conditions are joined with
    // AND. With flag 0, a row of region 7 passes only if the user has an entry for region 7; with
    // flag 1 it passes at once.
    return u"(((FU.VISUALIZAR_REGIOES = 0) AND EXISTS (SELECT 1 FROM ZETRA_FIN.REGIAO_USUARIO RU "
           u"WHERE RU.SEQUENCIAL_REGIAO_VENDA = "_s +
           column + u" AND RU.USUARIO = USER)) OR (FU.VISUALIZAR_REGIOES = 1))"_s;
}

// 0 narrows nothing; an empty column never matches, not even then.
QString narrowing(const QString& column, const QString& param)
{
    // For PED.SEQUENCIAL_PEDIDO and SEQ_PED this reads PED.SEQUENCIAL_PEDIDO =
    // DECODE(:SEQ_PED,0,PED.SEQUENCIAL_PEDIDO,:SEQ_PED). Bound to 512 it keeps order 512 alone;
    // bound to 0 it compares the column with itself. The text stays the same either way, and the
    // parameter is named twice but bound once.
    return column + u" = DECODE(:"_s + param + u",0,"_s + column + u",:"_s + param + u')';
}

// One lookup statement by its clauses, laid out one item per line.
struct Clauses
{
    // A comment that becomes the first line of the statement.
    QString tag;
    // Set where a join repeats the selected values. Oracle then accepts in ORDER BY only
    // expressions that are also selected, so the two lists must change together.
    bool distinct = false;
    QStringList select;
    QStringList from;
    // Joined with AND exactly as written, so a condition with an OR at its top level must bring
    // its own parentheses.
    QStringList where;
    QString orderBy;

    Statement statement() const
    {
        Statement s;
        s.addLine(tag);
        // The head goes before the first item and a comma before each later one: two selected
        // columns give "SELECT a" and then "     , b". An empty list adds no line.
        const auto list = [&s](const QString& head, const QStringList& items) {
            for (qsizetype i = 0; i < items.size(); ++i)
                s.addLine((i == 0 ? head : u"     , "_s) + items[i]);
        };
        list(distinct ? u"SELECT DISTINCT "_s : u"SELECT "_s, select);
        list(u"  FROM "_s, from);
        // Conditions continue with AND instead of a comma, so the helper above does not fit.
        // Without conditions there is no WHERE at all, as for the user who sees every region.
        for (qsizetype i = 0; i < where.size(); ++i)
            s.addLine((i == 0 ? u" WHERE "_s : u"   AND "_s) + where[i]);
        // The region and production-order lookups set no order and end without this clause.
        if (!orderBy.isEmpty())
            s.addLine(u" ORDER BY "_s + orderBy);
        return s;
    }
};

// The sales region or team of an order-based lookup, by the mode: the column
// and parameter that narrow by nEdit6, and the user's right to see it.
struct ModeParts
{
    QString column;
    // Without the colon, which narrowing() puts in front.
    QString param;
    // In region mode it refers to FU, so it must go together with the tables in from.
    QString permission;
    QStringList from; // added after the lookup's own tables
};

// The alias names the table whose region or team column is narrowed. In team mode it has to be
// PED, since the membership condition is written for that alias.
ModeParts modeParts(bool regionMode, const QString& alias)
{
    if (regionMode) {
        const QString column = alias + u".SEQUENCIAL_REGIAO_VENDA"_s;
        // The flag view is added without a join condition: its single row is paired with each row
        // of the lookup. When the user has no employee row the view is empty, and so is the whole
        // result.
        return {column, u"SEQUENCIAL_REGIAO_VENDA"_s, regionPermission(column), {flagView}};
    }
    return {alias + u".ID_EQUIPE_VENDA"_s, u"ID_EQUIPE_VENDA"_s, teamMembership, {}};
}

// The builders write :EMPRESA out in their conditions instead of using this constant, so a new
// name must be changed there as well or bindUsed() no longer finds it.
const QString company = u"EMPRESA"_s;
const QString packingListParam = u"SEQ_ROM"_s;
const QString orderParam = u"SEQ_PED"_s;
const QString agentParam = u"COD_REP"_s;

// The modes differ in more than the permission: region mode reads the region from the packing list
// itself, while team mode has to go through its orders, as the team is a column of the order.
Clauses packingList(bool regionMode)
{
    Clauses c;
    c.tag = tagShipping;
    c.orderBy = u"ROM.SEQUENCIAL_ROMANEIO DESC"_s;
    if (regionMode) {
        const ModeParts m = modeParts(true, u"ROM"_s);
        c.select = {u"ROM.SEQUENCIAL_ROMANEIO \"Romaneio\""_s, u"TRUNC(ROM.DATA) \"Data\""_s,
                    u"REG.NOME \"Região Venda\""_s};
        c.from = QStringList{u"ZETRA_VEN.ROMANEIO ROM"_s, u"ZETRA_FIN.REGIAO_VENDA REG"_s} + m.from;
        c.where = {u"ROM.SEQUENCIAL_REGIAO_VENDA = REG.SEQUENCIAL_REGIAO_VENDA"_s,
                   narrowing(m.column, m.param), u"ROM.CODIGO_EMPRESA = :EMPRESA"_s, m.permission};
        return c;
    }
    // A team's packing list is offered once its vehicle is sealed.
    const ModeParts m = modeParts(false, u"PED"_s);
    // The join with the orders repeats a packing list for each of its orders. Three orders of one
    // team collapse into one row; orders of two teams the user belongs to leave two rows, one per
    // team name.
    c.distinct = true;
    c.select = {u"ROM.SEQUENCIAL_ROMANEIO \"Romaneio\""_s, u"TRUNC(ROM.DATA) \"Data\""_s,
                u"E.DESCRICAO \"Equipe Venda\""_s};
    c.from = {u"ZETRA_VEN.ROMANEIO ROM"_s, u"ZETRA_VEN.PEDIDO PED"_s,
              u"ZETRA_VEN.EQUIPE_VENDA E"_s};
    c.where = {u"ROM.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO"_s,
               u"PED.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"_s,
               narrowing(m.column, m.param),
               u"ROM.PLACA_VEICULO IS NOT NULL"_s,
               u"ROM.NUMERO_LACRE IS NOT NULL"_s,
               u"ROM.CODIGO_EMPRESA = :EMPRESA"_s,
               m.permission};
    return c;
}

// Needs no DISTINCT: the shipped boxes are tested with EXISTS instead of being joined, so an order
// with forty boxes is still one row.
Clauses order(bool regionMode)
{
    const ModeParts m = modeParts(regionMode, u"PED"_s);
    Clauses c;
    c.tag = tagShipping;
    c.select = {u"PED.SEQUENCIAL_PEDIDO \"Pedido\""_s, u"ROM.SEQUENCIAL_ROMANEIO \"Romaneio\""_s,
                regionMode ? u"REG.NOME \"Região Venda\""_s : u"E.DESCRICAO \"Equipe Venda\""_s};
    // The tables here, the name column above and the join below switch on the mode together;
    // changing one alone leaves an alias without its table.
    c.from =
        QStringList{u"ZETRA_VEN.ROMANEIO ROM"_s, u"ZETRA_VEN.PEDIDO PED"_s,
                    regionMode ? u"ZETRA_FIN.REGIAO_VENDA REG"_s : u"ZETRA_VEN.EQUIPE_VENDA E"_s} +
        m.from;
    c.where = {u"ROM.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO"_s,
               regionMode ? u"PED.SEQUENCIAL_REGIAO_VENDA = REG.SEQUENCIAL_REGIAO_VENDA"_s
                          : u"PED.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"_s,
               narrowing(u"PED.SEQUENCIAL_ROMANEIO"_s, packingListParam),
               narrowing(m.column, m.param),
               u"PED.CODIGO_EMPRESA = :EMPRESA"_s,
               m.permission,
               shippedItems};
    c.orderBy = u"PED.SEQUENCIAL_PEDIDO DESC"_s;
    return c;
}

// The order number is among the columns, so DISTINCT does not reduce the list to one row per
// agent: an agent with three orders is listed three times, and each row gives back the same code.
Clauses agent(bool regionMode)
{
    const ModeParts m = modeParts(regionMode, u"PED"_s);
    Clauses c;
    c.tag = tagShipping;
    c.distinct = true;
    c.select = {u"PED.CODIGO_REPRESENTANTE \"Agente\""_s, u"REP.razao_social \"Descrição\""_s,
                u"PED.SEQUENCIAL_ROMANEIO \"Romaneio\""_s, u"PED.SEQUENCIAL_PEDIDO \"Pedido\""_s};
    c.from = QStringList{u"ZETRA_VEN.PEDIDO PED"_s, u"ZETRA_FIN.REPRESENTANTE REP"_s} + m.from;
    // The packing list and the order chosen earlier narrow the agents; a filter left at 0 lets
    // every non-null value of its column through.
    c.where = {u"PED.CODIGO_REPRESENTANTE = REP.CODIGO_REPRESENTANTE"_s,
               narrowing(m.column, m.param),
               narrowing(u"PED.SEQUENCIAL_ROMANEIO"_s, packingListParam),
               narrowing(u"PED.SEQUENCIAL_PEDIDO"_s, orderParam),
               u"PED.CODIGO_EMPRESA = :EMPRESA"_s,
               m.permission};
    c.orderBy = u"PED.SEQUENCIAL_PEDIDO DESC"_s;
    return c;
}

// Narrowed by one filter more than the agents, the agent code itself. As with the agents, a
// customer is listed once for each order.
Clauses customer(bool regionMode)
{
    const ModeParts m = modeParts(regionMode, u"PED"_s);
    Clauses c;
    c.tag = tagShipping;
    c.distinct = true;
    c.select = {u"CLI.CODIGO_CLIENTE \"Código\""_s, u"CLI.RAZAO_SOCIAL \"Cliente\""_s,
                u"PED.SEQUENCIAL_ROMANEIO \"Romaneio\""_s, u"PED.SEQUENCIAL_PEDIDO \"Pedido\""_s,
                u"ped.codigo_representante \"Agente\""_s};
    c.from = QStringList{u"ZETRA_VEN.PEDIDO PED"_s, u"ZETRA_FIN.CLIENTE CLI"_s,
                         u"zetra_fin.representante rep"_s} +
             m.from;
    // The agents table supplies no column, but its inner join still counts: an order whose agent
    // code has no match there drops out, and its customer with it.
    c.where = {u"PED.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE"_s,
               u"ped.codigo_representante = rep.codigo_representante"_s,
               narrowing(m.column, m.param),
               narrowing(u"PED.SEQUENCIAL_ROMANEIO"_s, packingListParam),
               narrowing(u"PED.SEQUENCIAL_PEDIDO"_s, orderParam),
               narrowing(u"PED.CODIGO_REPRESENTANTE"_s, agentParam),
               u"PED.CODIGO_EMPRESA = :EMPRESA"_s,
               m.permission};
    c.orderBy = u"PED.SEQUENCIAL_PEDIDO DESC"_s;
    return c;
}

// Products are not narrowed by the region or team: only the user's right
// to see the order's region or team counts.
Clauses product(bool regionMode)
{
    // Only the tables and the permission are used from this; the region or team parameter never
    // enters the text, so bindUsed() leaves it unbound.
    const ModeParts m = modeParts(regionMode, u"PED"_s);
    Clauses c;
    c.tag = tagShipping;
    // The joins give one row per box. Ten boxes of one product in one order become a single row,
    // while the same product in two orders stays on two.
    c.distinct = true;
    c.select = {u"PRD.CODIGO_PRODUTO \"Produto\""_s, u"PRD.DESCRICAO \"Descrição\""_s,
                u"PED.SEQUENCIAL_PEDIDO \"Pedido\""_s};
    c.from = QStringList{u"ZETRA_VEN.PEDIDO PED"_s, u"ZETRA_VEN.ITEM_PEDIDO IPE"_s,
                         u"ZETRA_VEN.ITEM_PEDIDO_LOTE IPL"_s, u"ZETRA_VEN.PRODUTO PRD"_s} +
             m.from;
    // The product is taken from the box's row and not from the order item, so a product without a
    // box in the order is not offered.
    c.where = {u"PED.SEQUENCIAL_PEDIDO = IPE.SEQUENCIAL_PEDIDO"_s,
               u"IPE.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"_s,
               u"IPL.SEQUENCIAL_PRODUTO = PRD.SEQUENCIAL_PRODUTO"_s,
               narrowing(u"PED.SEQUENCIAL_ROMANEIO"_s, packingListParam),
               narrowing(u"PED.SEQUENCIAL_PEDIDO"_s, orderParam),
               u"PED.CODIGO_EMPRESA = :EMPRESA"_s,
               m.permission};
    c.orderBy = u"PED.SEQUENCIAL_PEDIDO, PRD.CODIGO_PRODUTO"_s;
    return c;
}

// The teams the user belongs to; every region for a user whose flag is
// exactly 1, else the regions assigned to the user.
Clauses region(const LookupContext& context)
{
    Clauses c;
    c.tag = tagRegion;
    if (!context.regionMode) {
        c.select = {u"e.id_equipe_venda \"Código\""_s, u"e.Descricao \"Descricao\""_s};
        c.from = {u"zetra_ven.equipe_venda e"_s, u"zetra_ven.equipe_venda_usuario eu"_s};
        c.where = {u"e.id_equipe_venda = eu.id_equipe_venda"_s, u"eu.username = user"_s};
        return c;
    }
    const db::Value& flag = context.visualizarRegioes;
    // A null flag is ruled out before its number is read, and leads like every value other than 1
    // to the assigned regions below.
    if (!flag.isNull() && flag.toDouble() == 1) {
        c.select = {u"SEQUENCIAL_REGIAO_VENDA \"Código\""_s, u"NOME \"Nome\""_s};
        c.from = {u"ZETRA_FIN.REGIAO_VENDA"_s};
        return c;
    }
    c.select = {u"rv.sequencial_regiao_venda \"Código\""_s, u"nome \"Descricao\""_s};
    c.from = {u"zetra_fin.regiao_venda rv"_s, u"zetra_fin.regiao_usuario ru"_s};
    c.where = {u"rv.sequencial_regiao_venda = ru.sequencial_regiao_venda"_s,
               u"ru.usuario = user"_s};
    return c;
}

// The slaughter lots whose meat reached an order of the company that the user
// may see, newest first: the same number comes back over the years, so the
// day and the origin tell the lots apart, and the lot's id is what the
// dialog gives back.
Clauses slaughterLot(bool regionMode)
{
    // Of the window's codes only the region or team narrows this lookup; packing list, order and
    // agent play no part.
    const ModeParts m = modeParts(regionMode, u"PED"_s);
    Clauses c;
    c.tag = tagShipping;
    c.select = {u"LA.NUMERO_LOTE \"Lote\""_s, u"TRUNC(LA.DATA_ABATE) \"Abate\""_s,
                u"LA.ORIGEM \"Origem\""_s, u"LA.ID_LOTE_ABATE \"Id\""_s};
    c.from = {u"ZETRA_PEC.LOTE_ABATE LA"_s};
    // Follows the meat from the slaughter record through the quartering and the entry lot to the
    // box, its order item and the order. As all of this sits in EXISTS, a lot that reached many
    // orders is still one row. The flag view joins the subquery's tables, where the permission
    // reads it; team mode adds no table, and the test for an empty list avoids a stray comma.
    c.where = {u"EXISTS (SELECT 1 FROM ZETRA_PEC.REGISTRO_ABATE RA, ZETRA_PCP.QUARTEIO Q, "
               u"ZETRA_PCP.LOTE_ENTRADA LE, ZETRA_VEN.ITEM_PEDIDO_LOTE IPL, "
               u"ZETRA_VEN.ITEM_PEDIDO IP, ZETRA_VEN.PEDIDO PED"_s +
               (m.from.isEmpty() ? QString() : u", "_s + m.from.join(u", "_s)) +
               u" WHERE RA.ID_LOTE_ABATE = LA.ID_LOTE_ABATE"
               u" AND Q.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE"
               u" AND LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA"
               u" AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE"
               u" AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"
               u" AND PED.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"
               u" AND PED.CODIGO_EMPRESA = :EMPRESA AND "_s +
               narrowing(m.column, m.param) + u" AND "_s + m.permission + u')'};
    c.orderBy = u"LA.DATA_ABATE DESC, LA.NUMERO_LOTE DESC"_s;
    return c;
}

// Depends on the company alone: no sales mode, no user permission and no earlier filter.
Clauses productionOrder()
{
    Clauses c;
    c.tag = tagProductionOrder;
    c.select = {u"T.ID_TABELA_PCP \"Número\""_s, u"T.DESCRICAO \"Descrição\""_s};
    c.from = {u"ZETRA_PCP.TABELA_PCP T"_s};
    c.where = {u"T.codigo_empresa = :EMPRESA"_s};
    return c;
}

// Binds what the text names, and only that.
void bindUsed(Statement& s, const LookupContext& context)
{
    const QString text = s.lines.join(u'\n');
    // The window has one code for region or team, so both names carry the same value; the mode
    // decides which of them the text contains.
    const std::pair<QString, db::Value> values[] = {
        {company, context.company},
        {u"SEQUENCIAL_REGIAO_VENDA"_s, context.region},
        {u"ID_EQUIPE_VENDA"_s, context.region},
        {packingListParam, context.packingList},
        {orderParam, context.order},
        {agentParam, context.agent},
    };
    for (const auto& [name, value] : values) {
        // The colon keeps a column such as ROM.SEQUENCIAL_REGIAO_VENDA from passing for the
        // parameter of that name, and the word boundary keeps a name from matching the beginning
        // of a longer one.
        if (text.contains(QRegularExpression(u':' + name + u"\\b"_s)))
            s.bind(name, value);
    }
}

} // namespace

Statement FilterLookups::statement(FilterLookup lookup, const LookupContext& context)
{
    Clauses c;
    switch (lookup) {
    case FilterLookup::Region:
        c = region(context);
        break;
    case FilterLookup::PackingList:
        c = packingList(context.regionMode);
        break;
    case FilterLookup::Order:
        c = order(context.regionMode);
        break;
    case FilterLookup::Agent:
        c = agent(context.regionMode);
        break;
    case FilterLookup::Customer:
        c = customer(context.regionMode);
        break;
    case FilterLookup::Product:
        c = product(context.regionMode);
        break;
    case FilterLookup::ProductionOrder:
        c = productionOrder();
        break;
    case FilterLookup::SlaughterLot:
        c = slaughterLot(context.regionMode);
        break;
    }
    Statement s = c.statement();
    // The parameters are looked up in the finished lines, so this has to follow the assembly.
    bindUsed(s, context);
    return s;
}

// The numbers are positions in the SELECT lists of the builders above. For the region, {1, 2,
// Finalizado} gives back the code in column 1 and starts the search on the name in column 2.
// Reordering a builder's columns means changing its entry here.
LookupSettings FilterLookups::settings(FilterLookup lookup)
{
    switch (lookup) {
    case FilterLookup::Region:
        return {1, 2, Finalizado};
    case FilterLookup::PackingList:
    case FilterLookup::Order:
        // Both start on the region or team name.
        return {1, 3, Iniciado};
    case FilterLookup::Agent:
    case FilterLookup::Customer:
    case FilterLookup::ProductionOrder:
        return {1, 2, Contendo};
    case FilterLookup::Product:
        return {1, 2, Iniciado};
    case FilterLookup::SlaughterLot:
        // The lot's id identifies one lot among those of the same number.
        return {4, 1, Iniciado};
    }
    return {};
}

// The key field must hold the same code that codeColumn() names for the lookup, since lookupName()
// passes one code to both checks. Where two tables are listed, the condition joins them.
NameCheck FilterLookups::nameCheck(FilterLookup lookup, bool regionMode)
{
    switch (lookup) {
    case FilterLookup::Region:
        if (regionMode)
            return {u"ZETRA_FIN.REGIAO_VENDA"_s, u"NOME"_s, u"SEQUENCIAL_REGIAO_VENDA"_s, {}};
        return {u"ZETRA_VEN.EQUIPE_VENDA"_s, u"DESCRICAO"_s, u"ID_EQUIPE_VENDA"_s, {}};
    case FilterLookup::PackingList:
        return {u"ZETRA_VEN.ROMANEIO"_s,
                u"PLACA_VEICULO ||' - ' || TO_DATE(DATA, 'DD/MM/YYYY')"_s,
                u"SEQUENCIAL_ROMANEIO"_s,
                {}};
    case FilterLookup::Order:
        // The order's sales region, in both modes.
        return {u"ZETRA_VEN.PEDIDO PED, ZETRA_FIN.REGIAO_VENDA REG"_s, u"REG.NOME"_s,
                u"SEQUENCIAL_PEDIDO"_s,
                u"PED.SEQUENCIAL_REGIAO_VENDA = REG.SEQUENCIAL_REGIAO_VENDA"_s};
    case FilterLookup::Agent:
        // Found through the orders: an agent without an order has no name here.
        return {u"ZETRA_VEN.PEDIDO PED, ZETRA_FIN.REPRESENTANTE REP"_s, u"REP.RAZAO_SOCIAL"_s,
                u"REP.CODIGO_REPRESENTANTE"_s,
                u"PED.CODIGO_REPRESENTANTE = REP.CODIGO_REPRESENTANTE"_s};
    // The join gives a row for each order of the customer, all with the same name, so reading the
    // first is enough.
    case FilterLookup::Customer:
        return {u"ZETRA_VEN.PEDIDO PED, ZETRA_FIN.CLIENTE CLI"_s, u"CLI.RAZAO_SOCIAL"_s,
                u"CLI.CODIGO_CLIENTE"_s, u"PED.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE"_s};
    case FilterLookup::Product:
        return {u"ZETRA_VEN.PRODUTO"_s, u"DESCRICAO"_s, u"CODIGO_PRODUTO"_s, {}};
    case FilterLookup::ProductionOrder:
        return {u"ZETRA_PCP.TABELA_PCP"_s, u"DESCRICAO"_s, u"ID_TABELA_PCP"_s, {}};
    // Several lots can share a number, and nameOf() reads only the first row; slaughterLotName()
    // builds the label that covers them all.
    case FilterLookup::SlaughterLot:
        return {u"ZETRA_PEC.LOTE_ABATE"_s,
                u"TO_CHAR(DATA_ABATE, 'DD/MM/YYYY') || ' - ' || ORIGEM"_s,
                u"NUMERO_LOTE"_s,
                {}};
    }
    return {};
}

QString FilterLookups::slaughterLotName(db::Connection& connection, const LookupContext& context,
                                        qint64 number, const QDate& day)
{
    db::Query q(connection);
    ReportQueryAssembly::slaughterLots(double(number), day, context.company, context.regionMode)
        .applyTo(q);
    QStringList lots;
    // A number without a lot leaves the list empty, and value(0) below then gives an empty text.
    for (q.open(); !q.eof(); q.next())
        lots << q.field(u"DATA_ABATE"_s).toDateTime().toString(u"dd/MM/yyyy"_s) + u" - "_s +
                    q.field(u"ORIGEM"_s).toString();
    if (lots.size() <= 1)
        return lots.value(0);
    // Two lots read like "2 lotes: 05/03/2021 - A; 09/03/2022 - B". The joined text is inserted
    // last, so a percent sign within an origin is not taken for a placeholder.
    return QCoreApplication::translate("report::FilterLookups", "%1 lotes: %2")
        .arg(lots.size())
        .arg(lots.join(u"; "_s));
}

QString FilterLookups::lookupName(db::Connection& connection, FilterLookup lookup,
                                  const LookupContext& context, qint64 code)
{
    // The permission check comes first because the name check knows neither company nor user;
    // without it the name of any existing code would be shown.
    if (!offers(connection, lookup, context, code))
        return QString();
    return nameOf(connection, lookup, context.regionMode, code);
}

QString FilterLookups::nameOf(db::Connection& connection, FilterLookup lookup, bool regionMode,
                              qint64 code)
{
    const NameCheck check = nameCheck(lookup, regionMode);
    db::Query q(connection);
    q.sql() = session::statements::lookupValue(check.table, check.field, check.keyField,
                                               check.condition);
    // The code is bound as text, under the parameter name 1.
    q.bind(u"1"_s, db::Value(code).toString());
    q.open();
    // The row is tested before its value is read. No row and a null name both give an empty text.
    return q.eof() || q.value(0).isNull() ? QString() : q.value(0).toString();
}

namespace {

// The column of the lookup's statement that holds the code.
QString codeColumn(FilterLookup lookup)
{
    switch (lookup) {
    case FilterLookup::PackingList:
        return u"Romaneio"_s;
    case FilterLookup::Order:
        return u"Pedido"_s;
    case FilterLookup::Agent:
        return u"Agente"_s;
    case FilterLookup::Product:
        return u"Produto"_s;
    case FilterLookup::ProductionOrder:
        return u"Número"_s;
    // The lot's number, although the dialog gives back the id in column 4: a typed code is
    // compared with the number, and one visible lot of that number is enough.
    case FilterLookup::SlaughterLot:
        return u"Lote"_s;
    // Both lookups title their code column "Código", the value returned at the end.
    case FilterLookup::Region:
    case FilterLookup::Customer:
        break;
    }
    return u"Código"_s;
}

} // namespace

bool FilterLookups::offers(db::Connection& connection, FilterLookup lookup,
                           const LookupContext& context, qint64 code)
{
    // The narrowing codes keep their default 0, so a typed code is not refused because of another
    // filter. Mode, company and flag are copied because they decide what the user may see.
    LookupContext unnarrowed;
    unnarrowed.regionMode = context.regionMode;
    unnarrowed.company = context.company;
    unnarrowed.visualizarRegioes = context.visualizarRegioes;
    const Statement offered = statement(lookup, unnarrowed);
    Statement s;
    // For an order this reads SELECT 1 FROM (the lookup) WHERE "Pedido" = :CODIGO_PROCURADO. The
    // quoted title must match the builder's alias to the letter, accents included, as Oracle
    // compares quoted names exactly.
    s.lines << u"SELECT 1 FROM ("_s << offered.lines
            << u") WHERE \""_s + codeColumn(lookup) + u"\" = :CODIGO_PROCURADO"_s;
    // The inner text keeps its own parameters, so their values have to come along before the code
    // is added.
    s.params = offered.params;
    s.bind(u"CODIGO_PROCURADO"_s, double(code));
    db::Query q(connection);
    s.applyTo(q);
    q.open();
    return !q.eof();
}

std::optional<FilterLookup> FilterLookups::lookupOf(Filter filter)
{
    switch (filter) {
    case Filter::Region:
        return FilterLookup::Region;
    case Filter::PackingList:
        return FilterLookup::PackingList;
    case Filter::Order:
        return FilterLookup::Order;
    case Filter::Agent:
        return FilterLookup::Agent;
    case Filter::Customer:
        return FilterLookup::Customer;
    case Filter::Product:
        return FilterLookup::Product;
    case Filter::ProductionOrder:
        return FilterLookup::ProductionOrder;
    // Product lines, box, plant and the date ranges end here. So does a filter added later,
    // without a compiler warning, until it gets its own case.
    default:
        return std::nullopt;
    }
}

} // namespace report
