// The two layouts over rows in memory: their groups and totals, the page
// headers on every page, the print-time texts and the logo.
#include "tests/engine/EngineTestSupport.h"
#include "tests/report/ShippingRows.h"

#include "reportrun/layouts/TemplateItems.h"
#include "reportrun/layouts/ReportLayouts.h"
#include "reportrun/ShippingCheckRun.h"
#include "session/Language.h"

#include <QFontMetricsF>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;
using enginetest::documentLines;
using reporttest::Box;

namespace {

class Layouts : public ::testing::Test
{
protected:
    Layouts()
    {
        state.user = u"CONFERENTE"_s;
        state.companyName = u"[1] FRIGORÍFICO MODELO"_s;
        state.title = u"Conferência de Expedição - Analítico"_s;
    }

    // Runs \a layout over \a list; the document's lines, pages split by "--".
    QStringList run(report::ReportTemplate layout, const std::vector<Box>& list)
    {
        boxSource = reporttest::boxes(list);
        engine::Report& r = layouts.prepare(layout, *boxSource, *lotSource, items, {}, state);
        document = r.generate();
        return documentLines(*document);
    }
    QStringList analytic(const std::vector<Box>& list)
    {
        return run(report::ReportTemplate::ppAnalitico, list);
    }
    QStringList synthetic(const std::vector<Box>& list)
    {
        state.synthetic = true;
        return run(report::ReportTemplate::ppSintetico, list);
    }

