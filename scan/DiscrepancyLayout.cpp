/*
 * Builds the template of the discrepancy report in code, as a JSON object that
 * engine::Report::fromJson() turns into a report. Small helpers make single items and bands;
 * title(), sections(), detail(), summary() and footer() put them together, and report() joins the
 * bands to the page. Values of the Header are written into the template as fixed text, so each
 * check needs a newly built report. The box rows come later through the pipeline, by field names
 * such as SECAO, CAIXA and UM. Captions pass through tr() while the template is built, so the
 * language is settled then.
 */
#include "scan/DiscrepancyLayout.h"

#include "engine/Report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace scan {

using namespace Qt::StringLiterals;

namespace {

// Lengths in thousandths of a millimetre; A4 with 10 mm margins.
constexpr int width = 190000;
// The step from one text row to the next. Labels are 500 lower than this, which leaves half a
// millimetre between rows.
constexpr int row = 4500;

QJsonObject font(int size, bool bold = false)
{
    return QJsonObject{{u"size"_s, size}, {u"bold"_s, bold}};
}

QJsonObject label(const QString& text, int left, int top, int w, bool bold = false,
                  const QString& align = u"left"_s, int size = 8)
{
    return QJsonObject{{u"type"_s, u"label"_s}, {u"left"_s, left}, {u"top"_s, top},
                       {u"width"_s, w}, {u"height"_s, row - 500}, {u"text"_s, text},
                       {u"font"_s, font(size, bold)}, {u"align"_s, align}};
}

// For the detail band only: the top is fixed at 0, and the height of 3600 fits the band's 3800.
QJsonObject dbText(const QString& field, int left, int w, const QString& align = u"left"_s)
{
    return QJsonObject{{u"type"_s, u"dbText"_s}, {u"field"_s, field}, {u"left"_s, left},
                       {u"top"_s, 0}, {u"width"_s, w}, {u"height"_s, 3600},
                       {u"font"_s, font(7)}, {u"align"_s, align}};
}

QJsonObject line(int left, int top, int w)
{
    return QJsonObject{{u"type"_s, u"line"_s}, {u"left"_s, left}, {u"top"_s, top},
                       {u"width"_s, w}, {u"weight"_s, 0.75}};
}

QJsonObject band(const QString& name, int height, const QJsonArray& items, bool canGrow = false)
{
    return QJsonObject{{u"name"_s, name}, {u"height"_s, height}, {u"canGrow"_s, canGrow},
                       {u"items"_s, items}};
}

// A caption and its value at \a column (0 left, 1 right) of row \a r of
// rows starting at \a base.
void field(QJsonArray& items, int column, int r, const QString& caption, const QString& value,
           int base = 9500, int captionWidth = 24000)
{
    // 95000 is half the printable width. With the default caption width, column 1 of row 2 has its
    // caption at left 95000, top 9500 + 2 * 4500 = 18500, and its value at 120000, 69000 wide. It
    // ends at 189000, 1000 short of the edge; in column 0 the same 1000 separates the value from
    // the next caption.
    const int left = column * 95000;
    const int top = base + r * row;
    items.append(label(caption, left, top, captionWidth, true, u"right"_s));
    // A dash stands in for an empty value, so the reader sees that nothing was recorded.
    items.append(label(value.isEmpty() ? u"-"_s : value, left + captionWidth + 1000, top,
                       94000 - captionWidth - 1000));
}

QJsonObject title(const DiscrepancyLayout::Header& h)
{
    using L = DiscrepancyLayout;
    QJsonArray items{label(L::tr("Divergências de Carregamento"), 0, 0, width, true, u"center"_s, 14),
                     line(0, 8000, width)};
    field(items, 0, 0, L::tr("Romaneio:"), h.packingList);
    field(items, 1, 0, L::tr("Placa:"), h.plate);
    field(items, 0, 1, L::tr("Motorista:"), h.driver);
    field(items, 1, 1, L::tr("Lacre:"), h.seal);
    field(items, 0, 2, L::tr("Container:"), h.container);
    field(items, 1, 2, L::tr("Conferente:"), h.clerk);
    field(items, 0, 3, L::tr("Início:"), h.started);
    field(items, 1, 3, L::tr("Fim:"), h.ended);
    field(items, 0, 4, L::tr("Situação:"), h.state);
    field(items, 1, 4, L::tr("Estação:"), h.station);
    items.append(label(L::tr("Motivo:"), 0, 9500 + 5 * row, 24000, true, u"right"_s));
    // The reason is free text of unknown length, so it gets a memo across the rest of the width in
    // a band that may grow. Its left edge of 25000 lines up with the values above: caption 24000
    // plus the gap of 1000.
    items.append(QJsonObject{{u"type"_s, u"memo"_s}, {u"left"_s, 25000},
                             {u"top"_s, 9500 + 5 * row}, {u"width"_s, width - 25000},
                             {u"height"_s, row - 500}, {u"text"_s, h.reason.isEmpty() ? u"-"_s : h.reason},
                             {u"font"_s, font(8)}});
    items.append(line(0, 9500 + 6 * row + 500, width));
    // Six rows from 9500 end at 36500; the closing line sits at 37000 and the band ends at 38000.
    // Another row of fields means raising the 5 and the 6 in these sums together.
    return band(u"titulo"_s, 9500 + 6 * row + 1500, items, true);
}

// The column titles under each section's name, which it reprints on every
// page it continues on.
void columns(QJsonArray& items, int top)
{
    using L = DiscrepancyLayout;
    // Left edges and widths repeat those of the fields in detail() and must change with them, or
    // titles and values no longer line up. The last column ends at 178000 + 12000 = 190000, the
    // full width.
    for (const QJsonObject& title :
         {label(L::tr("Caixa"), 0, top, 32000, true), label(L::tr("Pedido"), 33000, top, 14000, true, u"right"_s),
          label(L::tr("Produto"), 49000, top, 50000, true), label(L::tr("Detalhe"), 100000, top, 65000, true),
          label(L::tr("Hora"), 166000, top, 11000, true), label(L::tr("Estação"), 178000, top, 12000, true)})
        items.append(title);
}

// The group breaks on SECAO but prints SECAO_NOME, so the rows need both fields and must arrive
// with each section's rows together.
QJsonObject sections()
{
    using L = DiscrepancyLayout;
    QJsonArray titles{line(0, 200, width),
                      QJsonObject{{u"type"_s, u"dbText"_s}, {u"field"_s, u"SECAO_NOME"_s}, {u"left"_s, 0},
                                  {u"top"_s, 1000}, {u"width"_s, width}, {u"height"_s, row - 500},
                                  {u"font"_s, font(9, true)}}};
    columns(titles, 1000 + row);
    // The column titles start at 5500 and are 4000 high, so they end at 9500, inside the header's
    // 10000.
    const QJsonObject header = band(u"secao"_s, 2 * row + 1000, titles);
    const QJsonObject footer =
        band(u"totalSecao"_s, row,
             {label(L::tr("Caixas na seção:"), 100000, 500, 40000, true, u"right"_s),
              QJsonObject{{u"type"_s, u"sum"_s}, {u"field"_s, u"UM"_s}, {u"resetGroup"_s, u"grupoSecao"_s},
                          {u"format"_s, u"0"_s}, {u"left"_s, 141000}, {u"top"_s, 500},
                          {u"width"_s, 15000}, {u"height"_s, row - 500}, {u"font"_s, font(8, true)}}});
    return QJsonObject{{u"name"_s, u"grupoSecao"_s}, {u"breakField"_s, u"SECAO"_s},
                       {u"reprintHeader"_s, true}, {u"header"_s, header}, {u"footer"_s, footer}};
}

QJsonObject detail()
{
    // Takes position and font from dbText() and changes only the type, so a long detail can wrap;
    // the band is allowed to grow for it.
    QJsonObject memo = dbText(u"DETALHE"_s, 100000, 65000);
    memo[u"type"_s] = u"dbMemo"_s;
    return band(u"linha"_s, 3800,
                {dbText(u"CAIXA"_s, 0, 32000), dbText(u"PEDIDO"_s, 33000, 14000, u"right"_s),
                 dbText(u"PRODUTO"_s, 49000, 50000), memo, dbText(u"HORA"_s, 166000, 11000),
                 dbText(u"ESTACAO"_s, 178000, 12000)},
                true);
}

// The totals are printed as the Header gives them and are not added up from the rows, so the
// caller must keep the two in step.
QJsonObject summary(const DiscrepancyLayout::Header& h)
{
    using L = DiscrepancyLayout;
    QJsonArray items{line(0, 500, width), label(L::tr("Totais"), 0, 1500, 40000, true)};
    // The wider captions move the values to 41000 within each half and leave them 94000 - 40000 -
    // 1000 = 53000.
    const int base = 6000;
    const int caption = 40000;
    field(items, 0, 0, L::tr("Caixas esperadas:"), h.expected, base, caption);
    field(items, 1, 0, L::tr("Peso esperado (kg):"), h.expectedKg, base, caption);
    field(items, 0, 1, L::tr("Caixas lidas:"), h.scanned, base, caption);
    field(items, 1, 1, L::tr("Peso lido (kg):"), h.scannedKg, base, caption);
    field(items, 0, 2, L::tr("Caixas faltando:"), h.missing, base, caption);
    // Room to sign, then the lines with whose signature goes on each.
    const int signTop = base + 3 * row + 20000;
    // signTop is 6000 + 3 * 4500 + 20000 = 39500, which leaves 20 mm above the lines for signing.
    // The names follow at 40500, and the band ends at 45500.
    items.append(line(5000, signTop, 80000));
    items.append(line(105000, signTop, 80000));
    items.append(label(L::tr("Conferente: %1").arg(h.clerk), 5000, signTop + 1000, 80000, false, u"center"_s));
    items.append(label(L::tr("Motorista: %1").arg(h.driver.isEmpty() ? u"-"_s : h.driver), 105000,
                       signTop + 1000, 80000, false, u"center"_s));
    return band(u"resumo"_s, signTop + row + 1500, items);
}

QJsonObject footer()
{
    return band(u"rodape"_s, row,
                {QJsonObject{{u"type"_s, u"systemVariable"_s}, {u"variable"_s, u"pageNofM"_s},
                             {u"text"_s, DiscrepancyLayout::tr("Página {page} de {pages}")},
                             {u"left"_s, width - 50000}, {u"top"_s, 500}, {u"width"_s, 50000},
                             {u"height"_s, row - 500}, {u"font"_s, font(7)}, {u"align"_s, u"right"_s}},
                 QJsonObject{{u"type"_s, u"systemVariable"_s}, {u"variable"_s, u"printDateTime"_s},
                             {u"left"_s, 0}, {u"top"_s, 500}, {u"width"_s, 50000},
                             {u"height"_s, row - 500}, {u"font"_s, font(7)}}});
}

} // namespace

