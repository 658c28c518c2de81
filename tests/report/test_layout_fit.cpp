// Every printed value of the two layouts whole and readable: with every option
// on and the widest values a plant prints, no text leaves its box and no two
// values of a line come within 1.5 mm of each other (a caption within a blank
// of its value). Checked on the engine's page model, measured as the engine
// measures, not on pixels.
#include "tests/engine/EngineTestSupport.h"
#include "tests/report/ShippingRows.h"

#include "reportrun/layouts/TemplateItems.h"
#include "reportrun/layouts/ReportLayouts.h"
#include "reportrun/ShippingCheckRun.h"
#include "session/Language.h"
#include "server/PlantCatalog.h"

#include <functional>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMinimumGap = 1500;  // thousandths of a millimetre
constexpr int kCaptionGap = 600 - 10; // a caption and the value it names

/// "Pedido:", the "-" between a code and its name: read with the value after it.
bool isCaption(const QString& text)
{
    return text.endsWith(u':') || text.endsWith(u":."_s) || text == u"-"_s;
}

/// A text as it lies on the page: where its glyphs run from and to.
struct Printed
{
    QString text;
    QRect box;
    double from = 0;
    double to = 0;
};

/// Advance widths on a surface of 2540 dots per inch, one dot being ten
/// thousandths of a millimetre, as the page model's lengths are.
double widthOf(const QString& text, const QFont& font)
{
    static const QImage reference = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(100000);
        image.setDotsPerMeterY(100000);
        return image;
    }();
    return QFontMetricsF(font, &reference).horizontalAdvance(text) * 10.0;
}

std::vector<Printed> printedTexts(const engine::Document& doc, int page)
{
    std::vector<Printed> texts;
    for (const engine::PageItem& item : doc.pageItems(page)) {
        if (item.kind != engine::PageItem::Kind::Text || item.text.isEmpty())
            continue;
        const double width = widthOf(item.text, item.font);
        const double left = item.alignment & Qt::AlignRight     ? item.rect.right() + 1 - width
                            : item.alignment & Qt::AlignHCenter ? item.rect.left() +
                                                                      (item.rect.width() - width) / 2
                                                                : item.rect.left();
        texts.push_back({item.text, item.rect, left, left + width});
    }
    return texts;
}

bool sameLine(const QRect& a, const QRect& b)
{
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return overlap > std::min(a.height(), b.height()) / 2;
}

/// Fails for every text wider than its box and every two texts of one line
/// closer than kMinimumGap; \a where names the run.
void expectWholeAndApart(const engine::Document& doc, const QString& where)
{
    for (int page = 0; page < doc.pageCount(); ++page) {
        const std::vector<Printed> texts = printedTexts(doc, page);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Printed& a = texts[i];
            EXPECT_LE(a.to - a.from, a.box.width() + 10)
                << where.toStdString() << ", page " << page + 1 << ": \"" << a.text.toStdString()
                << "\" overflows its box";
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Printed& b = texts[j];
                if (!sameLine(a.box, b.box))
                    continue;
                const double gap = std::max(a.from, b.from) - std::min(a.to, b.to);
                const Printed& left = a.from < b.from ? a : b;
                EXPECT_GE(gap, isCaption(left.text) ? kCaptionGap : kMinimumGap)
                    << where.toStdString() << ", page " << page + 1 << ": \"" << a.text.toStdString()
                    << "\" and \"" << b.text.toStdString() << "\" are " << gap / 1000 << " mm apart";
            }
        }
    }
}