    report::PrintTimeState state;
    report::TemplateItems items;
    report::ReportLayouts layouts;
    std::unique_ptr<engine::MemoryDataSource> boxSource;
    std::unique_ptr<engine::MemoryDataSource> lotSource = reporttest::lots();
    std::unique_ptr<engine::Document> document;
};

// The order and line captions, then one total per production date of each
// product: the product group breaks the date group even on equal dates.
TEST_F(Layouts, AnalyticTotalsFollowProductAndProductionDate)
{
    const QStringList lines =
        analytic({Box(), Box().producedOn(u"15/12/2024"_s).weighing(-1234.5),
                  Box().ofProduct(u"1002"_s).producedOn(u"15/12/2024"_s).weighing(2)});
    const QStringList totals = lines.filter(u"Total"_s);
    EXPECT_EQ(totals, (QStringList{u"Total da Data Produção 10,500 11,000 1 2"_s,
                                   u"Total da Data Produção -1.234,500 -1.234,000 1 2"_s,
                                   u"Total da Data Produção 2,000 2,500 1 2"_s,
                                   u"Total da Linha: -1.222,000 -1.220,500 3 6"_s,
                                   u"Total do Pedido: -1.222,000 -1.220,500 3 6"_s,
                                   u"Total Geral: -1.222,000 -1.220,500 3 6"_s}));
    EXPECT_TRUE(lines.contains(u"Romaneio: 900 Pedido: 1001 Data do Pedido: 10/12/2024 10:00:00 "
                               u"Data Faturamento: 03/01/2025"_s));
    EXPECT_TRUE(lines.contains(u"Linha: 001 - Bovinos"_s));
    // The slaughter lots follow the grand totals, with their Spanish captions.
    const qsizetype grand = lines.indexOf(u"Total Geral: -1.222,000 -1.220,500 3 6"_s);
    EXPECT_EQ(lines.mid(grand + 1, 4),
              (QStringList{u"Fecha Prod. Lote Fecha Faena Origem"_s,
                           u"15/12/2024 42 01/12/2024 Fazenda Santa Rita"_s,
                           u"02/01/2025 43 02/12/2024 Sítio Boa Vista"_s,
                           u"Fecha vencimiento desde:. 15/01/2025 hasta: 01/02/2025"_s}));
}

// A page break inside an order repeats the page header, the order block and
// the line header with its column headings before the remaining boxes.
TEST_F(Layouts, AnOrderRunningOntoTheNextPageRepeatsItsHeaders)
{
    const QStringList lines = analytic(std::vector<Box>(90, Box()));
    const qsizetype page2 = lines.indexOf(u"--"_s);
    ASSERT_GT(page2, 0);
    const QStringList next = lines.mid(page2 + 1, 17);
    EXPECT_EQ(next[0], state.title);
    EXPECT_TRUE(next.contains(u"O.P.: <Todas> Unid. Fabril: <Todas>"_s));
    EXPECT_TRUE(next[9].startsWith(u"Romaneio: 900 Pedido: 1001"_s)) << next[9].toStdString();
    EXPECT_EQ(next[14], u"Linha: 001 - Bovinos"_s);
    EXPECT_TRUE(next[15].startsWith(
        u"Prod. Descrição Rastreabilidade - Abate Peso Peso Bruto Qtde. Nº Peças"_s))
        << next[15].toStdString();
    EXPECT_TRUE(next[16].startsWith(u"1001 Produto 1001"_s));
    const QStringList footers = lines.filter(u"BREVALTO - Software Usuário: CONFERENTE "_s);
    ASSERT_EQ(footers.size(), document->pageCount());
    EXPECT_TRUE(footers.first().endsWith(u" Pág. 1/2"_s)) << footers.first().toStdString();
    EXPECT_TRUE(footers.last().endsWith(u" Pág. 2/2"_s)) << footers.last().toStdString();
}

// The synthetic layout: a product of a single line still gets its total, and
// the break by order shows the order and its invoice under "Pedido:" while
// its footer still reads "Total da Linha:".
TEST_F(Layouts, SyntheticTotalsAndBreakHeader)
{
    for (const bool byOrder : {false, true}) {
        SCOPED_TRACE(byOrder ? "by order" : "by line");
        state.breakByOrder = byOrder;
        const QStringList lines =
            synthetic({Box().inOrder(1001), Box().inOrder(1001).ofProduct(u"1002"_s).weighing(-3),
                       Box().inOrder(1002).ofProduct(u"1003"_s)});
        const QStringList expectedHeader =
            byOrder ? QStringList{u"Pedido: 1001 Nota Fiscal: 5001"_s,
                                  u"Pedido: 1002 Nota Fiscal: 5001"_s}
                    : QStringList{u"Linha: 001 - Bovinos"_s, u"Linha: 001 - Bovinos"_s};
        EXPECT_EQ(lines.filter(byOrder ? u"Pedido: 100"_s : u"Linha: 001"_s), expectedHeader);
        EXPECT_EQ(
            lines.filter(QRegularExpression(u"^-?[0-9.]+,[0-9]{3} "_s)),
            (QStringList{u"10,500 11,000 1 2"_s, u"-3,000 -2,500 1 2"_s, u"10,500 11,000 1 2"_s}));
        EXPECT_EQ(lines.filter(u"Total"_s), (QStringList{u"Total da Linha: 7,500 8,500 2 4"_s,
                                                         u"Total da Linha: 10,500 11,000 1 2"_s,
                                                         u"Total Geral: 18,000 19,500 3 6"_s}));
    }
}

// The order-detail block heads every synthetic page when the report is
// filtered by order, and no page otherwise. The items are set as the print
// action sets them.
TEST_F(Layouts, OrderDetailBlockOnEverySyntheticPageOnlyWithTheOrderFilter)
{
    for (const bool order : {true, false}) {
        SCOPED_TRACE(order ? "order filter" : "no order filter");
        items.setVisible(u"ppRegion1"_s, order);
        items.setTopInches(u"ppRegion1"_s, order ? 1.6771 : 0);
        items.setBandHeightInches(u"ppHeaderBand2"_s, order ? 2.5104 : 1.6979);
        std::vector<Box> rows;
        for (int p = 0; p < 80; ++p)
            rows.push_back(Box().ofProduct(QString::number(2000 + p)));
        const QStringList lines = synthetic(rows);
        ASSERT_GE(document->pageCount(), 2);
        EXPECT_EQ(lines.filter(u"Cliente: 500 - Açougue Central Ltda"_s).size(),
                  order ? document->pageCount() : 0);
        EXPECT_EQ(lines.filter(u"Placa: ABC1D23 Container: CONT-9"_s).size(),
                  order ? document->pageCount() : 0);
    }
}

// The packing list's observations print between the grand totals and the
// slaughter lots, one line per order; hidden, the lots move up under the
// totals.
TEST_F(Layouts, SlaughterLotsFollowTheObservationRegionOrTheTotals)
{
    items.setText(u"ppMemoObservacaoResumo"_s,
                  u"(Pedido: 10) entregar cedo\r\n(Pedido: 11) \r\n"_s);
    int gap[2] = {};
    for (const bool shown : {true, false}) {
        items.setVisible(u"ppRegion2"_s, shown);
        const QStringList lines = synthetic({Box()});
        const qsizetype grand = lines.indexOf(u"Total Geral: 10,500 11,000 1 2"_s);
        ASSERT_GE(grand, 0);
        const QStringList expected =
            shown ? QStringList{u"Observação: (Pedido: 10) entregar cedo"_s, u"(Pedido: 11)"_s,
                                u"Fecha Prod. Lote Fecha Faena Origem"_s}
                  : QStringList{u"Fecha Prod. Lote Fecha Faena Origem"_s};
        EXPECT_EQ(lines.mid(grand + 1, expected.size()), expected);
        gap[shown] = enginetest::topOf(*document, 0, u"Fecha Prod."_s) -
                     enginetest::topOf(*document, 0, u"Total Geral:"_s);
    }
    // Hidden, the region gives its place to the lots: their headings stand
    // where its caption would.
    EXPECT_EQ(gap[0], 13200 + 3400 - 1400);
    EXPECT_GT(gap[1], gap[0] + 7900) << "the shown region pushes the lots down";
}

// The filter summary of every page header, in both layouts.
TEST_F(Layouts, FilterSummaryRows)
{
    const struct
    {
        const char* name;
        std::function<void(report::PrintTimeState&)> set;
        QString analytic;
        QString synthetic;
    } cases[] = {
        {"packing list with its description",
         [](auto& s) {
             s.packingList = {123, u"Romaneio Sul"_s};
             s.packingListText = u"123"_s;
         },
         u"Romaneio: 123 - Romaneio Sul Nº Caixa: <Todas>"_s,
         u"Romaneio: 123 - Romaneio Sul Produção:"_s},
        {"ticked customer with code 0",
         [](auto& s) {
             s.customer = {0, u"Açougue"_s};
         },
         u"Cliente: <Todas> Movimento:"_s, u"Cliente: <Todas> Faturamento:"_s},
        {"customer",
         [](auto& s) {
             s.customer = {500, u"Açougue Central Ltda"_s};
         },
         u"Cliente: Açougue Central Ltda Movimento:"_s,
         u"Cliente: Açougue Central Ltda Faturamento:"_s},
        {"production range",
         [](auto& s) {
             s.production = {true, u"10/05/2024"_s, u"11/05/2024"_s};
         },
         u"Pedido: <Todas> Produção: 10/05/2024 a 11/05/2024"_s,
         u"Romaneio: <Todas> Produção: 10/05/2024 a 11/05/2024"_s},
        {"unticked range keeps its dates to itself",
         [](auto& s) {
             s.invoicing = {false, u"10/05/2024"_s, u"11/05/2024"_s};
         },
         u"Produto: <Todas> Faturamento:"_s, u"Cliente: <Todas> Faturamento:"_s},
        {"movement range in one item",
         [](auto& s) {
             s.movement = {true, u"10/05/2024 08:00"_s, u"11/05/2024 18:30"_s};
         },
         u"Cliente: <Todas> Movimento: 10/05/2024 08:00 a 11/05/2024 18:30"_s,
         u"Agente: <Todas> Movimento: 10/05/2024 08:00 a 11/05/2024 18:30"_s},
        {"texts as typed",
         [](auto& s) {
             s.productLines = u"3,10,7"_s;
             s.plant = u"007"_s;
         },
         u"O.P.: <Todas> Unid. Fabril: 007"_s, u"Empresa: [1] FRIGORÍFICO MODELO Linha: 3,10,7"_s},
        {"team mode",
         [](auto& s) {
             s.regionMode = false;
             s.region = {50, u"Equipe Varejo"_s};
         },
         u"Equipe: Equipe Varejo Linha: <Todas>"_s, u"Equipe: Equipe Varejo Nº Caixa: <Todas>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state = {};
        state.companyName = u"[1] FRIGORÍFICO MODELO"_s;
        c.set(state);
        EXPECT_TRUE(analytic({Box()}).contains(c.analytic)) << c.analytic.toStdString();
        EXPECT_TRUE(synthetic({Box()}).contains(c.synthetic)) << c.synthetic.toStdString();
    }
    // The note under the header names the rights that filter the orders.
    for (const bool regionMode : {true, false}) {
        state = {};
        state.regionMode = regionMode;
        const QString note = regionMode ? u"*Filtrando permissão do usuário por Região de Venda"_s
                                        : u"*Filtrando permissão do usuário por Equipe de Venda"_s;
        EXPECT_EQ(analytic({Box()}).filter(note).size(), 1) << regionMode;
        EXPECT_EQ(synthetic({Box()}).filter(note).size(), 1) << regionMode;
    }
}

// The title is the clerk's, an empty one included; the user line is the
// database user's.
TEST_F(Layouts, TitleAndUserLine)
{
    state.title = u"Expedição da Semana"_s;
    EXPECT_EQ(analytic({Box()}).first(), u"Expedição da Semana"_s);
    state.title.clear();
    const QStringList lines = synthetic({Box()});
    EXPECT_EQ(lines.first(), u"*Filtrando permissão do usuário por Região de Venda"_s);
    EXPECT_TRUE(lines.last().startsWith(u"BREVALTO - Software Usuário: CONFERENTE "_s));
    EXPECT_TRUE(lines.last().endsWith(u" Pág. 1/1"_s));
}

// "Observação:" prints under an order only when asked for and when the order
// has one.
TEST_F(Layouts, OrderObservationLine)
{
    const struct
    {
        bool asked;
        QVariant observation;
        bool printed;
    } cases[] = {{true, u"entregar cedo"_s, true},
                 {true, QVariant(), false},
                 {false, u"entregar cedo"_s, false}};
    for (const auto& c : cases) {
        state.orderObservations = c.asked;
        Box box;
        box.observation = c.observation;
        const QStringList lines = analytic({box, Box().inOrder(1002).observed(u"frágil"_s)});
        EXPECT_EQ(lines.contains(u"Observação: entregar cedo"_s), c.printed)
            << c.asked << " " << c.observation.toString().toStdString();
        EXPECT_EQ(lines.contains(u"Observação: frágil"_s), c.asked);
    }
}

// Each run prints on a copy of its own of the template: what one run sets on
// an item (a caption, a hidden column) never reaches the next run.
TEST_F(Layouts, NothingOneRunSetsReachesTheNext)
{
    items.setText(u"ppLabel95"_s, u"Validade"_s);
    items.setVisible(u"ppLabel16"_s, false);
    const QStringList first = analytic({Box()});
    EXPECT_FALSE(first.filter(u"Validade"_s).isEmpty());
    EXPECT_TRUE(first.filter(u"Rastreabilidade - Abate"_s).isEmpty());

    items = report::TemplateItems();
    const QStringList second = analytic({Box()});
    EXPECT_TRUE(second.filter(u"Validade"_s).isEmpty());
    EXPECT_FALSE(second.filter(u"Rastreabilidade - Abate"_s).isEmpty());
    EXPECT_NE(first, second);
}

// Where the glyphs of a text item fall across the paper, from the left edge to
// the right, in thousandths of a millimetre, measured as the PDF device does.
std::pair<double, double> inkSpan(const engine::PageItem& item)
{
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(1200 / 0.0254);
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    const double width =
        QFontMetricsF(item.font, &device).horizontalAdvance(item.text) / 1200 * 25400;
    const double left = item.rect.left(), room = item.rect.width();
    if (item.alignment & Qt::AlignRight)
        return {left + room - width, left + room};
    if (item.alignment & Qt::AlignHCenter)
        return {left + (room - width) / 2, left + (room + width) / 2};
    return {left, left + width};
}

// The column headings of both layouts read apart: at least a blank of their
// font between one heading and the next, so that "Nº Peças" and "No. Etiqueta"
// do not run into one word.
TEST_F(Layouts, ColumnHeadingsStandApart)
{
    for (const bool isSynthetic : {false, true}) {
        SCOPED_TRACE(isSynthetic ? "synthetic" : "analytic");
        isSynthetic ? synthetic({Box()}) : analytic({Box()});
        const int row = enginetest::topOf(*document, 0, u"Nº Peças"_s);
        ASSERT_GE(row, 0);
        std::vector<std::tuple<double, double, QString>> headings;
        double blank = 0;
        for (engine::PageItem item : document->pageItems(0)) {
            if (item.kind == engine::PageItem::Kind::Text && item.rect.top() == row &&
                !item.text.isEmpty()) {
                const auto [from, to] = inkSpan(item);
                headings.emplace_back(from, to, item.text);
                item.text = u" "_s;
                const auto [blankFrom, blankTo] = inkSpan(item);
                blank = std::max(blank, blankTo - blankFrom);
            }
        }
        ASSERT_GE(headings.size(), 8u);
        std::sort(headings.begin(), headings.end());
        for (std::size_t i = 1; i < headings.size(); ++i) {
            const auto& [leftFrom, leftTo, leftText] = headings[i - 1];
            const auto& [from, to, text] = headings[i];
            EXPECT_GE(from - leftTo, blank)
                << leftText.toStdString() << " | " << text.toStdString();
        }
    }
}

// The pages speak the module's language: their captions, column headings and
// page counter in Spanish and English, the layouts' own texts in Portuguese.
TEST_F(Layouts, CaptionsFollowTheModulesLanguage)
{
    using session::Language;
    session::Language::instance().addCatalog(report::ShippingCheckRun::layoutCatalogName());
    const auto restore = qScopeGuard([] { Language::instance().setActive(Language::Portuguese); });
    const struct
    {
        int language;
        QString total, counter, heading, foreign;
    } cases[] = {{Language::Portuguese, u"Total Geral:"_s, u"Pág. 1/1"_s, u"Peso Bruto"_s, u"Gross"_s},
                 {Language::Spanish, u"Total General:"_s, u"Pág. 1/1"_s, u"Descripción"_s, u"Descrição"_s},
                 {Language::English, u"Grand Total:"_s, u"Page 1/1"_s, u"Gross Wt."_s, u"Peso"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language::instance().setActive(c.language);
        for (const bool isSynthetic : {false, true}) {
            const QString page = (isSynthetic ? synthetic({Box()}) : analytic({Box()})).join(u'\n');
            EXPECT_TRUE(page.contains(c.total)) << page.toStdString();
            EXPECT_TRUE(page.contains(c.counter));
            EXPECT_TRUE(page.contains(c.heading));
            EXPECT_FALSE(page.contains(c.foreign)) << page.toStdString();
        }
    }
}

// Every caption of the three layouts has its Spanish and English text: the
// layouts' catalog is kept by hand, as no source scanner reads templates.
TEST(LayoutCaptions, EveryCaptionIsInBothCatalogs)
{
    std::function<void(const QJsonValue&, QStringList&)> captions = [&](const QJsonValue& v,
                                                                        QStringList& out) {
        if (v.isArray()) {
            for (const QJsonValue& e : v.toArray())
                captions(e, out);
            return;
        }
        if (!v.isObject())
            return;
        const QJsonObject o = v.toObject();
        const QString type = o.value(u"type"_s).toString();
        const QString text = o.value(u"text"_s).toString();
        if ((type == u"label"_s || type == u"memo"_s || type == u"systemVariable"_s) &&
            text.contains(QRegularExpression(u"[A-Za-zÀ-ÿ]{2}"_s)) && !text.contains(u"yyyy"_s))
            out << text;
        for (const QJsonValue& e : o)
            captions(e, out);
    };
    for (const QString& suffix : {u"_es"_s, u"_en"_s}) {
        QTranslator catalog;
        ASSERT_TRUE(catalog.load(u":/i18n/layouts"_s + suffix)) << suffix.toStdString();
        for (const QString& layout : {u"ppAnalitico"_s, u"ppSintetico"_s, u"ppRecolhimento"_s}) {
            QFile file(u":/report/templates/%1.json"_s.arg(layout));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << layout.toStdString();
            QStringList texts;
            captions(QJsonDocument::fromJson(file.readAll()).object(), texts);
            EXPECT_GT(texts.size(), 10) << layout.toStdString();
            for (const QString& text : texts)
                EXPECT_FALSE(catalog.translate("ReportLayouts", text.toUtf8().constData()).isEmpty())
                    << layout.toStdString() << suffix.toStdString() << ": " << text.toStdString();
        }
    }
}

// The printer gets the pages of the laid-out report; here a PDF file stands
// for the printer the clerk picks in the print dialog.
TEST_F(Layouts, PrinterGetsThePagesOfTheLaidOutReport)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"printed.pdf"_s);
    boxSource = reporttest::boxes({Box()});
    engine::Report& r = layouts.prepare(report::ReportTemplate::ppAnalitico, *boxSource,
                                        *lotSource, items, {}, state);
    const std::unique_ptr<engine::Document> pages = r.generate();
    ASSERT_EQ(pages->pageCount(), 1);
    {
        QPdfWriter printer(pdf);
        printer.setPageLayout(pages->pageLayout());
        pages->print(printer);
    }
    QProcess text;
    text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(u"Total Geral:"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"Fecha vencimiento desde:."_s));
}

} // namespace