// The template names its data by this string, so rows must be attached under the same name to
// reach the bands.
QString DiscrepancyLayout::pipeline()
{
    return u"divergencias"_s;
}

std::unique_ptr<engine::Report> DiscrepancyLayout::report(const Header& h)
{
    // The page width less both side margins, 210000 - 2 * 10000, is the 190000 the bands are laid
    // out on; a change of paper or margins must go into that constant too.
    const QJsonObject page{{u"paper"_s, u"A4"_s},       {u"width"_s, 210000},
                           {u"height"_s, 297000},       {u"marginLeft"_s, 10000},
                           {u"marginTop"_s, 10000},     {u"marginRight"_s, 10000},
                           {u"marginBottom"_s, 10000},  {u"documentName"_s, tr("Divergências de Carregamento")}};
    const QJsonObject t{{u"name"_s, u"ppDivergencias"_s},
                        {u"dataPipeline"_s, pipeline()},
                        {u"page"_s, page},
                        {u"font"_s, QJsonObject{{u"family"_s, u"Arial"_s}, {u"size"_s, 8}}},
                        {u"title"_s, title(h)},
                        {u"groups"_s, QJsonArray{sections()}},
                        {u"detail"_s, detail()},
                        {u"summary"_s, summary(h)},
                        {u"pageFooter"_s, footer()}};
    // The caller owns the report, which holds the layout and the Header's texts but no rows yet.
    return engine::Report::fromJson(QJsonDocument(t).toJson(), u"ppDivergencias"_s);
}

} // namespace scan
