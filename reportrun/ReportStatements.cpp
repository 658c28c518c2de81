/*
 * Builds the SQL texts of the report's smaller lookups, each as a Statement with its values bound
 * by name. Nothing runs here: the caller applies a statement to a query, opens it and reads the
 * result by column name or by position, so renaming an alias or reordering columns also means
 * changing the reader. Only shippedItems() is put together from parts; the others are fixed texts.
 */
#include "reportrun/ReportStatements.h"

#include "reportrun/ReportQueryAssembly.h"

namespace report::statements {

using namespace Qt::StringLiterals;

Statement companies()
{
    Statement s;
    // The code is padded with a zero inside the composed name, so sorting by that text puts
    // company 2 before company 10. The composed name takes over the alias razao_social, and the
    // plain one remains as nome_empresa.
    s.lines = {u"select * from("_s,
               u"select codigo_empresa,"_s,
               u"       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,"_s,
               u"       uf,"_s,
               u"       cidade ||' - ' ||uf cidade,"_s,
               u"       razao_social nome_empresa,"_s,
               u"       sif"_s,
               u"from zetra_fis.empresa"_s,
               u"where zetra.permissao_empresa(empresa.codigo_empresa) = 1"_s,
               u")order by razao_social"_s};
    return s;
}

Statement regionPermission()
{
    Statement s;
    // USER is the database session's own user, so no name is bound. RunContext reads the flag by
    // position and takes 1 as seeing every region, which counts only in region mode.
    s.lines = {u"SELECT VISUALIZAR_REGIOES"_s, u"  FROM ZETRA_RH.FUNCIONARIO"_s,
               u" WHERE USERNAME = USER"_s};
    return s;
}

Statement orderEntryFilter(double company)
{
    Statement s;
    // RunContext reads no row as region mode, so a company without parameters differs from one
    // whose value is empty.
    s.lines = {u" select /*PRG #344*/ p.filtro_digitacao_pedido "_s,
               u"   from zetra_ven.parametros p                 "_s,
               u"  where p.codigo_empresa = :codigo_empresa     "_s};
    s.bind(u"codigo_empresa"_s, company);
    return s;
}

// Each half keeps to the company and to the orders the user may see, with
// the report's own conditions: a packing list or order of another company
// or outside the user's regions or teams reads like one without items, so
// the message never tells that it exists.
Statement shippedItems(double packingList, double order, const db::Value& company, bool regionMode)
{
    // Reaches the packing list through the outgoing invoice of the order.
    const QStringList invoiced = {
        u" SELECT 1  "_s,
        u" FROM zetra_ven.item_pedido_lote ipl, "_s,
        u"        zetra_ven.item_pedido ip, "_s,
        u"        zetra_ven.pedido p, "_s,
        u"        zetra_ven.romaneio r, "_s,
        u"        zetra_mat.nota_saida n "_s,
        u"  WHERE ipl.sequencial_item_pedido = ip.sequencial_item_pedido "_s,
        u"    AND ip.sequencial_pedido       = p.sequencial_pedido "_s,
        u"    and p.sequencial_pedido        = n.sequencial_pedido "_s,
        u"    AND n.sequencial_romaneio      = r.sequencial_romaneio "_s,
    };
    // Reaches the packing list through the order's own column, so an order not invoiced yet is
    // found too.
    const QStringList assigned = {
        u" SELECT 1 "_s,
        u" FROM zetra_ven.item_pedido_lote ipl, "_s,
        u"        zetra_ven.item_pedido ip, "_s,
        u"        zetra_ven.pedido p, "_s,
        u"        zetra_ven.romaneio r "_s,
        u"  WHERE ipl.sequencial_item_pedido = ip.sequencial_item_pedido "_s,
        u"    AND ip.sequencial_pedido       = p.sequencial_pedido "_s,
        u"    AND p.sequencial_romaneio      = r.sequencial_romaneio "_s,
    };
    // A 0 makes DECODE compare the column with itself, which lets every number through; order 0
    // with packing list 812 narrows by the packing list alone. The join to the packing list stays
    // in force, so an order on none yields no row even when the packing list is 0.
    const QStringList narrowed = {
        u"    AND p.sequencial_pedido        = DECODE(:sequencial_pedido, 0, "
        u"p.sequencial_pedido, :sequencial_pedido) "_s,
        u"    AND r.sequencial_romaneio      = DECODE(:sequencial_romaneio, 0, "
        u"r.sequencial_romaneio, :sequencial_romaneio) "_s,
        u"    AND p.codigo_empresa           = :codigo_empresa "_s,
    };
    Statement s;
    s.lines = invoiced + narrowed;
    // Each half has its own WHERE, so the permission has to be added to both, and to the first
    // before the union line. Both halves call the order table p.
    ReportQueryAssembly::appendPermission(s, regionMode, u"p"_s);
    // Duplicates are harmless, as the caller only asks whether there is a row.
    s.lines << u"union all "_s;
    s.lines += assigned + narrowed;
    ReportQueryAssembly::appendPermission(s, regionMode, u"p"_s);
    // Each name is bound once, though it occurs several times across the two halves.
    s.bind(u"sequencial_pedido"_s, order);
    s.bind(u"sequencial_romaneio"_s, packingList);
    s.bind(u"codigo_empresa"_s, company);
    return s;
}

// The report's own company, which the clerk may have chosen in the selector:
// its logo heads its pages, not the session's company's.
Statement companyLogo(const db::Value& company)
{
    Statement s;
    s.lines = {u"SELECT LOGOTIPO FROM ZETRA_FIS.EMPRESA"_s,
               u" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"_s};
    s.bind(u"CODIGO_EMPRESA"_s, company);
    return s;
}

Statement packingListObservations(double packingList)
{
    Statement s;
    // Here 0 is an ordinary number and does not stand for any packing list. Orders with no
    // observation are returned as well.
    s.lines = {u"SELECT SEQUENCIAL_PEDIDO, TRIM(OBSERVACAO) OBSERVACAO FROM ZETRA_VEN.PEDIDO WHERE "
               u"SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ORDER BY SEQUENCIAL_PEDIDO ASC"_s};
    s.bind(u"SEQUENCIAL_ROMANEIO"_s, packingList);
    return s;
}

Statement productLines()
{
    Statement s;
    // Takes no parameter: the lines are not narrowed by company or user.
    s.lines = {u"SELECT L.CODIGO_LINHA"_s, u"     , L.DESCRICAO"_s, u"     , L.SIGLA"_s,
               u"  FROM ZETRA_VEN.LINHA L"_s, u"ORDER BY L.DESCRICAO"_s};
    return s;
}

} // namespace report::statements