/// Every one of \a sources prints whole: no text is cut with an ellipsis, and
/// each source is printed as one text or as the lines it wrapped onto.
void expectNothingCut(const engine::Document& doc, const QStringList& sources)
{
    const QString ellipsis(QChar(0x2026));
    QSet<QString> printed;
    for (int page = 0; page < doc.pageCount(); ++page) {
        for (const Printed& p : printedTexts(doc, page)) {
            EXPECT_FALSE(p.text.contains(ellipsis)) << "\"" << p.text.toStdString() << "\" is cut";
            printed.insert(p.text);
        }
    }
    // Whether \a rest is a run of printed texts, each ending at a blank; the
    // first may end a text that has a code before the name.
    std::function<bool(QStringView, bool)> whole = [&](QStringView rest, bool first) {
        if (rest.isEmpty())
            return true;
        for (qsizetype end = rest.size(); end > 0; --end) {
            if (end < rest.size() && rest[end] != u' ')
                continue;
            const QString piece = rest.first(end).toString();
            const bool shown =
                printed.contains(piece) ||
                (first && std::any_of(printed.begin(), printed.end(), [&](const QString& p) {
                     return p.endsWith(u" - "_s + piece);
                 }));
            if (shown && whole(rest.sliced(std::min(rest.size(), end + 1)), false))
                return true;
        }
        return false;
    };
    for (const QString& source : sources)
        EXPECT_TRUE(whole(source, true)) << "\"" << source.toStdString() << "\" is not printed whole";
}

/// The longest product descriptions of the generated catalogue, longest first.
QStringList longestDescriptions(int count)
{
    QStringList all;
    for (const auto& product : server::PlantCatalog::products())
        all << product.description.toString();
    std::sort(all.begin(), all.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return all.mid(0, count);
}

const QString kTitle = u"Conferência de Expedição - Analítico - Frigorífico Rio Jauru S.A. - "
                       u"Cáceres/MT - Semana 26 de 2024 ok"_s;
const QString kCustomer = u"Distribuidora de Carnes Três Fronteiras Comercial Ltda - EPP"_s;

/// Boxes of the widest values: 17-digit label numbers, 3-digit piece counts,
/// the longest descriptions, box weights of 999,999 and totals that reach
/// 9.999.999,999 through one box without traceability or expiry date.
std::unique_ptr<engine::MemoryDataSource> widestBoxes(int count, qint64 orders)
{
    auto source = std::make_unique<engine::MemoryDataSource>(reporttest::boxFields);
    const QStringList descriptions = longestDescriptions(6);
    const double rest = 999.999;
    for (int i = 0; i < count; ++i) {
        const qint64 order = 999999990 + i % orders;
        const double weight = i == 0 ? 9999999.999 - rest * (count - 1) : rest;
        const QHash<QString, QVariant> v{
            {u"NUMERO_PEDIDO"_s, order},
            {u"NUMERO_ROMANEIO"_s, qint64(99999999)},
            {u"DATA_PEDIDO"_s, QDateTime(QDate(2024, 12, 28), QTime(23, 59, 59))},
            {u"DATA_FATURAMENTO"_s, QDateTime(QDate(2024, 12, 28), QTime(23, 59, 58))},
            {u"RAZAO_CLIENTE"_s, kCustomer},
            {u"CAIXA"_s, u"2406220000292%1"_s.arg(4000 + i, 4, 10, QChar(u'0'))},
            {u"PRODUCAO"_s, u"28/12/2024"_s},
            {u"HORA_PRODUCAO"_s, u"23:59:58"_s},
            {u"COD_PRODUTO"_s, QString::number(100601 + i / 10 % 6)},
            {u"DESC_PRODUTO"_s, descriptions[i / 10 % 6]},
            {u"QTDE_LOTE"_s, qint64(999)},
            {u"MOVIMENTACAO"_s, QDateTime(QDate(2024, 12, 28), QTime(23, 58, 0))},
            {u"CODIGO_LINHA"_s, u"012"_s},
            {u"DESCRICAO_LINHA"_s, u"Porcionados e Embalados a Vácuo"_s},
            {u"Descrição_Agente"_s, u"Representações Comerciais Wellington D'Ávila Nascimento Ltda"_s},
            {u"OBSERVACAO"_s, u"Entregar na doca 3 antes das 6h; conferir lacres e temperatura dos "
                              u"contêineres na presença do motorista e do fiscal do SIF."_s},
            {u"CODIGO_CLIENTE"_s, qint64(999999)},
            {u"CODIGO_MOTORISTA"_s, qint64(999999)},
            {u"MOTORISTA"_s, u"Wellington Francisco D'Ávila Nascimento Conceição"_s},
            {u"PLACA"_s, u"WWW9W99"_s},
            {u"NUMERO_CONTAINER"_s, u"MSKU9999999-9"_s},
            {u"CODIGO_AGENTE"_s, qint64(999999)},
            {u"QUANTIDADE"_s, qint64(999)},
            {u"RASTREABILIDADE"_s, i == 0 ? QVariant() : QVariant(u"BR 3271-210624-ØØØØ"_s)},
            {u"ID_TABELA_PCP"_s, qint64(99999999)},
            {u"PESO_BRUTO"_s, weight},
            {u"PESO"_s, weight},
            {u"VALIDADE"_s, i == 0 ? QVariant() : QVariant(u"28/12/2025"_s)},
            {u"NOTA_SAIDA"_s, qint64(999999999)},
            {u"QUEBRA_REL"_s, QString::number(order)},
        };
        QVariantList row;
        for (const QString& field : reporttest::boxFields)
            row << v.value(field);
        source->append(row);
    }
    return source;
}

std::unique_ptr<engine::MemoryDataSource> widestLots(int count)
{
    auto source = std::make_unique<engine::MemoryDataSource>(
        QStringList{u"DATA_PRODUCAO"_s, u"DATA_ABATE"_s, u"NUMERO_LOTE"_s, u"ORIGEM"_s,
                    u"MENOR_DATA_VALIDADE"_s, u"MAIOR_DATA_VALIDADE"_s});
    for (int i = 0; i < count; ++i)
        source->append({QDateTime(QDate(2024, 12, 28), QTime(0, 0)),
                        QDateTime(QDate(2024, 12, 27), QTime(0, 0)), qint64(99990 + i % 10),
                        u"Fazenda Estância Alegre - Pontes e Lacerda/MT"_s,
                        QDateTime(QDate(2025, 12, 28), QTime(0, 0)),
                        QDateTime(QDate(2025, 12, 31), QTime(0, 0))});
    return source;
}

/// A word of a PDF page as poppler reads it back, in millimetres.
struct Word
{
    QString text;
    double left, top, right, bottom;
};

/// The words of every page of \a pdf (pdftotext -bbox), page by page.
std::vector<std::vector<Word>> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    EXPECT_TRUE(p.waitForFinished(120000));
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<std::vector<Word>> pages;
    static const QRegularExpression tag(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    constexpr double mm = 25.4 / 72.0;
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(u"<page"_s)) {
            pages.emplace_back();
            continue;
        }
        QString text = m.captured(5);
        text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s)
            .replace(u"&apos;"_s, u"'"_s).replace(u"&amp;"_s, u"&"_s);
        pages.back().push_back({text, m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                                m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm});
    }
    return pages;
}

