// Templates as data, print-time handlers, regions, memos and sub-reports.
#include "tests/engine/DemoReport.h"

#include "engine/Error.h"

#include <QImage>
#include <QPainter>

namespace {

using namespace Qt::StringLiterals;
using namespace enginetest;

TEST(Template, LoadsEveryElementOfTheDemonstration)
{
    DemoReport demo(1, 1);
    engine::Report& r = *demo.report;
    // The template's lengths are whole thousandths of a millimetre, so this left margin is 6.35
    // mm.
    EXPECT_EQ(r.page().marginLeft, 6350);
    EXPECT_EQ(r.page().documentName, u"Report"_s);
    EXPECT_EQ(r.findGroup(u"orderGroup"_s)->breakField, u"PEDIDO"_s);
    EXPECT_EQ(r.findItem(u"title"_s)->font.pointSizeF(), 14);
    EXPECT_TRUE(r.findItem(u"title"_s)->font.bold());
    EXPECT_EQ(r.findItem(u"weight"_s)->font.family(), u"Arial"_s)
        << "the report's font is the default";
    // Items of a region are kept relative to it, so moving the region moves them.
    const engine::Item* memo = r.findItem(u"observationMemo"_s);
    EXPECT_EQ(memo->top, 0);
    EXPECT_EQ(memo->left, 22000);
    ASSERT_TRUE(r.subReport(u"lots"_s));
    EXPECT_EQ(r.subReport(u"lots"_s)->dataPipeline(), u"lots"_s);
    EXPECT_EQ(r.findBand(u"orderFooter"_s)->kind, engine::Band::Kind::GroupFooter);
}

// A template that must fail to load; message is a fragment of the error text, so the wording
// around it may change.
struct BadTemplate
{
    const char* name;
    const char* json;
    const char* message;
};

class TemplateErrors : public ::testing::TestWithParam<BadTemplate>
{
};

TEST_P(TemplateErrors, NameWhatIsWrong)
{
    try {
        // Loading must throw: ADD_FAILURE is reached when it does not, and the catch expects the
        // message to open with the name passed here.
        engine::Report::fromJson(GetParam().json, u"bad.json"_s);
        ADD_FAILURE() << "loaded";
    } catch (const engine::Error& e) {
        EXPECT_TRUE(e.message().startsWith(u"bad.json: "_s)) << e.what();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().message))) << e.what();
    }
}

// Wrong references count as errors at load, before any data is set. The last case leaves 10000 -
// 6000 - 6000 = -2000 of width between the margins.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        BadTemplate{"NotJson", "{", "offset"},
        BadTemplate{"UnknownKey", R"({"name":"r","colour":1})", "unknown key \"colour\""},
        BadTemplate{"UnknownItemType", R"({"detail":{"items":[{"type":"circle","name":"c"}]}})",
                    "unknown item type \"circle\""},
        BadTemplate{"LengthNotWhole", R"({"detail":{"height":3.5}})", "whole number"},
        BadTemplate{"GroupWithoutField", R"({"groups":[{"name":"g","header":{},"footer":{}}]})",
                    "break field"},
        BadTemplate{
            "SumResetByMissingGroup",
            R"({"summary":{"items":[{"type":"sum","name":"s","field":"V","resetGroup":"nope"}]}})",
            "no group nope"},
        BadTemplate{"RelativeToNothing",
                    R"({"summary":{"items":[{"type":"label","name":"a","shiftRelativeTo":"b"}]}})",
                    "b is not an item beside it"},
        BadTemplate{
            "DuplicateName",
            R"({"detail":{"items":[{"type":"label","name":"a"},{"type":"label","name":"a"}]}})",
            "two items are named a"},
        BadTemplate{"NoRoomToPrint",
                    R"({"page":{"width":10000,"marginLeft":6000,"marginRight":6000}})", "no room"}),
    [](const auto& info) { return std::string(info.param.name); });