/// The words of a page in lines, top to bottom, each left to right.
std::vector<std::vector<Word>> linesOf(std::vector<Word> words)
{
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.top < b.top; });
    std::vector<std::vector<Word>> lines;
    for (const Word& w : words) {
        auto line = std::find_if(lines.begin(), lines.end(), [&](const std::vector<Word>& l) {
            const Word& f = l.front();
            const double overlap = std::min(f.bottom, w.bottom) - std::max(f.top, w.top);
            return overlap > std::min(f.bottom - f.top, w.bottom - w.top) / 2;
        });
        if (line == lines.end())
            lines.push_back({w});
        else
            line->push_back(w);
    }
    for (auto& l : lines)
        std::sort(l.begin(), l.end(), [](const Word& a, const Word& b) { return a.left < b.left; });
    return lines;
}

QString joined(const std::vector<Word>& line)
{
    QStringList words;
    for (const Word& w : line)
        words << w.text;
    return words.join(u' ');
}

/// The values of a line: words joined while they make the start of a text the
/// engine printed on that page.
std::vector<Word> valuesOf(const std::vector<Word>& line, const QSet<QString>& starts)
{
    std::vector<Word> values;
    for (const Word& w : line) {
        if (!values.empty() && starts.contains(values.back().text + u' ' + w.text)) {
            values.back().text += u' ' + w.text;
            values.back().right = w.right;
        } else {
            values.push_back(w);
        }
    }
    return values;
}