/// The observation region grows with its memo and the lot sub-report follows it
/// by the stored distance; with the region hidden the sub-report takes its
/// place.
TEST(Regions, SubReportFollowsTheRegion)
{
    DemoReport demo(1, 1);
    engine::Item* region = demo.report->findItem(u"observationRegion"_s);
    engine::Item* memo = demo.report->findItem(u"observationMemo"_s);
    // Lays the report out anew on each call, so it sees the template changes made just before.
    // topOf gives -1 for a text that is not on the page.
    auto headingTop = [&] {
        const auto doc = demo.report->generate();
        return topOf(*doc, 0, u"Fecha Prod."_s);
    };
    const int summaryTop = [&] {
        const auto doc = demo.report->generate();
        return topOf(*doc, 0, u"Total Geral:"_s) - 1000;
    }();

    // A hidden region gives up its height and its gap, which makes this the baseline for the next
    // step: showing it again must add 9600.
    region->visible = false;
    const int hidden = headingTop();
    EXPECT_EQ(hidden, summaryTop + 13200 + 3400);

    region->visible = true;
    memo->text = u"uma linha"_s;
    const int oneLine = headingTop();
    EXPECT_EQ(oneLine - hidden, 7900 + 1700) << "region height and the stored gap";

    // Empty lines are kept: three lines, the middle one empty.
    memo->text = u"primeira\r\n\r\nterceira\r\n"_s;
    // The first and third lines lie two line heights apart, hence the halving. Were both texts
    // missing, -1 less -1 would give 0, which the bound below catches. The closing line break must
    // not count as a fourth line. With a line height of 3500, say, the heading moves by 10500 -
    // 4000 = 6500.
    const auto doc = demo.report->generate();
    const int lineHeight = (topOf(*doc, 0, u"terceira"_s) - topOf(*doc, 0, u"primeira"_s)) / 2;
    ASSERT_GT(lineHeight, 3000);
    EXPECT_EQ(topOf(*doc, 0, u"Fecha Prod."_s) - oneLine, 3 * lineHeight - 4000)
        << "the memo grew by two lines beyond its 4 mm box";

    // Moving the region by code moves its items and what follows it.
    region->top += 5000;
    EXPECT_EQ(headingTop() - oneLine, 5000 + 3 * lineHeight - 4000);
}

TEST(Regions, MemoWrapsAtWordsWithinItsWidth)
{
    DemoReport demo(1, 1);
    engine::Item* memo = demo.report->findItem(u"observationMemo"_s);
    memo->width = 30000;
    memo->text = u"Carregar as caixas refrigeradas primeiro e conferir o lacre do contêiner"_s;
    const auto doc = demo.report->generate();
    QStringList lines;
    for (const engine::PageItem& it : doc->pageItems(0)) {
        // The memo's lines are picked out by font and left edge: 9 point, not bold, at 6350 +
        // 22000 = 28350.
        if (it.font.pointSizeF() == 9 && !it.font.bold() && it.rect.left() == 6350 + 22000) {
            EXPECT_EQ(it.rect.width(), 30000);
            lines.append(it.text);
        }
    }
    ASSERT_GT(lines.size(), 2);
    // One blank put back between lines must restore the text exactly, so no word was split or lost
    // and no line kept a blank at its end.
    EXPECT_EQ(lines.join(u' '), memo->text) << "broken only at blanks";
}

TEST(SubReports, EmptyPrintsNothingAndLongOnesGoOnAfterThePageHeader)
{
    // The third argument sets the number of lots: with none, the sub-report's title and summary
    // are both left out.
    DemoReport empty(1, 1, 0);
    const auto doc = empty.report->generate();
    EXPECT_EQ(topOf(*doc, 0, u"Fecha Prod."_s), -1);
    EXPECT_EQ(topOf(*doc, 0, u"Fecha vencimiento desde:."_s), -1);

    DemoReport many(1, 1, 120);
    const auto longDoc = many.report->generate();
    ASSERT_EQ(longDoc->pageCount(), 2);
    const QStringList second = pageLines(*longDoc, 1);
    EXPECT_TRUE(second.value(0).startsWith(u"Conferência de Expedição - Demonstração"_s));
    EXPECT_TRUE(second.contains(u"Fecha vencimiento desde:. 01/08/2024"_s))
        << "summary reads the last row" << second.join(u'\n').toStdString();
    EXPECT_FALSE(second.contains(u"Fecha Prod. Lote"_s)) << "the title prints once";
    EXPECT_TRUE(second.last().endsWith(u"Página 2 de 2"_s));
}