/// Fails for two values of a PDF line closer than 1.5 mm (a caption closer
/// than a blank to its value), for a text cut with an ellipsis, for a page
/// that ends on headings or a group's header and for one whose rows start
/// with a total. \a doc is the document the PDF was written from.
void expectReadablePdf(const engine::Document& doc, const QString& pdf, int firstPage,
                       const QString& where)
{
    const auto pages = pdfWords(pdf);
    ASSERT_FALSE(pages.empty()) << where.toStdString();
    static const QRegularExpression row(uR"(^\d{6} |^\d\d/\d\d/\d{4} \d)"_s);
    static const QRegularExpression total(uR"(^Total |^[\d.]+,\d{3}\b)"_s);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = firstPage + int(p);
        const std::string at = where.toStdString() + ", page " + std::to_string(page + 1);
        QSet<QString> starts;
        for (const engine::PageItem& item : doc.pageItems(page)) {
            const QStringList words = item.text.split(u' ');
            for (qsizetype n = 2; n <= words.size(); ++n)
                starts.insert(words.first(n).join(u' '));
        }
        const auto lines = linesOf(pages[p]);
        QStringList text;
        for (const auto& line : lines) {
            text << joined(line);
            const std::vector<Word> values = valuesOf(line, starts);
            for (std::size_t i = 0; i + 1 < values.size(); ++i) {
                const double gap = values[i + 1].left - values[i].right;
                EXPECT_GE(gap, (isCaption(values[i].text) ? 0.6 : 1.5) - 0.05)
                    << at << ": \"" << values[i].text.toStdString() << "\" and \""
                    << values[i + 1].text.toStdString() << "\" are " << gap << " mm apart";
            }
            for (const Word& w : line)
                EXPECT_FALSE(w.text.contains(QChar(0x2026))) << at << ": \"" << joined(line).toStdString() << "\" is cut";
        }
        // The body: from after the last headings of the page to the footer.
        const qsizetype footer = text.size() - 1;
        ASSERT_TRUE(text.value(footer).contains(u"Pág."_s)) << at;
        qsizetype headings = -1;
        for (qsizetype i = 0; i < footer; ++i) {
            if ((text[i].contains(u"Descrição"_s) && text[i].contains(u"Peso Bruto"_s)) ||
                text[i].startsWith(u"Fecha Prod."_s))
                headings = i;
        }
        if (headings < 0)
            continue;
        const QString next = text.value(headings + 1);
        EXPECT_TRUE(headings + 1 < footer && row.match(next).hasMatch())
            << at << ": the headings are followed by \"" << next.toStdString() << "\", not a row\n"
            << text.join(u'\n').toStdString();
        EXPECT_FALSE(total.match(next).hasMatch()) << at << ": a total opens the rows";
        const QString last = text.value(footer - 1);
        for (const char16_t* header : {u"Romaneio:", u"Linha:", u"Observação:", u"Placa:"})
            EXPECT_FALSE(last.startsWith(QString::fromUtf16(header)))
                << at << ": the page ends on a group's header \"" << last.toStdString() << "\"";
    }
}

class LayoutFit : public ::testing::Test
{
protected:
    LayoutFit()
    {
        state.user = u"CONFERENTE_REGIONAL_SUDESTE"_s;
        state.companyName = u"[1] FRIGORÍFICO RIO JAURU S.A. - UNIDADE CÁCERES/MT"_s;
        state.title = kTitle;
        state.orderObservations = true;
        state.region = {99999, u"Rio de Janeiro e Espírito Santo"_s};
        state.packingList = {99999999, u"Rota Litoral Norte - Container Refrigerado"_s};
        state.packingListText = u"99999999"_s;
        state.order = {999999999, u"999999999"_s};
        state.agent = {999999, u"Representações Comerciais Wellington D'Ávila Nascimento"_s};
        state.customer = {999999, kCustomer};
        state.product = {100602, u"Alcatra Completa Bovina Congelada Exportação"_s};
        state.productionOrder = {99999999, u"99999999"_s};
        state.productLines = u"001,002,003,004,005,010,012"_s;
        state.box = u"24062200002924007"_s;
        state.plant = u"007,011"_s;
        state.production = {true, u"01/06/2024"_s, u"30/06/2024"_s};
        state.packing = {true, u"01/06/2024"_s, u"30/06/2024"_s};
        state.movement = {true, u"26/06/2024 00:00"_s, u"30/06/2024 23:59"_s};
        state.invoicing = {true, u"01/06/2024"_s, u"30/06/2024"_s};
    }

    // The run's settings for traceability and the column heading (the
    // columns it moves with them) and, in the synthetic layout, the order
    // block and the packing list's observations.
    void setOptions(bool traceability, bool productionHeading, bool synthetic)
    {
        report::ReportRequest request;
        request.layout = synthetic ? report::Layout::Sintetico : report::Layout::Analitico;
        request.traceability = traceability;
        request.columnHeading = productionHeading ? report::ColumnHeading::DataProducao
                                                  : report::ColumnHeading::DesossaEmbalagem;
        items = report::ShippingCheckRun::templateItemsFor(request, {});
        state.synthetic = synthetic;
        if (!synthetic)
            return;
        items.setVisible(u"ppRegion2"_s, true);
        items.setText(u"ppMemoObservacaoResumo"_s,
                      u"(Pedido: 999999990) Entregar na doca 3 antes das 6h\r\n(Pedido: "
                      u"999999991) \r\n"_s);
        items.setVisible(u"ppRegion1"_s, true);
        items.setTopInches(u"ppRegion1"_s, 1.6771);
        items.setBandHeightInches(u"ppHeaderBand2"_s, 2.5104);
        const std::pair<const char16_t*, const char16_t*> details[] = {
            {u"ppDBText31", u"CODIGO_CLIENTE"}, {u"ppDBText32", u"RAZAO_CLIENTE"},
            {u"ppDBText34", u"CODIGO_AGENTE"},  {u"ppDBText33", u"Descrição_Agente"},
            {u"ppDBText35", u"CODIGO_MOTORISTA"}, {u"ppDBText36", u"MOTORISTA"},
            {u"ppDBText37", u"PLACA"},          {u"ppDBText38", u"NUMERO_CONTAINER"},
        };
        for (const auto& [item, column] : details)
            items.setField(QString::fromUtf16(item), QString::fromUtf16(column));
    }

    // \a adjust changes the run's copy of the template before it is laid out.
    std::unique_ptr<engine::Document> run(report::ReportTemplate layout, int boxes, int lots,
                                          const std::function<void(engine::Report&)>& adjust = {})
    {
        boxSource = widestBoxes(boxes, 2);
        lotSource = widestLots(lots);
        engine::Report& r = layouts.prepare(layout, *boxSource, *lotSource, items, {}, state);
        if (adjust)
            adjust(r);
        return r.generate();
    }

    report::PrintTimeState state;
    report::TemplateItems items;
    report::ReportLayouts layouts;
    std::unique_ptr<engine::MemoryDataSource> boxSource;
    std::unique_ptr<engine::MemoryDataSource> lotSource;
};