/// What the report window's handlers do while the engine generates.
TEST(PrintTime, HandlersSeeTheirRowAndChangeTheTemplate)
{
    // Three orders of two boxes. The handlers capture locals by reference, so these must outlive
    // both generate() calls below.
    DemoReport demo(3, 2);
    engine::Report& r = *demo.report;
    int generations = 0;
    r.setBeforePrint([&] {
        ++generations;
        r.findItem(u"userName"_s)->text = u"Usuário: EXPEDICAO"_s;
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        r.findItem(u"logo"_s)->picture = logo;
    });
    QStringList seen;
    // Runs with the order's first row current. Both items are set in either case because the
    // orders share one template: a handler that just hid them would leave them hidden for the next
    // order.
    r.findBand(u"orderHeader"_s)->beforePrint = [&](const engine::PrintContext& ctx) {
        const bool hasObservation = !ctx.field(u"observacao"_s).isNull();
        r.findItem(u"observationCaption"_s)->visible = hasObservation;
        r.findItem(u"observation"_s)->visible = hasObservation;
        seen.append(u"header %1 box %2"_s.arg(ctx.field(u"PEDIDO"_s).toString(),
                                              ctx.field(u"produto"_s).toString()));
    };
    // The footer sees the last row of its own order, box 2, not the first row of the next order
    // that ended the group.
    r.findBand(u"orderFooter"_s)->beforePrint = [&](const engine::PrintContext& ctx) {
        seen.append(u"footer %1 box %2"_s.arg(ctx.field(u"PEDIDO"_s).toString(),
                                              ctx.field(u"produto"_s).toString()));
    };
    r.findItem(u"moved"_s)->field.clear(); // a data item without a field prints nothing
    r.findItem(u"observationRegion"_s)->visible = false;

    const auto doc = r.generate();
    // Checked before the second generate() at the end of the test, which runs the handlers again
    // and adds to generations and seen.
    EXPECT_EQ(generations, 1);
    EXPECT_EQ(seen, (QStringList{u"header 1001 box 1"_s, u"footer 1001 box 2"_s,
                                 u"header 1002 box 1"_s, u"footer 1002 box 2"_s,
                                 u"header 1003 box 1"_s, u"footer 1003 box 2"_s}));
    const QStringList lines = pageLines(*doc, 0);
    EXPECT_TRUE(lines.contains(u"Observação: Entregar pela manhã"_s)) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(u"Observação:"_s).size(), 1)
        << "orders without observation hide the line";
    EXPECT_TRUE(lines.contains(u"1 Produto nº 1 ção 1.234,500"_s)) << "date-time column unbound";
    // The boxes weigh 1234.5 and 2469, together 3703.5; three such orders make 11110.5.
    EXPECT_TRUE(lines.contains(u"Total do Pedido: 3.703,500"_s));
    EXPECT_TRUE(lines.contains(u"Total Geral: 11.110,500"_s));
    EXPECT_TRUE(lines.last().contains(u"Usuário: EXPEDICAO"_s));
    const std::vector<engine::PageItem> items = doc->pageItems(0);
    const auto images = std::count_if(items.begin(), items.end(), [](const auto& it) {
        return it.kind == engine::PageItem::Kind::Image;
    });
    EXPECT_EQ(images, 1);

    // A band's height set by code moves what follows it.
    const int before = topOf(*doc, 0, u"Total Geral:"_s);
    r.findBand(u"orderFooter"_s)->height += 2000;
    // The footer prints once for each of the three orders above the grand total, hence three times
    // 2000.
    EXPECT_EQ(topOf(*r.generate(), 0, u"Total Geral:"_s), before + 3 * 2000);
}

TEST(PrintTime, FieldNamesIgnoreLetterCaseAccentsIncluded)
{
    DemoReport demo(1, 1);
    // The replacement rows keep PEDIDO because orderGroup breaks on it, and a missing break field
    // is an error.
    engine::MemoryDataSource rows({u"PEDIDO"_s, u"Descrição_Agente"_s},
                                  {{qint64(7), u"Agente Sul"_s}});
    demo.report->setDataSource(u"boxes"_s, &rows);
    // Differs from the column's name in Ç and Ã too, which a folding of ASCII letters alone would
    // miss.
    demo.report->findItem(u"description"_s)->field = u"DESCRIÇÃO_AGENTE"_s;
    const auto doc = demo.report->generate();
    EXPECT_NE(topOf(*doc, 0, u"Agente Sul"_s), -1);
}

/// A single-line text longer than its box is cut at the box's edge on every
/// device; only memos grow.
TEST(Clipping, TextStaysInsideItsBox)
{
    DemoReport demo(1, 1);
    demo.report->findItem(u"product"_s)->field = u"DESCRICAO"_s;
    // Left alignment sends the overflow to the right, into the strip examined below.
    demo.report->findItem(u"product"_s)->alignment = Qt::AlignLeft;
    const auto doc = demo.report->generate();
    // An A4 page at 100 length units a pixel, which is why the positions below are divided by 100.
    QImage page(2100, 2970, QImage::Format_RGB32); // 10 pixels a millimetre
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        doc->paintPage(0, painter, QRectF(0, 0, 2100, 2970));
    }
    // The first weight on the page marks the first row; its 3400 of height become the 34 pixel
    // lines scanned.
    const int firstRow = topOf(*doc, 0, u"1.234,500"_s);
    ASSERT_GT(firstRow, 0);
    const int top = firstRow / 100, bottom = (firstRow + 3400) / 100;
    auto inkBetween = [&](int x0, int x1) {
        for (int y = top; y < bottom; ++y)
            for (int x = x0; x < x1; ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    const int boxLeft = (6350 + 500) / 100, boxRight = (6350 + 500 + 8200) / 100;
    // Without ink here the next check would pass on an empty row.
    EXPECT_TRUE(inkBetween(boxLeft, boxRight));
    // The box ends at 15050, halfway through pixel 150, so the scan starts at 151 and runs to 156.
    EXPECT_FALSE(inkBetween(boxRight + 1, (6350 + 9500) / 100 - 1)) << "nothing drawn past the box";
}

} // namespace