// Both layouts with every option: traceability or expiry date, either
// column heading, and in the synthetic layout the break by line and by order.
TEST_F(LayoutFit, EveryTextWholeAndApartWithTheWidestValues)
{
    const QStringList sources = longestDescriptions(6)
                                << kTitle << kCustomer << state.companyName
                                << state.packingList.name << state.agent.name
                                << state.product.name;
    for (const bool synthetic : {false, true}) {
        for (const bool traceability : {false, true}) {
            for (const bool productionHeading : {false, true}) {
                for (const bool byOrder : {false, true}) {
                    if (byOrder && !synthetic)
                        continue;
                    const QString where =
                        u"%1%2%3%4"_s.arg(synthetic ? u"synthetic"_s : u"analytic"_s,
                                          traceability ? u", traceability"_s : QString(),
                                          productionHeading ? u", production heading"_s : QString(),
                                          byOrder ? u", by order"_s : QString());
                    SCOPED_TRACE(where.toStdString());
                    setOptions(traceability, productionHeading, synthetic);
                    state.breakByOrder = byOrder;
                    const auto doc = run(synthetic ? report::ReportTemplate::ppSintetico
                                                   : report::ReportTemplate::ppAnalitico,
                                         120, 90);
                    ASSERT_GE(doc->pageCount(), 2);
                    expectWholeAndApart(*doc, where);
                    expectNothingCut(*doc, sources);
                }
            }
        }
    }
}

// The weights and the totals print in the plant's own format whatever the
// machine's locale; the totals reach 9.999.999,999.
TEST_F(LayoutFit, WeightsInTheModulesNumberFormat)
{
    session::Language::instance(); // the module is loaded: its language is set
    QLocale::setDefault(QLocale::c());
    setOptions(false, false, false);
    const auto doc = run(report::ReportTemplate::ppAnalitico, 60, 2);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QStringList lines = enginetest::documentLines(*doc);
    EXPECT_FALSE(lines.filter(u"Total Geral: 9.999.999,999 9.999.999,999 59940 59940"_s).isEmpty())
        << lines.join(u'\n').toStdString();
    EXPECT_FALSE(lines.filter(u"9.941.000,058 9.941.000,058 999 999 24062200002924000"_s)
                     .isEmpty());
    EXPECT_FALSE(lines.filter(u"999,999 999,999 999 999 24062200002924001"_s).isEmpty());
}

// The slaughter-lot summary repeats its headings on every page it continues on.
TEST_F(LayoutFit, LotSummaryHeadingsOnEveryPage)
{
    setOptions(true, false, false);
    const auto doc = run(report::ReportTemplate::ppAnalitico, 3, 150);
    ASSERT_GE(doc->pageCount(), 3);
    for (int page = 1; page < doc->pageCount(); ++page) {
        const QStringList lines = enginetest::pageLines(*doc, page);
        const qsizetype headings = lines.indexOf(u"Fecha Prod. Lote Fecha Faena Origem"_s);
        ASSERT_GE(headings, 0) << "page " << page + 1;
        EXPECT_TRUE(lines[headings + 1].startsWith(u"28/12/2024 "_s)) << "page " << page + 1;
    }
}

// A five-digit page count: one box a page, as many pages as a month of a
// large plant's boxes. The counter still prints whole and apart. Only the
// boxes and the page footer print, to keep the run short.
TEST_F(LayoutFit, FiveDigitPageCounter)
{
    for (const bool synthetic : {false, true}) {
        setOptions(false, false, synthetic);
        const auto which =
            synthetic ? report::ReportTemplate::ppSintetico : report::ReportTemplate::ppAnalitico;
        items.setBandHeightInches(synthetic ? u"ppDetailBand2"_s : u"ppDetailBand1"_s, 12.0);
        const auto doc = run(which, 10001, 1, [](engine::Report& r) {
            r.band(engine::Band::Kind::PageHeader)->visible = false;
            for (const auto& group : r.groups())
                group->header->visible = group->footer->visible = false;
        });
        ASSERT_GE(doc->pageCount(), 10000);
        const int last = doc->pageCount() - 1;
        const QStringList lines = enginetest::pageLines(*doc, last);
        EXPECT_TRUE(lines.last().endsWith(u" Pág. %1/%1"_s.arg(doc->pageCount())))
            << lines.last().toStdString();
        std::vector<Printed> texts = printedTexts(*doc, last);
        const auto footer = std::remove_if(texts.begin(), texts.end(), [&](const Printed& p) {
            return !sameLine(p.box, texts.back().box);
        });
        texts.erase(footer, texts.end());
        ASSERT_GE(texts.size(), 3u);
        for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_GE(std::max(texts[i].from, texts[j].from) - std::min(texts[i].to, texts[j].to),
                          kMinimumGap)
                    << texts[i].text.toStdString() << " | " << texts[j].text.toStdString();
        }
        EXPECT_LE(texts.back().to, 210000 - 6350) << "the counter leaves the paper's margin";
    }
}

// The pages as the printer gets them, read back from the PDF file's word
// boxes: both layouts with traceability, groups of one to seven boxes that
// break at every place of a page, and the last pages of a report of five-digit
// page numbers, whose counter keeps the size and baseline of the first page's.
TEST_F(LayoutFit, PdfValuesApartWholeAndGroupsKeptTogether)
{
    QTemporaryDir dir;
    for (const bool synthetic : {false, true}) {
        for (const qint64 orders : {1, 3, 7}) {
            const QString where = u"%1, %2 orders"_s.arg(synthetic ? u"synthetic"_s : u"analytic"_s)
                                      .arg(orders);
            SCOPED_TRACE(where.toStdString());
            setOptions(true, false, synthetic);
            state.breakByOrder = synthetic && orders > 1;
            boxSource = widestBoxes(160, orders);
            lotSource = widestLots(90);
            engine::Report& r = layouts.prepare(synthetic ? report::ReportTemplate::ppSintetico
                                                          : report::ReportTemplate::ppAnalitico,
                                                *boxSource, *lotSource, items, {}, state);
            const auto doc = r.generate();
            ASSERT_GE(doc->pageCount(), 3);
            const QString pdf = dir.filePath(u"fit.pdf"_s);
            ASSERT_TRUE(doc->writePdf(pdf));
            expectReadablePdf(*doc, pdf, 0, where);
        }
    }
    for (const bool synthetic : {false, true}) {
        setOptions(false, false, synthetic);
        items.setBandHeightInches(synthetic ? u"ppDetailBand2"_s : u"ppDetailBand1"_s, 12.0);
        const auto doc = run(synthetic ? report::ReportTemplate::ppSintetico
                                       : report::ReportTemplate::ppAnalitico,
                             10001, 1, [](engine::Report& r) {
                                 r.band(engine::Band::Kind::PageHeader)->visible = false;
                                 for (const auto& group : r.groups())
                                     group->header->visible = group->footer->visible = false;
                             });
        ASSERT_GE(doc->pageCount(), 10000);
        const QString first = dir.filePath(u"first.pdf"_s);
        const QString last = dir.filePath(u"last.pdf"_s);
        ASSERT_TRUE(doc->writePdf(first, {}, 1, 1));
        ASSERT_TRUE(doc->writePdf(last, {}, 9998, doc->pageCount()));
        auto counter = [](const std::vector<Word>& page) {
            const auto it = std::find_if(page.begin(), page.end(),
                                         [](const Word& w) { return w.text == u"Pág."_s; });
            EXPECT_NE(it, page.end());
            return it == page.end() ? Word{} : *it;
        };
        const Word one = counter(pdfWords(first).at(0));
        for (const auto& page : pdfWords(last)) {
            const Word many = counter(page);
            EXPECT_NEAR(many.bottom - many.top, one.bottom - one.top, 0.01) << "one size";
            EXPECT_NEAR(many.bottom, one.bottom, 0.01) << "one baseline";
            const auto lines = linesOf(page);
            const std::vector<Word>& footer = lines.back();
            for (std::size_t i = 0; i + 1 < footer.size(); ++i) {
                if (footer[i + 1].text == u"Pág."_s) {
                    EXPECT_GE(footer[i + 1].left - footer[i].right, 1.5 - 0.03)
                        << joined(footer).toStdString();
                }
            }
            EXPECT_LE(footer.back().right, 210.0 - 6.35 + 0.03) << joined(footer).toStdString();
        }
    }
}

} // namespace
